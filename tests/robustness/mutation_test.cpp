// One test for each way in which outside data reaches the module. MUTATION_CASES says how many cases each runs, and
// MUTATION_SEED with which it begins; a case depends on nothing but its own seed.
#include "core/base/bytes.h"
#include "core/base/strings.h"
#include "core/spooler/printer_data.h"
#include "tests/robustness/caller.h"
#include "tests/robustness/mutator.h"
#include "tests/robustness/setting.h"
#include "tests/support/raw_model.h"

#include <cstdio>
#include <functional>

using namespace std::string_literals;

namespace {

// At two counted calls a case this makes 300 answers for a test, and about three cases that try to
// open windows.
constexpr std::uint32_t kDefaultCases = 150;
// Windows are slow, so only one case in so many opens them.
constexpr std::uint32_t kCasesPerWindow = 50;

// Global because the crash filter is handed nothing but the exception, and the seed is what
// repeats the case.
std::uint32_t currentSeed = 0;

LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash)
{
    std::fprintf(stderr, "crash %lX at %p with seed %u\n", crash->ExceptionRecord->ExceptionCode,
                 crash->ExceptionRecord->ExceptionAddress, currentSeed);
    // Lets the process end here, so the seeds after this one are not tried.
    return EXCEPTION_EXECUTE_HANDLER;
}

// A printer with label formats, and a caller of it.
struct Target {
    explicit Target(const wchar_t* model) : Printer(model, model), Application(Printer)
    {
        // Two formats are built on the default paper size and the third on the number after it.
        const std::uint32_t base = Printer.DefaultDevMode().Public.dmPaperSize;
        Printer.SetLabelFormats({MakeLabelFormat("Short", base, 4000), MakeLabelFormat("Sheet", base, 900, 0, 1),
                                 MakeLabelFormat("Long", base + 1, 25000)});
    }

    // Declared before the caller, which is constructed from it and is therefore destroyed first.
    TestPrinter Printer;
    Caller Application;
};

// Damages one input of the target, starting from the undamaged one.
using Damage = std::function<void(Mutator&)>;

class Mutation : public testing::Test {
protected:
    // Only entries from the first given on are called; the provider's come last.
    void Run(const std::function<Damage(Target&)>& prepare, Entry first = Entry::Convert)
    {
        // Otherwise googletest would catch a structured exception itself, and the filter would
        // never get to name the seed.
        GTEST_FLAG_SET(catch_exceptions, false);
        SetUnhandledExceptionFilter(ReportCrash);
        std::vector<std::pair<std::unique_ptr<Target>, Damage>> targets;
        for (const wchar_t* model : kSampleModels) {
            // The damage may keep a reference to its target. Held by pointer, the target stays at
            // its address when the pair is moved and the vector grows.
            auto target = std::make_unique<Target>(model);
            Damage damage = prepare(*target);
            targets.emplace_back(std::move(target), std::move(damage));
        }

        const std::uint32_t firstSeed = Setting("MUTATION_SEED", 1);
        const std::uint32_t cases = Setting("MUTATION_CASES", kDefaultCases);
        // The difference is unsigned, so a run may wrap round: three cases from 4294967295 use the
        // seeds 4294967295, 0 and 1.
        for (currentSeed = firstSeed; currentSeed - firstSeed < cases; ++currentSeed) {
            // The target, its damage and the entries are all drawn from this one generator, so
            // adding or reordering a draw changes what a seed does.
            Mutator mutator(currentSeed);
            const auto& [target, damage] = mutator.Pick(targets);
            damage(mutator);
            try {
                RunCase(*target, mutator, static_cast<int>(first));
            } catch (const std::exception& error) {
                // An exception that gets out of an entry fails the test, but the remaining seeds
                // still run.
                ADD_FAILURE() << "seed " << currentSeed << ": " << error.what();
            }
        }
        std::printf("%u cases: %d valid answers, %d failure answers, %d sheets\n", cases, valid_, refused_, sheets_);
        // Of 300 answers, 27 valid ones against 273 failures pass, since 273 / 10 is 27; 26
        // against 274 do not.
        EXPECT_GE(valid_, refused_ / 10) << "the damage hardly ever gets past the first check";
    }

