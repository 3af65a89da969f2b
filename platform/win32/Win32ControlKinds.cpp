/*
 * Gives each control kind one table of function pointers: for preparing the made control,
 * resetting it to its template, reading and writing its text, and answering its subclass messages.
 * Win32ControlKindOf picks the table, and some kinds share one: icons and bitmaps share the
 * picture table, and both push-button kinds share the button table. Texts cross between the
 * program's UTF-8 and the window's UTF-16 here. Writes set Changed, so that a reset reapplies the
 * template only to controls that were touched. The read-only text converts line breaks in both
 * directions, and the drop-down list is written by a case-blind prefix search.
 */
#include "platform/win32/Win32ControlKinds.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "platform/win32/AccessibleAnnotation.h"
#include "platform/win32/Win32Presentation.h"
#include "verbdata/Utf16.h"

namespace {

bool KeyHeld(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

int DialogUnitsToPixelsVertically(HWND dialog, int units)
{
    // Only a height is wanted, so the rectangle spans 0 to units vertically; MapDialogRect scales
    // it by the dialog's font, e.g. 8 units become 16 pixels with a 16-pixel base height.
    RECT rect{0, 0, 0, units};
    MapDialogRect(dialog, &rect);
    return rect.bottom;
}

// A multi-line edit breaks its lines at "\r\n"; the program's texts have "\n".
std::string WithWindowsLineBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A "\r" is added only where none precedes the "\n", so "a\nb\r\n" becomes "a\r\nb\r\n"
        // without doubling the second break.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            result += '\r';
        result += text[i];
    }
    return result;
}

std::string WithProgramLineBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a "\r" followed by "\n" is dropped; a lone "\r" stays: "a\r\nb\rc" gives "a\nb\rc".
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    }
    return result;
}

