#include "platform/win32/Win32DialogWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/win32/AccessibleAnnotation.h"
#include "platform/win32/DialogTemplateBuilder.h"
#include "platform/win32/MenuBarBuilder.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/ProgramMessages.h"
#include "platform/win32/ProgramThread.h"
#include "platform/win32/WindowDpi.h"
#include "verbdata/Utf16.h"

namespace {

// Runs the oldest call that Post queued.
constexpr UINT PostedCallMessage = WM_APP + 1;

std::vector<Win32DialogWindow*>& LiveWindows()
{
    static std::vector<Win32DialogWindow*> windows;
    return windows;
}

std::wstring WindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(std::max(copied, 0)));
    return text;
}

// Leaves a text that is already shown alone: no repaint, and an edit keeps
// its caret.
void SetWindowTextIfChanged(HWND window, std::string_view text)
{
    const std::wstring wide = Utf16::FromUtf8(text);
    if (WindowText(window) != wide)
        SetWindowTextW(window, wide.c_str());
}

bool KeyHeld(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

// The first entry of a list that begins with prefix, ignoring case as
// Unicode's simple case mapping does ("LEÇON" begins "Leçon 10"); the list's
// own search leaves case alone beyond ASCII on some systems.
std::optional<int> FirstEntryBeginningWith(HWND list, std::string_view prefix)
{
    const std::wstring wanted = Utf16::FromUtf8(prefix);
    const int size = static_cast<int>(wanted.size());
    const auto count = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
    std::wstring entry;
    for (int index = 0; index < count; ++index) {
        const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (length == CB_ERR || length < size)
            continue;
        entry.assign(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
        if (CompareStringOrdinal(entry.c_str(), size, wanted.c_str(), size, TRUE) == CSTR_EQUAL)
            return index;
    }
    return std::nullopt;
}

bool IsNoFocusButton(const ControlTemplate& item)
{
    return (item.Kind == ControlKind::PushButton || item.Kind == ControlKind::DefaultPushButton) &&
        (item.Style & ControlStyle::NoFocus) != 0;
}

bool IsUnframedGroup(const ControlTemplate& item)
{
    return item.Kind == ControlKind::GroupBox && (item.Style & ControlStyle::Unframed) != 0;
}

// The messages on which a button paints itself, some of them without
// WM_PAINT: an unframed group answers them without painting.
std::optional<LRESULT> AnswerWithoutPainting(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
        ValidateRect(window, nullptr);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_PRINTCLIENT:
    case WM_ENABLE:
        return 0;
    case WM_SETTEXT:
    case WM_UPDATEUISTATE:
    case WM_SYSCOLORCHANGE:
        return DefWindowProcW(window, message, wParam, lParam);
    default:
        return std::nullopt;
    }
}

bool IsTextField(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::ReadOnlyText;
}

// A multi-line edit breaks its lines at "\r\n"; the program's texts have "\n".
std::string WithWindowsLineBreaks(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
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
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
            result += text[i];
    }
    return result;
}

// The text as the control's window holds it.
std::string WindowTextFor(ControlKind kind, std::string_view text)
{
    return kind == ControlKind::ReadOnlyText ? WithWindowsLineBreaks(text) : std::string(text);
}

bool IsPicture(ControlKind kind)
{
    return kind == ControlKind::Icon || kind == ControlKind::Bitmap;
}

int DialogUnitsToPixelsVertically(HWND dialog, int units)
{
    RECT rect{0, 0, 0, units};
    MapDialogRect(dialog, &rect);
    return rect.bottom;
}

// Moves window so that its centre is at (x, y), inside the work area.
void CentreWindowAt(HWND window, int x, int y, const RECT& workArea)
{
    RECT frame;
    GetWindowRect(window, &frame);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    int left = x - width / 2;
    int top = y - height / 2;
    left = std::max(static_cast<int>(workArea.left), std::min(left, static_cast<int>(workArea.right) - width));
    top = std::max(static_cast<int>(workArea.top), std::min(top, static_cast<int>(workArea.bottom) - height));
    SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RECT WorkAreaOf(HWND window)
{
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcWork;
}

}  // namespace

