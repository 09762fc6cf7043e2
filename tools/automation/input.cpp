#include "tools/automation/input.h"

#include <ranges>
#include <vector>

namespace {

INPUT MouseInput(POINT onScreen, DWORD flags)
{
    // The screen is 65536 units wide and high; this aims at the middle of the pixel.
    const auto units = [](LONG pixel, int extent) { return (2 * pixel + 1) * 0x8000 / GetSystemMetrics(extent); };
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = units(onScreen.x, SM_CXSCREEN);
    input.mi.dy = units(onScreen.y, SM_CYSCREEN);
    input.mi.dwFlags = flags | MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    return input;
}

INPUT KeyInput(WORD key, WORD scanCode, DWORD flags)
{
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki = {key, scanCode, flags, 0, 0};
    return input;
}

INPUT KeyInput(WORD key, DWORD flags)
{
    // Otherwise these would be the keys of the number pad.
    const bool extended = (key >= VK_PRIOR && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE;
    return KeyInput(key, static_cast<WORD>(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)),
                    flags | (extended ? KEYEVENTF_EXTENDEDKEY : 0));
}

// The windows' own thread queues the input, so that however busy the machine is, it never finds a button held down
// for long enough to repeat.
void Send(UiThread& thread, std::vector<INPUT> inputs)
{
    thread.Call([&] {
        if (const HWND active = GetActiveWindow(); active && active != GetForegroundWindow())
            SetForegroundWindow(active);
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    });
    thread.Settle();
}

} // namespace

void SendClick(UiThread& thread, POINT onScreen)
{
    Send(thread, {MouseInput(onScreen, 0)});
    Send(thread, {MouseInput(onScreen, MOUSEEVENTF_LEFTDOWN), MouseInput(onScreen, MOUSEEVENTF_LEFTUP)});
}

void SendKeys(UiThread& thread, std::initializer_list<WORD> keys)
{
    std::vector<INPUT> inputs;
    for (const WORD key : keys)
        inputs.push_back(KeyInput(key, 0));
    for (const WORD key : keys | std::views::reverse)
        inputs.push_back(KeyInput(key, KEYEVENTF_KEYUP));
    Send(thread, std::move(inputs));
}

void SendText(UiThread& thread, std::wstring_view text)
{
    std::vector<INPUT> inputs;
    for (const wchar_t character : text) {
        inputs.push_back(KeyInput(0, character, KEYEVENTF_UNICODE));
        inputs.push_back(KeyInput(0, character, KEYEVENTF_UNICODE | KEYEVENTF_KEYUP));
    }
    Send(thread, std::move(inputs));
}
