#include "core/setup/setup_paths.h"

#include "core/setup/setup_file.h"

#include <algorithm>

namespace {

struct SetupKey {
    SetupKind Kind;
    const wchar_t* Name;
    bool IsFeatureTool = false;
};

constexpr SetupKey kSetupKeys[] = {
    {SetupKind::LanguageMonitor, L"LangMonDllName_64"},
    {SetupKind::CompanionInterface, L"XndifDllName_64"},
    {SetupKind::LanguageFile, L"ResourceDllName"},
    {SetupKind::StatusMonitor, L"StatusMonitorExeName_64", true},
    {SetupKind::PaperSettingTool, L"PaperSettingExeName"},
    {SetupKind::DistributedPrintingTool, L"DistPrintExeName", true},
    {SetupKind::LabelFormatTool, L"LabelFormatExeName"},
    {SetupKind::LabelFormatFile, L"LabelFormatDatName"},
    {SetupKind::CommSettingTool, L"CommSettingExeName_64", true},
    {SetupKind::Utility, L"UtilityExeName_64", true},
    {SetupKind::ColorManagementTable, L"ColorManagementTableName"},
};

SetupKey KeyOf(SetupKind kind)
{
    const auto* key = std::ranges::find(kSetupKeys, kind, &SetupKey::Kind);
    return key != std::end(kSetupKeys) ? *key : SetupKey{kind, nullptr};
}

} // namespace

std::wstring SetupPaths::PathByKind(SetupKind kind) const
{
    return PathOfKey(KeyOf(kind).Name);
}

std::wstring SetupPaths::ToolNameByKind(SetupKind kind) const
{
    const SetupKey key = KeyOf(kind);
    return ValueOfKey(key.IsFeatureTool ? key.Name : nullptr);
}

std::wstring SetupPaths::PathOfKey(const wchar_t* key) const
{
    return key ? ReadSetupPathForPrinter(key, printer_).value_or(L"") : L"";
}

std::wstring SetupPaths::ValueOfKey(const wchar_t* key) const
{
    return key ? ReadSetupValue(key, printer_).value_or(L"") : L"";
}
