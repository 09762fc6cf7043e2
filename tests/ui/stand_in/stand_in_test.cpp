// What the driver's sheets rely on in the stand-in library and the other tests in the automation, without the driver.
#include "tools/automation/application.h"
#include "tools/automation/host_page.h"
#include "tools/automation/user.h"

#include <compstui.h>

#include <gtest/gtest.h>

namespace {

using Events = std::vector<std::string>;

// A caller with one up-down item and one choice that notes what it is told.
struct Caller {
    bool OwnPage = false;
    Events Heard;
    HWND Page = nullptr;
    wchar_t Title[32]{};
    LONG_PTR PageCount = 0;
    int Activations = 0;
    // Neither 0 nor 7, the two results the tests expect, so a result that was never written is
    // noticed.
    DWORD Result = 99;
    PROPSHEETUI_INFO Info{};
    // The description handed to the library points into these arrays, so the object has to stay in
    // place until Show returns.
    OPTPARAM Parameters[4]{};
    OPTTYPE Types[2]{};
    OPTITEM Items[2]{};
    DLGPAGE DialogPage{};

    LONG Show() { return CommonPropertySheetUIW(nullptr, Function, reinterpret_cast<LPARAM>(this), &Result); }

    COMPROPSHEETUI Describe()
    {
        const auto text = [](const wchar_t* literal) { return const_cast<wchar_t*>(literal); };
        Parameters[0] = {sizeof(OPTPARAM), 0, 0, text(L"steps"), 0, 0, {}};
        // For an up-down item the second parameter holds the limits: 2 is the lowest value and 20
        // the highest.
        Parameters[1] = {sizeof(OPTPARAM), 0, 0, nullptr, 2, 20, {}};
        Parameters[2] = {sizeof(OPTPARAM), 0, 0, text(L"Left"), 0, 0, {}};
        Parameters[3] = {sizeof(OPTPARAM), 0, 0, text(L"Right"), 0, 0, {}};
        for (const int index : {0, 1}) {
            const BYTE type = index == 0 ? TVOT_UDARROW : TVOT_2STATES;
            // Each type takes two neighbouring parameters: item 0 uses 0 and 1, item 1 uses 2 and
            // 3.
            Types[index] = {sizeof(OPTTYPE), type, 0, 2, 0, &Parameters[2 * index], 0, {}, {}};
            Items[index].cbSize = sizeof(OPTITEM);
            Items[index].pName = text(index == 0 ? L"Count" : L"Side");
            Items[index].pOptType = &Types[index];
        }
        Items[0].Sel = 5;
        DialogPage = {sizeof(DLGPAGE), 0, PageProcedure, text(L"Own"), 0, {IDD_HOST_PAGE}};

        COMPROPSHEETUI description{};
        description.cbSize = sizeof description;
        description.Flags = CPSUIF_UPDATE_PERMISSION;
        description.hInstCaller = GetModuleHandleW(nullptr);
        description.pCallerName = description.pOptItemName = text(L"Caller");
        description.UserData = reinterpret_cast<ULONG_PTR>(this);
        description.pfnCallBack = Callback;
        description.pOptItem = Items;
        description.cOptItem = 2;
        // Without a page of its own the caller gets the predefined page, which shows the two
        // items. The count is then 0, otherwise 1.
        description.pDlgPage = OwnPage ? &DialogPage : CPSUI_PDLGPAGE_PRINTERPROP;
        description.cDlgPage = OwnPage;
        return description;
    }

    static LONG Function(PPROPSHEETUI_INFO info, LPARAM parameter)
    {
        Caller& self = *reinterpret_cast<Caller*>(info->lParamInit);
        if (info->Reason == PROPSHEETUI_REASON_INIT) {
            // Ask goes through this copy, so it has to be stored before the first request, which
            // follows at once.
            self.Info = *info;
            const COMPROPSHEETUI description = self.Describe();
            return self.Ask(CPSFUNC_ADD_PCOMPROPSHEETUIW, &description) ? 1 : -1;
        }
        if (info->Reason == PROPSHEETUI_REASON_GET_INFO_HEADER) {
            reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter)->Flags = PSUIHDRF_NOAPPLYNOW;
        } else if (info->Reason == PROPSHEETUI_REASON_SET_RESULT) {
            // Passes on the result of the page, which is how it reaches the DWORD given to Show: 7
            // after an apply, 0 after Cancel.
            info->Result = reinterpret_cast<SETRESULT_INFO*>(parameter)->Result;
            self.Heard.push_back("result " + std::to_string(info->Result));
        } else {
            // The page must be gone by the time the caller is told to clean up. Other reasons land
            // here too, so an unexpected call shows up as an extra entry in Heard. If no page was
            // ever created, Page is null and counts as gone.
            self.Heard.push_back(IsWindow(self.Page) ? "destroy too early" : "destroy");
        }
        return 1;
    }

    static LONG APIENTRY Callback(PCPSUICBPARAM parameter)
    {
        if (parameter->Reason == CPSUICB_REASON_APPLYNOW) {
            reinterpret_cast<Caller*>(parameter->UserData)->Heard.push_back("apply");
            // Comes back in the next result message, which ties that result to this apply.
            parameter->Result = 7;
        }
        return CPSUICB_ACTION_ITEMS_APPLIED;
    }

