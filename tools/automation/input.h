// Real mouse and keyboard input, which passes through the message queue and its hooks.
// Each function returns when the windows have dealt with the input.
#pragma once

#include "tools/automation/ui_thread.h"

#include <initializer_list>
#include <string_view>

void SendClick(UiThread& thread, POINT onScreen);

// Presses the virtual keys in order and releases them in reverse.
void SendKeys(UiThread& thread, std::initializer_list<WORD> keys);

void SendText(UiThread& thread, std::wstring_view text);
