// The driver's companion files by kind. An empty answer means that the file is not installed.
#pragma once

#include "core/spooler/spooler_printer.h"

#include <string>

enum class SetupKind {
    LanguageMonitor = 0,
    CompanionInterface = 1,
    LanguageFile = 5,
    StatusMonitor = 7,
    PaperSettingTool = 8,
    DistributedPrintingTool = 9,
    LabelFormatTool = 10,
    LabelFormatFile = 11,
    CommSettingTool = 13,
    Utility = 14,
    ColorManagementTable = 15,
};

class ISetupPaths {
public:
    virtual ~ISetupPaths() = default;
    virtual std::wstring PathByKind(SetupKind kind) const = 0;
    // The unresolved setup value of the four tools whose presence is a model feature.
    virtual std::wstring ToolNameByKind(SetupKind kind) const = 0;
};

class SetupPaths final : public ISetupPaths {
public:
    explicit SetupPaths(const SpoolerPrinter& printer) : printer_(printer) {}

    std::wstring PathByKind(SetupKind kind) const override;
    std::wstring ToolNameByKind(SetupKind kind) const override;

    std::wstring PathOfKey(const wchar_t* key) const;
    std::wstring ValueOfKey(const wchar_t* key) const;

private:
    const SpoolerPrinter& printer_;
};
