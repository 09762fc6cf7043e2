/*
 * Puts a document's own prefixes into the names and paths with which its elements are looked up.
 */
#include "printticket/schema/xpath_query.h"

CHeapWString NamespacePrefixes::Qualify(Keyword name) const
{
    CHeapWString qualified((*this)[name.Space].Text());
    qualified.Append(name.Text);
    return qualified;
}

CXPathQuery& CXPathQuery::AppendSelectedOption()
{
    const wchar_t* framework = prefixes_[Namespace::Framework].Text();
    // The second branch repeats the query so far, so the text is built apart before Append changes
    // query_. A further step would extend only that branch.
    query_.Append(Formatted(L"/%lsOption | %ls/%lsScoredProperty[@name = \"%lsOptionName\"]/%lsValue", framework,
                            query_.Text(), framework, prefixes_[Namespace::Keywords].Text(), framework));
    return *this;
}

CXPathQuery& CXPathQuery::AppendNamed(const wchar_t* element, Keyword name)
{
    query_.Append(Formatted(L"//%ls%ls[@name = \"%ls%ls\"]", prefixes_[Namespace::Framework].Text(), element,
                            prefixes_[name.Space].Text(), name.Text));
    return *this;
}