Win32DialogWindow::Win32DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
    : Dialog_(dialog), Template_(dialogTemplate)
{
    PrepareProgramThread();
    const std::vector<DWORD> memoryTemplate = BuildDialogTemplate(Template_);
    // WM_INITDIALOG sets Window_.
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(memoryTemplate.data()),
                               nullptr, &DialogProcedure, reinterpret_cast<LPARAM>(this));
    if (!Window_)
        throw std::runtime_error("Dialog " + std::to_string(Template_.Id) + ": the window cannot be created");
    DialogFont_ = reinterpret_cast<HFONT>(SendMessageW(Window_, WM_GETFONT, 0, 0));
    try {
        CollectControls();
    } catch (...) {
        DestroyWindow(Window_);
        throw;
    }
    AttachMenu();
    SubclassControls();
    LiveWindows().push_back(this);
}

Win32DialogWindow::~Win32DialogWindow()
{
    std::erase(LiveWindows(), this);
    SetWindowLongPtrW(Window_, DWLP_USER, 0);
    // The focus leaving a control on the way out is not reported.
    RemoveSubclasses();
    // The window would destroy the menu and the control would keep drawing
    // a copy of its bitmap; both are let go of before the owners free them.
    SetMenu(Window_, nullptr);
    for (Control& control : Controls_) {
        if (control.Template->Kind == ControlKind::Bitmap) {
            auto shown = reinterpret_cast<HBITMAP>(SendMessageW(control.Window, STM_SETIMAGE, IMAGE_BITMAP, 0));
            if (shown && shown != control.Bitmap.Get())
                DeleteObject(shown);
        }
    }
    DestroyWindow(Window_);
}

void Win32DialogWindow::CollectControls()
{
    // The dialog manager creates the controls in template order, each below
    // the one before.
    Controls_.reserve(Template_.Controls.size());
    HWND child = GetWindow(Window_, GW_CHILD);
    for (const ControlTemplate& item : Template_.Controls) {
        if (!child)
            throw std::runtime_error("Dialog " + std::to_string(Template_.Id) + ": control " + std::to_string(item.Id) +
                                     " was not created");
        Control control;
        control.Window = child;
        control.Template = &item;
        if (item.Id != NoControlId)
            IndexOfId_.emplace(item.Id, Controls_.size());
        Controls_.push_back(std::move(control));
        child = GetWindow(child, GW_HWNDNEXT);
    }
    for (Control& control : Controls_) {
        const ControlTemplate& item = *control.Template;
        if (item.Kind == ControlKind::DropDownList) {
            // The template's height includes the dropped-down part; the list
            // shows as many entries as fit into it.
            RECT closed;
            GetWindowRect(control.Window, &closed);
            const int dropped = DialogUnitsToPixelsVertically(Window_, item.Height);
            const int entryHeight = std::max(1, static_cast<int>(SendMessageW(control.Window, CB_GETITEMHEIGHT, 0, 0)));
            const int visible = std::max(1, (dropped - static_cast<int>(closed.bottom - closed.top)) / entryHeight);
            SendMessageW(control.Window, CB_SETMINVISIBLE, static_cast<WPARAM>(visible), 0);
            ResetControl(control);
        } else if (IsPicture(item.Kind)) {
            ResetControl(control);
        } else if (IsUnframedGroup(item)) {
            // An empty region: the group keeps its place and its text for a
            // screen reader but takes no click. A button draws with its
            // parent's clipping (CS_PARENTDC), so its painting is stopped in
            // HandleControlMessage.
            SetWindowRgn(control.Window, CreateRectRgn(0, 0, 0, 0), FALSE);
        }
    }
}

void Win32DialogWindow::SubclassControls()
{
    for (std::size_t index = 0; index < Controls_.size(); ++index)
        SetWindowSubclass(Controls_[index].Window, &ControlProcedure, index, reinterpret_cast<DWORD_PTR>(this));
}

void Win32DialogWindow::RemoveSubclasses()
{
    for (std::size_t index = 0; index < Controls_.size(); ++index)
        RemoveWindowSubclass(Controls_[index].Window, &ControlProcedure, index);
}

