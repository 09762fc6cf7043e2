/*
 * Puts together the query address of the download page from the model id, the user's country and
 * language abbreviations and a tag for the running Windows. The tag is the version number, with a
 * suffix for some systems that the number alone does not tell apart. When the version query fails,
 * the address is still built, with nothing after os=.
 */
#include "ui/tools/support_link.h"

#include "build_settings.h"
#include "core/base/user_locale.h"

#include <boost/format.hpp>

namespace {

constexpr wchar_t kDownloadPage[] = DRIVER_SUPPORT_SERVER L"/solutions/download.aspx";

// Windows 10 and 11 both call themselves 10.0, so the build number has to decide.
constexpr DWORD kFirstWindows11Build = 22000;
constexpr DWORD kFirstServer2025Build = 26100;

// Tells apart the systems that share a version number.
const wchar_t* SystemSuffix(const OSVERSIONINFOEXW& system)
{
    const bool workstation = system.wProductType == VER_NT_WORKSTATION;
    const auto is = [&](DWORD major, DWORD minor) {
        return system.dwMajorVersion == major && system.dwMinorVersion == minor;
    };
    if (system.dwMajorVersion == 4)
        return L"_NT";
    // 5.2 is also the number of Windows Server 2003, hence the look at the product type.
    if (is(5, 2) && workstation)
        return L"_x64";
    if (is(10, 0) && workstation && system.dwBuildNumber >= kFirstWindows11Build)
        return L"_x64_W11";
    if (is(10, 0) && !workstation && system.dwBuildNumber >= kFirstServer2025Build)
        return L"_Server_x64_2025";
    // Windows 10 ends here and gives W10_0, where Windows 11 gives W10_0_x64_W11.
    return L"";
}

std::wstring CurrentSystemTag()
{
    OSVERSIONINFOEXW system{};
    // The call fails unless the size names one of the structures it knows; this one asks for the
    // product type too.
    system.dwOSVersionInfoSize = sizeof system;
    return GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&system)) ? SystemTag(system) : std::wstring();
}

} // namespace

std::wstring SystemTag(const OSVERSIONINFOEXW& system)
{
    if (system.dwPlatformId != VER_PLATFORM_WIN32_NT)
        return {};
    return (boost::wformat(L"W%d_%d%s") % system.dwMajorVersion % system.dwMinorVersion % SystemSuffix(system)).str();
}

std::wstring BuildSupportUrl(std::uint16_t modelId)
{
    // The model goes out in hexadecimal capitals without a prefix: 4235 becomes 108B.
    return (boost::wformat(L"%s?model=%X&country=%s&gengo=%s&os=%s&c=0&m=0&y=0&k=0") % kDownloadPage % modelId %
            UserLocaleText(LOCALE_SABBREVCTRYNAME) % UserLocaleText(LOCALE_SABBREVLANGNAME) % CurrentSystemTag())
        .str();
}
