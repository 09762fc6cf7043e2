// Texts for controls: resource strings with a blank to fill, and names in right-to-left windows.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string>
#include <string_view>

// A string of the module with its "%s" replaced by the text. Resource strings are never trusted as printf formats.
std::wstring FormatResourceString(HMODULE module, UINT id, std::wstring_view text);
// The same with several blanks, which are filled in order.
std::wstring FormatResourceString(HMODULE module, UINT id, std::initializer_list<std::wstring_view> texts);

bool IsRtlLayout(HWND window);

// Starts the text with a left-to-right embedding mark, unless it has one.
std::wstring PrefixLre(std::wstring_view text);

// The text with that mark where the window's layout is right-to-left, which would otherwise reorder "62 x 29 mm".
std::wstring KeepLeftToRight(HWND window, std::wstring_view text);
