// Builds the XPath queries for Print Schema elements. Each step looks below what the steps before it found.
#pragma once

#include "printticket/schema/heap_wstring.h"
#include "printticket/schema/keywords.h"

#include <array>

// A document's prefix for each Namespace, with its colon; empty where it declares none.
class NamespacePrefixes {
public:
    CHeapWString& operator[](Namespace space) { return prefixes_[static_cast<std::size_t>(space)]; }
    const CHeapWString& operator[](Namespace space) const { return prefixes_[static_cast<std::size_t>(space)]; }

    CHeapWString Qualify(Keyword name) const;

private:
    std::array<CHeapWString, kNamespaceCount> prefixes_;
};

class CXPathQuery {
public:
    explicit CXPathQuery(const NamespacePrefixes& prefixes) : prefixes_(prefixes) {}

    std::wstring_view GetQuery() const { return query_; }

    CXPathQuery& AppendFeature(Keyword name) { return AppendNamed(L"Feature", name); }
    CXPathQuery& AppendProperty(Keyword name) { return AppendNamed(L"Property", name); }
    CXPathQuery& AppendScoredProperty(Keyword name) { return AppendNamed(L"ScoredProperty", name); }
    CXPathQuery& AppendParameterInit(Keyword name) { return AppendNamed(L"ParameterInit", name); }

    // A feature's options, and the value of its OptionName, with which it may name its option instead.
    CXPathQuery& AppendSelectedOption();

private:
    CXPathQuery& AppendNamed(const wchar_t* element, Keyword name);

    CHeapWString query_;
    const NamespacePrefixes& prefixes_;
};
