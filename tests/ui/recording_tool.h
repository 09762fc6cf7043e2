// Installs a program as one of the companion tools, and tells how it was started.
#pragma once

#include "tests/support/test_printer.h"

struct ToolLaunch {
    std::wstring Parameters; // the command line after the program and the blank that follows it
    std::filesystem::path Folder;
};

class RecordingTool {
public:
    // The key is the tool's in the setup file, such as "UtilityExeName_64". The program lies in InstalledFolder().
    RecordingTool(const TestPrinter& printer, const wchar_t* setupKey);
    ~RecordingTool();

    // Waits until the tool has run once more; throws std::runtime_error when it does not.
    ToolLaunch WaitForLaunch() const;

private:
    std::filesystem::path program_;
    std::filesystem::path record_;
};
