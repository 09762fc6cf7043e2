/*
 * Copies a recording program into the installed folder under the name of one setup key, and reads
 * back what it wrote when it was started. Program and test share nothing but a record file beside
 * the program: it holds the process id, the folder and the command line on three lines. The second
 * class points the setup value at the registry instead and moves the current folder, and undoes
 * both when it is destroyed.
 */
#include "tests/ui/recording_tool.h"

#include <sstream>

namespace {

constexpr DWORD kTimeoutMs = 60'000;
constexpr DWORD kPollMs = 10;
constexpr wchar_t kToolsKey[] = L"SOFTWARE\\Label Tools";

} // namespace

RecordingTool::RecordingTool(const TestPrinter& printer, const wchar_t* setupKey)
    : program_(InstalledFolder() / (std::wstring(L"Record ") + setupKey + L".exe")),
      record_(program_.native() + L".record")
{
    // A record left by an earlier run would pass for a launch.
    DeleteFileW(record_.c_str());
    Require(CopyFileW(BuiltFile(L"recording_tool.exe").c_str(), program_.c_str(), FALSE), "install the tool");
    printer.SetSetupValue(setupKey, program_.filename().c_str());
}

RecordingTool::~RecordingTool()
{
    DeleteFileW(program_.c_str());
}

ToolLaunch RecordingTool::WaitForLaunch() const
{
    // Another program starts in its own time, and there is no handle to wait on yet.
    std::string bytes;
    // An empty file counts as no record yet, since the tool may have created it without having
    // written to it.
    for (DWORD waitedMs = 0; (bytes = ReadWholeFile(record_)).empty(); waitedMs += kPollMs) {
        Require(waitedMs < kTimeoutMs, "see the tool start");
        Sleep(kPollMs);
    }
    // With the record gone, HasRun() is false again and the next wait sees only a later launch.
    DeleteFileW(record_.c_str());

    std::wistringstream lines({reinterpret_cast<const wchar_t*>(bytes.data()), bytes.size() / sizeof(wchar_t)});
    std::wstring processId;
    std::wstring folder;
    std::wstring commandLine;
    std::getline(std::getline(std::getline(lines, processId), folder), commandLine);
    // Its file cannot be removed while it runs.
    if (const UniqueHandle process{OpenProcess(SYNCHRONIZE, FALSE, std::stoul(processId))})
        WaitForSingleObject(process.get(), kTimeoutMs);

    // The program's name has a blank, so it is always quoted.
    return {commandLine.substr(std::min(commandLine.find(L'"', 1) + 2, commandLine.size())), folder};
}

ToolWithoutFolder::ToolWithoutFolder(const TestPrinter& printer, const wchar_t* setupKey)
    : tool_(printer, setupKey), valueName_(setupKey), previousFolder_(std::filesystem::current_path())
{
    // Replaces the bare file name that the constructor of tool_ has just stored under the same
    // key.
    printer.SetSetupValue(setupKey, (std::wstring(L"***REG***|x.exe|") + kToolsKey + L"|" + valueName_).c_str());
    const std::wstring name = FileName();
    Require(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kToolsKey, setupKey, REG_SZ, name.c_str(),
                            static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS,
            "name the tool in the registry");
    // Comes last, because no destructor runs when a Require above throws, and the current folder
    // would stay changed.
    std::filesystem::current_path(InstalledFolder());
}

ToolWithoutFolder::~ToolWithoutFolder()
{
    // Objects of this class have to go in the reverse order of their making: a second one
    // remembers the installed folder as its previous one, and only the first remembers the
    // original.
    std::filesystem::current_path(previousFolder_);
    RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kToolsKey, valueName_.c_str());
}
