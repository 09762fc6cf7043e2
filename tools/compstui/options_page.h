// The standard printer-properties page: a row of plain controls for each of the caller's option items.
#pragma once

#include "core/base/handles.h"
#include "tools/compstui/description.h"
#include "tools/compstui/page.h"

#include <vector>

class OptionsPage final : public Page {
public:
    explicit OptionsPage(const Description& description);

private:
    // An empty dialog; the controls are added when it is shown.
    struct alignas(DWORD) Template {
        DLGTEMPLATE Dialog;
        WORD Menu;
        WORD Class;
        WORD Title;
        WORD FontPoints;
        wchar_t FontName[16];
    };

    // In dialog units.
    struct Place {
        int Left;
        int Top;
        int Width;
        int Height;
    };

    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(int id, int notification);

    void AddControls();
    void AddRow(const OPTITEM& item, int id, int top);
    void AddIcon(ULONG_PTR iconId, int top);
    void AddNumber(const OPTITEM& item, int id, int top, DWORD style);
    void AddChoice(const OPTITEM& item, int id, int top, DWORD style);
    HWND AddControl(const wchar_t* type, const std::wstring& text, DWORD style, int id, Place place,
                    DWORD extendedStyle = 0);

    void Select(OPTITEM& item, LONG selection);
    void Push(OPTITEM& item);
    void ShowAbout();

    const Description& description_;
    std::vector<OPTITEM*> rows_;
    std::vector<UniqueOf<HICON, DestroyIcon>> icons_;
    Template template_{};
    bool filled_ = false;
};
