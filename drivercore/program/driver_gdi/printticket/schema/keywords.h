// The namespaces of print tickets and print capabilities, and the names in them.
#pragma once

#include "build_settings.h"
#include "platform/atl.h"

#include <cstddef>

enum class Namespace { Framework, Keywords, SchemaInstance, Schema, Private };
inline constexpr std::size_t kNamespaceCount = 5;

inline constexpr wchar_t kFrameworkUri[] =
    L"http://schemas.microsoft.com/windows/2003/08/printing/printschemaframework";
inline constexpr wchar_t kKeywordsUri[] = L"http://schemas.microsoft.com/windows/2003/08/printing/printschemakeywords";
inline constexpr wchar_t kSchemaInstanceUri[] = L"http://www.w3.org/2001/XMLSchema-instance";
inline constexpr wchar_t kSchemaUri[] = L"http://www.w3.org/2001/XMLSchema";
inline constexpr wchar_t kPrivateUri[] = L"http://" DRIVER_SCHEMA_HOST "/kpx/printing/2006/11/printschemakeywords";

// A name without its prefix, which each document chooses for itself. The text is the driver's own, never a ticket's.
struct Keyword {
    Namespace Space = Namespace::Keywords;
    const wchar_t* Text = nullptr;
};

constexpr Keyword Framework(const wchar_t* text)
{
    return {Namespace::Framework, text};
}

constexpr Keyword Standard(const wchar_t* text)
{
    return {Namespace::Keywords, text};
}

constexpr Keyword Private(const wchar_t* text)
{
    return {Namespace::Private, text};
}

inline constexpr Keyword kIntegerType{Namespace::Schema, L"integer"};
inline constexpr Keyword kStringType{Namespace::Schema, L"string"};
inline constexpr Keyword kQNameType{Namespace::Schema, L"QName"};

// How every keyword, name and URI of a document is compared. Case counts.
inline bool IsSameText(std::wstring_view left, std::wstring_view right)
{
    return VarBstrCmp(CComBSTR(left), CComBSTR(right), LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}
