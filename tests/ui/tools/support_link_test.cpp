/*
 * Checks the two parts of a support address that vary: the tag that SystemTag derives from given
 * version data, and the query string that BuildSupportUrl makes for a model number.
 */
#include "ui/tools/support_link.h"

#include <gtest/gtest.h>

namespace {

TEST(SupportLink, TellsTheVersionsOfWindowsApart)
{
    // Version numbers alone do not decide: build 26100 is tagged W11 for a workstation but 2025
    // for a server, and a domain controller counts as a server.
    const struct {
        DWORD Major;
        DWORD Minor;
        DWORD Build;
        BYTE Product;
        const wchar_t* Tag;
    } cases[] = {
        {4, 0, 1381, VER_NT_WORKSTATION, L"W4_0_NT"},
        {5, 2, 3790, VER_NT_WORKSTATION, L"W5_2_x64"},
        {5, 2, 3790, VER_NT_SERVER, L"W5_2"},
        {10, 0, 19045, VER_NT_WORKSTATION, L"W10_0"},
        {10, 0, 22000, VER_NT_WORKSTATION, L"W10_0_x64_W11"},
        {10, 0, 26100, VER_NT_WORKSTATION, L"W10_0_x64_W11"},
        {10, 0, 25398, VER_NT_SERVER, L"W10_0"},
        {10, 0, 26100, VER_NT_SERVER, L"W10_0_Server_x64_2025"},
        {10, 0, 26100, VER_NT_DOMAIN_CONTROLLER, L"W10_0_Server_x64_2025"},
    };
    for (const auto& [major, minor, build, product, tag] : cases)
        EXPECT_EQ(SystemTag({0, major, minor, build, VER_PLATFORM_WIN32_NT, {}, 0, 0, 0, product, 0}), tag);
    EXPECT_EQ(SystemTag({0, 4, 10, 2222, VER_PLATFORM_WIN32_WINDOWS, {}, 0, 0, 0, 0, 0}), L"");
}

TEST(SupportLinkInJapan, NamesTheModelTheCountryAndTheLanguage)
{
    const std::wstring url = BuildSupportUrl(0x3A4B);
    // The match stops after os=W, the letter with which the NT tags above begin.
    EXPECT_NE(url.find(L"/solutions/download.aspx?model=3A4B&country=JPN&gengo=JPN&os=W"), url.npos) << url;
    EXPECT_TRUE(url.ends_with(L"&c=0&m=0&y=0&k=0")) << url;
}

} // namespace
