/*
 * Writes, damages, locks and replaces the label format file, and checks what the readers make of
 * it and what a save leaves behind. Counts compares two readers: ReadLabelFormatsFiltered returns
 * whatever it can use, LoadLabelFormats can refuse the file altogether. Writes pass through a
 * replaced WriteFile that can act as a full disk, and counting the files in the folder reveals
 * leftover drafts.
 */
#include "core/base/files.h"
#include "tests/support/test_printer.h"

namespace {
// Affects every write that goes through the replaced pointer, the test's own helpers included, so
// it is true only around the one save.
bool diskIsFull = false;
}

extern "C" decltype(&WriteFile) __real___imp_WriteFile;
extern "C" {
// The linker's wrap option sends uses of the import pointer here and keeps the real one under the
// __real_ name; both need C linkage to match by name. Half the bytes are written and reported
// while the call itself succeeds, so only a check of the written count notices.
decltype(&WriteFile) __wrap___imp_WriteFile = [](HANDLE file, LPCVOID data, DWORD size, LPDWORD written,
                                                 LPOVERLAPPED at) {
    return __real___imp_WriteFile(file, data, diskIsFull ? size / 2 : size, written, at);
};
}

namespace {

class LabelFormatFile : public testing::Test {
protected:
    void WriteFormats(int count) const
    {
        LabelFormats formats;
        // Each length is unique and so identifies its record; the last argument alternates between
        // 0 and 1 for the filter.
        for (int index = 0; index < count; ++index)
            formats.push_back(MakeLabelFormat("Format", 501, 1000 + index, 300, index % 2));
        printer.SetLabelFormats(formats);
    }

    void Patch(std::size_t offset, char value) const
    {
        std::string content = ReadWholeFile(path);
        content[offset] = value;
        WriteWholeFile(path, content);
    }

    // How many records the two readers find; -1 for a refusal.
    std::pair<int, int> Counts() const
    {
        const auto loaded = LoadLabelFormats(spooler);
        return {ReadLabelFormatsFiltered(std::nullopt, spooler).size(), loaded ? std::ssize(*loaded) : -1};
    }

    static std::ptrdiff_t FilesInFolder()
    {
        return std::distance(std::filesystem::directory_iterator(InstalledFolder()), {});
    }

