// What the driver takes from the user's locale and the system's code page. Every call asks Windows afresh.
#pragma once

#include <windows.h>

#include <string>

// Empty when the locale has no answer.
std::wstring UserLocaleText(LCTYPE type);

// The telephone country code; 0 when it cannot be read.
int UserCountryCode();

// Whether a model feature that is only offered in the United States and Canada is offered to this user.
bool IsUsOrCanada(bool modelSupportsIt);

// Whether the user's country is known and lies outside the Americas.
bool IsMetricCountry();

bool UserMeasuresInInches();

// 0 when it cannot be read.
wchar_t DecimalSeparator();

bool IsWesternOrEastAsianCodePage();
