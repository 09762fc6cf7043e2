/*
 * Calls the driver's event and upgrade entry points for a test printer and reads back what they
 * left in the printer data and the registry. A test arranges stored values and presets, then fires
 * Event or Upgrade, then compares through Data, Number or InfoDll. gtest builds a new fixture, and
 * with it a new printer, for each test, so state carries over only within a test's own steps and
 * loops.
 */
#include "core/base/bytes.h"
#include "core/spooler/printer_data.h"
#include "tests/support/test_printer.h"

#include <functional>

namespace {

class PrinterEvents : public testing::Test {
protected:
    bool Event(int event) const { return DRIVER_ENTRY(printer.Module(), DrvPrinterEvent)(printer.Name(), event, 0, 0); }

    // The structure passed is level 1 whatever the level says, so another level exercises only the
    // driver's check of that number.
    bool Upgrade(DWORD level = 1, wchar_t* name = nullptr) const
    {
        DRIVER_UPGRADE_INFO_1 info{name ? name : printer.Name(), nullptr};
        return DRIVER_ENTRY(printer.Module(), DrvUpgradePrinter)(level, reinterpret_cast<BYTE*>(&info));
    }

    // The type and the bytes of a value of the printer data.
    std::pair<int, std::string> Data(std::wstring name) const
    {
        // A value over 256 bytes fails to read and so looks like a missing one: type 0 and no
        // bytes.
        char bytes[256];
        DWORD type = 0;
        DWORD size = 0;
        if (GetPrinterDataW(printer.Handle(), name.data(), &type, reinterpret_cast<BYTE*>(bytes), sizeof bytes, &size))
            return {};
        return {type, std::string(bytes, size)};
    }

    DWORD Number(const wchar_t* name) const
    {
        return FromBytes<DWORD>(std::as_bytes(std::span<const char>(Data(name).second)));
    }
    void Set(const wchar_t* name, DWORD value) const { WritePrinterDataDword(printer.Handle(), name, value); }
    // Wine's spooler cannot delete printer data, but keeps it here.
    void Remove(const wchar_t* name) const
    {
        const std::wstring dataKey = std::wstring(LR"(System\CurrentControlSet\Control\Print\Printers\)") +
                                     printer.Name() + LR"(\PrinterDriverData)";
        RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, dataKey.c_str(), name);
        // Reads back through the spooler, since the result of the deletion is not looked at. A
        // failure here ends only this helper, not the test that called it.
        ASSERT_TRUE(Data(name).second.empty());
    }

    static std::wstring InfoDll(const std::wstring& software)
    {
        // Zeroed, so a missing value gives an empty file name.
        wchar_t path[MAX_PATH] = {};
        DWORD size = sizeof path;
        const std::wstring key = software + L"\\Corvane Industries, Ltd.\\Tagmora\\Driver\\3.0\\Corvane LP-230";
        RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), L"Info Dll", RRF_RT_REG_SZ, nullptr, path, &size);
        return std::filesystem::path(path).filename();
    }

    TestPrinter printer{kDesktopModel};
};

TEST_F(PrinterEvents, CopyThePresetsThatExistIntoThePrinterData)
{
    Set(L"MonitorDisplay", 2);
    for (const int event : {PRINTER_EVENT_INITIALIZE, PRINTER_EVENT_CACHE_REFRESH, PRINTER_EVENT_DELETE}) {
        printer.SetRegistryValue(L"Status TimeOut", 10 + event);
        printer.SetRegistryValue(L"Limit Print TimeOut", 20 + event);
        EXPECT_TRUE(Event(event));
        // The delete event (4) copies nothing, so the data keeps the 25 of the refresh (5)
        // although the preset is 24 by then.
        const DWORD last = event == PRINTER_EVENT_DELETE ? 5 : event;
        // The printer has had its status time-out since it was installed.
        EXPECT_EQ(std::tuple(Number(L"Status TimeOut"), Number(L"Limit Print TimeOut"), Number(L"MonitorDisplay")),
                  std::tuple(5U, 20 + last, 2U));
    }
}

// What the user set on the printer's properties outlives driver upgrades and the spooler's refreshes.
TEST_F(PrinterEvents, LetAPresetStandInOnlyForASettingThatThePrinterLacks)
{
    const std::function<void()> steps[] = {
        [&] { Event(PRINTER_EVENT_INITIALIZE); },
        [&] { Event(PRINTER_EVENT_CACHE_REFRESH); },
        [&] { Upgrade(); },
    };
    for (const auto& step : steps) {
        Set(L"Status TimeOut", 30);
        Set(L"Print TimeOut", 240);
        // Takes away the 1 that an earlier step filled in; without this the later steps would pass
        // without doing anything.
        Remove(L"MonitorDisplay");
        printer.SetRegistryValue(L"Status TimeOut", 5);
        printer.SetRegistryValue(L"Print TimeOut", 120);
        printer.SetRegistryValue(L"MonitorDisplay", 1);
        step();
        EXPECT_EQ(std::tuple(Number(L"Status TimeOut"), Number(L"Print TimeOut"), Number(L"MonitorDisplay")),
                  std::tuple(30U, 240U, 1U));
    }
}

