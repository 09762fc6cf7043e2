// Stands for a companion tool: writes its process id, working folder and command line into a file beside itself.
#include <windows.h>

#include <string>

int wmain()
{
    wchar_t program[MAX_PATH] = {};
    wchar_t folder[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    GetCurrentDirectoryW(MAX_PATH, folder);
    const std::wstring record = std::to_wstring(GetCurrentProcessId()) + L'\n' + folder + L'\n' + GetCommandLineW();

    // The record gets its name only when it is complete.
    const std::wstring draft = program + std::wstring(L".draft");
    const HANDLE file = CreateFileW(draft.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, record.data(), record.size() * sizeof(wchar_t), &written, nullptr);
    CloseHandle(file);
    return !MoveFileExW(draft.c_str(), (program + std::wstring(L".record")).c_str(), MOVEFILE_REPLACE_EXISTING);
}
