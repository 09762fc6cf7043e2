#include "ui/controls/texts.h"

#include "core/base/strings.h"

namespace {

constexpr wchar_t kLeftToRightEmbedding = 0x202A;
constexpr std::wstring_view kBlank = L"%s";

} // namespace

std::wstring FormatResourceString(HMODULE module, UINT id, std::wstring_view text)
{
    return FormatResourceString(module, id, {text});
}

std::wstring FormatResourceString(HMODULE module, UINT id, std::initializer_list<std::wstring_view> texts)
{
    std::wstring result = LoadResourceString(module, id);
    std::size_t blank = 0;
    for (const std::wstring_view text : texts) {
        blank = result.find(kBlank, blank);
        if (blank == std::wstring::npos)
            break;
        result.replace(blank, kBlank.size(), text);
        blank += text.size();
    }
    return result;
}

bool IsRtlLayout(HWND window)
{
    return window && (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYOUTRTL) != 0;
}

std::wstring PrefixLre(std::wstring_view text)
{
    return text.starts_with(kLeftToRightEmbedding) ? std::wstring(text) : kLeftToRightEmbedding + std::wstring(text);
}

std::wstring KeepLeftToRight(HWND window, std::wstring_view text)
{
    return IsRtlLayout(window) ? PrefixLre(text) : std::wstring(text);
}
