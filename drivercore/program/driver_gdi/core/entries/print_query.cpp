// The spooler's question whether a job can be printed. Only a form that no tray holds stops a job; every failure
// lets it through.
#include "core/base/guard.h"
#include "core/devmode/conversion.h"
#include "core/devmode/default_dev_mode.h"
#include "core/devmode/merge.h"
#include "core/entries/module_entry.h"
#include "core/entries/query_message.h"
#include "core/spooler/tray_form_table.h"
#include "platform/printer_interface.h"
#include "resources/module_ids.h"

#include <cstring>

namespace {

constexpr LONG kMicronsPerTenthMm = 100;
constexpr LONG kFormToleranceMicrons = 1000;
constexpr std::size_t kFormNameEnd = offsetof(DEVMODEW, dmFormName) + sizeof(DEVMODEW::dmFormName);

// Forms are measured upright.
SIZE Turned(SIZE size, const DEVMODEW& paper)
{
    return paper.dmOrientation == DMORIENT_PORTRAIT ? size : SIZE{size.cy, size.cx};
}

// The end of the list for a custom size and for a paper that is no form.
const FORM_INFO_1W* FindForm(const FormsList& forms, const DEVMODEW& paper)
{
    const auto flagged = [&](DWORD fields) { return (paper.dmFields & fields) == fields; };
    if (flagged(DM_PAPERLENGTH | DM_PAPERWIDTH) && paper.dmPaperWidth >= 1 && paper.dmPaperLength >= 1) {
        const SIZE wanted =
            Turned({paper.dmPaperWidth * kMicronsPerTenthMm, paper.dmPaperLength * kMicronsPerTenthMm}, paper);
        const auto fits = [](std::int64_t a, std::int64_t b) { return std::abs(a - b) <= kFormToleranceMicrons; };
        return std::ranges::find_if(forms, [&](const FORM_INFO_1W& form) {
            return fits(form.Size.cx, wanted.cx) && fits(form.Size.cy, wanted.cy);
        });
    }
    if (flagged(DM_PAPERSIZE)) {
        const bool listed = paper.dmPaperSize >= 1 && static_cast<DWORD>(paper.dmPaperSize) <= forms.Count;
        return listed ? forms.begin() + (paper.dmPaperSize - 1) : forms.end();
    }
    return std::ranges::find_if(forms, [&](const FORM_INFO_1W& form) {
        return flagged(DM_FORMNAME) && EqualsIgnoringCase(form.pName, FieldText(paper.dmFormName));
    });
}

// The name of the spooler's form that the device mode asks for, which is then changed to agree with that form.
std::optional<std::wstring> MatchForm(HANDLE printer, DEVMODEW* devMode)
{
    auto paper = ReadPublicPart(devMode);
    if (!paper || paper->dmSize < kFormNameEnd)
        return std::nullopt;
    const FormsList forms = EnumFormsList(printer);
    const FORM_INFO_1W* form = FindForm(forms, *paper);
    if (form == forms.end())
        return std::nullopt;

    const SIZE size = Turned(form->Size, *paper);
    paper->dmPaperWidth = static_cast<short>(size.cx / kMicronsPerTenthMm);
    paper->dmPaperLength = static_cast<short>(size.cy / kMicronsPerTenthMm);
    paper->dmPaperSize = static_cast<short>(form - forms.begin() + 1);
    CopyWideField(paper->dmFormName, form->pName);
    paper->dmFields |= DM_FORMNAME;
    std::memcpy(static_cast<void*>(devMode), &*paper, kFormNameEnd);
    return paper->dmFormName;
}

bool CheckFormInTray(DEVQUERYPRINT_INFO& query)
{
    const auto form = MatchForm(query.hPrinter, query.pDevMode);
    if (!form)
        return true;
    // A table without entries, which is what the printer properties write, assigns no form and so refuses none.
    const auto trays = ReadTrayFormTable(query.hPrinter);
    if (!trays || trays->empty() || std::ranges::count(*trays, *form, &TrayFormEntry::Form) != 0)
        return true;

    const std::span buffer(query.pszErrorStr, query.pszErrorStr ? query.cchErrorStr : 0);
    const std::wstring format = LoadResourceString(ModuleHandle(), IDS_FORM_NOT_IN_TRAY);
    query.cchNeeded = FormatDevQueryMessage(ModuleHandle(), buffer, format, {form->c_str(), L""}).Needed;
    return false;
}

bool CanMergeJob(const DEVQUERYPRINT_INFO& query)
{
    const SpoolerPrinter printer(query.hPrinter);
    const auto model = CreateModelContext(printer);
    if (!model)
        return false;
    const LabelFormats labels = ReadLabelFormatsFiltered(std::nullopt, printer);
    DriverDevMode devMode = BuildDefaultDevMode(*model, printer);
    return MergeDevMode(devMode, query.pDevMode, {printer, *model, labels, devMode.Public.dmPaperSize});
}

} // namespace

BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* query)
{
    return Guarded(true, [&] {
        if (!query || !query->pDevMode || !IsUsableHandle(query->hPrinter) || !CanMergeJob(*query))
            return true;
        return CheckFormInTray(*query);
    });
}