LRESULT CALLBACK Win32DialogWindow::ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                                     UINT_PTR index, DWORD_PTR self)
{
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(window, &ControlProcedure, index);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    return reinterpret_cast<Win32DialogWindow*>(self)->HandleControlMessage(index, message, wParam, lParam);
}

LRESULT Win32DialogWindow::HandleControlMessage(std::size_t index, UINT message, WPARAM wParam, LPARAM lParam)
{
    const Control& control = Controls_[index];
    const HWND window = control.Window;
    const ControlTemplate& item = *control.Template;
    if (IsUnframedGroup(item)) {
        if (const std::optional<LRESULT> answer = AnswerWithoutPainting(window, message, wParam, lParam))
            return *answer;
    }
    switch (message) {
    case WM_SETFOCUS: {
        if (IsNoFocusButton(item)) {
            // Reached some other way than a click (which never asks for the
            // focus): handed back at once.
            const auto previous = reinterpret_cast<HWND>(wParam);
            if (previous && IsChild(Window_, previous) && IsWindowVisible(previous) && IsWindowEnabled(previous)) {
                ::SetFocus(previous);
                return 0;
            }
            break;
        }
        const LRESULT result = DefSubclassProc(window, message, wParam, lParam);
        if (item.Id != NoControlId)
            Dialog_.ControlFocused(item.Id);
        return result;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
        if (IsNoFocusButton(item) && PressWithoutFocus(control, message, lParam))
            return 0;
        break;
    case WM_GETDLGCODE:
        // A multi-line edit wants every key; this one leaves Enter, Escape
        // and Tab to the dialog, and keeps its caret when Tab comes in.
        if (item.Kind == ControlKind::ReadOnlyText)
            return DefSubclassProc(window, message, wParam, lParam) &
                ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_HASSETSEL);
        break;
    case WM_KEYDOWN:
        // Ctrl+A selects everything, which not every system's edit does.
        if (IsTextField(item.Kind) && wParam == 'A' && KeyHeld(VK_CONTROL) && !KeyHeld(VK_MENU)) {
            SendMessageW(window, EM_SETSEL, 0, -1);
            return 0;
        }
        break;
    case WM_CHAR:
        if (IsTextField(item.Kind) && wParam == 0x01)  // Ctrl+A as a character: handled above
            return 0;
        break;
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// The press of a button as the button makes it, but without taking the focus
// on the way: captured, drawn pushed while the mouse is over it (the
// button's own WM_MOUSEMOVE does that), clicked when released over it.
bool Win32DialogWindow::PressWithoutFocus(const Control& control, UINT message, LPARAM lParam)
{
    const HWND button = control.Window;
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (!IsWindowEnabled(button))
            return true;
        PressedButton_ = button;
        SetCapture(button);
        SendMessageW(button, BM_SETSTATE, TRUE, 0);
        return true;
    case WM_LBUTTONUP: {
        if (PressedButton_ != button)
            return false;
        PressedButton_ = nullptr;
        const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        RECT client;
        GetClientRect(button, &client);
        SendMessageW(button, BM_SETSTATE, FALSE, 0);
        ReleaseCapture();
        if (PtInRect(&client, point))
            SendMessageW(Window_, WM_COMMAND, MAKEWPARAM(control.Template->Id, BN_CLICKED),
                         reinterpret_cast<LPARAM>(button));
        return true;
    }
    case WM_CAPTURECHANGED:
        if (PressedButton_ == button) {
            PressedButton_ = nullptr;
            SendMessageW(button, BM_SETSTATE, FALSE, 0);
        }
        return false;
    default:
        return false;
    }
}

void Win32DialogWindow::AttachMenu()
{
    if (!Template_.Menu)
        return;
    Menu_ = BuildMenuBar(*Template_.Menu);
    // The template's size is the client area: the window grows by the bar.
    RECT before;
    GetClientRect(Window_, &before);
    SetMenu(Window_, Menu_.Get());
    RECT after;
    GetClientRect(Window_, &after);
    const int missing = (before.bottom - before.top) - (after.bottom - after.top);
    if (missing != 0) {
        RECT frame;
        GetWindowRect(Window_, &frame);
        SetWindowPos(Window_, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top + missing,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

HWND Win32DialogWindow::ControlWindow(int id) const
{
    return At(id).Window;
}

Win32DialogWindow* Win32DialogWindow::Containing(HWND window)
{
    if (!window)
        return nullptr;
    const HWND root = GetAncestor(window, GA_ROOT);
    for (Win32DialogWindow* dialog : LiveWindows()) {
        if (dialog->Window_ == root)
            return dialog;
    }
    return nullptr;
}

Win32DialogWindow* Win32DialogWindow::WithOpenList(HWND window)
{
    if (!window)
        return nullptr;
    for (Win32DialogWindow* dialog : LiveWindows()) {
        for (const Control& control : dialog->Controls_) {
            if (control.Template->Kind != ControlKind::DropDownList)
                continue;
            COMBOBOXINFO info{};
            info.cbSize = sizeof(info);
            if (GetComboBoxInfo(control.Window, &info) && info.hwndList == window)
                return dialog;
        }
    }
    return nullptr;
}

INT_PTR CALLBACK Win32DialogWindow::DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* self = reinterpret_cast<Win32DialogWindow*>(lParam);
        self->Window_ = window;
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        return FALSE;  // the focus is given when the window shows
    }
    auto* self = reinterpret_cast<Win32DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
    INT_PTR result = FALSE;
    if (self && self->HandleMessage(message, wParam, lParam, result))
        return result;
    return FALSE;
}

bool Win32DialogWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result)
{
    switch (message) {
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        result = TRUE;
        return true;
    case WM_CLOSE:  // the close box, Alt+F4
        Dialog_.CloseRequested();
        result = TRUE;
        return true;
    case WM_HELP:  // F1 while a menu is open: the menu's own loop sees the key
        if (!KeyHeld(VK_SHIFT) && !KeyHeld(VK_CONTROL))
            Application::Instance().HelpKeyPressed(&Dialog_);
        result = TRUE;
        return true;
    case WM_CTLCOLORSTATIC:
        result = OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        return result != 0;
    case WM_SYSCOLORCHANGE:
        Background_.Reset();
        return false;
    case WM_DPICHANGED:
        for (Control& control : Controls_) {
            if (IsPicture(control.Template->Kind))
                ShowPicture(control);
        }
        if (!IconPicture_.empty())
            SetIcon(std::string(IconPicture_));
        return false;  // the dialog manager moves and scales the window
    case WM_QUERYENDSESSION:
        SetWindowLongPtrW(Window_, DWLP_MSGRESULT, TRUE);
        result = TRUE;
        return true;
    case WM_ENDSESSION:
        if (wParam)
            EndSession();
        result = TRUE;
        return true;
    case PostedCallMessage:
        RunPostedCall();
        result = TRUE;
        return true;
    default:
        return false;
    }
}

void Win32DialogWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    const auto source = reinterpret_cast<HWND>(lParam);
    // A menu item, or Enter and Escape as the dialog manager's IDOK and
    // IDCANCEL when no control has that id.
    if (!source) {
        Dialog_.SendCommand(id);
        return;
    }
    const Control* control = ByWindow(source);
    if (!control)
        return;
    switch (control->Template->Kind) {
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        if (code == BN_CLICKED)
            Dialog_.SendCommand(control->Template->Id);
        break;
    case ControlKind::DropDownList:
        // Sent only for the user's changes, never for CB_SETCURSEL.
        if (code == CBN_SELCHANGE)
            Dialog_.SelectionChanged(control->Template->Id);
        break;
    default:
        break;
    }
}

