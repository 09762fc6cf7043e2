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

    // The file is not shared, so nobody reads it before it is complete.
    const std::wstring name = program + std::wstring(L".record");
    const HANDLE file = CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    WriteFile(file, record.data(), record.size() * sizeof(wchar_t), &written, nullptr);
    return !CloseHandle(file);
}