    // The order matters: the spooler handle and the path are both initialised from the printer.
    TestPrinter printer{kDesktopModel};
    SpoolerPrinter spooler{printer.Handle()};
    const std::filesystem::path path = printer.LabelFormatFile();
    const LabelFormats oneFormat{MakeLabelFormat("New", 502, 5000)};
};

TEST_F(LabelFormatFile, GivesTheWholeRecordsAmongItsFirst23)
{
    EXPECT_EQ(Counts(), std::pair(0, -1));
    WriteFormats(23);
    EXPECT_EQ(Counts(), std::pair(23, 23));
    WriteFormats(30);
    EXPECT_EQ(Counts(), std::pair(23, -1));
    const LabelFormats odd = ReadLabelFormatsFiltered(1, spooler);
    // Among the first 23 records, indexes 1, 3, ... 21 are odd, which makes 11, and the last has
    // length 1000 + 21. The assertion also guards back() against an empty list.
    ASSERT_EQ(odd.size(), 11U);
    EXPECT_EQ(+odd.back().LengthHundredthMm, 1021U);

    // Byte 4 is the low byte of the record count: claiming 5 of 3 records still gives 3. Changing
    // the version at byte 3 or the record size at byte 6 stops only the filtered reader.
    const std::tuple<int, char, std::pair<int, int>> patches[] = {
        {4, 5, {3, 3}}, {4, 2, {2, 2}}, {4, 0, {0, 0}}, {3, '1', {0, 3}}, {6, '\x8C', {0, 3}}};
    for (const auto& [offset, value, counts] : patches) {
        WriteFormats(3);
        Patch(offset, value);
        EXPECT_EQ(Counts(), counts) << offset;
    }
}

TEST_F(LabelFormatFile, IsReadAgainUnlessAnotherProgramHoldsIt)
{
    // -1 while the formats read before are to stay.
    const auto readAgain = [&] {
        const auto formats = ReadLabelFormatsUnlessHeld(spooler);
        return formats ? std::ssize(*formats) : -1;
    };
    std::filesystem::remove(path);
    EXPECT_EQ(readAgain(), 0);
    WriteFormats(3);
    EXPECT_EQ(readAgain(), 3);
    {
        // Share mode 0 makes every other open fail until the scope closes the handle, which Patch
        // below needs.
        const UniqueHandle held(
            CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
        EXPECT_EQ(readAgain(), -1);
        EXPECT_EQ(Counts(), std::pair(0, -1));
    }
    // A file that can be read but not understood holds none.
    Patch(3, '1');
    EXPECT_EQ(readAgain(), 0);
}

TEST_F(LabelFormatFile, IsSavedWithItsHeader)
{
    SaveLabelFormats(oneFormat, spooler);
    const std::string saved = ReadWholeFile(path);
    // A header of 10 bytes and one record of 0x8E = 142.
    ASSERT_EQ(saved.size(), 152U);
    EXPECT_EQ(saved.substr(0, 14), std::string("2.00\1\0\x8E\0\0\0New\0", 14));
    EXPECT_EQ(saved.substr(138), std::string("\0\0\xF6\1\0\0\x88\x13\0\0\x2C\1\0\0", 14));
    SaveLabelFormats({}, spooler);
    EXPECT_EQ(ReadWholeFile(path), std::string("2.00\0\0\x8E\0\0\0", 10));
}

TEST_F(LabelFormatFile, SurvivesASaveThatFails)
{
    WriteFormats(3);
    const std::string earlier = ReadWholeFile(path);
    const auto filesBefore = FilesInFolder();

    diskIsFull = true;
    SaveLabelFormats(oneFormat, spooler);
    diskIsFull = false;
    EXPECT_EQ(ReadWholeFile(path), earlier);
    EXPECT_EQ(FilesInFolder(), filesBefore);

    const UniqueHandle inUse = OpenFileForReading(path);
    SaveLabelFormats(oneFormat, spooler);
    EXPECT_EQ(ReadWholeFile(path), earlier);
}

TEST_F(LabelFormatFile, IsSavedOverADraftThatAnEarlierSaveLeftBehind)
{
    WriteFormats(3);
    const auto filesBefore = FilesInFolder();
    // The name must be the one that a save on this thread uses. The files were counted before, so
    // the draft has to be gone afterwards.
    WriteWholeFile(path.wstring() + L'.' + std::to_wstring(GetCurrentThreadId()) + L".new", "half a draft");

    SaveLabelFormats(oneFormat, spooler);
    EXPECT_EQ(Counts().first, 1);
    EXPECT_EQ(FilesInFolder(), filesBefore);
}

TEST_F(LabelFormatFile, IsNotTouchedByASaveOfWhatItHolds)
{
    printer.SetLabelFormats(oneFormat);
    // An old time makes any rewrite show, however coarse the file system's clock.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(48));
    const auto written = std::filesystem::last_write_time(path);
    SaveLabelFormats(oneFormat, spooler);
    EXPECT_TRUE(std::filesystem::last_write_time(path) == written);
}

TEST_F(LabelFormatFile, KeepsItsAccessRights)
{
    const auto rights = [&] {
        char descriptor[1024];
        DWORD size = 0;
        Require(GetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, descriptor, sizeof descriptor, &size),
                "read rights");
        return std::string(descriptor, size);
    };
    WriteFormats(3);
    const std::string usual = rights();

    // A file that everyone may change.
    SECURITY_DESCRIPTOR open{};
    InitializeSecurityDescriptor(&open, SECURITY_DESCRIPTOR_REVISION);
    // A DACL that is present but null grants everyone full access, unlike an empty one, which
    // grants nothing.
    SetSecurityDescriptorDacl(&open, TRUE, nullptr, FALSE);
    ASSERT_TRUE(SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, &open));
    const std::string special = rights();
    // If both were equal, the final comparison could not tell kept rights from fresh ones.
    ASSERT_NE(special, usual);

    SaveLabelFormats(oneFormat, spooler);
    EXPECT_EQ(Counts().first, 1);
    EXPECT_EQ(rights(), special);
}

} // namespace
