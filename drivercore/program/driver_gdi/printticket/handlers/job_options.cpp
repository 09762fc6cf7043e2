// Distributed printing, the peeler, whose media size wins, when printing starts and the wait after each page.
#include "printticket/handlers/handlers.h"
#include "printticket/handlers/switch_group.h"

namespace {

// The fields have no defaults, so a record must be filled before it is read.
struct JobOptionsRecord {
    OptionRow DistributedPrinting;
    OptionRow PeelOffPrinting;
    OptionRow MediaSizePriority;
    OptionRow StartPrinting;
    OptionRow WaitTimeAfterPagePrint;
};

// Each row joins a Print Schema feature, its gate by model, the record field and the private byte,
// so a further setting needs a field and a row but no new code. Where the coding is named, it says
// which option a zero byte means: zero is Application for the priority, Immediately for the start
// and 0msec for the wait. The order of the options therefore has to fit the coding. Peeling is
// constrained on paper that is not die-cut.
constexpr Switch<JobOptionsRecord> kJobOptions[] = {
    {.Feature = {Private(L"JobDistributedPrinting"), IDS_CAPS_DISTRIBUTED_PRINTING,
                 OnOrOff(Private(L"DistributeSheets")), Supports<Feature::DistributedPrintingTool>},
     .Row = &JobOptionsRecord::DistributedPrinting,
     .Byte = &PrivateDevMode::DistributedPrinting},
    {.Feature = {Private(L"JobPeelOffPrinting"), IDS_CAPS_PEELER, OnOrOff(Private(L"PeelOffLabel")),
                 Supports<Feature::Peeler>},
     .Row = &JobOptionsRecord::PeelOffPrinting,
     .Byte = &PrivateDevMode::PeelerFunction,
     .IsConstrained = [](EPaperTypeOption paper) { return !IsDieCut(paper); }},
    {.Feature = {Private(L"JobMediaSizePriority"),
                 IDS_MEDIA_SIZE_PRIORITY,
                 {{{Private(L"Application"), IDS_PRIORITY_APPLICATION}, {Private(L"Driver"), IDS_PRIORITY_DRIVER}}},
                 Supports<Feature::MediaSizePriority>},
     .Row = &JobOptionsRecord::MediaSizePriority,
     .Byte = &PrivateDevMode::MediaSizePriority,
     .Coding = kZeroIsFirstRow},
    {.Feature = {Private(L"JobStartPrinting"),
                 IDS_CAPS_START_PRINTING,
                 {{{Private(L"AfterOnePageDataReceived"), IDS_CAPS_START_AFTER_PAGE},
                   {Private(L"Immediately"), IDS_CAPS_START_AT_ONCE}}},
                 Supports<Feature::StartPrinting>},
     .Row = &JobOptionsRecord::StartPrinting,
     .Byte = &PrivateDevMode::StartPrinting,
     .Coding = kZeroIsSecondRow},
    {.Feature = {Private(L"JobSetWaitTimeAfterPagePrint"),
                 IDS_CAPS_WAIT_TIME,
                 {{{Private(L"0msec"), IDS_CAPS_NO_WAIT}, {Private(L"100msec"), IDS_CAPS_WAIT_100_MS}}},
                 Supports<Feature::WaitTime>},
     .Row = &JobOptionsRecord::WaitTimeAfterPagePrint,
     .Byte = &PrivateDevMode::SetWaitTime,
     .Coding = kZeroIsFirstRow},
};

// The base class gets the table as a template argument and works from it. Only the reading of the
// ticket is given here.
class CJobOptionsHandler final : public CSwitchGroupHandler<JobOptionsRecord, kJobOptions> {
    void PrintTicketToRecord(ProviderCall& call, JobOptionsRecord& record) const override
    {
        // Check turns a failed reading into an exception, since this function has no result to
        // return.
        Check(ReadSwitches(call.Ticket(), kJobOptions, record));
    }
};

} // namespace

// The class is local to its source, so the handler table can reach it only through this function.
UniqueHandler MakeJobOptionsHandler()
{
    return std::make_unique<CJobOptionsHandler>();
}
