// The message with which the print query explains a refusal.
#pragma once

#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <variant>

using MessageArgument = std::variant<const wchar_t*, std::uint32_t>;

struct FormattedMessage {
    DWORD Written; // without the terminator
    DWORD Needed;  // with it
};

// Each "%" takes the next argument: "%!" a string id of the module, "%s" a text, "%c" a character, and "%d", "%u",
// "%x" and "%X" a number. The message is cut to the buffer, which may be empty.
FormattedMessage FormatDevQueryMessage(HMODULE module, std::span<wchar_t> buffer, std::wstring_view format,
                                       std::initializer_list<MessageArgument> arguments);
