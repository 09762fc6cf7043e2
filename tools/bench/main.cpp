// Times the module's entries. Times under Wine are noisy, so each is given as a multiple of Q, the time of one bare
// model query in the same run.
#include "core/base/strings.h"
#include "core/model/companion_interface.h"
#include "core/model/model_records.h"
#include "core/spooler/spooler_query.h"
#include "tools/installer/installer.h"
#include "tools/ticket_client/ticket_provider.h"

#include <prntvpt.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>

namespace {

constexpr wchar_t kModel[] = L"LP-420";
// The number of media that the sample data file has already. The added labels are numbered from
// here and the total is checked in MeasureModel, so it must match that file.
constexpr int kSampleMediaCount = 9;
// Odd, so that the median is one measured time: of 41 sorted times, the one at index 20 has 20 on
// either side.
constexpr int kRounds = 41;

struct Task {
    const char* Name;
    // Runs 42 times in a measurement, once for memory and 41 times for the clock, so it must leave
    // things fit for running again.
    std::function<void()> Run;
};

struct Measurement {
    const char* Name;
    double Milliseconds;
    double PeakMegabytes;
};

// A printer of the sample model, whose installed data file is filled up with die-cut labels.
class BenchPrinter {
public:
    explicit BenchPrinter(int mediaCount)
    {
        InstallDriver(kModel);
        std::ofstream file(InstalledFolder() / (std::wstring(kModel) + L".mdl"), std::ios::app);
        // With 40 media this adds the 31 labels 1009 to 1039. The length grows with the index, so
        // no two added labels share a size although the widths repeat after 80: label 85 is 25 by
        // 105, label 399 is 99 by 419.
        for (int index = kSampleMediaCount; index < mediaCount; ++index) {
            file << "[medium]\nid = " << 1000 + index << "\nname = Label " << index << "\ninch-name = Label " << index
                 << "\nkind = die-cut\nwidth = " << 20 + index % 80 << "\nlength = " << 20 + index
                 << "\nside-margin = 1.5\nend-margin = 3\n";
        }
        // Closing flushes what is still buffered, so a failed write shows in the check that
        // follows, before the printer is installed.
        file.close();
        Require(file.good(), "extend the data file");
        handle_ = InstallPrinter(Name, kModel);
    }

    ~BenchPrinter() { DeletePrinter(Handle()); }

    HANDLE Handle() const { return handle_.get(); }

    std::wstring Name = L"Benchmark";

private:
    UniquePrinter handle_;
};

// Goes the whole way to the media records, from finding the companion module to closing the model,
// and keeps nothing for the next run. Its median is the Q that wmain divides by.
void BareModelQuery(HANDLE printer, const std::filesystem::path& folder)
{
    const auto info = GetPrinterAlloc<PRINTER_INFO_2W>(printer, 2);
    const auto driver = GetPrinterDriverAlloc<DRIVER_INFO_2W>(printer, 2);
    const auto setupFile = std::filesystem::path(driver->pDataFile).replace_extension(L".ini");
    wchar_t name[MAX_PATH] = {};
    GetPrivateProfileStringW(info->pDriverName, L"XndifDllName_64", L"", name, MAX_PATH, setupFile.c_str());

    const UniqueModule module(LoadLibraryW((folder / name).c_str()));
    Require(module != nullptr, "load the companion module");
    CompanionFunctionTable table{};
    table.Size = sizeof table;
    HANDLE model = nullptr;
    auto* initialize = FindExport<decltype(XND_InitializeW)>(module.get(), "XND_InitializeW");
    Require(initialize(&table) && table.Open(&model, driver->pDataFile), "open the model");
    DWORD size = 0;
    DWORD count = 0;
    // Asked without a buffer first, to learn the size, then again to fill one of that size.
    table.GetInfoList(model, CompanionInfoClass::MediaRecords, nullptr, 0, &size, &count);
    std::vector<BYTE> records(size);
    table.GetInfoList(model, CompanionInfoClass::MediaRecords, records.data(), size, &size, &count);
    // Close is a function inside the module, so it has to run before the module is released at the
    // end of the scope.
    table.Close(model);
}

// At most how far the task takes the process beyond what it held: the peak may also be an earlier task's.
double PeakMegabytesOf(const Task& task)
{
    PROCESS_MEMORY_COUNTERS before{};
    PROCESS_MEMORY_COUNTERS after{};
    GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
    task.Run();
    GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
    // The peak covers the life of the process and never falls. If it stood at 80 MB, the process
    // held 50 MB before and the task needs 10 MB more, the result is 30 MB, not 10.
    return static_cast<double>(after.PeakWorkingSetSize - before.WorkingSetSize) / (1 << 20);
}

// The tasks take turns, so that a busy moment slows them all alike.
std::vector<Measurement> Measure(const std::vector<Task>& tasks)
{
    std::vector<Measurement> measurements;
    measurements.reserve(tasks.size());
    // This pass comes before the timed rounds, so costs that arise only on a first run stay out of
    // the times.
    for (const Task& task : tasks)
        measurements.push_back({task.Name, 0, PeakMegabytesOf(task)});

    std::vector<std::vector<double>> times(tasks.size());
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t index = 0; index < tasks.size(); ++index) {
            const auto start = std::chrono::steady_clock::now();
            tasks[index].Run();
            times[index].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        std::ranges::sort(times[index]);
        measurements[index].Milliseconds = times[index][kRounds / 2];
    }
    return measurements;
}

