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
    // Whether it has started and not yet been waited for; a start takes its time to show.
    bool HasRun() const { return std::filesystem::exists(record_); }
    std::wstring FileName() const { return program_.filename(); }

private:
    std::filesystem::path program_;
    std::filesystem::path record_;
};

// Installs a recording tool and names it through the registry by its file name alone, which the shell then finds in
// the current folder, the folder of the tool while this exists.
class ToolWithoutFolder {
public:
    ToolWithoutFolder(const TestPrinter& printer, const wchar_t* setupKey);
    ~ToolWithoutFolder();
    ToolWithoutFolder(const ToolWithoutFolder&) = delete;
    ToolWithoutFolder& operator=(const ToolWithoutFolder&) = delete;

    std::wstring FileName() const { return tool_.FileName(); }
    bool HasRun() const { return tool_.HasRun(); }

private:
    RecordingTool tool_;
    std::wstring valueName_;
    std::filesystem::path previousFolder_;
};