INT_PTR Win32DialogWindow::OnControlColour(HDC dc, HWND window)
{
    const Control* control = ByWindow(window);
    if (!control || !control->TextColour)
        return 0;
    const Colour colour = *control->TextColour;
    SetTextColor(dc, RGB(colour.R, colour.G, colour.B));
    SetBkMode(dc, TRANSPARENT);
    if (!Background_)
        Background_.Reset(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    return reinterpret_cast<INT_PTR>(Background_.Get());
}

void Win32DialogWindow::RunPostedCall()
{
    if (PostedCalls_.empty())
        return;
    std::function<void()> call = std::move(PostedCalls_.front());
    PostedCalls_.pop_front();
    call();  // may end the run; nothing of this window is touched after it
}

void Win32DialogWindow::SetTitle(std::string_view title)
{
    SetWindowTextIfChanged(Window_, title);
    TitleChanged_ = true;
}

std::string Win32DialogWindow::Title() const
{
    return Utf16::ToUtf8(WindowText(Window_));
}

void Win32DialogWindow::SetIcon(std::string_view picture)
{
    IconPicture_ = picture;
    const UINT dpi = DpiOfWindow(Window_);
    UniqueIcon big = LoadPictureIcon(picture, dpi, SystemMetricForDpi(SM_CXICON, dpi));
    UniqueIcon small = LoadPictureIcon(picture, dpi, SystemMetricForDpi(SM_CXSMICON, dpi));
    SendMessageW(Window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
    SendMessageW(Window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
    // The window has let go of the old icons now.
    BigIcon_ = std::move(big);
    SmallIcon_ = std::move(small);
}

void Win32DialogWindow::SetMenuText(int command, std::string_view text)
{
    if (ReplaceMenuText(command, text))
        ChangedMenuCommands_.insert(command);
}

bool Win32DialogWindow::ReplaceMenuText(int command, std::string_view text)
{
    if (!Menu_)
        return false;
    const std::wstring wide = Utf16::FromUtf8(text);
    if (!ModifyMenuW(Menu_.Get(), static_cast<UINT>(command), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(command),
                     wide.c_str()))
        return false;
    DrawMenuBar(Window_);
    return true;
}

void Win32DialogWindow::ResetToTemplate()
{
    if (TitleChanged_) {
        SetWindowTextIfChanged(Window_, Template_.Caption);
        TitleChanged_ = false;
    }
    for (Control& control : Controls_) {
        if (control.Changed)
            ResetControl(control);
    }
    if (!ChangedMenuCommands_.empty()) {
        for (const MenuPopupTemplate& popup : Template_.Menu->Popups) {
            for (const MenuItemTemplate& item : popup.Items) {
                if (ChangedMenuCommands_.contains(item.Command))
                    ReplaceMenuText(item.Command, item.Text);
            }
        }
        ChangedMenuCommands_.clear();
    }
}

void Win32DialogWindow::ResetControl(Control& control)
{
    const ControlTemplate& item = *control.Template;
    if (control.TextColour) {
        control.TextColour.reset();
        InvalidateRect(control.Window, nullptr, TRUE);
    }
    if (control.Bold) {
        SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont_), TRUE);
        control.Bold = false;
    }
    EnableWindow(control.Window, TRUE);
    if (!(GetWindowLongW(control.Window, GWL_STYLE) & WS_VISIBLE))
        ShowWindow(control.Window, SW_SHOWNA);
    switch (item.Kind) {
    case ControlKind::DropDownList:
        SendMessageW(control.Window, CB_RESETCONTENT, 0, 0);
        for (std::string_view entry : item.Items)
            SendMessageW(control.Window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Utf16::FromUtf8(entry).c_str()));
        SendMessageW(control.Window, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);  // none until the data exchange
        break;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        control.Picture = item.Picture;
        ShowPicture(control);
        if (control.AccessibleName != item.Text) {
            control.AccessibleName = item.Text;
            AnnotateAccessibleName(control.Window, item.Text);
        }
        break;
    default:
        SetWindowTextIfChanged(control.Window, WindowTextFor(item.Kind, item.Text));
        break;
    }
    control.Changed = false;
}

