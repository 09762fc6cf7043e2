// Reading the start of a file, and replacing a file's content without ever leaving it half written.
#pragma once

#include "core/base/handles.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Null when the file cannot be opened.
UniqueHandle OpenFileForReading(const std::wstring& path);

// The file's first bytes, fewer when it is shorter; nothing when it cannot be read.
std::optional<std::vector<std::byte>> ReadFileStart(const std::wstring& path, std::size_t maxBytes);

// Creates the file or gives it the new content, keeping its access rights. On failure it stays as it was, and a
// file that has this content already is not touched.
bool ReplaceFileContent(const std::wstring& path, std::span<const std::byte> content);
