#include "tests/support/guarded_buffer.h"
#include "tests/support/test_printer.h"

namespace {

using PaperName = std::array<wchar_t, 64>;
using Size = std::array<LONG, 2>;

DWORD Ask(const TestPrinter& printer, WORD capability, void* output = nullptr, DriverDevMode* devMode = nullptr)
{
    auto* entry = DRIVER_ENTRY(printer.Module(), DrvDeviceCapabilities);
    return entry(printer.Handle(), printer.Name(), capability, output, devMode ? &devMode->Public : nullptr);
}

// Asks for the count, then for the list in a buffer of just that size.
template <class Item>
std::vector<Item> List(const TestPrinter& printer, WORD capability, DriverDevMode* devMode = nullptr)
{
    const DWORD count = Ask(printer, capability, nullptr, devMode);
    const GuardedBuffer buffer(count * sizeof(Item));
    EXPECT_EQ(Ask(printer, capability, buffer.As<void>(), devMode), count);
    return {buffer.As<Item>(), buffer.As<Item>() + count};
}

TEST(DeviceCapabilitiesEntry, HasFixedAnswersEvenWithoutAModel)
{
    const TestPrinter printer(kDesktopModel);
    std::filesystem::remove(printer.DataFile());
    const std::pair<WORD, int> cases[] = {{1, 0x1650F}, {7, 0},  {8, 220}, {9, 340},   {10, 0x401}, {11, 0x500},
                                          {14, 0},      {15, 6}, {17, 90}, {18, 9999}, {26, 40},    {27, 4},
                                          {30, 0},      {32, 0}, {33, -1}, {2, -1},    {6, -1}};
    for (const auto& [capability, answer] : cases)
        EXPECT_EQ(static_cast<int>(Ask(printer, capability)), answer) << capability;
}

TEST(DeviceCapabilitiesEntry, DescribesTheModel)
{
    const TestPrinter desktop(kDesktopModel);
    const TestPrinter shipping(kShippingModel, L"Label 2");
    EXPECT_EQ(List<Size>(shipping, DC_ENUMRESOLUTIONS), (std::vector<Size>{{203, 203}}));
    EXPECT_EQ(List<WORD>(desktop, DC_BINS), std::vector<WORD>{15});
    EXPECT_STREQ((List<std::array<wchar_t, 24>>(desktop, DC_BINNAMES)[0].data()), L"Automatically select");
    EXPECT_STREQ(List<PaperName>(desktop, DC_MEDIAREADY)[0].data(), L"2.3\" roll");
    EXPECT_EQ(Ask(desktop, DC_MINEXTENT), 0x00400096U);
    EXPECT_EQ(Ask(desktop, DC_MAXEXTENT), 0x75300276U);
    EXPECT_EQ(Ask(shipping, DC_MINEXTENT), 0x004000BEU);
    EXPECT_EQ(Ask(shipping, DC_MAXEXTENT), 0x7530049CU);
    EXPECT_EQ(Ask(desktop, DC_NUP), GDI_ERROR);
    EXPECT_EQ(List<WORD>(shipping, DC_PAPERS), (std::vector<WORD>{521, 465, 522, 466, 523, 524, 525, 526, 472, 256}));
}

TEST(DeviceCapabilitiesEntryInGermany, ListsMediaLabelFormatsAndTheCustomSize)
{
    const TestPrinter printer(kShippingModel);
    printer.SetLabelFormats({MakeLabelFormat(std::string(128, 'x'), 523, 4506),
                             MakeLabelFormat("Sheet", 523, 100, 0, 1), MakeLabelFormat("K\xE4se", 525, 100)});
    DriverDevMode caller = printer.DefaultDevMode();
    caller.Public.dmPaperSize = 523;
    caller.Public.dmPaperLength = 800;

    // The third format keeps the id of its place in the file, which the merge gives it too.
    EXPECT_EQ(List<WORD>(printer, DC_PAPERS), (std::vector<WORD>{521, 522, 523, 524, 525, 526, 472, 317, 319, 256}));
    const std::vector<Size> sizes{{1020, 1500}, {1020, 1500}, {760, 1500}, {1020, 500}, {760, 440},
                                  {500, 160},   {2100, 2970}, {760, 451},  {760, 440},  {760, 800}};
    EXPECT_EQ(List<Size>(printer, DC_PAPERSIZE, &caller), sizes);
    const auto names = List<PaperName>(printer, DC_PAPERNAMES);
    EXPECT_STREQ(names[2].data(), L"76 mm roll");
    EXPECT_EQ(names[7].data(), std::wstring(63, L'x'));
    EXPECT_STREQ(names[8].data(), L"K\u00E4se");
    EXPECT_STREQ(names[9].data(), L"Custom size");

    DriverDevMode chosen = caller;
    chosen.Public.dmPaperSize = 319;
    EXPECT_EQ(List<Size>(printer, DC_PAPERSIZE, &chosen).back(), (Size{760, 440})) << "the custom size follows it";

    caller.Private.Unit = LengthUnit::Inch;
    EXPECT_STREQ(List<PaperName>(printer, DC_PAPERNAMES, &caller)[2].data(), L"3\" roll");
    caller.Public.dmPaperSize = 256;
    EXPECT_EQ(Ask(printer, DC_MEDIAREADY, PaperName{}.data(), &caller), GDI_ERROR);
}

TEST(DeviceCapabilitiesEntry, NeverListsMoreThanItCounted)
{
    const TestPrinter printer(kDesktopModel);
    printer.SetLabelFormats({MakeLabelFormat("Roll", 502, 100), MakeLabelFormat("Sheet", 503, 4000, 0, 1)});
    // A paper that the model does not have gives way to the user's stored one, of which the merge takes the tape
    // category and the medium's index.
    DriverDevMode stored = printer.DefaultDevMode();
    stored.Private.TapeCategory = 1;
    stored.Private.MediaIndex = 50000;
    printer.Store(stored);
    DriverDevMode caller{};
    caller.Public.dmSize = sizeof caller.Public;
    caller.Public.dmFields = DM_PAPERSIZE;
    caller.Public.dmPaperSize = DMPAPER_A4;
    EXPECT_EQ(List<Size>(printer, DC_PAPERSIZE, &caller), (std::vector<Size>{{250, 400}, {508, 1000}}));
}

} // namespace