void Win32DialogWindow::ShowPicture(Control& control)
{
    const UINT dpi = DpiOfWindow(Window_);
    if (control.Template->Kind == ControlKind::Icon) {
        UniqueIcon icon;
        if (!control.Picture.empty())
            icon = LoadPictureIcon(control.Picture, dpi);
        SendMessageW(control.Window, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon.Get()));
        control.Icon = std::move(icon);
        return;
    }
    UniqueBitmap bitmap;
    if (!control.Picture.empty())
        bitmap = LoadPictureBitmap(control.Picture, dpi);
    auto previous = reinterpret_cast<HBITMAP>(
        SendMessageW(control.Window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.Get())));
    // A control that draws a bitmap with an alpha channel makes a copy of it,
    // and hands that copy back here when it is replaced.
    if (previous && previous != control.Bitmap.Get())
        DeleteObject(previous);
    control.Bitmap = std::move(bitmap);
}

void Win32DialogWindow::BeginModal(DialogWindow* owner)
{
    ExitRequested_ = false;
    Owner_ = owner ? static_cast<Win32DialogWindow*>(owner)->Window_ : nullptr;
    SetWindowLongPtrW(Window_, GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(Owner_));
    // The rest of the program waits for this run: every other dialog that
    // takes input now is disabled until EndModal.
    for (Win32DialogWindow* other : LiveWindows()) {
        if (other != this && IsWindowEnabled(other->Window_)) {
            EnableWindow(other->Window_, FALSE);
            BlockedWindows_.push_back(other->Window_);
        }
    }
    if (!(Template_.Style & WindowStyle::CenterScreen))
        CenterOver(Owner_);
}

