#include "core/entries/query_message.h"

#include "core/base/strings.h"

#include <boost/format.hpp>

namespace {

std::wstring FormatNumber(HMODULE module, wchar_t conversion, std::uint32_t number)
{
    switch (conversion) {
    case L'!':
        return LoadResourceString(module, number);
    case L'c':
        return {static_cast<wchar_t>(number)};
    case L'd':
        return std::to_wstring(static_cast<std::int32_t>(number));
    case L'u':
    case L'x':
    case L'X':
        return (boost::wformat(std::wstring{L'%', conversion}) % number).str();
    default:
        return {conversion};
    }
}

template <class T>
T ValueOrZero(const MessageArgument& argument)
{
    const T* value = std::get_if<T>(&argument);
    return value ? *value : T{};
}

} // namespace

FormattedMessage FormatDevQueryMessage(HMODULE module, std::span<wchar_t> buffer, std::wstring_view format,
                                       std::initializer_list<MessageArgument> arguments)
{
    std::wstring message;
    std::size_t uncounted = 0;
    const MessageArgument* next = arguments.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != L'%') {
            message += format[at];
            continue;
        }
        if (++at == format.size())
            break;
        const MessageArgument argument = next != arguments.end() ? *next++ : MessageArgument{};
        if (format[at] != L's') {
            message += FormatNumber(module, format[at], ValueOrZero<std::uint32_t>(argument));
        } else if (const auto* text = ValueOrZero<const wchar_t*>(argument)) {
            message += text;
        } else {
            message += L' ';
            ++uncounted;
        }
    }

    CopyWideField(buffer, message);
    const std::size_t written = buffer.empty() ? 0 : std::min(message.size(), buffer.size() - 1);
    return {static_cast<DWORD>(written), static_cast<DWORD>(message.size() - uncounted + 1)};
}
