#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/DialogTemplate.h"

class Dialog;

// The window of a Dialog, as a toolkit backend makes it: the one interface
// between the framework (Dialog, Application, DataExchange, the control
// handles) and the window system. Each backend (platform/qt/, the Windows
// one) implements it once; nothing above the framework sees it.
//
// The window and all its controls exist from construction, laid out from the
// template in dialog units, hidden. The backend reports what the user does to
// its Dialog: Dialog::SendCommand (a button, a menu item, Enter as the
// default button's id, Escape as IdCancel), Dialog::SelectionChanged (a
// list's selection changed by the user), Dialog::CloseRequested (the close
// box, Alt+F4), Dialog::ControlFocused (a control with an id has gained the
// keyboard focus) and Application::HelpKeyPressed (F1 without modifiers).
// Changes the framework makes itself are not reported, except the focus:
// every control with an id that gains it is reported, SetFocus included.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;

    // The window.
    virtual void SetTitle(std::string_view title) = 0;
    virtual std::string Title() const = 0;
    // The window's icon: a picture of the program's art.
    virtual void SetIcon(std::string_view picture) = 0;
    virtual void SetMenuText(int command, std::string_view text) = 0;
    // Every control as the template has it: texts, list entries (none
    // selected), pictures, fonts, default colours, shown; the title too.
    virtual void ResetToTemplate() = 0;

    // A modal run: BeginModal (owned by owner, or standing alone when
    // nullptr; everything else of the program blocked), then RunModalLoop,
    // which shows the window and returns once ExitModalLoop has been called,
    // then EndModal, which hides the window and gives the owner back.
    virtual void BeginModal(DialogWindow* owner) = 0;
    virtual void CenterOnScreen(const DialogWindow* sameScreenAs) = 0;
    virtual void FocusFirstTabStop() = 0;
    virtual void RunModalLoop() = 0;
    virtual void ExitModalLoop() = 0;
    virtual void EndModal() = 0;
    // Hides the window without ending its run; Restore shows it again where
    // it was, activated and not minimised.
    virtual void HideKeepingPlace() = 0;
    virtual void Restore() = 0;
    // Calls call once the current handler has returned, unless the window
    // is gone by then (as a message posted to it would be lost).
    virtual void Post(std::function<void()> call) = 0;

    // The controls, addressed by id. An id the template lacks is a
    // programming error of the dialog, reported by the framework before it
    // asks (HasControl).
    virtual bool HasControl(int id) const = 0;
    virtual ControlKind KindOf(int id) const = 0;
    // The text a control shows. A drop-down list reads as its selected entry
    // (empty without a selection); writing to a list selects the first entry
    // that begins with the text, ignoring case, and keeps the selection when
    // none does.
    virtual std::string ControlText(int id) const = 0;
    virtual void SetControlText(int id, std::string_view text) = 0;
    // A static text's colour; none is the default colour.
    virtual void SetTextColour(int id, std::optional<Colour> colour) = 0;
    virtual void SetBold(int id) = 0;
    virtual void SetFocus(int id) = 0;
    virtual bool HasFocus(int id) const = 0;
    virtual void SetAccessibleName(int id, std::string_view name) = 0;
    virtual std::string AccessibleName(int id) const = 0;
    virtual void SetAccessibleDescription(int id, std::string_view description) = 0;
    virtual std::string AccessibleDescription(int id) const = 0;
    virtual void ReplaceSelection(int id, std::string_view text) = 0;
    // The short help a control shows while the mouse rests on it (a tool
    // tip); a screen reader reads it after the name unless the control has
    // an accessible description. Empty removes it. Kept across modal runs.
    virtual void SetToolTip(int id, std::string_view text) = 0;
    // Shows or hides a control; a hidden control is no tab stop either.
    virtual void SetControlVisible(int id, bool visible) = 0;
    // Whether Shift was held down at the user's input that is being handled
    // now (the click that sent the current command).
    virtual bool ShiftHeld() const = 0;
    virtual void ListClear(int id) = 0;
    virtual void ListAdd(int id, std::string_view entry) = 0;
    virtual int ListCount(int id) const = 0;
    virtual std::string ListEntry(int id, int index) const = 0;
    virtual int ListSelection(int id) const = 0;
    virtual void ListSelect(int id, int index) = 0;
    virtual void SetPicture(int id, std::string_view picture) = 0;
    virtual std::string_view Picture(int id) const = 0;
};

// Made by the backend for a dialog, from its template.
std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate);

// The dialog whose window holds the mouse capture (an open list counts as its
// dialog's), else the keyboard focus; receiver when the window system cannot
// tell. For F1.
Dialog* DialogHoldingInput(Dialog* receiver);

// Calls call once the current handler has returned, on the program's one
// thread.
void PostToProgram(std::function<void()> call);