    static Damage OfFile(const std::filesystem::path& path, std::optional<char> textSeparator)
    {
        // The original is read once, when the damage is made, so that damage does not pile up from
        // case to case. Text and Binary work on copies of it.
        return [=, original = ReadWholeFile(path)](Mutator& mutator) {
            // Without a separator the file is always damaged as bytes; with one, that still
            // happens in one case of eight.
            const bool asText = textSeparator && !mutator.OneIn(8);
            WriteWholeFile(path, asText ? mutator.Text(original, *textSeparator) : mutator.Binary(original));
        };
    }

private:
    void RunCase(const Target& target, Mutator& mutator, int firstEntry)
    {
        // Read after the damage and before the calls: whatever the file holds now must still be
        // its beginning afterwards, though the calls may add to its end.
        const std::string labelFormats = ReadWholeFile(target.Printer.LabelFormatFile());
        for (int call = 0; call < 2; ++call) {
            const auto entry = static_cast<Entry>(firstEntry + mutator.Below(kEntryCount - firstEntry));
            ++(target.Application.Call(entry).Succeeded ? valid_ : refused_);
        }
        // Windows are tried only in runs that begin at entry 0, and only if Merge accepts the
        // damaged input. This extra call is not counted among the answers.
        if (firstEntry == 0 && mutator.OneIn(kCasesPerWindow) && target.Application.Call(Entry::Merge).Succeeded) {
            target.Application.ConfirmPreferences(mutator.Number());
            target.Application.ConfirmProperties();
            sheets_ += 2;
        }
        // A file that was cut off within its header may be completed.
        EXPECT_TRUE(ReadWholeFile(target.Printer.LabelFormatFile()).starts_with(labelFormats))
            << "seed " << currentSeed;
    }

    // googletest makes a new fixture for each test, so these counts cover a single test.
    int valid_ = 0;
    int refused_ = 0;
    int sheets_ = 0;
};

using MutatedDevModes = Mutation;
using MutatedTickets = Mutation;
using MutatedLabelFormats = Mutation;
using MutatedDefaultSettings = Mutation;
using MutatedSetupFiles = Mutation;
using MutatedPrinterData = Mutation;
using MutatedCompanionAnswers = Mutation;

// Most of a device mode is names and reserve, so the damage is aimed at the rest.
DriverDevMode Damaged(DriverDevMode devMode, Mutator& mutator)
{
    // Start and size in bytes. The regions overlap to give weight: bytes 72 to 87, from dmFields
    // to dmCopies, lie in three of the five. Byte 64 comes right after the device name, and a
    // DEVMODEW is 220 bytes long, so the last two regions lie behind the public part. Each must
    // fit into the structure, as subspan does not check.
    constexpr std::pair<std::size_t, std::size_t> kRegions[] = {{0, 560}, {64, 38}, {72, 16}, {220, 50}, {444, 116}};
    for (std::size_t count = 1 + mutator.Below(3); count > 0; --count) {
        const auto [start, size] = mutator.Pick(kRegions);
        mutator.Scribble(std::as_writable_bytes(std::span(&devMode, 1)).subspan(start, size));
    }
    return devMode;
}

TEST_F(MutatedDevModes, EndInAnAnswer)
{
    Run([](Target& target) {
        return [&target, original = target.Printer.DefaultDevMode()](Mutator& mutator) {
            const DriverDevMode given = Damaged(original, mutator);
            target.Application.DevMode.assign(reinterpret_cast<const char*>(&given), sizeof given);
            // Leaves 0 to 699 bytes, whatever sizes the device mode itself claims.
            if (mutator.OneIn(8))
                target.Application.DevMode.resize(mutator.Below(700));

            // The spooler only stores a device mode whose sizes are right.
            DriverDevMode stored = mutator.OneIn(3) ? Damaged(original, mutator) : original;
            stored.Public.dmSize = sizeof stored.Public;
            // The remainder runs from 0 to the full size of the private part, both included.
            stored.Public.dmDriverExtra %= sizeof stored.Private + 1;
            target.Printer.Store(stored);
        };
    });
}

TEST_F(MutatedTickets, EndInAnAnswer)
{
    const auto prepare = [](Target& target) {
        // Each attempt starts again from the original ticket, so changes that broke the XML are
        // not built upon.
        return [&target, original = target.Application.Ticket](Mutator& mutator) {
            // What is not well-formed never reaches the provider.
            do
                target.Application.Ticket = mutator.Text(original, '\n');
            while (!TryParseDocument(AnsiToWide(target.Application.Ticket)));
        };
    };
    // Starting at the provider's entries also means that this run opens no windows.
    Run(prepare, Entry::ToTicket);
}

TEST_F(MutatedLabelFormats, EndInAnAnswer)
{
    Run([](Target& target) {
        return [&target, ofFile = OfFile(target.Printer.LabelFormatFile(), std::nullopt)](Mutator& mutator) {
            ofFile(mutator);
            // Either 256 or a number from 317 to 320. The device mode and the default settings get
            // the same one, so a call asks for this paper whichever of the two it goes by.
            const auto paper = static_cast<short>(mutator.OneIn(4) ? 256 : 317 + mutator.Below(4));
            target.Application.DevMode.replace(offsetof(DEVMODEW, dmPaperSize), 2,
                                               reinterpret_cast<const char*>(&paper), 2);
            target.Printer.SetDefaultSetting(L"PaperSize", paper);
        };
    });
}

