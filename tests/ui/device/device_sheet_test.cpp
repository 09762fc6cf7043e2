#include "core/spooler/printer_data.h"
#include "tests/ui/properties.h"

#include <algorithm>
#include <array>

namespace {

using Texts = std::vector<std::wstring>;
using Settings = std::array<int, 4>;

constexpr int kAbsent = -1;
constexpr const wchar_t* kSettingNames[] = {L"Status TimeOut", L"Print TimeOut", L"MonitorDisplay", L"SetMedia"};

constexpr wchar_t kStatusTimeOut[] = L"Status time-out:";
constexpr wchar_t kPrintTimeOut[] = L"Print time-out:";
constexpr wchar_t kMonitorDisplay[] = L"Show the status monitor:";
constexpr wchar_t kSetMedia[] = L"Media size is chosen by:";

Settings StoredSettings(const TestPrinter& printer)
{
    Settings settings;
    std::ranges::transform(kSettingNames, settings.begin(), [&](const wchar_t* name) {
        return static_cast<int>(ReadPrinterDataDword(printer.Handle(), name).value_or(kAbsent));
    });
    return settings;
}

void StoreSettings(const TestPrinter& printer, const Settings& settings)
{
    // Wine's spooler cannot delete printer data, but keeps it here.
    const std::wstring dataKey = std::wstring(LR"(System\CurrentControlSet\Control\Print\Printers\)") + printer.Name() +
                                 LR"(\PrinterDriverData)";
    for (std::size_t index = 0; index < settings.size(); ++index) {
        if (settings[index] == kAbsent)
            RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, dataKey.c_str(), kSettingNames[index]);
        else
            WritePrinterDataDword(printer.Handle(), kSettingNames[index], settings[index]);
    }
    ASSERT_EQ(StoredSettings(printer), settings);
}

Settings ShownSettings(const Window& sheet)
{
    return {std::stoi(sheet.Labelled(kStatusTimeOut).Text()), std::stoi(sheet.Labelled(kPrintTimeOut).Text()),
            sheet.Labelled(kMonitorDisplay).Selection(), sheet.Labelled(kSetMedia).Selection()};
}

Texts Labels(const Window& sheet)
{
    Texts labels;
    for (const Window& control : sheet.Controls()) {
        if (control.Text().ends_with(L':'))
            labels.push_back(control.Text());
    }
    return labels;
}

void ChangeEveryItem(const Window& sheet)
{
    sheet.Labelled(kStatusTimeOut).Next().Spin(2);
    sheet.Labelled(kPrintTimeOut).Type(L"240");
    sheet.Labelled(kMonitorDisplay).Select(L"Never");
    sheet.Labelled(kSetMedia).Select(L"The printer driver");
}

BYTE MergedMediaSizePriority(const TestPrinter& printer)
{
    DriverDevMode merged{};
    EXPECT_EQ(DocumentPropertiesW(nullptr, printer.Handle(), printer.Name(), &merged.Public, nullptr, DM_OUT_BUFFER),
              IDOK);
    return merged.Private.MediaSizePriority;
}

TEST(DeviceSheet, OkStoresEveryItemAndTheNextDeviceModeFollows)
{
    const TestPrinter printer(kDesktopModel);
    const PrinterDataRecord record{0x0500, 104, 0, 400 * 1024, {}};
    WritePrinterDataPair(printer.Handle(), std::as_bytes(std::span(&record, 1)), PrinterDataPair::Record);
    EXPECT_EQ(MergedMediaSizePriority(printer), 0);

    EXPECT_TRUE(UseProperties(printer, [](User&, const Window& sheet) {
        EXPECT_EQ(sheet.Text(), L"Label 1 Properties");
        ChangeEveryItem(sheet);
        sheet.Item(IDOK).Click();
    }));

    EXPECT_EQ(StoredSettings(printer), (Settings{7, 240, 2, 1}));
    EXPECT_EQ(MergedMediaSizePriority(printer), 1);
    EXPECT_EQ(ReadPrinterDataDword(printer.Handle(), L"Permission"), 1U);
    EXPECT_EQ(ReadPrinterDataDword(printer.Handle(), L"TrayFormSize"), 4U);
    EXPECT_EQ(ReadPrinterDataDword(printer.Handle(), L"FreeMem"), 400U);
}

