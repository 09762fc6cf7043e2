/*
 * Answers queries about options and values from the parsed document. What is absent comes back as
 * an empty optional, while an option without a name is thrown as an error. Integer reads go
 * through GetValue, so they follow parameter references just as text reads do.
 */
#include "printticket/schema/document_base.h"
#include "printticket/schema/failure.h"

#include <cwchar>

std::optional<SelectedOption> CPrintSchemaDocumentBase::GetSelectedOption(Keyword feature) const
{
    const DomNode option =
        SelectSingleNode(*document_, NewQuery().AppendFeature(feature).AppendSelectedOption().GetQuery());
    if (!option)
        return std::nullopt;
    // An option without a name attribute is known by its text instead.
    auto name = GetAttribute(*option, L"name");
    return StripKeywordPrefix(name ? std::move(*name) : GetText(*option));
}

SelectedOption CPrintSchemaDocumentBase::StripKeywordPrefix(CHeapWString keyword) const
{
    if (keyword.GetLength() == 0)
        throw CXDException(E_INVALIDARG);
    for (const Namespace space : {Namespace::Private, Namespace::Keywords}) {
        const CHeapWString& prefix = prefixes_[space];
        // The prefix includes its colon and must stand at the start: where psk is declared for the
        // keywords, "psk:ISOA4" becomes "ISOA4". A namespace that the root does not declare has an
        // empty prefix, which must not count as a match.
        if (prefix.GetLength() != 0 && keyword.Find(prefix) == 0) {
            keyword.Delete(0, prefix.GetLength());
            return {std::move(keyword), space == Namespace::Private};
        }
    }
    return {std::move(keyword)};
}

std::optional<CHeapWString> CPrintSchemaDocumentBase::GetValue(const CXPathQuery& query) const
{
    const DomNode holder = SelectSingleNode(*document_, query.GetQuery());
    if (!holder)
        return std::nullopt;
    // A value held directly wins over a reference.
    if (auto value = OwnValue(*holder))
        return value;

    const DomNode reference = SelectSingleNode(*holder, Step(L"", L"ParameterRef"));
    const auto name = reference ? GetAttribute(*reference, L"name") : std::nullopt;
    if (!name)
        return std::nullopt;
    const std::vector<DomNode> initialisers = FindParameterInits(*name);
    if (initialisers.empty())
        return std::nullopt;
    // The reference is followed one step only: a property that refers to a parameter whose
    // initialiser holds 210000 yields "210000", and an initialiser without a value of its own
    // yields nothing.
    return OwnValue(*initialisers.front());
}

// The text of the element's first psf:Value, not that of every value below it.
std::optional<CHeapWString> CPrintSchemaDocumentBase::OwnValue(IXMLDOMNode& holder) const
{
    const DomNode value = SelectSingleNode(holder, Step(L"", L"Value"));
    if (!value)
        return std::nullopt;
    return GetText(*value);
}

// The name comes from the document, so it is compared here and never put into the query.
std::vector<DomNode> CPrintSchemaDocumentBase::FindParameterInits(std::wstring_view name) const
{
    std::vector<DomNode> initialisers = SelectNodes(*document_, Step(L"//", L"ParameterInit"));
    // Names are compared with their prefixes as written, and an initialiser without a name never
    // matches.
    std::erase_if(initialisers, [name](const DomNode& initialiser) {
        const auto ownName = GetAttribute(*initialiser, L"name");
        return !ownName || !IsSameText(*ownName, name);
    });
    return initialisers;
}

std::optional<std::int32_t> CPrintSchemaDocumentBase::GetIntValue(const CXPathQuery& query) const
{
    const auto text = GetValue(query);
    if (!text)
        return std::nullopt;
    // Reading stops at the first character that is no digit, so "12.7" gives 12. A long has 32
    // bits on Windows, which is why larger numbers end at its limits.
    return std::wcstol(text->Text(), nullptr, 10);
}

std::optional<std::int32_t> CPrintSchemaDocumentBase::GetScoredPropertyInt(Keyword feature, Keyword property) const
{
    return GetIntValue(NewQuery().AppendFeature(feature).AppendScoredProperty(property));
}
