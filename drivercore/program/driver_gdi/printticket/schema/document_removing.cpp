/*
 * Removes features, properties and parameter initialisers by name, taking every match and doing
 * nothing when there is none. Deleting a feature also clears the initialisers it leaves without a
 * reference, and for this the order of the steps matters.
 */
#include "printticket/schema/document_base.h"

#include <algorithm>

void CPrintSchemaDocumentBase::DeleteFeature(Keyword name)
{
    for (const DomNode& feature : SelectNodes(*document_, NewQuery().AppendFeature(name).GetQuery())) {
        // The names must be read while the feature still has its references.
        const std::vector<CHeapWString> parameters = ReferencedParameters(*feature);
        RemoveNode(*feature);
        // Only after the removal does a search of the document leave out the feature's own
        // references, which would otherwise keep its initialisers alive.
        RemoveUnreferencedParameterInits(parameters);
    }
}

std::vector<CHeapWString> CPrintSchemaDocumentBase::ReferencedParameters(IXMLDOMNode& below) const
{
    std::vector<CHeapWString> names;
    for (const DomNode& reference : SelectNodes(below, Step(L".//", L"ParameterRef"))) {
        if (auto name = GetAttribute(*reference, L"name"))
            names.push_back(std::move(*name));
    }
    return names;
}

void CPrintSchemaDocumentBase::RemoveUnreferencedParameterInits(std::span<const CHeapWString> names)
{
    if (names.empty())
        return;
    const std::vector<CHeapWString> stillUsed = ReferencedParameters(*document_);
    for (const CHeapWString& name : names) {
        // An initialiser shared with another feature stays until the last reference to it is gone.
        if (std::ranges::any_of(stillUsed, [&](const CHeapWString& used) { return IsSameText(used, name); }))
            continue;
        for (const DomNode& initialiser : FindParameterInits(name))
            RemoveNode(*initialiser);
    }
}

void CPrintSchemaDocumentBase::RemoveProperty(Keyword name)
{
    RemoveAll(NewQuery().AppendProperty(name));
}

void CPrintSchemaDocumentBase::RemoveParameterInit(Keyword name)
{
    RemoveAll(NewQuery().AppendParameterInit(name));
}

// A copy left behind would be read in place of the one written after it.
void CPrintSchemaDocumentBase::RemoveAll(const CXPathQuery& query)
{
    for (const DomNode& node : SelectNodes(*document_, query.GetQuery()))
        RemoveNode(*node);
}
