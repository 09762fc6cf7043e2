/*
 * Builds the elements that describe features, options and parameters, with display names taken
 * from the resource module or from the caller. Elements are made detached, get their properties in
 * a fixed sequence and are returned for the caller to append. Display names from either source go
 * through AppendDisplayName, which drops what XML cannot hold and writes nothing for an empty
 * name.
 */
#include "printticket/schema/document.h"

#include "core/base/strings.h"

namespace {

constexpr std::size_t kMaxDisplayLength = 259;

// By Constraint.
constexpr const wchar_t* kConstraintKeywords[] = {L"None", L"PrintTicketSettings", L"AdminSettings", L"DeviceSettings"};

// Below the space only tab, line feed and carriage return are allowed; at the upper end 0xFFFE and
// 0xFFFF are refused.
bool IsForbiddenInXml(wchar_t character)
{
    return character < L' ' ? character != L'\t' && character != L'\n' && character != L'\r' : character >= L'\xFFFE';
}

} // namespace

CHeapWString CPrintSchemaDocument::LoadDisplayString(UINT id) const
{
    // The cut comes before the stripping, so a text of 300 characters with two access key marks
    // among the first 259 ends up with 257.
    const std::wstring text = LoadResourceString(resourceModule_, id).substr(0, kMaxDisplayLength);
    std::wstring shown;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const wchar_t character = text[index];
        // An ampersand stays only before a space: "Paper && &Ink" becomes "Paper & Ink", since the
        // first of the pair is followed by another ampersand. For a last character, index + 1
        // reads the terminating null, so an ampersand there is dropped.
        if (character != L'\r' && character != L'\n' && (character != L'&' || text[index + 1] == L' '))
            shown += character;
    }
    return CHeapWString(shown);
}

void CPrintSchemaDocument::AppendDisplayName(IXMLDOMElement& element, std::wstring_view displayName) const
{
    // Users name their own label formats, and one control character would make the whole document unreadable.
    std::wstring text(displayName);
    std::erase_if(text, IsForbiddenInXml);
    if (!text.empty())
        AppendChild(element, CreatePropertyWithValue(Standard(L"DisplayName"), kStringType, text));
}

DomElement CPrintSchemaDocument::CreateKeywordProperty(Keyword name, Keyword value) const
{
    // The value is element text, where the parser adds no prefix, so it has to be qualified here
    // with the prefix that this document declares.
    return CreatePropertyWithValue(name, kQNameType, Qualify(value));
}

DomElement CPrintSchemaDocument::WritePickOneFeature(Keyword name, UINT displayId) const
{
    DomElement feature = CreateNamedElement(L"Feature", name);
    AppendDisplayName(*feature, LoadDisplayString(displayId));
    AppendChild(*feature, CreateKeywordProperty(Framework(L"SelectionType"), Standard(L"PickOne")));
    return feature;
}

DomElement CPrintSchemaDocument::WriteCapabilitiesOption(Keyword name, std::wstring_view displayName,
                                                         Constraint constraint) const
{
    DomElement option =
        name.Text && *name.Text ? CreateNamedElement(L"Option", name) : CreateFrameworkElement(L"Option");
    // The enumerator is the index into the keyword table, so both must keep the same order and
    // length.
    if (isCapabilities_)
        SetKeywordAttribute(*option, L"constrained",
                            Standard(kConstraintKeywords[static_cast<std::size_t>(constraint)]));
    AppendDisplayName(*option, displayName);
    return option;
}

DomElement CPrintSchemaDocument::WriteParameterDef(const ParameterDefRecord& parameter) const
{
    DomElement definition = CreateNamedElement(L"ParameterDef", parameter.Name);
    AppendChild(*definition, CreateKeywordProperty(Framework(L"DataType"), kIntegerType));
    AppendChild(*definition, SetIntegerProperty(Framework(L"DefaultValue"), parameter.Default));
    AppendChild(*definition, SetIntegerProperty(Framework(L"MaxValue"), parameter.Max));
    AppendChild(*definition, SetIntegerProperty(Framework(L"MinValue"), parameter.Min));
    AppendChild(*definition, CreateKeywordProperty(Framework(L"Mandatory"), Standard(parameter.Mandatory)));
    AppendChild(*definition, CreatePropertyWithValue(Framework(L"UnitType"), kStringType, parameter.Unit));
    // Zero or less leaves the property out.
    if (parameter.Multiple > 0)
        AppendChild(*definition, SetIntegerProperty(Framework(L"Multiple"), parameter.Multiple));
    AppendDisplayName(*definition, LoadDisplayString(parameter.DisplayId));
    return definition;
}
