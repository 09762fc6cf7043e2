// Works an application's real windows from a second thread, as a user would.
//
//     Operate([&] { result = PrinterProperties(nullptr, printer); },
//             [](User& user) { user.WaitForWindow().Item(IDOK).Click(); });
#pragma once

#include "tools/automation/window.h"

// What does not appear in time throws std::runtime_error.
class User {
public:
    explicit User(UiThread& thread) : thread_(thread) {}

    // The frontmost window that takes input, or the frontmost one that has a certain control.
    Window WaitForWindow();
    Window WaitForWindowWith(int controlId);

    std::vector<Window> Windows();
    Window Focused();

    // Presses keys together, as in Press({VK_CONTROL, VK_TAB}) or Press({VK_MENU, 'D'}).
    void Press(std::initializer_list<WORD> keys);
    void Press(WORD key) { Press({key}); }
    // At the caret.
    void Type(std::wstring_view text);

    std::optional<Window> FindMessageBox();
    // Waits for a message box, clicks that button and returns the message.
    std::wstring AnswerMessageBox(int button = IDOK);

    // For what happens by itself, as on a timer.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what);

    // Runs a short action on the windows' thread.
    void Call(const std::function<void()>& action);

private:
    Window WaitFor(const std::function<bool(const Window&)>& matches, const std::string& what);

    UiThread& thread_;
};

// Runs the application on this thread and the script on another; the script has to end the application. When it
// throws or leaves a window open, the windows are cancelled and this function throws.
void Operate(const std::function<void()>& application, const std::function<void(User&)>& script);
