// The spooler's and applications' questions about what the printer can do.
#include "core/base/bytes.h"
#include "core/base/guard.h"
#include "core/base/lengths.h"
#include "core/devmode/default_dev_mode.h"
#include "core/devmode/merge.h"
#include "core/entries/paper_list.h"
#include "core/model/media_limits.h"
#include "core/setup/driver_files.h"
#include "platform/printer_interface.h"
#include "resource_module/strings/common.h"

namespace {

constexpr DWORD kNotAnswered = GDI_ERROR;
constexpr std::size_t kBinNameLength = 24;

struct FixedAnswer {
    WORD Capability;
    DWORD Value;
};

constexpr FixedAnswer kFixedAnswers[] = {
    {DC_FIELDS, kSupportedFields},
    {DC_DUPLEX, 0},
    {DC_SIZE, sizeof(DEVMODEW)},
    {DC_EXTRA, sizeof(PrivateDevMode)},
    {DC_VERSION, kSpecVersion},
    {DC_DRIVER, kDriverVersion},
    {DC_FILEDEPENDENCIES, 0},
    {DC_TRUETYPE, DCTT_DOWNLOAD | DCTT_SUBDEV},
    {DC_ORIENTATION, 90},
    {DC_COPIES, kMaxCopies},
    {DC_PRINTRATE, 40},
    {DC_PRINTRATEUNIT, PRINTRATEUNIT_IPM},
    {DC_STAPLE, 0},
    {DC_COLORDEVICE, 0},
};

struct WidthRange {
    WORD LeastTenthMm;
    WORD MostTenthMm;
};

constexpr WidthRange kNarrowHeadWidths{150, 630};
constexpr WidthRange k4InchHeadWidths{190, 1180};

// The caller's output, which may be missing. Its size is what an earlier call without one answered.
class Output {
public:
    explicit Output(void* buffer) : next_(static_cast<std::byte*>(buffer)) {}

    explicit operator bool() const { return next_ != nullptr; }
    wchar_t* Text() const { return reinterpret_cast<wchar_t*>(next_); }

    void Append(const auto& value)
    {
        if (next_)
            next_ = std::ranges::copy(BytesOf(value), next_).out;
    }

private:
    std::byte* next_;
};

// The device modes that a question is answered for.
struct Situation {
    Situation(const SpoolerPrinter& printer, const ModelContext& model, const DEVMODEW* caller)
        : Labels(ReadLabelFormatsFiltered(std::nullopt, printer)),
          Reference(BuildDefaultDevMode(model, printer)), Catalog{printer, model, Labels, Reference.Public.dmPaperSize}
    {
        MergePrinterDevMode(Reference, Catalog);
        Working = Reference;
        Catalog.DefaultPaperId = Working.Public.dmPaperSize;
        MergeDevMode(Working, caller, Catalog);
    }

    LabelFormats Labels;
    DriverDevMode Reference; // the printer's own settings
    DriverDevMode Working{}; // with the caller's laid over them
    MediaCatalog Catalog;
};

DWORD AnswerMediaReady(const Situation& situation, Output output)
{
    const DriverDevMode& devMode = situation.Working;
    const MediaTableEntry* medium = situation.Catalog.Model.EntryOfPaper(devMode.Public.dmPaperSize);
    if (!medium)
        return kNotAnswered;
    CopyWideField({output.Text(), kPaperNameLength}, MediaName(medium->Record, devMode.Private.Unit));
    return 1;
}

DWORD AnswerPapers(const Situation& situation, WORD capability, Output output)
{
    const std::vector<Paper> papers = EnumPaperList(situation.Working, situation.Reference, situation.Catalog);
    if (capability == DC_PAPERNAMES && output)
        FillPaperNames(output.Text(), papers, situation.Catalog.Printer);
    for (const Paper& paper : papers) {
        if (capability == DC_PAPERS)
            output.Append(paper.Id);
        else if (capability == DC_PAPERSIZE)
            output.Append(paper.SizeTenthMm);
    }
    return papers.size();
}

DWORD AnswerExtent(const ModelBlock& block, WORD capability)
{
    const WidthRange widths = HeadWidthInches(block) == 4 ? k4InchHeadWidths : kNarrowHeadWidths;
    return capability == DC_MINEXTENT ? MAKELONG(widths.LeastTenthMm, kMinLengthTenthMm)
                                      : MAKELONG(widths.MostTenthMm, kMaxLengthTenthMm);
}

DWORD AnswerForModel(const SpoolerPrinter& printer, WORD capability, Output output, const DEVMODEW* caller)
{
    const auto model = CreateModelContext(printer);
    if (!model)
        return kNotAnswered;
    const auto hasForms = [&] { return EnumFormsList(printer.Handle()).Count != 0; };

    switch (capability) {
    case DC_ENUMRESOLUTIONS:
        output.Append(POINT{model->Block.DefaultXDpi(), model->Block.DefaultXDpi()});
        return 1;
    case DC_BINS:
        output.Append(WORD{DMBIN_FORMSOURCE});
        return 1;
    case DC_BINNAMES:
        if (output) {
            const std::wstring name = LoadResourceString(LoadResourceModule(printer).get(), IDS_BIN_NAME);
            CopyWideField({output.Text(), kBinNameLength}, name);
        }
        return 1;
    case DC_MEDIAREADY:
        return output ? AnswerMediaReady(Situation(printer, *model, caller), output) : 1;
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES:
        return hasForms() ? AnswerPapers(Situation(printer, *model, caller), capability, output) : kNotAnswered;
    case DC_MINEXTENT:
    case DC_MAXEXTENT:
        return hasForms() ? AnswerExtent(model->Block, capability) : kNotAnswered;
    default:
        return kNotAnswered;
    }
}

} // namespace

DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, PWSTR, WORD capability, PVOID output, PDEVMODEW devMode)
{
    return Guarded(kNotAnswered, [&] {
        if (capability == DC_FILEDEPENDENCIES)
            Output(output).Append(L'\0');
        const auto* fixed = std::ranges::find(kFixedAnswers, capability, &FixedAnswer::Capability);
        if (fixed != std::end(kFixedAnswers))
            return fixed->Value;
        return AnswerForModel(SpoolerPrinter(printer), capability, Output(output), devMode);
    });
}
