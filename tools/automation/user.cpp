/*
 * Runs a script against an application's windows: Operate keeps the application on the calling
 * thread, which owns the windows, and starts the script on a second one. The script's waits for
 * windows come down to WaitUntil, which lets the windows settle, tests a condition and pauses, for
 * a limited number of rounds. When the script throws, its thread cancels what is still open, so
 * that the application can return, and the exception travels through the future to Operate's
 * caller.
 */
#include "tools/automation/user.h"

#include "core/base/strings.h"
#include "tools/automation/input.h"

#include <algorithm>
#include <future>
#include <stdexcept>

using namespace std::chrono_literals;

namespace {

// Counted in rounds in which the application was idle, so a busy machine does not use them up.
constexpr int kWaitRounds = 120;
constexpr int kCloseRounds = 50;
constexpr auto kRoundTime = 25ms;

constexpr int kMessageTextId = 0xFFFF;

bool IsMessageBox(const Window& window)
{
    // A dialog may use this id too, so the missing module instance has to confirm it.
    return GetDlgItem(window.Handle(), kMessageTextId) && !GetWindowLongPtrW(window.Handle(), GWLP_HINSTANCE);
}

BOOL CALLBACK CancelWindow(HWND window, LPARAM)
{
    // A window that waits for a modal dialog is disabled; it gets its turn in a later round, once
    // the dialog has gone.
    if (!IsWindowVisible(window) || !IsWindowEnabled(window))
        return TRUE;
    // Not every dialog has a Cancel button.
    for (const int button : {IDCANCEL, IDNO, IDOK}) {
        if (GetDlgItem(window, button)) {
            // Posted, since the button may open another dialog and a sent message would wait for
            // that one to close.
            PostMessageW(window, WM_COMMAND, button, 0);
            break;
        }
    }
    return TRUE;
}

void CancelWindows(UiThread& thread, const std::string& cause)
{
    for (int round = 0; !thread.FinishesWithin(kRoundTime); ++round) {
        if (round == kCloseRounds)
            AbandonHungProcess((cause + ", and the windows cannot be cancelled").c_str());
        EnumThreadWindows(thread.Id(), CancelWindow, 0);
        thread.Settle();
    }
}

void RunScript(UiThread& thread, const std::function<void(User&)>& script)
{
    try {
        User user(thread);
        script(user);
        user.WaitUntil([&] { return thread.FinishesWithin(0ms); }, "the windows to close");
    } catch (const std::exception& error) {
        CancelWindows(thread, error.what());
        throw;
    } catch (...) {
        CancelWindows(thread, "the script failed");
        throw;
    }
}

// Clicks follow each other faster than a person's, and none is meant as a double click.
class SingleClicks {
public:
    // previousMs_ is initialised before this body runs, so it holds the old time.
    SingleClicks() { SetDoubleClickTime(1); }
    ~SingleClicks() { SetDoubleClickTime(previousMs_); }

private:
    UINT previousMs_ = GetDoubleClickTime();
};

} // namespace

Window User::WaitForWindow()
{
    return WaitFor(&Window::IsEnabled, "a window");
}

Window User::WaitForWindowWith(int controlId)
{
    return WaitFor([=](const Window& window) { return window.FindItem(controlId).has_value(); },
                   "a window with control " + std::to_string(controlId));
}

std::vector<Window> User::Windows()
{
    thread_.Settle();
    return VisibleWindows(thread_);
}

Window User::Focused()
{
    HWND focus = nullptr;
    // GetFocus knows the focus of the calling thread's windows alone.
    Call([&] { focus = GetFocus(); });
    return {thread_, focus};
}

void User::Press(std::initializer_list<WORD> keys)
{
    SendKeys(thread_, keys);
}

void User::Type(std::wstring_view text)
{
    SendText(thread_, text);
}

std::optional<Window> User::FindMessageBox()
{
    const auto windows = Windows();
    const auto found = std::ranges::find_if(windows, IsMessageBox);
    return found == windows.end() ? std::nullopt : std::optional(*found);
}

std::wstring User::AnswerMessageBox(int button)
{
    const Window box = WaitFor(IsMessageBox, "a message box");
    // Read before the click, which closes the box.
    std::wstring message = box.Item(kMessageTextId).Text();
    box.Item(button).Click();
    return message;
}

void User::WaitUntil(const std::function<bool()>& condition, const std::string& what)
{
    for (int round = 0; round < kWaitRounds; ++round) {
        thread_.Settle();
        // Noted before the test: a finish during the test must not break the loop on a result from
        // before it.
        const bool finished = thread_.FinishesWithin(0ms);
        if (condition())
            return;
        if (finished)
            break;
        // Serves as the pause between rounds, and ends early when the thread finishes.
        thread_.FinishesWithin(kRoundTime);
    }
    std::string open;
    for (const Window& window : Windows())
        open += " \"" + WideToAnsiAcp(window.Text()) + '"';
    throw std::runtime_error("waited in vain for " + what + "; open windows:" + (open.empty() ? " none" : open));
}

void User::Call(const std::function<void()>& action)
{
    thread_.Call(action);
    thread_.Settle();
}

Window User::WaitFor(const std::function<bool(const Window&)>& matches, const std::string& what)
{
    std::vector<Window> windows;
    WaitUntil(
        [&] {
            windows = VisibleWindows(thread_);
            std::erase_if(windows, std::not_fn(matches));
            return !windows.empty();
        },
        what);
    // Enumeration runs from front to back, so this is the frontmost match.
    return windows.front();
}

void Operate(const std::function<void()>& application, const std::function<void(User&)>& script)
{
    const SingleClicks singleClicks;
    UiThread thread;
    auto scriptDone = std::async(std::launch::async, [&] { RunScript(thread, script); });
    try {
        application();
    } catch (...) {
        // The future's destructor waits for the script, which could otherwise go on asking a
        // thread that no longer answers.
        thread.Finish();
        throw;
    }
    thread.Finish();
    scriptDone.get();
}
