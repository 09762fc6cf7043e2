/*
 * Checks how a setup value turns into a path: a plain name goes into the driver's folder, while a
 * ***REG*** value is looked up in the registry. Resolve rewrites the setup value and asks the same
 * paths object again, so that object has to notice the change.
 */
#include "core/setup/driver_files.h"
#include "core/setup/setup_file.h"
#include "core/setup/setup_paths.h"
#include "tests/support/test_printer.h"

namespace {

class SetupFile : public testing::Test {
protected:
    std::wstring Resolve(const wchar_t* value) const
    {
        printer.SetSetupValue(L"UtilityExeName_64", value);
        return paths.PathByKind(SetupKind::Utility);
    }

    // REG_BINARY keeps the bytes as given, so the stored value really has no terminator.
    static void SetRegistryPath(std::wstring_view unterminated)
    {
        RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\X", L"Path", REG_BINARY, unterminated.data(),
                        unterminated.size() * 2);
    }

    TestPrinter printer{kDesktopModel};
    SpoolerPrinter spooler{printer.Handle()};
    SetupPaths paths{spooler};
    const std::wstring folder = L"C:\\windows\\system32\\spool\\drivers\\x64\\3\\";
};

TEST_F(SetupFile, NamesFilesInTheDriversFolder)
{
    EXPECT_EQ(Resolve(L"tool.exe"), folder + L"tool.exe");
    EXPECT_EQ(paths.ToolNameByKind(SetupKind::Utility), L"tool.exe");
    EXPECT_EQ(Resolve(L"C:\\x\\tool.exe"), folder + L"C:\\x\\tool.exe");
    EXPECT_EQ(Resolve(L"***reg***|a|b|c"), folder + L"***reg***|a|b|c");
    // The folder's 40 characters and these 250 exceed MAX_PATH, which gives an empty path.
    EXPECT_EQ(Resolve(std::wstring(250, L'x').c_str()), L"");
    EXPECT_EQ(Resolve(L""), L"");
    EXPECT_EQ(paths.PathByKind(static_cast<SetupKind>(12)), L"");
    EXPECT_EQ(paths.ToolNameByKind(SetupKind::LanguageFile), L"");

    PrivateHeap heap;
    EXPECT_STREQ(GetHelpFilePath(spooler, heap), L"C:\\windows\\system32\\spool\\drivers\\x64\\CVL71Dv.chm");
}

TEST_F(SetupFile, MayPointIntoTheRegistry)
{
    const wchar_t* value = L"***REG***|a.exe||SOFTWARE\\X|Path";
    // A path that ends in a backslash gets a.exe added; one that names a file, as further down, is
    // taken as it is.
    SetRegistryPath(L"C:\\Dir\\");
    EXPECT_EQ(Resolve(value), L"C:\\Dir\\a.exe");
    EXPECT_EQ(Resolve(L"***REG***|SOFTWARE\\X|Path"), L"");
    EXPECT_EQ(Resolve(L"***REG***|a.exe|SOFTWARE\\X|Missing"), L"");
    SetRegistryPath(L"C:\\Dir\\b.exe");
    EXPECT_EQ(Resolve(value), L"C:\\Dir\\b.exe");

    // A string that fills the buffer has no room for a terminator.
    SetRegistryPath(L"b.exe" + std::wstring(255, L'x'));
    // 260 characters are stored and 259 come back; the 261 below give nothing.
    EXPECT_EQ(Resolve(value), L"b.exe" + std::wstring(254, L'x'));
    SetRegistryPath(L"b.exe" + std::wstring(256, L'x'));
    EXPECT_EQ(Resolve(value), L"");
}

TEST_F(SetupFile, GivesAToolsFolderWithItsSeparator)
{
    EXPECT_EQ(DirectoryOfPath(L"C:\\Dir\\a.exe"), L"C:\\Dir\\");
    EXPECT_EQ(DirectoryOfPath(L"C:a.exe"), L"C:");
    // A bare name has an empty folder, but an empty path has no folder at all.
    EXPECT_EQ(DirectoryOfPath(L"tool.exe"), L"");
    EXPECT_FALSE(DirectoryOfPath(L""));
}

} // namespace