// The first entry of a list that begins with prefix, ignoring case as
// Unicode's simple case mapping does ("LEÇON" begins "Leçon 10"); the list's
// own search leaves case alone beyond ASCII on some systems.
std::optional<int> FirstEntryBeginningWith(HWND list, std::string_view prefix)
{
    const std::wstring wanted = Utf16::FromUtf8(prefix);
    // The prefix length is counted in UTF-16 units, and only that many units of each entry are
    // compared.
    const int size = static_cast<int>(wanted.size());
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    std::wstring entry;
    for (int index = 0; index < count; ++index) {
        const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        // Entries shorter than the prefix cannot begin with it; an empty prefix has size 0 and so
        // matches the first entry.
        if (length == CB_ERR || length < size)
            continue;
        // Room for the terminator that CB_GETLBTEXT writes after the text.
        entry.assign(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
        // With TRUE, CompareStringOrdinal ignores case; only the first size units of the entry
        // take part.
        if (CompareStringOrdinal(entry.c_str(), size, wanted.c_str(), size, TRUE) == CSTR_EQUAL)
            return index;
    }
    return std::nullopt;
}

void PrepareNothing(HWND, Win32Control&)
{
}

std::optional<LRESULT> AnswerNothing(const Win32Control&, UINT, WPARAM, LPARAM)
{
    return std::nullopt;
}

std::string ReadWindowText(const Win32Control& control)
{
    return Utf16::ToUtf8(WindowText(control.Window));
}

void WriteWindowText(Win32Control& control, std::string_view text)
{
    SetWindowTextIfChanged(control.Window, text);
    control.Changed = true;
}

void ApplyTemplateText(Win32Control& control)
{
    SetWindowTextIfChanged(control.Window, control.Template->Text);
}

bool IsUnframed(const Win32Control& control)
{
    // Unframed is a style bit of the template, not a window style.
    return (control.Template->Style & ControlStyle::Unframed) != 0;
}

const Win32ControlKind GroupBox = {
    [](HWND, Win32Control& control) {
        // An unframed group is an empty region: it keeps its place and its
        // text for a screen reader but takes no click. A button draws with
        // its parent's clipping (CS_PARENTDC), so its painting is stopped in
        // Answer.
        if (IsUnframed(control))
            SetWindowRgn(control.Window, CreateRectRgn(0, 0, 0, 0), FALSE);
    },
    &ApplyTemplateText,
    &ReadWindowText,
    &WriteWindowText,
    // The messages on which a button paints itself, some of them without
    // WM_PAINT: an unframed group answers them without painting.
    [](const Win32Control& control, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        // A framed group box leaves every message to the button's own handling.
        if (!IsUnframed(control))
            return std::nullopt;
        switch (message) {
        case WM_PAINT:
            // Validating the whole client area stops WM_PAINT from coming back, though nothing was
            // drawn.
            ValidateRect(control.Window, nullptr);
            return 0;
        case WM_ERASEBKGND:
            // Nonzero tells the system the background is erased, so nothing is filled.
            return 1;
        case WM_PRINTCLIENT:
        case WM_ENABLE:
            // Answered without calling the button, which would otherwise repaint itself on these.
            return 0;
        case WM_SETTEXT:
        case WM_UPDATEUISTATE:
        case WM_SYSCOLORCHANGE:
            // The default procedure stores the text and the UI state without the button's repaint,
            // so the text stays readable to screen readers.
            return DefWindowProcW(control.Window, message, wParam, lParam);
        default:
            return std::nullopt;
        }
    },
};

// Static text needs no preparation and answers no message itself.
const Win32ControlKind Text = {&PrepareNothing, &ApplyTemplateText, &ReadWindowText, &WriteWindowText, &AnswerNothing};

void ApplyTemplatePicture(Win32Control& control)
{
    const ControlTemplate& item = *control.Template;
    control.Picture = item.Picture;
    ShowPicture(control);
    // The name is annotated only when it differs from the one last set; the picture's ReadText
    // returns this stored name.
    if (control.AccessibleName != item.Text) {
        control.AccessibleName = item.Text;
        AnnotateAccessibleName(control.Window, item.Text);
    }
}

const Win32ControlKind Picture = {
    [](HWND, Win32Control& control) { ApplyTemplatePicture(control); },
    &ApplyTemplatePicture,
    [](const Win32Control& control) { return control.AccessibleName; },
    [](Win32Control&, std::string_view) {},  // a picture shows no text
    &AnswerNothing,
};

// Ctrl+A selects everything, which not every system's edit does.
std::optional<LRESULT> AnswerSelectAll(const Win32Control& control, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_KEYDOWN:
        // Alt is excluded because Ctrl+Alt acts as AltGr on many layouts.
        if (wParam == 'A' && KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
            // A start of 0 and an end of -1 select the whole text.
            SendMessageW(control.Window, EM_SETSEL, 0, -1);
            return 0;
        }
        return std::nullopt;
    case WM_CHAR:
        if (wParam == 0x01)  // Ctrl+A as a character: handled above
            return 0;
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

const Win32ControlKind Edit = {&PrepareNothing, &ApplyTemplateText, &ReadWindowText, &WriteWindowText,
                               &AnswerSelectAll};

const Win32ControlKind ReadOnlyText = {
    &PrepareNothing,
    [](Win32Control& control) {
        // The template's "\n" breaks become "\r\n" before the comparison, so an unchanged text is
        // not set again.
        SetWindowTextIfChanged(control.Window, WithWindowsLineBreaks(control.Template->Text));
    },
    [](const Win32Control& control) { return WithProgramLineBreaks(Utf16::ToUtf8(WindowText(control.Window))); },
    [](Win32Control& control, std::string_view text) { WriteWindowText(control, WithWindowsLineBreaks(text)); },
    [](const Win32Control& control, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
        // A multi-line edit wants every key; this one leaves Enter, Escape
        // and Tab to the dialog, and keeps its caret when Tab comes in.
        if (message == WM_GETDLGCODE)
            return DefSubclassProc(control.Window, message, wParam, lParam) &
                ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_HASSETSEL);
        // Every other message falls through to the Ctrl+A handling shared with Edit.
        return AnswerSelectAll(control, message, wParam, lParam);
    },
};

void ApplyTemplateEntries(Win32Control& control)
{
    // Resetting removes every entry, including those added by ListAdd, before the template's items
    // are added back in their order.
    SendMessageW(control.Window, CB_RESETCONTENT, 0, 0);
    for (std::string_view entry : control.Template->Items)
        SendMessageW(control.Window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16::FromUtf8(entry).c_str()));
    SendMessageW(control.Window, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);  // none until the data exchange
}

