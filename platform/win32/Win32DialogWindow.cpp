// A Win32DialogWindow's making and its end, its controls and what the
// framework reads and writes of them. The control kinds: Win32ControlKinds;
// the window procedure and the modal run: Win32ModalRun.cpp; colours, fonts,
// pictures and tool tips: Win32Presentation.cpp.
#include "platform/win32/Win32DialogWindow.h"

#include <stdexcept>

#include "platform/win32/AccessibleAnnotation.h"
#include "platform/win32/DialogTemplateBuilder.h"
#include "platform/win32/MenuBarBuilder.h"
#include "platform/win32/ProgramThread.h"
#include "verbdata/Utf16.h"

Win32DialogWindow::Win32DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
    : Dialog_(dialog), Template_(dialogTemplate)
{
    // The common controls and the thread language must be set before CreateDialogIndirectParamW
    // makes the first controls.
    PrepareProgramThread();
    // The template is built in DWORDs, so its memory is DWORD-aligned as dialog templates must be.
    const std::vector<DWORD> memoryTemplate = BuildDialogTemplate(Template_);
    // WM_INITDIALOG sets Window_.
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(memoryTemplate.data()),
                               nullptr, &DialogProcedure, reinterpret_cast<LPARAM>(this));
    // Window_ stays null when creation fails, and the error names the template's id.
    if (!Window_)
        throw std::runtime_error("Dialog " + std::to_string(Template_.Id) + ": the window cannot be created");
    // The font the dialog manager chose from the template, kept for later use.
    DialogFont_ = reinterpret_cast<HFONT>(SendMessageW(Window_, WM_GETFONT, 0, 0));
    try {
        CollectControls();
    } catch (...) {
        // A constructor that throws runs no destructor, so the window is destroyed here before the
        // exception goes on.
        DestroyWindow(Window_);
        throw;
    }
    // The menu is attached after the controls are collected, and the window is listed only once
    // everything else has succeeded.
    AttachMenu();
    SubclassControls();
    LiveWindows().push_back(this);
}

Win32DialogWindow::~Win32DialogWindow()
{
    // Taken off the list first, so nothing finds this window while it is being torn down.
    std::erase(LiveWindows(), this);
    // DWLP_USER is zeroed so the window holds no pointer to this object during its destruction.
    SetWindowLongPtrW(Window_, DWLP_USER, 0);
    // The focus leaving a control on the way out is not reported.
    RemoveSubclasses();
    // The window would destroy the menu and the control would keep drawing
    // a copy of its bitmap; both are let go of before the owners free them.
    SetMenu(Window_, nullptr);
    ReleasePictureCopies();
    // Destroyed only after the menu and the bitmaps are detached; the members that own them are
    // freed after this body.
    DestroyWindow(Window_);
}

std::vector<Win32DialogWindow*>& Win32DialogWindow::LiveWindows()
{
    // Holds each constructed window until its destructor runs, in order of construction.
    static std::vector<Win32DialogWindow*> windows;
    return windows;
}

