/*
 * Starts the separate programs that go with the driver. A table row for each tool says which
 * program it is and how its command line is put together. LaunchCompanionTool finds the path, asks
 * the spooler for the printer's name, builds the parameters and hands everything to the shell.
 */
#include "ui/tools/companion_tools.h"

#include "core/setup/setup_file.h"

#include <shellapi.h>

namespace {

enum class NameStyle { Plain, Quoted };

// The parameters are joined as BeforeName, the name in its style, AfterName, and the unit switch
// if the tool takes one.
struct ToolCommand {
    CompanionTool Tool;
    SetupKind Kind;
    const wchar_t* BeforeName;
    NameStyle Name;
    const wchar_t* AfterName;
    bool TakesUnit;
    bool NeedsFolder; // the device sheet leaves a tool without one to the shell to find
};

// The utility and the status monitor read the name as it stands, blanks included.
constexpr ToolCommand kToolCommands[] = {
    {CompanionTool::Utility, SetupKind::Utility, L"", NameStyle::Plain, L"", false, false},
    {CompanionTool::DevicePaperSetting, SetupKind::PaperSettingTool, L" ", NameStyle::Quoted, L"", true, false},
    {CompanionTool::CommSetting, SetupKind::CommSettingTool, L"", NameStyle::Quoted, L"", false, false},
    {CompanionTool::StatusMonitor, SetupKind::StatusMonitor, L"", NameStyle::Plain, L" /SHOW", false, false},
    {CompanionTool::PaperSetting, SetupKind::PaperSettingTool, L"", NameStyle::Quoted, L"", true, true},
    {CompanionTool::LabelFormat, SetupKind::LabelFormatTool, L"/p:", NameStyle::Quoted, L"", true, true},
    {CompanionTool::DistributedPrinting, SetupKind::DistributedPrintingTool, L"", NameStyle::Quoted, L"", true, true},
};

const ToolCommand& CommandOf(CompanionTool tool)
{
    // The result is dereferenced unchecked, so a new tool needs a row in the table before it is
    // passed here.
    return *std::ranges::find(kToolCommands, tool, &ToolCommand::Tool);
}

// A program's start-up code takes backslashes literally, except that it halves those before a quotation mark and lets
// an odd one escape the mark.
std::wstring QuoteArgument(std::wstring_view text)
{
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : text) {
        // The backslashes counted so far are already in the text, so as many again double them,
        // and one more escapes the mark. A name with one backslash before a quotation mark thus
        // gets three there, which are read back as one backslash and a literal mark.
        if (character == L'"')
            quoted.append(backslashes + 1, L'\\');
        backslashes = character == L'\\' ? backslashes + 1 : 0;
        quoted += character;
    }
    // Backslashes at the end are doubled too, or the last would escape the closing mark.
    return quoted.append(backslashes, L'\\') + L'"';
}

} // namespace

// For the label format tool, a printer named Label 1 and millimetres, this gives /p:"Label 1" /m.
// The limit is MAX_PATH, 260, so at most 259 characters pass.
std::optional<std::wstring> ToolParameters(CompanionTool tool, std::wstring_view printerName, LengthUnit unit)
{
    const ToolCommand& command = CommandOf(tool);
    std::wstring parameters = command.BeforeName;
    parameters += command.Name == NameStyle::Quoted ? QuoteArgument(printerName) : std::wstring(printerName);
    parameters += command.AfterName;
    if (command.TakesUnit)
        parameters += unit == LengthUnit::Inch ? L" /i" : L" /m";
    // A shortened name could be that of another printer.
    if (parameters.size() >= MAX_PATH)
        return std::nullopt;
    return parameters;
}

LaunchResult LaunchCompanionTool(const PrinterContext& context, HWND owner, CompanionTool tool)
{
    const ToolCommand& command = CommandOf(tool);
    const std::wstring path = context.SetupPaths.PathByKind(command.Kind);
    const auto folder = DirectoryOfPath(path);
    // An empty folder means a path without a directory part, which is accepted only for tools that
    // the shell may look up itself.
    if (!folder || (folder->empty() && command.NeedsFolder))
        return LaunchResult::NoPath;
    const auto printer = GetPrinterAlloc<PRINTER_INFO_4W>(context.Printer.Handle(), 4);
    if (!printer || !printer->pPrinterName)
        return LaunchResult::NoPrinterName;

    const auto parameters = ToolParameters(tool, printer->pPrinterName, context.DevMode.Private.Unit);
    // Parameters that came out too long stop the launch here, and the caller gets NotStarted.
    const bool started = parameters && ShellOpen(owner, path, parameters->c_str(), *folder);
    return started ? LaunchResult::Started : LaunchResult::NotStarted;
}

bool ShellOpen(HWND owner, const std::wstring& target, const wchar_t* parameters, const std::wstring& folder)
{
    // ShellExecuteW returns a number rather than a real handle: above 32 for success, otherwise an
    // error code.
    constexpr INT_PTR kHighestErrorCode = 32;
    const HINSTANCE result = ShellExecuteW(owner, L"open", target.c_str(), parameters, folder.c_str(), SW_SHOWDEFAULT);
    return reinterpret_cast<INT_PTR>(result) > kHighestErrorCode;
}