TEST(DeviceSheet, CancelStoresNothing)
{
    const TestPrinter printer(kDesktopModel);
    EXPECT_FALSE(UseProperties(printer, [](User&, const Window& sheet) {
        ChangeEveryItem(sheet);
        sheet.Item(IDCANCEL).Click();
    }));
    EXPECT_EQ(StoredSettings(printer), (Settings{5, 120, kAbsent, kAbsent}));
    EXPECT_FALSE(ReadPrinterDataDword(printer.Handle(), L"TrayFormSize"));
}

TEST(DeviceSheet, TimeOutsStayWithinTheirLimits)
{
    const TestPrinter printer(kDesktopModel);
    for (const auto& [typed, stored] : {std::pair{L"0", Settings{1, 60, 0, 0}}, {L"999", {100, 300, 0, 0}}}) {
        UseProperties(printer, [&](User&, const Window& sheet) {
            sheet.Labelled(kStatusTimeOut).Type(typed);
            sheet.Labelled(kPrintTimeOut).Type(typed);
            sheet.Item(IDOK).Click();
        });
        EXPECT_EQ(StoredSettings(printer), stored);
    }
}

TEST(DeviceSheet, ShowsThePrintersValuesOrElseThePresets)
{
    constexpr Settings kNone{kAbsent, kAbsent, kAbsent, kAbsent};
    const struct {
        Settings Stored;
        std::vector<std::pair<const wchar_t*, DWORD>> Presets;
        Settings Shown;
    } cases[] = {
        {kNone, {}, {5, 120, 0, 0}},
        {kNone, {{L"MonitorDisplay", 3}}, {5, 120, 0, 0}},
        {kNone,
         {{L"Status TimeOut", 9}, {L"Print TimeOut", 90}, {L"MonitorDisplay", 2}, {L"SetMedia", 1}},
         {9, 90, 2, 0}},
        {{30, 200, 1, 1}, {{L"Status TimeOut", 9}, {L"MonitorDisplay", 2}}, {30, 200, 1, 1}},
        {{30, 200, 3, 0}, {}, {30, 200, 0, 0}},
    };
    const TestPrinter printer(kDesktopModel);
    for (const auto& [stored, presets, shown] : cases) {
        StoreSettings(printer, stored);
        printer.RemoveRegistryKeys();
        for (const auto& [name, value] : presets)
            printer.SetRegistryValue(name, value);
        UseProperties(printer, [&](User&, const Window& sheet) {
            EXPECT_EQ(ShownSettings(sheet), shown);
            sheet.Close();
        });
    }
}

TEST(DeviceSheet, WithoutTheDriversKeyOkStoresTheInstallersTimeOuts)
{
    const TestPrinter printer(kDesktopModel);
    StoreSettings(printer, {kAbsent, kAbsent, kAbsent, kAbsent});
    printer.RemoveRegistryKeys();
    EXPECT_TRUE(UseProperties(printer, [](User&, const Window& sheet) { sheet.Item(IDOK).Click(); }));
    EXPECT_EQ(StoredSettings(printer), (Settings{5, 120, 0, 0}));
}

TEST(DeviceSheet, OffersTheToolsThatTheModelAndTheInstallationHave)
{
    const auto labelsOf = [](const wchar_t* model, DWORD customLabel) {
        const TestPrinter printer(model);
        printer.SetRegistryValue(L"CustomLabel", customLabel);
        Texts labels;
        UseProperties(printer, [&](User&, const Window& sheet) {
            labels = Labels(sheet);
            sheet.Close();
        });
        return labels;
    };
    EXPECT_EQ(labelsOf(kDesktopModel, 1),
              (Texts{kStatusTimeOut, kPrintTimeOut, L"Printer utility:", L"Media setup:", L"Communication settings:",
                     L"Status monitor:", kMonitorDisplay, kSetMedia}));
    EXPECT_EQ(labelsOf(kTapeModel, 2),
              (Texts{kStatusTimeOut, kPrintTimeOut, L"Printer utility:", L"Show the printer status:", kSetMedia}));
}