void Win32DialogWindow::CollectControls()
{
    // The dialog manager creates the controls in template order, each below
    // the one before.
    Controls_.reserve(Template_.Controls.size());
    // Matches children to template lines by position: the first child, then each next sibling.
    HWND child = GetWindow(Window_, GW_CHILD);
    for (const ControlTemplate& item : Template_.Controls) {
        // Fewer children than template lines is an error; extra children are simply not collected.
        if (!child)
            throw std::runtime_error("Dialog " + std::to_string(Template_.Id) + ": control " + std::to_string(item.Id) +
                                     " was not created");
        Win32Control control;
        control.Window = child;
        control.Template = &item;
        // Controls without an id are kept and prepared, but At and HasControl cannot reach them.
        if (item.Id != NoControlId)
            IndexOfId_.emplace(item.Id, Controls_.size());
        Controls_.push_back(std::move(control));
        child = GetWindow(child, GW_HWNDNEXT);
    }
    // Prepare runs only after every control is collected, once each control's window is known.
    for (Win32Control& control : Controls_)
        Win32ControlKindOf(control.Template->Kind).Prepare(Window_, control);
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
    // Example: a client height of 300 before and 280 after the bar gives missing = 20, and the
    // frame grows by 20 pixels.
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

void Win32DialogWindow::SetTitle(std::string_view title)
{
    SetWindowTextIfChanged(Window_, title);
    TitleChanged_ = true;
}

std::string Win32DialogWindow::Title() const
{
    return Utf16::ToUtf8(WindowText(Window_));
}

void Win32DialogWindow::SetMenuText(int command, std::string_view text)
{
    // Only a replacement that succeeded is recorded, so ResetToTemplate restores only those
    // commands.
    if (ReplaceMenuText(command, text))
        ChangedMenuCommands_.insert(command);
}

bool Win32DialogWindow::ReplaceMenuText(int command, std::string_view text)
{
    if (!Menu_)
        return false;
    const std::wstring wide = Utf16::FromUtf8(text);
    // Replaced by command with the same id, so the item still sends the same command.
    if (!ModifyMenuW(Menu_.Get(), static_cast<UINT>(command), MF_BYCOMMAND | MF_STRING, static_cast<UINT_PTR>(command),
                     wide.c_str()))
        return false;
    // The bar is not redrawn by ModifyMenuW itself.
    DrawMenuBar(Window_);
    return true;
}

void Win32DialogWindow::ResetToTemplate()
{
    if (TitleChanged_) {
        SetWindowTextIfChanged(Window_, Template_.Caption);
        TitleChanged_ = false;
    }
    for (Win32Control& control : Controls_) {
        if (control.Changed)
            ResetControl(control);
    }
    if (!ChangedMenuCommands_.empty()) {
        // Template_.Menu is dereferenced only when commands were changed, which needs Menu_, which
        // is built only when the template has a menu.
        for (const MenuPopupTemplate& popup : Template_.Menu->Popups) {
            for (const MenuItemTemplate& item : popup.Items) {
                // Only the items of the template's popups are looked up here.
                if (ChangedMenuCommands_.contains(item.Command))
                    ReplaceMenuText(item.Command, item.Text);
            }
        }
        ChangedMenuCommands_.clear();
    }
}

void Win32DialogWindow::ResetControl(Win32Control& control)
{
    ResetPresentation(control);
    // Enabled and shown without activation before the kind reapplies its texts, entries or
    // picture; Changed is cleared last.
    EnableWindow(control.Window, TRUE);
    if (!(GetWindowLongW(control.Window, GWL_STYLE) & WS_VISIBLE))
        ShowWindow(control.Window, SW_SHOWNA);
    Win32ControlKindOf(control.Template->Kind).ApplyTemplate(control);
    control.Changed = false;
}

bool Win32DialogWindow::HasControl(int id) const
{
    // Controls without an id are never in the map, so they report false.
    return IndexOfId_.contains(id);
}

ControlKind Win32DialogWindow::KindOf(int id) const
{
    // For an id the dialog does not have, At throws std::out_of_range.
    return At(id).Template->Kind;
}

std::string Win32DialogWindow::ControlText(int id) const
{
    const Win32Control& control = At(id);
    return Win32ControlKindOf(control.Template->Kind).ReadText(control);
}

void Win32DialogWindow::SetControlText(int id, std::string_view text)
{
    Win32Control& control = At(id);
    Win32ControlKindOf(control.Template->Kind).WriteText(control, text);
}

void Win32DialogWindow::SetAccessibleName(int id, std::string_view name)
{
    Win32Control& control = At(id);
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
    Win32Control& control = At(id);
    if (control.AccessibleDescription == description)
        return;
    control.AccessibleDescription = description;
    // An empty description falls back to the tool tip, so screen readers still get a description.
    AnnotateAccessibleDescription(control.Window, description.empty() ? control.ToolTip : description);
}

std::string Win32DialogWindow::AccessibleDescription(int id) const
{
    return At(id).AccessibleDescription;
}

void Win32DialogWindow::ReplaceSelection(int id, std::string_view text)
{
    Win32Control& control = At(id);
    const std::wstring wide = Utf16::FromUtf8(text);
    // TRUE makes the replacement undoable.
    SendMessageW(control.Window, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(wide.c_str()));
    control.Changed = true;
}

void Win32DialogWindow::ListClear(int id)
{
    Win32Control& control = At(id);
    SendMessageW(control.Window, CB_RESETCONTENT, 0, 0);
    control.Changed = true;
}

void Win32DialogWindow::ListAdd(int id, std::string_view entry)
{
    Win32Control& control = At(id);
    const std::wstring wide = Utf16::FromUtf8(entry);
    SendMessageW(control.Window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    control.Changed = true;
}

int Win32DialogWindow::ListCount(int id) const
{
    const LRESULT count = SendMessageW(At(id).Window, CB_GETCOUNT, 0, 0);
    // A failed count reads as an empty list.
    return count == CB_ERR ? 0 : static_cast<int>(count);
}

std::string Win32DialogWindow::ListEntry(int id, int index) const
{
    return ListEntryText(At(id).Window, index);
}

int Win32DialogWindow::ListSelection(int id) const
{
    const LRESULT selection = SendMessageW(At(id).Window, CB_GETCURSEL, 0, 0);
    // -1 stands for no selection.
    return selection == CB_ERR ? -1 : static_cast<int>(selection);
}

void Win32DialogWindow::ListSelect(int id, int index)
{
    Win32Control& control = At(id);
    // An index of -1 clears the selection; Changed is set in every case.
    SendMessageW(control.Window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    control.Changed = true;
}

Win32Control& Win32DialogWindow::At(int id)
{
    // Both lookups use at(), so an unknown id throws std::out_of_range instead of reading out of
    // range.
    return Controls_.at(IndexOfId_.at(id));
}

const Win32Control& Win32DialogWindow::At(int id) const
{
    return Controls_.at(IndexOfId_.at(id));
}

Win32Control* Win32DialogWindow::ByWindow(HWND window)
{
    // The window must match too, so a window that merely shares a control id gives nullptr.
    const auto it = IndexOfId_.find(GetDlgCtrlID(window));
    if (it == IndexOfId_.end() || Controls_[it->second].Window != window)
        return nullptr;
    return &Controls_[it->second];
}

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
{
    // Construction can throw std::runtime_error when the window or a control cannot be made.
    return std::make_unique<Win32DialogWindow>(dialog, dialogTemplate);
}
