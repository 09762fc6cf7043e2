/*
 * Pins down the command lines given to the companion tools and the cases in which a tool is not
 * started. Parameters are tested as strings, once against fixed text and once by parsing them back
 * as Windows would. Launches go through a printer context made from a TestPrinter, and a
 * ShellSubstitute hands what would be started to a callback that counts or collects it.
 */
#include "tests/support/test_printer.h"
#include "tests/ui/recording_tool.h"
#include "tests/ui/shell_substitute.h"
#include "ui/tools/companion_tools.h"

#include <shellapi.h>

namespace {

using enum CompanionTool;

TEST(CompanionTools, EachHasItsOwnParameters)
{
    // The comparison is exact, down to the space that DevicePaperSetting has in front of the
    // quotation mark and the /p: that LabelFormat puts outside it.
    const std::tuple<CompanionTool, LengthUnit, const wchar_t*> cases[] = {
        {DevicePaperSetting, LengthUnit::Millimetre, LR"( "\\host\Label 1" /m)"},
        {PaperSetting, LengthUnit::Inch, LR"("\\host\Label 1" /i)"},
        {LabelFormat, LengthUnit::Millimetre, LR"(/p:"\\host\Label 1" /m)"},
        {DistributedPrinting, LengthUnit::Inch, LR"("\\host\Label 1" /i)"},
    };
    for (const auto& [tool, unit, parameters] : cases)
        EXPECT_EQ(ToolParameters(tool, LR"(\\host\Label 1)", unit), parameters);
    EXPECT_EQ(ToolParameters(Utility, L"2\" labels", LengthUnit::Inch), L"2\" labels");
}

TEST(CompanionTools, AQuotedNameStaysOneArgument)
{
    // In a quoted argument a backslash counts as itself unless a quotation mark follows. The name
    // that ends in one needs it doubled, or it would escape the closing mark and /m would become
    // part of the name.
    for (const std::wstring name : {L"2\" labels", L"a\" /delete \"b", L"ends in \\", L"a\\\" b", L"\\\\\"\"\\\\"}) {
        // CommandLineToArgvW reads the first argument by simpler rules, as a program name, so the
        // parameters have to come second.
        const std::wstring line = L"tool " + ToolParameters(LabelFormat, name, LengthUnit::Millimetre).value();
        int count = 0;
        const UniqueOf<LPWSTR*, LocalFree> arguments(CommandLineToArgvW(line.c_str(), &count));
        EXPECT_EQ(std::vector<std::wstring>(arguments.get(), arguments.get() + count),
                  (std::vector<std::wstring>{L"tool", L"/p:" + name, L"/m"}));
    }
}

TEST(CompanionTools, ParametersThatDoNotFitAreNotCutShort)
{
    EXPECT_TRUE(ToolParameters(StatusMonitor, std::wstring(253, L'x'), LengthUnit::Inch));
    EXPECT_FALSE(ToolParameters(StatusMonitor, std::wstring(254, L'x'), LengthUnit::Inch));

    // The name fits as it stands, but not with its quotation marks escaped.
    const TestPrinter printer(kDesktopModel, std::wstring(130, L'"'));
    const auto context = CreatePrinterContext(printer.Handle(), nullptr);
    int launches = 0;
    const ShellSubstitute shell([&](const std::wstring&) { ++launches; });
    // Utility takes the name unescaped, so its 130 characters fit; for CommSetting each mark gains
    // a backslash, which makes 260.
    EXPECT_EQ(LaunchCompanionTool(*context, nullptr, Utility), LaunchResult::Started);
    EXPECT_EQ(LaunchCompanionTool(*context, nullptr, CommSetting), LaunchResult::NotStarted);
    EXPECT_EQ(launches, 1);
}

TEST(CompanionTools, OnlyTheDeviceSheetStartsAToolThatTheRegistryNamesWithoutAFolder)
{
    const std::tuple<CompanionTool, const wchar_t*, LaunchResult> cases[] = {
        {Utility, L"UtilityExeName_64", LaunchResult::Started},
        {DevicePaperSetting, L"PaperSettingExeName", LaunchResult::Started},
        {CommSetting, L"CommSettingExeName_64", LaunchResult::Started},
        {StatusMonitor, L"StatusMonitorExeName_64", LaunchResult::Started},
        {PaperSetting, L"PaperSettingExeName", LaunchResult::NoPath},
        {LabelFormat, L"LabelFormatExeName", LaunchResult::NoPath},
        {DistributedPrinting, L"DistPrintExeName", LaunchResult::NoPath},
    };
    const TestPrinter printer(kDesktopModel);
    for (const auto& [tool, setupKey, result] : cases) {
        const ToolWithoutFolder named(printer, setupKey);
        const auto context = CreatePrinterContext(printer.Handle(), nullptr);
        std::vector<std::wstring> started;
        const ShellSubstitute shell([&](const std::wstring& target) { started.push_back(target); });
        EXPECT_EQ(LaunchCompanionTool(*context, nullptr, tool), result) << setupKey;
        // A launch has to reach the shell exactly once and with the bare file name; NoPath must
        // not reach it.
        EXPECT_EQ(started,
                  result == LaunchResult::Started ? std::vector{named.FileName()} : std::vector<std::wstring>{})
            << setupKey;
    }
}

} // namespace
