#include "driver_gdi/resources/module_ids.h"
#include "resource_module/dialogs/about_page.h"
#include "resource_module/dialogs/main_dialog.h"
#include "resource_module/dialogs/version_dialog.h"
#include "resource_module/pictures/pictures.h"
#include "resource_module/strings/common.h"
#include "resource_module/strings/device_sheet.h"
#include "tests/support/test_printer.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <vector>

namespace {

struct NamedId {
    const char* Name;
    int Id;
};

struct TemplateIds {
    const char* Name;
    const wchar_t* Template;
    std::vector<NamedId> Controls;
};

// Everything that one module's id headers name.
struct ModuleIds {
    std::vector<NamedId> Strings;
    std::vector<NamedId> Bitmaps;
    std::vector<NamedId> Icons;
    std::vector<TemplateIds> Templates;
};

} // namespace

// The build writes kResourceModuleIds and kDriverModuleIds from the headers, so a new id is checked as it comes.
#include "resource_ids.h"

namespace {

// Ids that the code reaches by counting from one named id to another.
struct IdRun {
    const char* Name;
    int First;
    int Last;
};

// The main settings window loads these whole and shows no picture at all when one is missing.
constexpr IdRun kResourceModuleBitmapRuns[] = {
    {"symbols, badge and halftones", IDB_SYMBOL_PORTRAIT, IDB_SYMBOL_CONTRAST},
    {"copies", IDB_COPIES_SINGLE, IDB_COPIES_UNCOLLATED},
    {"collated copies", IDB_COPIES_COLLATED, IDB_COPIES_COLLATED_REVERSED},
    {"banner", IDB_BANNER, IDB_BANNER},
    {"support, label layouts and crop printing", IDB_SUPPORT, IDB_CROP_SHIPPING_HORIZONTAL},
};
constexpr IdRun kDriverModuleBitmapRuns[] = {
    {"cut previews", IDB_CUT_PREVIEW_FIRST, IDB_CUT_PREVIEW_FIRST + 15},
};

// A choice on the device sheet takes the texts of its states from the ids after that of its name.
constexpr IdRun kResourceModuleStringRuns[] = {
    {"status display", IDS_STATUS_DISPLAY, IDS_STATUS_DISPLAY + 3},
    {"monitor display", IDS_MONITOR_DISPLAY, IDS_MONITOR_DISPLAY + 3},
    {"media-size priority", IDS_MEDIA_SIZE_PRIORITY, IDS_MEDIA_SIZE_PRIORITY + 2},
};

// Controls that a dialog's code addresses beyond those of its own header.
const std::pair<const wchar_t*, std::vector<NamedId>> kBorrowedControls[] = {
    {MAIN_DIALOG_TEMPLATE, {{"IDOK", IDOK}, {"IDCANCEL", IDCANCEL}}},
};
// The version dialog fills in the About page's lines.
constexpr std::pair<const wchar_t*, const wchar_t*> kSharedControls[] = {
    {VERSION_DIALOG_TEMPLATE, ABOUT_PAGE_TEMPLATE},
};

std::vector<NamedId> Expand(std::span<const IdRun> runs)
{
    std::vector<NamedId> ids;
    for (const auto& [name, first, last] : runs) {
        for (int id = first; id <= last; ++id)
            ids.push_back({name, id});
    }
    return ids;
}

bool IsSameTemplate(const wchar_t* left, const wchar_t* right)
{
    return IS_INTRESOURCE(left) || IS_INTRESOURCE(right) ? left == right : std::wstring_view(left) == right;
}

std::vector<NamedId> ControlsOf(const wchar_t* templateName)
{
    const auto& templates = kResourceModuleIds.Templates;
    const auto found = std::ranges::find_if(
        templates, [&](const TemplateIds& entry) { return IsSameTemplate(entry.Template, templateName); });
    return found != templates.end() ? found->Controls : std::vector<NamedId>{};
}

// Every control that the code may ask of the dialog made from a template.
std::vector<NamedId> ControlsAskedOf(const TemplateIds& entry)
{
    std::vector<NamedId> controls = entry.Controls;
    for (const auto& [templateName, borrowed] : kBorrowedControls) {
        if (IsSameTemplate(templateName, entry.Template))
            controls.insert(controls.end(), borrowed.begin(), borrowed.end());
    }
    for (const auto& [templateName, owner] : kSharedControls) {
        if (IsSameTemplate(templateName, entry.Template))
            std::ranges::copy(ControlsOf(owner), std::back_inserter(controls));
    }
    return controls;
}

bool IsInRuns(int id, std::span<const IdRun> runs)
{
    return std::ranges::any_of(runs, [id](const IdRun& run) { return id >= run.First && id <= run.Last; });
}

INT_PTR CALLBACK IdleDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The icons that a template's own icon controls show.
std::vector<HICON> ShownIcons(HWND dialog)
{
    std::vector<HICON> icons;
    EnumChildWindows(
        dialog,
        [](HWND control, LPARAM list) {
            wchar_t className[16] = {};
            GetClassNameW(control, className, std::size(className));
            if (CompareStringOrdinal(className, -1, L"Static", -1, TRUE) == CSTR_EQUAL &&
                (GetWindowLongW(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
                reinterpret_cast<std::vector<HICON>*>(list)->push_back(
                    reinterpret_cast<HICON>(SendMessageW(control, STM_GETICON, 0, 0)));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&icons));
    return icons;
}

// Both modules as the driver loads its resource module: as data, with none of their code run.
class ResourceCompleteness : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const INITCOMMONCONTROLSEX classes{sizeof classes,
                                           ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&classes);
    }

    static UniqueModule Load(const wchar_t* name)
    {
        return UniqueModule(LoadLibraryExW((DistFolder() / name).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
    }

    static void ExpectStrings(HMODULE module, const std::vector<NamedId>& ids)
    {
        for (const auto& [name, id] : ids) {
            // As the driver loads a text: the length and the address of the module's own copy.
            const wchar_t* text = nullptr;
            EXPECT_GT(LoadStringW(module, id, reinterpret_cast<LPWSTR>(&text), 0), 0) << name << " " << id;
        }
    }

    static void ExpectImages(HMODULE module, const std::vector<NamedId>& ids, UINT type, UINT flags)
    {
        for (const auto& [name, id] : ids) {
            const HANDLE image = LoadImageW(module, MAKEINTRESOURCEW(id), type, 0, 0, flags);
            EXPECT_NE(image, nullptr) << name << " " << id;
            if (type == IMAGE_ICON)
                DestroyIcon(static_cast<HICON>(image));
            else
                DeleteObject(image);
        }
    }

    UniqueModule resources_ = Load(L"CVL71Dr.dll");
    UniqueModule driver_ = Load(kDriverModuleName);
};

TEST_F(ResourceCompleteness, HasEveryText)
{
    ASSERT_TRUE(resources_ && driver_);
    ASSERT_FALSE(kResourceModuleIds.Strings.empty() || kDriverModuleIds.Strings.empty());
    ExpectStrings(resources_.get(), kResourceModuleIds.Strings);
    ExpectStrings(resources_.get(), Expand(kResourceModuleStringRuns));
    ExpectStrings(driver_.get(), kDriverModuleIds.Strings);
}

TEST_F(ResourceCompleteness, HasEveryPicture)
{
    ASSERT_TRUE(resources_ && driver_);
    ASSERT_FALSE(kResourceModuleIds.Bitmaps.empty() || kResourceModuleIds.Icons.empty() ||
                 kDriverModuleIds.Bitmaps.empty() || kDriverModuleIds.Icons.empty());
    // As the driver loads them.
    constexpr UINT kBitmapFlags = LR_CREATEDIBSECTION;
    constexpr UINT kIconFlags = LR_DEFAULTSIZE;
    ExpectImages(resources_.get(), kResourceModuleIds.Bitmaps, IMAGE_BITMAP, kBitmapFlags);
    ExpectImages(resources_.get(), Expand(kResourceModuleBitmapRuns), IMAGE_BITMAP, kBitmapFlags);
    ExpectImages(resources_.get(), kResourceModuleIds.Icons, IMAGE_ICON, kIconFlags);
    ExpectImages(driver_.get(), kDriverModuleIds.Bitmaps, IMAGE_BITMAP, kBitmapFlags);
    ExpectImages(driver_.get(), Expand(kDriverModuleBitmapRuns), IMAGE_BITMAP, kBitmapFlags);
    ExpectImages(driver_.get(), kDriverModuleIds.Icons, IMAGE_ICON, kIconFlags);

    // A bitmap outside the runs would never reach the screen.
    for (const auto& [name, id] : kResourceModuleIds.Bitmaps)
        EXPECT_TRUE(IsInRuns(id, kResourceModuleBitmapRuns)) << name << " " << id;
}

TEST_F(ResourceCompleteness, HasTheBrightnessAndContrastSample)
{
    ASSERT_TRUE(resources_);
    const HMODULE module = resources_.get();
    const HRSRC resource = FindResourceW(module, SAMPLE_RESOURCE_NAME, SAMPLE_RESOURCE_TYPE);
    ASSERT_NE(resource, nullptr);
    const auto* bytes = static_cast<const std::byte*>(LockResource(LoadResource(module, resource)));
    const std::size_t size = SizeofResource(module, resource);
    ASSERT_GT(size, sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));

    // A whole bitmap file whose palette the sheet rewrites.
    BITMAPFILEHEADER file{};
    BITMAPINFOHEADER info{};
    std::memcpy(&file, bytes, sizeof file);
    std::memcpy(&info, bytes + sizeof file, sizeof info);
    EXPECT_EQ(file.bfType, 0x4D42);
    EXPECT_LT(file.bfOffBits, size);
    EXPECT_EQ(info.biSize, sizeof info);
    EXPECT_EQ(info.biBitCount, 8);
}

TEST_F(ResourceCompleteness, HasEveryDialogWithItsControls)
{
    ASSERT_TRUE(resources_);
    ASSERT_FALSE(kResourceModuleIds.Templates.empty());
    // Sheets and pages are child windows, so every dialog gets an owner that is never shown.
    const UniqueOf<HWND, DestroyWindow> owner(
        CreateWindowExW(0, L"Static", nullptr, WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
    ASSERT_TRUE(owner);
    for (const TemplateIds& entry : kResourceModuleIds.Templates) {
        SCOPED_TRACE(entry.Name);
        const UniqueOf<HWND, DestroyWindow> dialog(
            CreateDialogParamW(resources_.get(), entry.Template, owner.get(), IdleDialogProc, 0));
        ASSERT_TRUE(dialog) << GetLastError();
        for (const auto& [name, id] : ControlsAskedOf(entry))
            EXPECT_NE(GetDlgItem(dialog.get(), id), nullptr) << name << " " << id;
        for (const HICON icon : ShownIcons(dialog.get()))
            EXPECT_NE(icon, nullptr);
    }
}

} // namespace
