#include "core/base/files.h"

#include <algorithm>

namespace {

UniqueHandle OwnFile(HANDLE file)
{
    return UniqueHandle(IsUsableHandle(file) ? file : nullptr);
}

bool WriteNewFile(const std::wstring& path, std::span<const std::byte> content)
{
    const UniqueHandle file =
        OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    return file && WriteFile(file.get(), content.data(), content.size(), &written, nullptr) &&
           written == content.size() && FlushFileBuffers(file.get());
}

bool CopyAccessRights(const std::wstring& from, const std::wstring& to)
{
    DWORD size = 0;
    GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &size);
    // Some file systems keep no access rights.
    if (size == 0)
        return true;
    std::vector<std::byte> descriptor(size);
    return GetFileSecurityW(from.c_str(), DACL_SECURITY_INFORMATION, descriptor.data(), size, &size) &&
           SetFileSecurityW(to.c_str(), DACL_SECURITY_INFORMATION, descriptor.data());
}

} // namespace

UniqueHandle OpenFileForReading(const std::wstring& path)
{
    return OwnFile(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                               FILE_ATTRIBUTE_NORMAL, nullptr));
}

std::optional<std::vector<std::byte>> ReadFileStart(const std::wstring& path, std::size_t maxBytes)
{
    const UniqueHandle file = OpenFileForReading(path);
    std::vector<std::byte> bytes(maxBytes);
    DWORD read = 0;
    if (!file || !ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr))
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}

bool ReplaceFileContent(const std::wstring& path, std::span<const std::byte> content)
{
    if (const auto held = ReadFileStart(path, content.size() + 1); held && std::ranges::equal(*held, content))
        return true;

    // Only someone who may write the file may replace it, and not while another program has it open.
    const bool exists = GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    if (exists && !OwnFile(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr)))
        return false;

    // Only this thread writes a draft of this name, so one that is there was left by a save that was cut short.
    const std::wstring draft = path + L'.' + std::to_wstring(GetCurrentThreadId()) + L".new";
    DeleteFileW(draft.c_str());
    if (WriteNewFile(draft, content) && (!exists || CopyAccessRights(path, draft)) &&
        MoveFileExW(draft.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING))
        return true;
    DeleteFileW(draft.c_str());
    return false;
}