const Win32ControlKind DropDownList = {
    [](HWND dialog, Win32Control& control) {
        // The template's height includes the dropped-down part; the list
        // shows as many entries as fit into it.
        RECT closed;
        GetWindowRect(control.Window, &closed);
        const int dropped = DialogUnitsToPixelsVertically(dialog, control.Template->Height);
        // CB_GETITEMHEIGHT returns CB_ERR (-1) on failure; the floor of 1 keeps the division below
        // from dividing by zero or by a negative number.
        const int entryHeight = std::max(1, static_cast<int>(SendMessageW(control.Window, CB_GETITEMHEIGHT, 0, 0)));
        // Example: a drop-down of 200 pixels, a closed box of 24 and entries of 16 give (200 - 24)
        // / 16 = 11 visible entries; a template shorter than the closed box still gives 1.
        const int visible = std::max(1, (dropped - static_cast<int>(closed.bottom - closed.top)) / entryHeight);
        SendMessageW(control.Window, CB_SETMINVISIBLE, static_cast<WPARAM>(visible), 0);
        // Entries are added after the visible count is set, so the count does not depend on how
        // many entries there are.
        ApplyTemplateEntries(control);
    },
    &ApplyTemplateEntries,
    [](const Win32Control& control) {
        const LRESULT selection = SendMessageW(control.Window, CB_GETCURSEL, 0, 0);
        // With nothing selected the list reads as an empty text, not as its first entry.
        return selection == CB_ERR ? std::string() : ListEntryText(control.Window, static_cast<int>(selection));
    },
    [](Win32Control& control, std::string_view text) {
        // A text that no entry begins with leaves both the selection and Changed as they were.
        if (const std::optional<int> index = FirstEntryBeginningWith(control.Window, text)) {
            SendMessageW(control.Window, CB_SETCURSEL, static_cast<WPARAM>(*index), 0);
            control.Changed = true;
        }
    },
    &AnswerNothing,
};

// Both push-button kinds come here; the default button differs only in the template's style.
const Win32ControlKind Button = {&PrepareNothing, &ApplyTemplateText, &ReadWindowText, &WriteWindowText,
                                 &AnswerNothing};

}  // namespace

const Win32ControlKind& Win32ControlKindOf(ControlKind kind)
{
    // Icon and Bitmap share the picture handling; the two button kinds share Button.
    switch (kind) {
    case ControlKind::GroupBox:
        return GroupBox;
    case ControlKind::Text:
        return Text;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return Picture;
    case ControlKind::Edit:
        return Edit;
    case ControlKind::DropDownList:
        return DropDownList;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return Button;
    case ControlKind::ReadOnlyText:
        return ReadOnlyText;
    }
    // Reached only for a value outside the enumerators listed above.
    throw std::logic_error("a control of an unknown kind");
}

std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    // One more than the length, for the terminator GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The text is cut to what was actually copied, which can be less than the reported length.
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

void SetWindowTextIfChanged(HWND window, std::string_view text)
{
    const std::wstring wide = Utf16::FromUtf8(text);
    // Converted first, so the comparison is between UTF-16 texts.
    if (WindowText(window) != wide)
        SetWindowTextW(window, wide.c_str());
}

std::string ListEntryText(HWND list, int index)
{
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // An index the list does not have reads as an empty text.
    if (length == CB_ERR)
        return {};
    std::wstring entry(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
    // A failed copy gives an empty text rather than a buffer of zeros.
    entry.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return Utf16::ToUtf8(entry);
}