void Win32DialogWindow::CenterOver(HWND owner)
{
    if (owner && IsWindowVisible(owner)) {
        RECT frame;
        GetWindowRect(owner, &frame);
        CentreWindowAt(Window_, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2, WorkAreaOf(owner));
        return;
    }
    const RECT work = WorkAreaOf(owner ? owner : Window_);
    CentreWindowAt(Window_, (work.left + work.right) / 2, (work.top + work.bottom) / 2, work);
}

void Win32DialogWindow::CenterOnScreen(const DialogWindow* sameScreenAs)
{
    const HWND reference = sameScreenAs ? static_cast<const Win32DialogWindow*>(sameScreenAs)->Window_ : Window_;
    const RECT work = WorkAreaOf(reference);
    CentreWindowAt(Window_, (work.left + work.right) / 2, (work.top + work.bottom) / 2, work);
}

void Win32DialogWindow::FocusFirstTabStop()
{
    for (const Control& control : Controls_) {
        const bool visible = (GetWindowLongW(control.Window, GWL_STYLE) & WS_VISIBLE) != 0;
        if ((control.Template->Style & ControlStyle::TabStop) && visible && IsWindowEnabled(control.Window)) {
            SetFocus(control.Template->Id);
            return;
        }
    }
}

void Win32DialogWindow::RunModalLoop()
{
    if (ExitRequested_)
        return;
    Activate();
    while (!ExitRequested_) {
        MSG message;
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got == -1)
            break;
        if (got == 0) {
            // Someone asked the thread to quit: the program ends as by its
            // own quit command.
            Application::Instance().PostQuit();
            continue;
        }
        DispatchProgramMessage(message);
    }
}

void Win32DialogWindow::ExitModalLoop()
{
    ExitRequested_ = true;
    // Wakes the loop should nothing else be waiting.
    PostMessageW(Window_, WM_NULL, 0, 0);
}

void Win32DialogWindow::EndModal()
{
    for (HWND blocked : BlockedWindows_) {
        if (IsWindow(blocked))
            EnableWindow(blocked, TRUE);
    }
    BlockedWindows_.clear();
    // The owner is active again before this window goes, as after a dialog
    // box, so that the activation does not land elsewhere.
    if (Owner_ && IsWindowVisible(Owner_) && GetActiveWindow() == Window_)
        SetActiveWindow(Owner_);
    ShowWindow(Window_, SW_HIDE);
    SetWindowLongPtrW(Window_, GWLP_HWNDPARENT, 0);
    Owner_ = nullptr;
    PendingFocus_ = nullptr;
}

void Win32DialogWindow::HideKeepingPlace()
{
    ShowWindow(Window_, SW_HIDE);
}

void Win32DialogWindow::Restore()
{
    Activate();
}

void Win32DialogWindow::Activate()
{
    ShowWindow(Window_, SW_SHOWNORMAL);
    SetForegroundWindow(Window_);
    ApplyPendingFocus();
}

void Win32DialogWindow::Post(std::function<void()> call)
{
    PostedCalls_.push_back(std::move(call));
    PostMessageW(Window_, PostedCallMessage, 0, 0);
}

bool Win32DialogWindow::HasControl(int id) const
{
    return IndexOfId_.contains(id);
}

ControlKind Win32DialogWindow::KindOf(int id) const
{
    return At(id).Template->Kind;
}