TEST(DeviceSheet, CommunicationSettingsNeedAUsbPort)
{
    for (const auto& [port, enabled] : {std::pair{L"usb002", true}, {L"LPT1:", false}, {L"XNUSB1", false}}) {
        const TestPrinter printer(kDesktopModel, L"Label 1", port);
        UseProperties(printer, [&](User&, const Window& sheet) {
            EXPECT_EQ(sheet.Labelled(L"Communication settings:").IsEnabled(), enabled) << port;
            sheet.Close();
        });
    }
}

TEST(DeviceSheet, WithoutPermissionNoSettingTakesANewValue)
{
    const TestPrinter printer(kDesktopModel);
    StoreSettings(printer, {30, 200, 1, 1});
    DEVICEPROPERTYHEADER header{sizeof header, DPS_NOPERMISSION, printer.Handle(), printer.Name()};
    Operate(
        [&] {
            CommonPropertySheetUIW(nullptr, DRIVER_ENTRY(printer.Module(), DrvDevicePropertySheets),
                                   reinterpret_cast<LPARAM>(&header), nullptr);
        },
        [](User& user) {
            const Window sheet = user.WaitForWindow();
            EXPECT_EQ(sheet.Text(), L"Label 1 Properties");
            EXPECT_EQ(ShownSettings(sheet), (Settings{30, 200, 1, 1}));
            for (const std::wstring& label : Labels(sheet))
                EXPECT_FALSE(sheet.Labelled(label).IsEnabled()) << label;
            EXPECT_FALSE(sheet.Named(L"About...").IsEnabled());
            // The driver does not count on the library to keep the items as they are.
            sheet.Labelled(kStatusTimeOut).Send(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"77"));
            sheet.Item(IDOK).Click();
        });
    EXPECT_EQ(StoredSettings(printer), (Settings{30, 200, 1, 1}));
    EXPECT_FALSE(ReadPrinterDataDword(printer.Handle(), L"TrayFormSize"));
}

TEST(DeviceSheet, AModelWithOnlyAnAboutPageKeepsItsSettings)
{
    const TestPrinter printer(kReelModel);
    StoreSettings(printer, {30, 200, 1, 1});
    UseProperties(printer, [](User&, const Window& sheet) {
        EXPECT_EQ(sheet.Text(), L"Label 1 Properties");
        EXPECT_EQ(sheet.TabControl().Entries(), Texts{L"About"});
        EXPECT_EQ(sheet.Item(800).Text(), L"Printer driver for Corvane RP-300");
        EXPECT_EQ(sheet.Item(801).Text(), L"Version 0.0.0");
        EXPECT_EQ(sheet.Item(804).Text(), L"Copyright © 2023 Corvane Industries, Ltd.");
        EXPECT_EQ(sheet.Item(805).Text(), L"All rights reserved.");
        sheet.Item(IDOK).Click();
    });
    EXPECT_EQ(StoredSettings(printer), (Settings{30, 200, 1, 1}));
}

TEST(DeviceSheet, RefusesWhatItCannotShow)
{
    const TestPrinter printer(kDesktopModel);
    const auto sheets = DRIVER_ENTRY(printer.Module(), DrvDevicePropertySheets);
    DEVICEPROPERTYHEADER header{sizeof header, 0, printer.Handle(), nullptr};
    PROPSHEETUI_INFO info{};
    EXPECT_EQ(sheets(nullptr, reinterpret_cast<LPARAM>(&header)), -1);
    EXPECT_EQ(sheets(&info, 0), -1);

    info.lParamInit = reinterpret_cast<LPARAM>(&header);
    info.pfnComPropSheet = [](HANDLE, UINT, LPARAM, LPARAM) -> LONG_PTR { return 0; };
    EXPECT_EQ(sheets(&info, info.lParamInit), -1);
    EXPECT_EQ(info.UserData, 0U);

    info.Reason = PROPSHEETUI_REASON_DESTROY;
    info.UserData = reinterpret_cast<ULONG_PTR>(&header);
    EXPECT_EQ(sheets(&info, 0), -1);

    WriteWholeFile(printer.DataFile(), "no model");
    EXPECT_FALSE(DRIVER_ENTRY(printer.Module(), PrinterProperties)(nullptr, printer.Handle()));
}

} // namespace
