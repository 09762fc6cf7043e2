#include "build_settings.h"
#include "tests/ui/properties.h"
#include "tests/ui/shell_substitute.h"
#include "ui/about/about_texts.h"
#include "ui/about/support_dialog.h"
#include "ui/controls/drawing.h"

#include <set>

namespace {

constexpr wchar_t kCopyright[] = L"Copyright © 2023 Corvane Industries, Ltd.";
constexpr std::uint32_t kWhitePixel = 0xFFFFFF;

bool ShowsAPicture(const Window& place)
{
    const Picture picture = place.Capture();
    return std::set(picture.Pixels.begin(), picture.Pixels.end()).size() > 10;
}

TEST(AboutTexts, GiveTheDriversVersionAndDate)
{
    EXPECT_EQ(FormatDriverVersion(0x0003'0002'0005'0001), L"3.2.5");
    EXPECT_EQ(FormatDriverVersion(0xFFFF'000A'8000'0000), L"65535.10.32768");

    for (const auto& [day, text] : {std::pair{SYSTEMTIME{2024, 3, 0, 5, 0, 0, 0, 0}, L"5 Mar 2024"},
                                    {{2023, 12, 0, 31, 0, 0, 0, 0}, L"31 Dec 2023"}}) {
        FILETIME date{};
        SystemTimeToFileTime(&day, &date);
        EXPECT_EQ(FormatDriverDate(date), text);
    }
    EXPECT_EQ(FormatDriverDate({0, 0}), L"");
    EXPECT_EQ(FormatDriverDate({0xFFFFFFFF, 0xFFFFFFFF}), L"");
}

TEST(AboutTexts, KeepTheCopyrightInOrderInARightToLeftWindow)
{
    const TestPrinter printer(kDesktopModel);
    const UniqueOf<HWND, DestroyWindow> window(
        CreateWindowExW(WS_EX_LAYOUTRTL, L"Static", nullptr, 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(CopyrightLine(*CreatePrinterContext(printer.Handle(), nullptr), window.get()),
              L"\u202A" + std::wstring(kCopyright));
}

TEST(VersionDialog, ShowsTheDriverAboveASheetThatStaysVisible)
{
    const TestPrinter printer(kDesktopModel);
    UseProperties(printer, [](User& user, const Window& sheet) {
        sheet.Named(L"About...").Click();
        const Window dialog = user.WaitForWindow();
        EXPECT_EQ(dialog.Text(), L"About the Printer Driver");
        EXPECT_EQ(dialog.Item(800).Text(), L"Printer driver for Corvane LP-230");
        EXPECT_EQ(dialog.Item(801).Text(), L"Version 0.0.0");
        EXPECT_EQ(dialog.Item(803).Text(), L"For Windows Vista and later");
        EXPECT_EQ(dialog.Item(804).Text(), kCopyright);
        EXPECT_EQ(dialog.Item(805).Text(), L"All rights reserved.");
        EXPECT_TRUE(ShowsAPicture(dialog.Item(806)));
        EXPECT_TRUE(sheet.IsVisible());
        EXPECT_FALSE(sheet.IsEnabled());
        dialog.Item(IDOK).Click();

        sheet.Named(L"About...").Click();
        user.WaitForWindowWith(806).Close();
        sheet.Named(L"About...").Click();
        user.Press(VK_ESCAPE);
        EXPECT_EQ(user.Windows(), std::vector{sheet});
        sheet.Close();
    });
}

TEST(SupportDialog, ShowsTheDriverAndOpensTheModelsPage)
{
    const TestPrinter printer(kDesktopModel);
    const auto context = CreatePrinterContext(printer.Handle(), nullptr);
    const auto picture = LoadBitmapResource(context->ResourceModule.get(), 156);
    std::wstring opened;
    const ShellSubstitute shell([&](const std::wstring& target) { opened += target; });

    Operate([&] { ShowSupportDialog(*context, nullptr, picture.get()); },
            [](User& user) {
                const Window dialog = user.WaitForWindow();
                EXPECT_EQ(dialog.Item(1088).Text(), L"Version 0.0.0");
                EXPECT_EQ(dialog.Item(1100).Text(), kCopyright);
                EXPECT_TRUE(ShowsAPicture(dialog.Item(1090)));
                EXPECT_EQ(dialog.Item(1088).Capture().Pixels.back(), kWhitePixel);
                user.Press({VK_MENU, 'W'});
                dialog.Item(IDOK).Click();
            });
    EXPECT_TRUE(
        opened.starts_with(DRIVER_SUPPORT_SERVER L"/solutions/download.aspx?model=2334&country=USA&gengo=ENU&os=W"))
        << opened;
}

} // namespace