std::string Win32DialogWindow::ControlText(int id) const
{
    const Control& control = At(id);
    switch (control.Template->Kind) {
    case ControlKind::DropDownList: {
        const int selection = ListSelection(id);
        return selection >= 0 ? ListEntry(id, selection) : std::string();
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return control.AccessibleName;
    case ControlKind::ReadOnlyText:
        return WithProgramLineBreaks(Utf16::ToUtf8(WindowText(control.Window)));
    default:
        return Utf16::ToUtf8(WindowText(control.Window));
    }
}

void Win32DialogWindow::SetControlText(int id, std::string_view text)
{
    Control& control = At(id);
    switch (control.Template->Kind) {
    case ControlKind::DropDownList:
        if (const std::optional<int> index = FirstEntryBeginningWith(control.Window, text))
            ListSelect(id, *index);
        break;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        break;  // a picture shows no text
    default:
        SetWindowTextIfChanged(control.Window, WindowTextFor(control.Template->Kind, text));
        control.Changed = true;
        break;
    }
}

void Win32DialogWindow::SetTextColour(int id, std::optional<Colour> colour)
{
    Control& control = At(id);
    if (control.TextColour == colour)
        return;
    control.TextColour = colour;
    control.Changed = true;
    InvalidateRect(control.Window, nullptr, TRUE);
}

void Win32DialogWindow::SetBold(int id)
{
    Control& control = At(id);
    if (control.Bold)
        return;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control.Window, WM_GETFONT, 0, 0));
    UniqueFont& bold = BoldFonts_[font];
    if (!bold) {
        LOGFONTW description{};
        GetObjectW(font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof(description),
                   &description);
        description.lfWeight = FW_BOLD;
        bold.Reset(CreateFontIndirectW(&description));
    }
    SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(bold.Get()), TRUE);
    control.Bold = true;
    control.Changed = true;
}

void Win32DialogWindow::SetFocus(int id)
{
    const HWND target = At(id).Window;
    // A control that has the focus already keeps its caret and selection
    // (as after an accent button, which leaves the focus in the input).
    if (IsWindowVisible(Window_) && GetFocus() == target)
        return;
    PendingFocus_ = target;
    if (IsWindowVisible(Window_))
        ApplyPendingFocus();
}

void Win32DialogWindow::ApplyPendingFocus()
{
    const HWND target = PendingFocus_;
    PendingFocus_ = nullptr;
    // As Tab would: an edit's text is selected, a button becomes the default.
    if (target && IsWindow(target))
        SendMessageW(Window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(target), TRUE);
}

bool Win32DialogWindow::HasFocus(int id) const
{
    const HWND control = At(id).Window;
    if (!IsWindowVisible(Window_) && PendingFocus_)
        return PendingFocus_ == control;
    return GetFocus() == control;
}

void Win32DialogWindow::SetAccessibleName(int id, std::string_view name)
{
    Control& control = At(id);
    if (control.AccessibleName == name)
        return;
    control.AccessibleName = name;
    AnnotateAccessibleName(control.Window, name);
}

std::string Win32DialogWindow::AccessibleName(int id) const
{
    return At(id).AccessibleName;
}

void Win32DialogWindow::SetAccessibleDescription(int id, std::string_view description)
{
    Control& control = At(id);
    if (control.AccessibleDescription == description)
        return;
    control.AccessibleDescription = description;
    AnnotateAccessibleDescription(control.Window, description.empty() ? control.ToolTip : description);
}

std::string Win32DialogWindow::AccessibleDescription(int id) const
{
    return At(id).AccessibleDescription;
}