    static INT_PTR CALLBACK PageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM)
    {
        // The pointer is the UserData from Describe. It is fetched for each message but used only
        // in the two branches below.
        auto* self = reinterpret_cast<Caller*>(GetCPSUIUserData(page));
        if (message == WM_INITDIALOG) {
            self->Page = page;
            // Read while the page is being set up, so the frame must have its title by then.
            GetWindowTextW(GetParent(page), self->Title, std::size(self->Title));
            self->PageCount = self->Ask(CPSFUNC_GET_PAGECOUNT, nullptr);
        } else if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
            ++self->Activations;
        }
        return FALSE;
    }

    LONG_PTR Ask(UINT function, const void* argument) const
    {
        return Info.pfnComPropSheet(Info.hComPropSheet, function, reinterpret_cast<LPARAM>(argument), 0);
    }
};

TEST(StandIn, AppliesOnOkAndOnEveryApplyButNotOnCancel)
{
    for (const auto& [button, outcome, events] : {
             // Apply is pressed in both cases and gives the first pair of events. OK then applies
             // once more, whereas Cancel only reports 0, which replaces the 7 from before.
             std::tuple{IDOK, CPSUI_OK, Events{"apply", "result 7", "apply", "result 7", "destroy"}},
             std::tuple{IDCANCEL, CPSUI_CANCEL, Events{"apply", "result 7", "result 0", "destroy"}},
         }) {
        Caller caller;
        caller.OwnPage = true;
        Operate([&] { EXPECT_EQ(caller.Show(), outcome); },
                [&](User& user) {
                    const Window frame = user.WaitForWindow();
                    // Taking the activation away and giving it back makes the frame pass
                    // WM_ACTIVATE on to the page, which the count of activations checks.
                    user.Call([] { SetActiveWindow(nullptr); });
                    user.Call([&] { SetActiveWindow(frame.Handle()); });
                    // The header asks for no Apply button, so the press is sent as a message to
                    // the frame instead of clicking a control.
                    frame.Send(PSM_PRESSBUTTON, PSBTN_APPLYNOW);
                    frame.Item(button).Click();
                });
        EXPECT_EQ(caller.Heard, events);
        EXPECT_EQ(caller.Result, button == IDOK ? 7U : 0U);
        EXPECT_STREQ(caller.Title, L"Caller");
        EXPECT_GT(caller.Activations, 0);
    }
}

TEST(StandIn, DoesNotCountThePageOfTheHost)
{
    // Has to exist before the sheet opens for its General tab to be there. It shows among the
    // tabs, yet the caller is told of one page only.
    const HostPage hostPage;
    Caller caller;
    caller.OwnPage = true;
    Operate([&] { caller.Show(); },
            [&](User& user) {
                const Window tabs = user.WaitForWindow().TabControl();
                EXPECT_EQ(tabs.Entries(), (std::vector<std::wstring>{L"General", L"Own"}));
                tabs.Select(L"Own");
                EXPECT_EQ(tabs.Selection(), 1);
                tabs.Select(L"General");
                EXPECT_EQ(tabs.Selection(), 0);
                // Enter presses the default button, OK, which is why an apply is expected below.
                user.Press(VK_RETURN);
            });
    EXPECT_EQ(caller.PageCount, 1);
    EXPECT_EQ(caller.Heard, (Events{"apply", "result 7", "destroy"}));
}

TEST(StandIn, KeepsItemsWithinTheirLimits)
{
    Caller caller;
    Operate([&] { caller.Show(); },
            [&](User& user) {
                const Window frame = user.WaitForWindow();
                const Window count = frame.Labelled(L"Count:");
                count.Type(L"99");
                // Leaving the field is what brings 99 down to the upper limit of 20.
                user.Press(VK_TAB);
                EXPECT_EQ(count.Text(), L"20");
                EXPECT_EQ(user.Focused(), frame.Labelled(L"Side:"));
                user.Press({VK_SHIFT, VK_TAB});
                // One step down gives 19, and three more with the arrows give 16, the value
                // checked at the end.
                user.Press(VK_DOWN);
                count.Next().Spin(-3);
                frame.Labelled(L"Side:").Select(L"Right");
                frame.Item(IDOK).Click();
            });
    // The choices arrive in the caller's own items. Right is the second state, so its value is 1.
    EXPECT_EQ(caller.Items[0].Sel, 16);
    EXPECT_EQ(caller.Items[1].Sel, 1);
}

TEST(Automation, AnswersMessageBoxes)
{
    // The box blocks the first function until the second answers it, so the returned text and the
    // button are checked on both sides.
    Operate([] { EXPECT_EQ(MessageBoxW(nullptr, L"Go on?", nullptr, MB_YESNO | MB_ICONEXCLAMATION), IDYES); },
            [](User& user) { EXPECT_EQ(user.AnswerMessageBox(IDYES), L"Go on?"); });
}

TEST(Automation, FailsInsteadOfHanging)
{
    Caller caller;
    // No control has this number. The failure has to close the sheet as Cancel does, with result 0
    // and no apply, and then reach the test as an exception.
    EXPECT_THROW(Operate([&] { caller.Show(); }, [](User& user) { user.WaitForWindow().Item(4711); }),
                 std::runtime_error);
    EXPECT_EQ(caller.Heard, (Events{"result 0", "destroy"}));
    // Nothing opens a window here, so the wait itself has to give up.
    EXPECT_THROW(Operate([] {}, [](User& user) { user.WaitForWindow(); }), std::runtime_error);
    // The script ends with the box still open. A yes-or-no box cannot be dismissed with Escape, so
    // it would block for good if it were simply left.
    EXPECT_THROW(Operate([] { MessageBoxW(nullptr, L"Left open", nullptr, MB_YESNO); }, [](User&) {}),
                 std::runtime_error);
}

} // namespace
