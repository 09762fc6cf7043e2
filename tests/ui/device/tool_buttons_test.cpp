#include "tests/ui/properties.h"
#include "tests/ui/recording_tool.h"
#include "tests/ui/shell_substitute.h"
#include "ui/context/printer_context.h"
#include "ui/device/tool_buttons.h"

namespace {

struct Button {
    const wchar_t* Label;
    const wchar_t* SetupKey;
    const wchar_t* Parameters;
    const wchar_t* Failure;
};

// The tests' user measures in inches.
constexpr Button kButtons[] = {
    {L"Printer utility:", L"UtilityExeName_64", L"Label 1", L"The printer utility could not"},
    {L"Media setup:", L"PaperSettingExeName", L" \"Label 1\" /i", nullptr},
    {L"Communication settings:", L"CommSettingExeName_64", L"\"Label 1\"",
     L"The communication settings tool could not"},
    {L"Status monitor:", L"StatusMonitorExeName_64", L"Label 1 /SHOW", L"The status monitor could not"},
};

TEST(ToolButtons, StartTheirToolsInTheDriversFolder)
{
    const TestPrinter printer(kDesktopModel);
    for (const Button& button : kButtons) {
        const RecordingTool tool(printer, button.SetupKey);
        UseProperties(printer, [&](User& user, const Window& sheet) {
            sheet.Labelled(button.Label).Click();
            const ToolLaunch launch = tool.WaitForLaunch();
            EXPECT_EQ(launch.Parameters, button.Parameters);
            EXPECT_EQ(launch.Folder, InstalledFolder());
            EXPECT_FALSE(user.FindMessageBox());
            sheet.Close();
        });
    }
}

TEST(ToolButtons, ReportAMissingToolAndLeaveTheSheetAsItWas)
{
    const TestPrinter printer(kDesktopModel);
    UseProperties(printer, [&](User& user, const Window& sheet) {
        sheet.Labelled(L"Print time-out:").Type(L"99");
        for (const Button& button : kButtons) {
            // A file that is not there, and then no name at all.
            for (const wchar_t* file : {L"Missing.exe", static_cast<const wchar_t*>(nullptr)}) {
                printer.SetSetupValue(button.SetupKey, file);
                sheet.Labelled(button.Label).Click();
                if (button.Failure) {
                    EXPECT_TRUE(user.AnswerMessageBox().starts_with(button.Failure)) << button.Label;
                }
                EXPECT_EQ(user.Windows(), std::vector{sheet});
            }
        }
        EXPECT_EQ(sheet.Labelled(L"Print time-out:").Text(), L"99");
        sheet.Close();
    });
}

TEST(ToolButtons, NeitherThrowNorFollowAForeignContext)
{
    const TestPrinter printer(kDesktopModel);
    const auto context = CreatePrinterContext(printer.Handle(), nullptr);
    int attempts = 0;
    const ShellSubstitute shell([&](const std::wstring&) {
        ++attempts;
        throw std::bad_alloc();
    });

    CPSUICBPARAM call{};
    for (const void* userData : std::initializer_list<const void*>{context.get(), &call, nullptr}) {
        call.UserData = reinterpret_cast<ULONG_PTR>(userData);
        EXPECT_EQ(LaunchUtility(&call), CPSUICB_ACTION_NONE);
    }
    EXPECT_EQ(LaunchUtility(nullptr), CPSUICB_ACTION_NONE);
    EXPECT_EQ(attempts, 1);
}

} // namespace
