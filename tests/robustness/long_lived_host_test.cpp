// HOST_ROUNDS says how often the calls without a window are repeated, and HOST_OPENINGS how often the others.
#include "tests/robustness/caller.h"
#include "tests/robustness/holdings.h"
#include "tests/robustness/setting.h"

#include <future>

namespace {

// The first round pays for everything that is only made once.
void ExpectNoGrowth(std::uint32_t rounds, const std::function<void()>& round, std::ptrdiff_t allowedBytes = 0)
{
    round();
    const Holdings first = Holdings::Now();
    for (std::uint32_t done = 1; done < rounds; ++done)
        round();
    const Holdings last = Holdings::Now();
    EXPECT_LE(last.HeapBytes, first.HeapBytes + allowedBytes);
    EXPECT_LE(last.Heaps, first.Heaps);
    EXPECT_LE(last.Handles, first.Handles);
    EXPECT_LE(last.GdiObjects, first.GdiObjects);
    EXPECT_LE(last.FreeTlsSlot, first.FreeTlsSlot);
    EXPECT_LE(last.FreeFlsSlot, first.FreeFlsSlot);
    EXPECT_LE(last.Modules, first.Modules);
    EXPECT_LE(last.ImageMappings, first.ImageMappings);
}

std::vector<Answer> CallEverything(const Caller& caller)
{
    std::vector<Answer> answers;
    for (int entry = 0; entry < kEntryCount; ++entry)
        answers.push_back(caller.Call(Entry{entry}));
    return answers;
}

class LongLivedHost : public testing::Test {
protected:
    // The caller takes its inputs from the printer's default, so the files are in place before it is made.
    static const TestPrinter& Furnished(const TestPrinter& printer)
    {
        printer.SetLabelFormats({MakeLabelFormat("Bin", 523, 5000)});
        // Without the file, Wine's cache of INI files would go on growing for its first ten rounds.
        printer.SetDefaultSetting(L"Copies", 2);
        return printer;
    }

    TestPrinter printer{kShippingModel};
    Caller caller{Furnished(printer)};
};

TEST_F(LongLivedHost, GainsNothingFromCallsWithoutAWindow)
{
    ExpectNoGrowth(Setting("HOST_ROUNDS", 50), [&] { CallEverything(caller); });
}

TEST_F(LongLivedHost, GainsNothingFromOpeningThePreferences)
{
    ExpectNoGrowth(Setting("HOST_OPENINGS", 8), [&] { caller.ConfirmPreferences(1); });
}

TEST_F(LongLivedHost, GainsNothingFromOpeningTheProperties)
{
    ExpectNoGrowth(Setting("HOST_OPENINGS", 8), [&] { caller.ConfirmProperties(); });
}

TEST_F(LongLivedHost, CanLoadUseAndUnloadTheModuleAgainAndAgain)
{
    // The fixture keeps the installed module loaded.
    const wchar_t* copy = L"copy.dll";
    ASSERT_TRUE(CopyFileW((InstalledFolder() / kDriverModuleName).c_str(), (InstalledFolder() / copy).c_str(), FALSE));
    const auto round = [&] {
        const DriverModule module(copy);
        Caller user(printer, module);
        CallEverything(user);
        user.ConfirmPreferences(1);
        // This one is refused by an exception, for which the run time keeps storage with the thread.
        user.Ticket = "<NoTicket/>";
        EXPECT_FALSE(user.Call(Entry::Validate).Succeeded);
    };
    // MinGW's run time never frees its few static mutexes.
    constexpr std::ptrdiff_t kMutexBytes = 4 * 24;
    const std::uint32_t loads = Setting("HOST_OPENINGS", 8);
    ExpectNoGrowth(loads, round, loads * kMutexBytes);
    EXPECT_FALSE(GetModuleHandleW(copy));
}

TEST_F(LongLivedHost, GivesEightThreadsTheAnswersOfOne)
{
    const std::vector<Answer> expected = CallEverything(caller);
    const auto disagreements = [&] {
        const Caller own(printer);
        int count = 0;
        for (int round = 0; round < 5; ++round)
            count += CallEverything(own) != expected;
        return count;
    };
    std::vector<std::future<int>> threads;
    for (int thread = 0; thread < 8; ++thread)
        threads.push_back(std::async(std::launch::async, disagreements));
    for (auto& thread : threads)
        EXPECT_EQ(thread.get(), 0);
}

} // namespace
