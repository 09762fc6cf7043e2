/*
 * Checks the structure with which a caller describes its sheet, and reads texts, pages and
 * callback data out of it. Fault has to pass before the other methods and OptionsPage rely on the
 * pointers inside, and Sheet::AddDescription keeps a description only then. The checks run from
 * the outside in, so that a pointer or count is tested before a later check uses it.
 */
#include "tools/compstui/description.h"

#include <algorithm>

namespace {

// How many parameters an item of that type has; nothing for the types that the stand-in lacks.
std::optional<WORD> ParameterCount(BYTE type)
{
    switch (type) {
    case TVOT_PUSHBUTTON:
        return 1;
    case TVOT_2STATES:
    case TVOT_UDARROW:
        return 2;
    case TVOT_3STATES:
        return 3;
    default:
        return std::nullopt;
    }
}

template <class Structure>
bool AllStateTheirSize(std::span<Structure> structures)
{
    return std::ranges::all_of(structures, [](const Structure& each) { return each.cbSize == sizeof each; });
}

std::optional<LONG> FaultOfType(const OPTTYPE& type)
{
    if (type.cbSize != sizeof type)
        return ERR_CPSUI_INVALID_OPTTYPE_CBSIZE;
    if (!ParameterCount(type.Type))
        return ERR_CPSUI_INVALID_TVOT_TYPE;
    // An up-down item, for instance, must have exactly 2 parameters, because OptionsPage reads its
    // limits from the second without looking at Count.
    if (type.Count != ParameterCount(type.Type))
        return ERR_CPSUI_INVALID_OPTTYPE_COUNT;
    if (!type.pOptParam)
        return ERR_CPSUI_NULL_POPTPARAM;
    if (!AllStateTheirSize(std::span(type.pOptParam, type.Count)))
        return ERR_CPSUI_INVALID_OPTPARAM_CBSIZE;
    if (type.Type == TVOT_PUSHBUTTON && type.pOptParam->Style != PUSHBUTTON_TYPE_CALLBACK)
        return ERR_CPSUI_INVALID_PUSHBUTTON_TYPE;
    return std::nullopt;
}

} // namespace

std::optional<LONG> Description::Fault() const
{
    if (source_.cbSize != sizeof source_)
        return ERR_CPSUI_INVALID_PDATA;
    if (!source_.hInstCaller)
        return ERR_CPSUI_NULL_HINST;
    if (!source_.pCallerName)
        return ERR_CPSUI_NULL_CALLERNAME;
    if (!source_.pOptItemName)
        return ERR_CPSUI_NULL_OPTITEMNAME;
    if (!source_.pOptItem)
        return ERR_CPSUI_NULL_POPTITEM;
    if (Items().empty())
        return ERR_CPSUI_ZERO_OPTITEM;
    if (!HasStandardPage() && OwnPages().empty())
        return ERR_CPSUI_INVALID_PDLGPAGE;
    if (!AllStateTheirSize(OwnPages()))
        return ERR_CPSUI_INVALID_DLGPAGE_CBSIZE;
    if (!AllStateTheirSize(Items()))
        return ERR_CPSUI_INVALID_OPTITEM_CBSIZE;
    for (const OPTITEM& item : Items()) {
        if (const auto fault = item.pOptType ? FaultOfType(*item.pOptType) : std::nullopt)
            return fault;
    }
    return std::nullopt;
}

std::span<const DLGPAGE> Description::OwnPages() const
{
    // A value this small is null or one of the predefined page constants, not an address, so there
    // is no array for cDlgPage to count.
    if (IS_INTRESOURCE(source_.pDlgPage))
        return {};
    return {source_.pDlgPage, source_.cDlgPage};
}

std::wstring Description::Text(const wchar_t* text) const
{
    if (!IS_INTRESOURCE(text))
        return text;
    // Zeroed, so that an id without a string gives an empty text.
    wchar_t loaded[MAX_RES_STR_CHARS] = {};
    LoadStringW(source_.hInstCaller, LOWORD(text), loaded, MAX_RES_STR_CHARS);
    return loaded;
}

CPSUICBPARAM Description::CallbackParameter(WORD reason, HWND page, OPTITEM* item) const
{
    CPSUICBPARAM parameter{};
    parameter.cbSize = sizeof parameter;
    parameter.Reason = reason;
    parameter.hDlg = page;
    parameter.pOptItem = source_.pOptItem;
    parameter.cOptItem = source_.cOptItem;
    parameter.Flags = source_.Flags;
    // With no item given, as for About and Apply, the first one stands in.
    parameter.pCurItem = item ? item : source_.pOptItem;
    parameter.UserData = source_.UserData;
    // A callback may overwrite this; Sheet::OnApply passes on whatever stands here afterwards.
    parameter.Result = CPSUI_OK;
    return parameter;
}

LONG Description::CallBack(CPSUICBPARAM& parameter) const
{
    return source_.pfnCallBack ? source_.pfnCallBack(&parameter) : CPSUICB_ACTION_NONE;
}
