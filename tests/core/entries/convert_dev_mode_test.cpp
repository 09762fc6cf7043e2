#include "core/base/bytes.h"
#include "tests/support/guarded_buffer.h"
#include "tests/support/test_printer.h"

namespace {

struct Shape {
    WORD Size, Extra, SpecVersion;
};

// A device mode of that shape whose other bytes all have one value.
std::vector<std::byte> Filled(Shape shape, int value)
{
    std::vector bytes(std::max(shape.Size + shape.Extra, 70), std::byte(value));
    const WORD versions[] = {shape.SpecVersion, static_cast<WORD>(value), shape.Size, shape.Extra};
    std::copy_n(BytesOf(versions).begin(), std::min<std::size_t>(8, bytes.size() - 64), bytes.begin() + 64);
    return bytes;
}

class ConvertEntry : public testing::Test {
protected:
    bool Convert(void* source, void* target, DWORD mode, wchar_t* name = nullptr)
    {
        SetLastError(0);
        return DRIVER_ENTRY(printer.Module(), DrvConvertDevMode)(
            name ? name : printer.Name(), static_cast<DEVMODEW*>(source), static_cast<DEVMODEW*>(target), &size, mode);
    }

    TestPrinter printer{kDesktopModel};
    LONG size = 0;
};

TEST_F(ConvertEntry, CopiesTheShorterPartsAndKeepsTheTargetsShape)
{
    const struct {
        Shape Source, Target;
        int SpecVersion, PublicCopied, PrivateCopied;
    } cases[] = {
        {{188, 100, 0}, {220, 340, 0}, 0x401, 188, 100},
        {{220, 340, 0x401}, {212, 16, 0x401}, 0x400, 212, 16},
        {{220, 340, 0x401}, {188, 0, 0}, 0x320, 188, 0},
        {{201, 7, 0x401}, {231, 340, 0x555}, 0x555, 201, 7},
    };
    for (const auto& row : cases) {
        const GuardedBuffer source(Filled(row.Source, 1));
        const GuardedBuffer target(Filled(row.Target, 2));
        size = 4096;
        ASSERT_TRUE(Convert(source.As<void>(), target.As<void>(), CDM_CONVERT));
        EXPECT_EQ(size, row.Target.Size + row.Target.Extra);

        auto expected = Filled({row.Target.Size, row.Target.Extra, static_cast<WORD>(row.SpecVersion)}, 2);
        std::fill_n(expected.begin(), 64, std::byte{1});
        std::fill(expected.begin() + 72, expected.begin() + row.PublicCopied, std::byte{1});
        std::fill_n(expected.begin() + row.Target.Size, row.PrivateCopied, std::byte{1});
        EXPECT_TRUE(std::ranges::equal(target.Bytes(), expected)) << &row - cases;
    }
}

TEST_F(ConvertEntry, RefusesWhatItCannotConvertAndLeavesTheTargetAlone)
{
    const struct {
        Shape Source, Target;
        LONG Size;
    } cases[] = {
        {{200, 0, 0}, {220, 340, 0x401}, 560},     {{220, 0, 0x401}, {200, 0, 0}, 560},
        {{220, 0, 0x401}, {220, 340, 0x401}, 559}, {{70, 0, 0x401}, {220, 340, 0x401}, 560},
        {{220, 0, 0x401}, {70, 0, 0x401}, 70},     {{220, 0, 0x401}, {8, 100, 0x401}, 560},
    };
    for (const auto& row : cases) {
        const GuardedBuffer source(Filled(row.Source, 1));
        const GuardedBuffer target(Filled(row.Target, 2));
        size = row.Size;
        EXPECT_FALSE(Convert(source.As<void>(), target.As<void>(), CDM_CONVERT)) << &row - cases;
        EXPECT_EQ(GetLastError(), 87U);
        EXPECT_TRUE(std::ranges::equal(target.Bytes(), Filled(row.Target, 2)));
    }
}

TEST_F(ConvertEntry, SaysHowLargeTheDefaultIsAndWhenThereIsNone)
{
    DriverDevMode target{};
    size = 100;
    EXPECT_FALSE(Convert(nullptr, &target, CDM_DRIVER_DEFAULT));
    EXPECT_EQ(std::pair(size, GetLastError()), std::pair(560L, 122UL));
    EXPECT_FALSE(Convert(nullptr, &target, CDM_CONVERT351));
    EXPECT_FALSE(Convert(nullptr, &target, 3));
    wchar_t unknown[] = L"No such printer";
    EXPECT_FALSE(Convert(nullptr, &target, CDM_DRIVER_DEFAULT, unknown));
    printer.SetSetupValue(L"XndifDllName_64", L"CVL71Dr.dll");
    EXPECT_FALSE(Convert(nullptr, &target, CDM_DRIVER_DEFAULT));
    EXPECT_EQ(target.Public.dmSize, 0);
}

} // namespace
