#include "ui/controls/texts.h"

#include "core/base/strings.h"

namespace {

constexpr wchar_t kLeftToRightEmbedding = 0x202A;
constexpr std::wstring_view kBlank = L"%s";

} // namespace

std::wstring FormatResourceString(HMODULE module, UINT id, std::wstring_view text)
{
    std::wstring result = LoadResourceString(module, id);
    if (const auto blank = result.find(kBlank); blank != std::wstring::npos)
        result.replace(blank, kBlank.size(), text);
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