void Win32DialogWindow::ReplaceSelection(int id, std::string_view text)
{
    Control& control = At(id);
    const std::wstring wide = Utf16::FromUtf8(text);
    SendMessageW(control.Window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    control.Changed = true;
}

void Win32DialogWindow::SetToolTip(int id, std::string_view text)
{
    Control& control = At(id);
    if (control.ToolTip == text)
        return;
    const bool had = !control.ToolTip.empty();
    control.ToolTip = text;
    if (!ToolTips_) {
        ToolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window_, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    }
    if (ToolTips_) {
        std::wstring wide = Utf16::FromUtf8(text);
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Window_;
        tool.uId = reinterpret_cast<UINT_PTR>(control.Window);
        tool.lpszText = wide.data();
        const UINT request = text.empty() ? TTM_DELTOOLW : had ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW;
        SendMessageW(ToolTips_, request, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // A screen reader reads the tip after the name, where no description
    // says more.
    if (control.AccessibleDescription.empty())
        AnnotateAccessibleDescription(control.Window, text);
}

void Win32DialogWindow::SetControlVisible(int id, bool visible)
{
    Control& control = At(id);
    if (!visible && GetFocus() == control.Window)
        SendMessageW(Window_, WM_NEXTDLGCTL, 0, FALSE);  // the focus goes on as by Tab
    if (PendingFocus_ == control.Window && !visible)
        PendingFocus_ = nullptr;
    ShowWindow(control.Window, visible ? SW_SHOWNA : SW_HIDE);
    control.Changed = true;
}

bool Win32DialogWindow::ShiftHeld() const
{
    // The key state as of the message being handled, not of the keyboard now.
    return GetKeyState(VK_SHIFT) < 0;
}

void Win32DialogWindow::ListClear(int id)
{
    Control& control = At(id);
    SendMessageW(control.Window, CB_RESETCONTENT, 0, 0);
    control.Changed = true;
}

void Win32DialogWindow::ListAdd(int id, std::string_view entry)
{
    Control& control = At(id);
    const std::wstring wide = Utf16::FromUtf8(entry);
    SendMessageW(control.Window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    control.Changed = true;
}

int Win32DialogWindow::ListCount(int id) const
{
    const LRESULT count = SendMessageW(At(id).Window, CB_GETCOUNT, 0, 0);
    return count == CB_ERR ? 0 : static_cast<int>(count);
}

std::string Win32DialogWindow::ListEntry(int id, int index) const
{
    const HWND list = At(id).Window;
    const LRESULT length = SendMessageW(list, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == CB_ERR)
        return {};
    std::wstring entry(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied =
        SendMessageW(list, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(copied == CB_ERR ? 0 : static_cast<std::size_t>(copied));
    return Utf16::ToUtf8(entry);
}

int Win32DialogWindow::ListSelection(int id) const
{
    const LRESULT selection = SendMessageW(At(id).Window, CB_GETCURSEL, 0, 0);
    return selection == CB_ERR ? -1 : static_cast<int>(selection);
}

void Win32DialogWindow::ListSelect(int id, int index)
{
    Control& control = At(id);
    SendMessageW(control.Window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    control.Changed = true;
}

void Win32DialogWindow::SetPicture(int id, std::string_view picture)
{
    Control& control = At(id);
    if (control.Picture == picture)
        return;
    control.Picture = picture;
    control.Changed = true;
    ShowPicture(control);
}

std::string_view Win32DialogWindow::Picture(int id) const
{
    return At(id).Picture;
}

Win32DialogWindow::Control& Win32DialogWindow::At(int id)
{
    return Controls_.at(IndexOfId_.at(id));
}

const Win32DialogWindow::Control& Win32DialogWindow::At(int id) const
{
    return Controls_.at(IndexOfId_.at(id));
}

Win32DialogWindow::Control* Win32DialogWindow::ByWindow(HWND window)
{
    const auto it = IndexOfId_.find(GetDlgCtrlID(window));
    if (it == IndexOfId_.end() || Controls_[it->second].Window != window)
        return nullptr;
    return &Controls_[it->second];
}

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
{
    return std::make_unique<Win32DialogWindow>(dialog, dialogTemplate);
}

Dialog* DialogHoldingInput(Dialog* receiver)
{
    if (const HWND capture = GetCapture()) {
        if (Win32DialogWindow* dialog = Win32DialogWindow::Containing(capture))
            return &dialog->OwnerDialog();
        if (Win32DialogWindow* dialog = Win32DialogWindow::WithOpenList(capture))
            return &dialog->OwnerDialog();
    }
    if (Win32DialogWindow* dialog = Win32DialogWindow::Containing(GetFocus()))
        return &dialog->OwnerDialog();
    return receiver;
}
