// The window procedure of a Win32DialogWindow and of its controls, and its
// modal run: ownership, position, the message loop, activation and focus.
#include "platform/win32/Win32DialogWindow.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/win32/ProgramMessages.h"
#include "platform/win32/ProgramThread.h"

namespace {

// Runs the oldest call that Post queued.
constexpr UINT PostedCallMessage = WM_APP + 1;

bool KeyHeld(int key)
{
    return (GetKeyState(key) & 0x8000) != 0;
}

bool IsNoFocusButton(const ControlTemplate& item)
{
    return (item.Kind == ControlKind::PushButton || item.Kind == ControlKind::DefaultPushButton) &&
        (item.Style & ControlStyle::NoFocus) != 0;
}

// Moves window so that its centre is at (x, y), inside the work area.
void CenterWindowAt(HWND window, int x, int y, const RECT& workArea)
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
    case WM_HELP:
        // F1 while a menu is open: the menu's own loop has the key. Any other
        // F1 the program's message loop has answered already
        // (DispatchProgramMessage); the WM_HELP that the system makes of the
        // same key (to a window, not a menu item) is no second request.
        if (reinterpret_cast<const HELPINFO*>(lParam)->iContextType == HELPINFO_MENUITEM && !KeyHeld(VK_SHIFT) &&
            !KeyHeld(VK_CONTROL))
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
        ShowPicturesForDpi();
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
    const Win32Control* control = ByWindow(source);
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

void Win32DialogWindow::RunPostedCall()
{
    if (PostedCalls_.empty())
        return;
    std::function<void()> call = std::move(PostedCalls_.front());
    PostedCalls_.pop_front();
    call();  // may end the run; nothing of this window is touched after it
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
    const Win32Control& control = Controls_[index];
    const HWND window = control.Window;
    const ControlTemplate& item = *control.Template;
    if (const std::optional<LRESULT> answer = Win32ControlKindOf(item.Kind).Answer(control, message, wParam, lParam))
        return *answer;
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
    default:
        break;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// The press of a button as the button makes it, but without taking the focus
// on the way: captured, drawn pushed while the mouse is over it (the
// button's own WM_MOUSEMOVE does that), clicked when released over it.
bool Win32DialogWindow::PressWithoutFocus(const Win32Control& control, UINT message, LPARAM lParam)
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
        for (const Win32Control& control : dialog->Controls_) {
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
        CenterWindowAt(Window_, (frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2, WorkAreaOf(owner));
        return;
    }
    const RECT work = WorkAreaOf(owner ? owner : Window_);
    CenterWindowAt(Window_, (work.left + work.right) / 2, (work.top + work.bottom) / 2, work);
}

void Win32DialogWindow::CenterOnScreen(const DialogWindow* sameScreenAs)
{
    const HWND reference = sameScreenAs ? static_cast<const Win32DialogWindow*>(sameScreenAs)->Window_ : Window_;
    const RECT work = WorkAreaOf(reference);
    CenterWindowAt(Window_, (work.left + work.right) / 2, (work.top + work.bottom) / 2, work);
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

void Win32DialogWindow::FocusFirstTabStop()
{
    for (const Win32Control& control : Controls_) {
        const bool visible = (GetWindowLongW(control.Window, GWL_STYLE) & WS_VISIBLE) != 0;
        if ((control.Template->Style & ControlStyle::TabStop) && visible && IsWindowEnabled(control.Window)) {
            SetFocus(control.Template->Id);
            return;
        }
    }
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

void Win32DialogWindow::SetControlVisible(int id, bool visible)
{
    Win32Control& control = At(id);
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