TEST_F(MutatedDefaultSettings, EndInAnAnswer)
{
    Run([](Target& target) {
        // The driver itself writes a file with every key. Without a private part, the caller leaves them in force.
        target.Printer.SetDefaultSetting(L"SaveSetting", 1);
        // Must come before OfFile below, which reads the file as its original as soon as it is
        // called.
        target.Application.ConfirmPreferences(0);
        // Six zeros cover dmDriverExtra, two bytes long, and dmFields, the four after it, so no
        // public field is marked as given either.
        target.Application.DevMode.replace(offsetof(DEVMODEW, dmDriverExtra), 6, 6, '\0');
        DriverDevMode stored = FromBytes<DriverDevMode>(std::as_bytes(std::span(target.Application.DevMode)));
        target.Printer.Store(stored);
        return OfFile(target.Printer.DefaultSettingsFile(), '\n');
    });
}

TEST_F(MutatedSetupFiles, EndInAnAnswer)
{
    Run([](Target& target) { return OfFile(target.Printer.SetupFile(), '\n'); });
}

TEST_F(MutatedPrinterData, EndInAnAnswer)
{
    Run([](Target& target) {
        // A job that is looked up in the tray table.
        const short a4[] = {2970, 2100};
        // Tenths of a millimetre, with the length before the width, as the two fields lie in a
        // DEVMODEW.
        target.Application.DevMode.replace(offsetof(DEVMODEW, dmPaperLength), 4, reinterpret_cast<const char*>(a4), 4);
        return [&target](Mutator& mutator) {
            // Cut to 26 characters, which are 52 bytes. That 52 is the 0x34 at the front of the
            // table and again in TrayFormSize. In the same way the 3 + 101 bytes of PrinterData
            // are the 0x68 in its third byte and in PrinterDataSize.
            const std::wstring trays = L"\x34Upper\0A5\0\0\1Lower\0A3\0\0\0\0\0\0"s.substr(0, 26);
            const std::pair<const wchar_t*, std::string> values[] = {
                {L"TrayFormTable", {reinterpret_cast<const char*>(trays.data()), 52}},
                {L"TrayFormSize", "\x34\0\0\0"s},
                {L"PrinterData", "\0\5\x68"s + std::string(101, '\0')},
                {L"PrinterDataSize", "\x68\0\0\0"s},
                {L"FreeMem", "\x90\1\0\0"s},
                {L"PrinterHT", "\1\0\0\0"s},
                {L"SetMedia", "\1\0\0\0"s},
                {L"Status TimeOut", "\5\0\0\0"s},
                {L"Print TimeOut", "\x78\0\0\0"s},
                {L"MonitorDisplay", "\1\0\0\0"s},
            };
            // Every value is written in each case, damaged or not, so none keeps its damage from
            // the case before.
            for (const auto& [name, original] : values) {
                const std::string value = mutator.OneIn(3) ? mutator.Binary(original) : original;
                // The type mostly follows the size after the damage, so a number that was cut or
                // lengthened is stored as REG_BINARY. One value in ten gets any type from 0 to 11,
                // whatever its size.
                const DWORD type = mutator.OneIn(10) ? mutator.Below(12) : value.size() == 4 ? REG_DWORD : REG_BINARY;
                // Wine reads a text value past the size that it is given.
                const std::string padded = value + "\0\0"s;
                // Only the value's own length is passed on; the two zeros lie just behind it.
                WritePrinterData(target.Printer.Handle(), name, type,
                                 std::as_bytes(std::span(padded)).first(value.size()));
            }
        };
    });
}

TEST_F(MutatedCompanionAnswers, EndInAnAnswer)
{
    Run([](Target& target) {
        return [original = RawModel(target.Printer)](Mutator& mutator) {
            RawModel model = original;
            // Takes a reference, so that the bytes are those of the model and not of a copy.
            const auto bytesOf = [](auto& value) { return std::as_writable_bytes(std::span(&value, 1)); };
            if (mutator.OneIn(2))
                mutator.Scribble(bytesOf(model.Block).subspan(mutator.OneIn(4) ? 0 : 66));
            // Changes what the model says about itself while the list of records keeps its length.
            if (mutator.OneIn(20))
                (mutator.OneIn(2) ? model.RecordCount : model.NeededBytes) = mutator.Number();
            for (MediaRecord& record : model.Records) {
                // Three times in four the bytes before Kind are spared.
                if (mutator.OneIn(3))
                    mutator.Scribble(bytesOf(record).subspan(mutator.OneIn(4) ? 0 : offsetof(MediaRecord, Kind)));
            }
            model.Publish();
        };
    });
}

// The real companion module's own way in.
using MutatedDataFiles = Mutation;

TEST_F(MutatedDataFiles, EndInAnAnswer)
{
    Run([](Target& target) { return OfFile(target.Printer.DataFile(), '\n'); });
}

} // namespace