// The converter that Wine has of its own, which never asks the driver.
class WineConverter {
public:
    explicit WineConverter(const std::wstring& printerName)
    {
        RequireSuccess(PTOpenProvider(printerName.c_str(), 1, &provider_), "open Wine's converter");
    }
    ~WineConverter() { PTCloseProvider(provider_); }

    // devMode is a copy because the library takes a pointer to non-const. The size given is that
    // of the whole DriverDevMode, not of its Public part alone.
    CComPtr<IStream> ToTicket(DriverDevMode devMode) const
    {
        CComPtr<IStream> ticket;
        RequireSuccess(CreateStreamOnHGlobal(nullptr, TRUE, ticket.Receive()), "create a stream");
        RequireSuccess(PTConvertDevModeToPrintTicket(provider_, sizeof devMode, &devMode.Public, kPTJobScope, ticket),
                       "convert to a ticket with Wine's converter");
        return ticket;
    }

    void ToDevMode(IStream* ticket) const
    {
        // The same stream is converted in every run and a read leaves its position further on, so
        // it is wound back first.
        ticket->Seek({}, STREAM_SEEK_SET, nullptr);
        ULONG size = 0;
        DEVMODEW* devMode = nullptr;
        RequireSuccess(PTConvertPrintTicketToDevMode(provider_, ticket, kUserDefaultDevmode, kPTJobScope, &size,
                                                     &devMode, nullptr),
                       "convert to a device mode with Wine's converter");
        PTReleaseMemory(devMode);
    }

private:
    HPTPROVIDER provider_ = nullptr;
};

std::vector<Measurement> MeasureModel(int mediaCount)
{
    // Declared first and so destroyed last, after the provider and the converter opened for it. It
    // is deleted when the function returns, before the next call installs a printer of the same
    // name.
    BenchPrinter printer(mediaCount);
    const std::filesystem::path folder = InstalledFolder();
    const DriverModule module;
    const TicketProvider provider(module, printer.Handle());
    const WineConverter wine(printer.Name);

    DriverDevMode devMode = module.DefaultDevMode(printer.Name);
    DriverDevMode output{};
    const DomDocument ticket = provider.ToTicket(devMode);
    const CComPtr<IStream> wineTicket = wine.ToTicket(devMode);
    // One place more than there are media: with 40, DC_PAPERS has to report exactly 41.
    std::vector<WORD> papers(mediaCount + 1);
    wchar_t* name = printer.Name.data();

    const auto listPapers = [&] {
        auto* entry = DRIVER_ENTRY(module, DrvDeviceCapabilities);
        Require(entry(printer.Handle(), name, DC_PAPERS, papers.data(), &devMode.Public) == papers.size(),
                "list the papers");
    };
    const auto merge = [&] {
        auto* entry = DRIVER_ENTRY(module, DrvDocumentProperties);
        Require(entry(nullptr, printer.Handle(), name, &output.Public, &devMode.Public, DM_IN_BUFFER | DM_OUT_BUFFER) ==
                    IDOK,
                "merge a device mode");
    };
    const auto query = [&] {
        // merge writes to output as well, so it is set afresh for the query to see the same
        // settings each time.
        output = devMode;
        DEVQUERYPRINT_INFO info{sizeof info, 1, printer.Handle(), &output.Public, nullptr, 0, 0};
        DRIVER_ENTRY(module, DevQueryPrintEx)(&info);
    };
    // Q has to stay first, since wmain divides by the first measurement. The lambdas hold
    // references to the locals above, which live until Measure has returned.
    return Measure({
        {"Q, one bare model query", [&] { BareModelQuery(printer.Handle(), folder); }},
        {"DrvConvertDevMode (default)", [&] { module.DefaultDevMode(printer.Name); }},
        {"DrvDeviceCapabilities (DC_PAPERS)", listPapers},
        {"DrvDocumentProperties (no prompt)", merge},
        {"DevQueryPrintEx", query},
        {"DrvPrinterEvent (initialise)",
         [&] {
             DRIVER_ENTRY(module, DrvPrinterEvent)
             (name, PRINTER_EVENT_INITIALIZE, 0, 0);
         }},
        {"BindPrinter", [&] { TicketProvider(module, printer.Handle()); }},
        {"ConvertDevModeToPrintTicket", [&] { provider.ToTicket(devMode); }},
        {"  Wine's own converter", [&] { wine.ToTicket(devMode); }},
        {"ConvertPrintTicketToDevMode", [&] { provider.ToDevMode(ticket, devMode); }},
        {"  Wine's own converter", [&] { wine.ToDevMode(wineTicket); }},
        {"ValidatePrintTicket", [&] { RequireSuccess(provider->ValidatePrintTicket(ticket), "validate a ticket"); }},
        {"GetPrintCapabilities", [&] { provider.Capabilities(ticket); }},
        {"GetPrintCapabilities (no ticket)", [&] { provider.Capabilities(); }},
    });
}

} // namespace

int wmain()
{
    try {
        const auto few = MeasureModel(40);
        const auto many = MeasureModel(400);
        std::printf("%-36s %18s %28s\n", "median of each entry", "40 media", "400 media");
        for (std::size_t index = 0; index < few.size(); ++index) {
            // With a Q of 2 ms, an entry that takes 3 ms with 40 media and 6 ms with 400 shows 1.5
            // Q and 2.0 x. Both runs list the tasks in the same order, so one index fits both.
            std::printf("%-36s %7.2f ms %5.1f Q %8.2f ms %5.1f x %5.1f MB\n", few[index].Name, few[index].Milliseconds,
                        few[index].Milliseconds / few[0].Milliseconds, many[index].Milliseconds,
                        many[index].Milliseconds / few[index].Milliseconds, many[index].PeakMegabytes);
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
