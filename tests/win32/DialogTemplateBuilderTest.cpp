// What the dialog manager makes of a template written by the builder: the
// window and its controls as CreateDialogIndirectParamW creates them, with
// no framework in between.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/DialogTemplateBuilder.h"
#include "tests/win32/ProbeTemplate.h"
#include "verbdata/Utf16.h"

namespace {

// Returns TRUE for WM_INITDIALOG so the dialog manager sets the default focus, and FALSE for every
// other message so default dialog handling applies.
INT_PTR CALLBACK PlainDialogProcedure(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

class CreatedDialog {
public:
    explicit CreatedDialog(const DialogTemplate& dialogTemplate)
    {
        // A DWORD vector keeps the template DWORD-aligned, as the dialog manager requires. A null
        // owner makes the window top-level, and Window_ stays null if creation fails.
        const std::vector<DWORD> memory = BuildDialogTemplate(dialogTemplate);
        Window_ =
            CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(memory.data()),
                                       nullptr, &PlainDialogProcedure, 0);
    }
    // Copying is deleted so that two objects never destroy the same window.
    ~CreatedDialog() { DestroyWindow(Window_); }
    CreatedDialog(const CreatedDialog&) = delete;
    CreatedDialog& operator=(const CreatedDialog&) = delete;

    HWND Window() const { return Window_; }
    // Walks the children in z-order, which for a dialog made from a template follows template
    // order. That lets index i be matched with the template's control i.
    std::vector<HWND> Children() const
    {
        std::vector<HWND> children;
        for (HWND child = GetWindow(Window_, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            children.push_back(child);
        return children;
    }
    // Converts dialog units to pixels with the dialog's own font. A zero size gives only the
    // mapped origin, and a zero origin gives only the mapped size in right and bottom.
    RECT Pixels(int x, int y, int width, int height) const
    {
        RECT rect{x, y, x + width, y + height};
        MapDialogRect(Window_, &rect);
        return rect;
    }
    // Takes the child's screen rectangle into the dialog's client coordinates by mapping its two
    // corner points.
    RECT ClientRectOf(HWND child) const
    {
        RECT rect;
        GetWindowRect(child, &rect);
        MapWindowPoints(nullptr, Window_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

private:
    HWND Window_ = nullptr;
};

std::wstring ClassName(HWND window)
{
    wchar_t name[64] = {};
    // The 64-character buffer is zeroed, so a failed call gives an empty name.
    GetClassNameW(window, name, 64);
    return name;
}

std::string Text(HWND window)
{
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    // Converted to UTF-8 so that the tests can compare it with UTF-8 literals such as the caption
    // with umlauts.
    return Utf16::ToUtf8(text);
}

DWORD Style(HWND window)
{
    return static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
}

TEST(DialogTemplateBuilder, TheDialogManagerMakesTheWindowAndEveryControlOfTheTemplate)
{
    const CreatedDialog dialog(Probe::Template);
    ASSERT_NE(dialog.Window(), nullptr);
    EXPECT_EQ(dialog.Children().size(), Probe::Template.Controls.size());
    EXPECT_EQ(Text(dialog.Window()), "Probe – ÄÖÜ");
    // Creation alone does not show the window, so it stays hidden.
    EXPECT_FALSE(IsWindowVisible(dialog.Window()));

    const DWORD style = Style(dialog.Window());
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(style & WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(GetWindowLongW(dialog.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);

    // The template's size is the client area, in units of the template's font.
    RECT client;
    GetClientRect(dialog.Window(), &client);
    // The probe's 170 by 90 dialog units, mapped to pixels.
    const RECT expected = dialog.Pixels(0, 0, 170, 90);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

TEST(DialogTemplateBuilder, WindowStylesFollowTheTemplate)
{
    const CreatedDialog dialog(Probe::PlainTemplate);
    ASSERT_NE(dialog.Window(), nullptr);
    EXPECT_FALSE(Style(dialog.Window()) & WS_MINIMIZEBOX);
    EXPECT_FALSE(GetWindowLongW(dialog.Window(), GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_EQ(Text(dialog.Window()), "Ergebnis");
}

TEST(DialogTemplateBuilder, TheDialogFontIsTheTemplatesPointSize)
{
    const CreatedDialog dialog(Probe::Template);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(dialog.Window(), WM_GETFONT, 0, 0));
    ASSERT_NE(font, nullptr);
    LOGFONTW description{};
    ASSERT_TRUE(GetObjectW(font, sizeof(description), &description));
    HDC screen = GetDC(dialog.Window());
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(dialog.Window(), screen);
    // A point size of 8 gives a height of minus 8 times dpi over 72 pixels, where the minus sign
    // asks for character height. At 96 dpi, MulDiv rounds 10.67 to 11, giving -11.
    EXPECT_EQ(description.lfHeight, -MulDiv(8, dpi, 72));
    EXPECT_EQ(description.lfWeight, FW_NORMAL);
}

// Per control of the probe template, in template order: what the dialog
// manager was asked for.
struct ExpectedControl {
    // The value -1 marks controls that have no id of their own.
    int Id;
    const wchar_t* ClassName;
    DWORD TypeMask;  // the part of the style that names the control's type
    DWORD Type;
    DWORD MoreStyles;  // bits that must be set besides
    DWORD AbsentStyles;  // bits that must not be set
    const char* Text;
    bool TemplateSize;  // false for lists and pictures, which size themselves
};

// A TypeMask of zero skips the type comparison, which is used for the edit.
constexpr DWORD AnyType = 0;

// One entry per control of Probe::Template, in the same order as the template.
const ExpectedControl ExpectedControls[] = {
    {-1, L"Button", BS_TYPEMASK, BS_GROUPBOX, 0, WS_TABSTOP, "Gruppe", true},
    {-1, L"Static", SS_TYPEMASK, SS_LEFTNOWORDWRAP, WS_GROUP, WS_TABSTOP | SS_NOPREFIX, "&Name:", true},
    {Probe::NameEdit, L"Edit", AnyType, 0, ES_AUTOHSCROLL | WS_TABSTOP, ES_MULTILINE, "Anfang", true},
    {Probe::RightText, L"Static", SS_TYPEMASK, SS_RIGHT, SS_NOPREFIX, WS_TABSTOP, "rechts", true},
    {Probe::CentredText, L"Static", SS_TYPEMASK, SS_CENTER, SS_CENTERIMAGE | SS_NOPREFIX, WS_TABSTOP, "Mitte", true},
    {-1, L"Static", SS_TYPEMASK, SS_LEFTNOWORDWRAP, 0, WS_TABSTOP, "Lektion:", true},
    {Probe::LessonList, L"ComboBox", 0x3, CBS_DROPDOWNLIST, WS_TABSTOP, 0, "", false},
    {Probe::FaceIcon, L"Static", SS_TYPEMASK, SS_ICON, 0, WS_TABSTOP, "", false},
    {Probe::LogoBitmap, L"Static", SS_TYPEMASK, SS_BITMAP, 0, WS_TABSTOP, "", false},
    {Probe::GoButton, L"Button", BS_TYPEMASK, BS_PUSHBUTTON, WS_TABSTOP | WS_GROUP, 0, "&Los", true},
    {IdOk, L"Button", BS_TYPEMASK, BS_DEFPUSHBUTTON, WS_TABSTOP | WS_GROUP, 0, "OK", true},
};

TEST(DialogTemplateBuilder, EachControlHasItsClassStylesIdTextAndPlace)
{
    const CreatedDialog dialog(Probe::Template);
    const std::vector<HWND> children = dialog.Children();
    ASSERT_EQ(children.size(), std::size(ExpectedControls));
    for (std::size_t i = 0; i < children.size(); ++i) {
        const ExpectedControl& expected = ExpectedControls[i];
        const ControlTemplate& item = Probe::Template.Controls[i];
        const HWND child = children[i];
        // Names the control's index and template text in any failure message.
        SCOPED_TRACE("control " + std::to_string(i) + " (" + std::string(item.Text) + ")");
        EXPECT_EQ(GetDlgCtrlID(child), expected.Id);
        EXPECT_EQ(CompareStringOrdinal(ClassName(child).c_str(), -1, expected.ClassName, -1, TRUE), CSTR_EQUAL);
        const DWORD style = Style(child);
        EXPECT_TRUE(style & WS_VISIBLE);
        if (expected.TypeMask != AnyType) {
            EXPECT_EQ(style & expected.TypeMask, expected.Type);
        }
        EXPECT_EQ(style & expected.MoreStyles, expected.MoreStyles);
        EXPECT_EQ(style & expected.AbsentStyles, 0u);
        EXPECT_EQ(Text(child), expected.Text);

        // The dialog manager maps the place and the size each on its own.
        const RECT place = dialog.ClientRectOf(child);
        // Mapping the right edge itself could round differently. With a horizontal base unit of 6,
        // x 5 and width 5 each map to 8, making 16, while an edge at 10 maps to 15.
        const RECT origin = dialog.Pixels(item.X, item.Y, 0, 0);
        const RECT size = dialog.Pixels(0, 0, item.Width, item.Height);
        EXPECT_EQ(place.left, origin.left);
        EXPECT_EQ(place.top, origin.top);
        // Lists and pictures size themselves, so only their origin is compared.
        if (expected.TemplateSize) {
            EXPECT_EQ(place.right - place.left, size.right);
            EXPECT_EQ(place.bottom - place.top, size.bottom);
        }
    }
}

TEST(DialogTemplateBuilder, AnEditHasAFrame)
{
    const CreatedDialog dialog(Probe::Template);
    const HWND edit = GetDlgItem(dialog.Window(), Probe::NameEdit);
    // The dialog manager draws a bordered edit with a sunken edge instead.
    const bool framed = (Style(edit) & WS_BORDER) || (GetWindowLongW(edit, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    EXPECT_TRUE(framed);
}

TEST(DialogTemplateBuilder, ATemplateWithoutControlsMakesAnEmptyWindow)
{
    // An empty control list must still give a window, just one with no children.
    const DialogTemplate empty = {1, "", 10, 10, "MS Shell Dlg", 8, nullptr, WindowStyle::None, {}};
    const CreatedDialog dialog(empty);
    ASSERT_NE(dialog.Window(), nullptr);
    EXPECT_TRUE(dialog.Children().empty());
}

}  // namespace