TEST_F(PrinterEvents, RecordTheInfoModuleOnlyWhereItIsMissing)
{
    printer.SetSetupValue(L"InfoDllName_64", L"other.dll");
    Event(PRINTER_EVENT_INITIALIZE);
    EXPECT_EQ(InfoDll(L"SOFTWARE"), L"CVL71Di.dll");
    EXPECT_EQ(InfoDll(L"SOFTWARE\\Wow6432Node"), L"CVL71Di32.dll");

    // With the recorded name gone, the next event writes the module that the setup names. Above,
    // the recorded CVL71Di.dll won over other.dll.
    printer.RemoveRegistryKeys();
    Event(PRINTER_EVENT_CACHE_REFRESH);
    EXPECT_EQ(InfoDll(L"SOFTWARE"), L"other.dll");

    printer.RemoveRegistryKeys();
    printer.SetSetupValue(L"InfoDllName", nullptr);
    Event(PRINTER_EVENT_INITIALIZE);
    EXPECT_EQ(InfoDll(L"SOFTWARE"), L"");
}

TEST_F(PrinterEvents, BuildAMissingRecordFromTheSingleValues)
{
    for (const auto& [freeMem, kept] : {std::pair(50U, 100U), std::pair(400U, 400U), std::pair(0x400001U, 0x3FFFFFU)}) {
        // A size of 0 makes the upgrade build the record anew. FreeMem is then brought into range:
        // 50 becomes 100, 400 stays and 0x400001 becomes 0x3FFFFF.
        Set(L"PrinterDataSize", 0);
        Set(L"FreeMem", freeMem);
        Set(L"PrinterHT", 7);
        EXPECT_TRUE(Upgrade());
        EXPECT_EQ(Number(L"FreeMem"), kept);
    }
    EXPECT_EQ(Data(L"PrinterHT"), std::pair(REG_BINARY, std::string("\1\0\0\0", 4)));
    EXPECT_EQ(Data(L"PrinterData").second.substr(0, 8), std::string("\0\5\x68\0\2\0\0\0", 8));
}

TEST_F(PrinterEvents, CarryAnOldRecordOverAsFarAsItReallyGoes)
{
    const struct {
        char OwnSize;
        int Stored;
        DWORD Stated;
        int Kept;
    } cases[] = {{64, 64, 64, 64}, {40, 64, 64, 40}, {104, 64, 104, 64}, {104, 64, 0xFFFFFFFF, 64}};
    // What is kept is the least of the record's own size, the bytes stored and the size stated:
    // for 104, 64 and 0xFFFFFFFF that is 64. The rest of the new 104 bytes is zeros.
    for (const auto& [ownSize, stored, stated, kept] : cases) {
        const std::string old = std::string{0, 4, ownSize, 0} + std::string(stored - 4, 'x');
        WritePrinterData(printer.Handle(), L"PrinterData", REG_BINARY, std::as_bytes(std::span(old)));
        Set(L"PrinterDataSize", stated);
        EXPECT_TRUE(Upgrade());
        EXPECT_EQ(Data(L"PrinterData").second,
                  (std::string{0, 5, 104, 0}) + std::string(kept - 4, 'x') + std::string(104 - kept, 0));
        EXPECT_EQ(Number(L"PrinterDataSize"), 104U);
    }
}

TEST_F(PrinterEvents, AnUpgradeNeedsLevel1AndAPrinter)
{
    wchar_t unknown[] = L"No such printer";
    // An upgrade that went through would store a size here, so the 0 at the end shows that the
    // refusals wrote nothing.
    Set(L"PrinterDataSize", 0);
    EXPECT_FALSE(Upgrade(2));
    EXPECT_EQ(GetLastError(), 87U);
    EXPECT_FALSE(Upgrade(1, unknown));
    EXPECT_EQ(GetLastError(), 87U);
    EXPECT_EQ(Number(L"PrinterDataSize"), 0U);
    EXPECT_TRUE(DRIVER_ENTRY(printer.Module(), DrvPrinterEvent)(unknown, PRINTER_EVENT_CACHE_REFRESH, 0, 0));
}

using PrinterEventsInGermany = PrinterEvents;

TEST_F(PrinterEventsInGermany, MarkANewPrinterAsMetric)
{
    // No event is fired here: the record comes from setting up the test printer. Its fifth byte is
    // 1 where the record built from single values has 2, and 5 + 99 bytes make up the 104.
    EXPECT_EQ(Data(L"PrinterData").second, (std::string{0, 5, 104, 0, 1}) + std::string(99, 0));
}

} // namespace
