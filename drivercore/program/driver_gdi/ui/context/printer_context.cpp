#include "ui/context/printer_context.h"

#include "core/base/bytes.h"
#include "core/base/guard.h"
#include "core/base/lengths.h"
#include "core/devmode/conversion.h"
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

// Listed nowhere and of no size: a format that no device mode names while the file cannot be read.
constexpr LabelFormatRecord kUnknownLabelFormat{{}, 0xFFFF, 0, 0, 0};

// The label format that a device mode of the driver's own names, from what the device mode keeps of it.
void AddNamedLabelFormat(LabelFormats& formats, const DEVMODEW* devMode, const ModelContext& model)
{
    const auto given = devMode ? ConvertOnto(devMode, {}) : std::nullopt;
    if (!given || !given->Private.IsOurs() || !given->Private.JobHeader.IsValid())
        return;
    const PrivateDevMode& settings = given->Private;
    const int index = settings.LabelFormatIndex - 1;
    const MediaTableEntry* base = model.EntryAt(settings.FirstMediaIndex, settings.MediaIndex);
    const int dpi = given->Public.dmYResolution;
    if (index < 0 || index >= std::ssize(formats) || given->Public.dmPaperSize != LabelFormatPaperId(index) || !base ||
        dpi <= 0 || formats[index].TapeCategory != kUnknownLabelFormat.TapeCategory)
        return;

    LabelFormatRecord& format = formats[index];
    const std::string name = WideToAnsiAcp(FieldText(given->Public.dmFormName));
    name.copy(format.Name, sizeof format.Name - 1);
    format.TapeCategory = settings.TapeCategory;
    format.BasePaperId = base->PaperId;
    format.LengthHundredthMm = settings.LabelLength * 10;
    format.MarginHundredthMm = DotsToHundredthMm(settings.Feed, dpi);
}

// While another program holds the file, the formats that the caller's and the printer's device modes name stand in
// for it, so that neither loses its label format.
LabelFormats ReadLabelFormatsOrNamedOnes(const SpoolerPrinter& printer, const DEVMODEW* callerDevMode,
                                         const ModelContext& model)
{
    if (auto formats = ReadLabelFormatsUnlessHeld(printer))
        return std::move(*formats);
    LabelFormats named(kMaxLabelFormats, kUnknownLabelFormat);
    AddNamedLabelFormat(named, callerDevMode, model);
    if (const auto& info = printer.Info())
        AddNamedLabelFormat(named, info->pDevMode, model);
    while (!named.empty() && named.back().TapeCategory == kUnknownLabelFormat.TapeCategory)
        named.pop_back();
    return named;
}

} // namespace

PrinterContext::PrinterContext(HANDLE printer, const DEVMODEW* callerDevMode)
    : Printer(printer), ModelName(PrinterDriverName(Printer).value()), Model(QueryModelData(Heap, Printer).value()),
      LabelTable(ReadLabelFormatsOrNamedOnes(Printer, callerDevMode, Model)),
      PrinterDataCopy(LoadPrinterDataRecord(printer)), ResourceModule(LoadContextResourceModule(Printer)),
      SetupPaths(Printer), ModelInfo(Printer, MakeLanguageService(SetupPaths), Model.Block),
      ModelCapabilities(SetupPaths, ModelInfo), OptionControlMap(ModelCapabilities),
      DefaultDevMode(BuildDefaultDevMode(Model, Printer)), DevMode(DefaultDevMode)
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
