/*
 * Takes four files of the installation away in turn, first moving each aside and then putting a
 * damaged one in its place, and calls every entry each time. A set per file names the entries that
 * must fail; the others must still succeed. The two calls that would open a window must report
 * failure in all eight rounds.
 */
#include "tests/robustness/caller.h"

#include <set>

namespace {

// Puts an installed file out of the way, or damages it, for as long as it lives.
class BrokenFile {
public:
    BrokenFile(std::filesystem::path path, bool missing) : path_(std::move(path))
    {
        // Only a suffix is added, so the file stays in its folder and the destructor can find it
        // again.
        std::filesystem::rename(path_, Aside());
        if (!missing)
            WriteWholeFile(path_, "MZ, but no module and no setup file");
    }

    // In a damaged round another file already holds the name, so the move back must be allowed to
    // replace it.
    ~BrokenFile() { MoveFileExW(Aside().c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING); }

private:
    std::filesystem::path Aside() const { return path_.native() + L".aside"; }

    std::filesystem::path path_;
};

TEST(BrokenInstallation, GetsTheFailureAnswers)
{
    using enum Entry;
    // Without a model the job is let through, and the capabilities still hold the standard features.
    const std::set withoutModel{Default, Papers, PaperSizes, PaperNames, MediaReady,
                                Extent,  Merge,  ToTicket,   ToDevMode};
    const TestPrinter printer(kDesktopModel);
    const Caller caller(printer);
    const std::pair<std::filesystem::path, std::set<Entry>> cases[] = {
        {InstalledFolder() / L"CVL71Dr.dll", {Merge}},
        {InstalledFolder() / L"CVL71Dx.dll", withoutModel},
        {printer.SetupFile(), withoutModel},
        {printer.DataFile(), withoutModel},
    };
    for (const auto& [file, failing] : cases) {
        for (const bool missing : {true, false}) {
            SCOPED_TRACE(testing::Message() << file << (missing ? " missing" : " damaged"));
            // Lives for one round, so the file is back before the next is broken.
            const BrokenFile broken(file, missing);
            for (int entry = 0; entry < kEntryCount; ++entry)
                EXPECT_EQ(caller.Call(Entry{entry}).Succeeded, !failing.contains(Entry{entry})) << entry;

            DriverDevMode output{};
            auto* preferences = DRIVER_ENTRY(printer.Module(), DrvDocumentProperties);
            // -1 means that the window failed; cancelling it would give IDCANCEL.
            EXPECT_EQ(
                preferences(nullptr, printer.Handle(), printer.Name(), &output.Public, nullptr, DM_PROMPT | DM_COPY),
                -1);
            EXPECT_FALSE(DRIVER_ENTRY(printer.Module(), PrinterProperties)(nullptr, printer.Handle()));
        }
    }
}

} // namespace
