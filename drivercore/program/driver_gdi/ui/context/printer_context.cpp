#include "ui/context/printer_context.h"

#include "core/base/bytes.h"
#include "core/base/guard.h"
#include "core/devmode/default_dev_mode.h"
#include "core/devmode/merge.h"
#include "core/setup/driver_files.h"
#include "core/setup/setup_file.h"
#include "ui/main_window/main_dialog.h"

#include <stdexcept>
#include <utility>

namespace {

// User data is looked up among the living contexts, so a pointer that is none is never followed.
constinit PrinterContext* firstLiving = nullptr;
constinit SRWLOCK livingLock = SRWLOCK_INIT;

UniqueOf<SRWLOCK*, ReleaseSRWLockExclusive> LockLivingContexts()
{
    AcquireSRWLockExclusive(&livingLock);
    return UniqueOf<SRWLOCK*, ReleaseSRWLockExclusive>(&livingLock);
}

PrinterDataRecord LoadPrinterDataRecord(HANDLE printer)
{
    const auto stored = ReadPrinterDataPair(printer, PrinterDataPair::Record);
    return stored ? CarryPrinterDataRecord(stored->Bytes) : DefaultPrinterData(printer);
}

} // namespace

PrinterContext::PrinterContext(HANDLE printer, const DEVMODEW* callerDevMode)
    : Printer(printer), ModelName(PrinterDriverName(Printer).value()), Model(QueryModelData(Heap, Printer).value()),
      LabelTable(ReadLabelFormatsFiltered(std::nullopt, Printer)), PrinterDataCopy(LoadPrinterDataRecord(printer)),
      ResourceModule(LoadContextResourceModule(Printer)), SetupPaths(Printer),
      ModelInfo(Printer, MakeLanguageService(SetupPaths), Model.Block), ModelCapabilities(SetupPaths, ModelInfo),
      OptionControlMap(ModelCapabilities), DefaultDevMode(BuildDefaultDevMode(Model, Printer)), DevMode(DefaultDevMode)
{
    if (!ResourceModule)
        throw std::runtime_error("the resource module is missing");
    MergePrinterDevMode(DevMode, Catalog());
    MergeDevMode(DevMode, callerDevMode, Catalog());
    ModelCapabilities.Build();
    OptionControlMap.AssignOptionControlIds();

    const auto lock = LockLivingContexts();
    nextLiving_ = std::exchange(firstLiving, this);
}

PrinterContext::~PrinterContext()
{
    const auto lock = LockLivingContexts();
    PrinterContext** link = &firstLiving;
    while (*link != this)
        link = &(*link)->nextLiving_;
    *link = nextLiving_;
}

const MediaTableEntry& PrinterContext::CurrentMedium() const
{
    const MediaTableEntry* entry = Model.EntryAt(DevMode.Private.FirstMediaIndex, DevMode.Private.MediaIndex);
    return entry ? *entry : Model.Table.front();
}

bool PrinterContext::IsCropPrintOn() const
{
    return ModelCapabilities.IsSupported(Feature::CropPrint) && IsCropOn(DevMode.Private.CropPrint);
}

bool PrinterContext::HasUnappliedChanges() const
{
    return !std::ranges::equal(BytesOf(DevMode), BytesOf(SavedDevMode));
}

std::unique_ptr<PrinterContext> CreatePrinterContext(HANDLE printer, const DEVMODEW* callerDevMode)
{
    return Guarded(nullptr, [=] { return std::make_unique<PrinterContext>(printer, callerDevMode); });
}

PrinterContext* PrinterContextOf(ULONG_PTR userData)
{
    const auto lock = LockLivingContexts();
    PrinterContext* context = firstLiving;
    while (context && reinterpret_cast<ULONG_PTR>(context) != userData)
        context = context->nextLiving_;
    return context;
}
