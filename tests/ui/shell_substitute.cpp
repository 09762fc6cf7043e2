/*
 * Stands between the linked code and ShellExecuteW: the wrapped import pointer leads to a lambda
 * that hands the target to the substitute if one is set, and otherwise calls the real function.
 */
#include "tests/ui/shell_substitute.h"

#include <windows.h>
#include <shellapi.h>

namespace {

// Shared by all instances, so they must not overlap: a second one replaces the first, and the end
// of either clears it.
std::function<void(const std::wstring&)> substitute;

} // namespace

extern "C" {
extern decltype(&ShellExecuteW) __real___imp_ShellExecuteW;
decltype(&ShellExecuteW) __wrap___imp_ShellExecuteW = [](HWND owner, LPCWSTR verb, LPCWSTR target, LPCWSTR parameters,
                                                         LPCWSTR folder, INT show) {
    if (!substitute)
        return __real___imp_ShellExecuteW(owner, verb, target, parameters, folder, show);
    substitute(target);
    // ShellExecuteW reports success with a value above 32.
    return reinterpret_cast<HINSTANCE>(33);
};
}

ShellSubstitute::ShellSubstitute(std::function<void(const std::wstring&)> open)
{
    substitute = std::move(open);
}

ShellSubstitute::~ShellSubstitute()
{
    substitute = nullptr;
}
