/*
 * Reads the export and import tables of the driver module out of its loaded image and compares
 * them with fixed lists. Addresses in those tables are relative to the image's base, which is what
 * the module handle points to, so the fixture's two helpers can turn them into pointers without
 * reading the file on disk.
 */
#include "tests/support/test_printer.h"

#include <set>

namespace {

class ModuleShape : public testing::Test {
protected:
    template <class T>
    const T* At(DWORD address) const
    {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(printer.Module().Handle()) + address);
    }

    template <class T>
    const T* Directory(int index) const
    {
        // The DOS header at the base leads to the NT headers. The directory asked for must be
        // present: an absent one has address 0, which would give the DOS header read as a T.
        const auto* headers = At<IMAGE_NT_HEADERS64>(At<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return At<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    TestPrinter printer{kDesktopModel};
};

TEST_F(ModuleShape, ExportsItsEntriesAndNothingElse)
{
    const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    std::set<std::string> names;
    // AddressOfNames leads to an array of addresses, so each name takes two steps.
    for (const DWORD name : std::span(At<DWORD>(exports->AddressOfNames), exports->NumberOfNames))
        names.insert(At<char>(name));
    const std::set<std::string> entries{"DevQueryPrintEx",
                                        "DllCanUnloadNow",
                                        "DllGetClassObject",
                                        "DllMain",
                                        "DrvAdvancedDocumentProperties",
                                        "DrvConvertDevMode",
                                        "DrvDeviceCapabilities",
                                        "DrvDevicePropertySheets",
                                        "DrvDocumentProperties",
                                        "DrvDocumentPropertySheets",
                                        "DrvPrinterEvent",
                                        "DrvUpgradePrinter",
                                        "PrinterProperties"};
    EXPECT_EQ(names, entries);
    // An export by ordinal alone has no name but does take a slot, so a fourteenth one would show
    // up only here.
    EXPECT_EQ(exports->NumberOfFunctions, entries.size());
}

TEST_F(ModuleShape, ImportsOnlyWhatWindowsShips)
{
    const std::set<std::string> shipped{"advapi32.dll", "comctl32.dll", "gdi32.dll",    "kernel32.dll", "msimg32.dll",
                                        "msvcrt.dll",   "ole32.dll",    "oleaut32.dll", "shell32.dll",  "user32.dll",
                                        "uxtheme.dll",  "version.dll",  "winspool.drv"};
    // The table carries no count; a descriptor of zeros ends it.
    for (auto* import = Directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); import->Name; ++import) {
        // CharLowerA writes in place, so it gets a copy and not the image's own text.
        std::string name = At<char>(import->Name);
        EXPECT_TRUE(shipped.contains(CharLowerA(name.data()))) << name;
    }
}

} // namespace
