#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Controls.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"
#include "platform/MessageMap.h"

class DialogWindow;

// A modal dialog built from a template table (see DESIGN.md beside this
// file). The window and its controls exist from construction (a backend's
// DialogWindow); each modal run starts from the template's state ("the
// window is created"), runs OnInitDialog, and ends with OnDestroy ("the
// window is destroyed").
//
// Commands: a button's click, a menu item, Enter (the default button) and
// Escape (command 2) all come to SendCommand, which calls the handler of the
// message map or, for commands 1 and 2 without one, the defaults: 1 reads the
// controls back and ends the run with 1, 2 ends the run with 2. Any other
// command that the map does not bind goes on to the application object
// (Application::OnCommand), which answers the commands every dialog shares.
// The window's own close comes to OnClose, whose default is command 2.
class Dialog {
public:
    explicit Dialog(const DialogTemplate& dialogTemplate);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int TemplateId() const { return Template_.Id; }
    const DialogTemplate& Template() const { return Template_; }

    // Runs the dialog modally until EndDialog or a quit request; returns the
    // code it ended with (-1 for a quit request). The dialog is owned for the
    // run by the application's current main window if that window is open.
    int DoModal();
    // Ends the modal run with code once the current handler has returned;
    // called while the dialog initialises, the window never shows.
    void EndDialog(int code);
    // True from the start of a modal run to its end.
    bool IsWindowOpen() const { return WindowOpen_; }

    // Runs DoDataExchange in one direction; shows the control colours and
    // the screen-reader names again after writing. False when a control
    // could not be read.
    bool UpdateData(bool saveAndValidate = true);

    // A command as a control or menu item would send it.
    void SendCommand(int id);
    // The close request, handled after the current handler has returned
    // (OnClose, as the window's close box would).
    void PostClose();

    void SetTitle(std::string_view title);
    std::string Title() const;
    // The window's icon, a picture of the program's art.
    void SetIcon(std::string_view picture);
    // Replaces the text of a menu item, addressed by its command.
    void SetMenuText(int commandId, std::string_view text);

    // The controls by id, as handles; the id must be one of the template's
    // controls of that kind.
    TextControl TextItem(int id) const { return Item<TextControl>(id); }
    EditControl EditItem(int id) const { return Item<EditControl>(id); }
    ButtonControl ButtonItem(int id) const { return Item<ButtonControl>(id); }
    ListControl ListItem(int id) const { return Item<ListControl>(id); }
    PictureControl PictureItem(int id) const { return Item<PictureControl>(id); }
    template <class Handle>
    Handle Item(int id) const
    {
        CheckItem(id, Handle::Accepts);
        return Handle(*Window_, id);
    }

    // The label a screen reader names a control by instead of the static
    // text in front of it on its row (see ControlLabels.h). An input or list
    // is named by its label; a static text that shows a value is read as
    // "label: value".
    void SetControlLabel(int id, std::string_view label);

    // Gives a control a bold copy of its own font.
    void MakeBold(int id);
    // Applies ControlColour to every static text now.
    void RefreshControlColours();
    // Names the labelled controls for screen readers from what they show now.
    void RefreshAccessibleNames();

    // Hides the window without ending its run; RestoreWindow shows it again
    // where it was, activated and not minimised.
    void HideWindow();
    void RestoreWindow();

    // The backend's window; only the framework and the backend look at it.
    DialogWindow& Window() const { return *Window_; }

    // Reported by the backend: a list's selection changed by the user, and
    // the window's close box or Alt+F4.
    void SelectionChanged(int controlId);
    void CloseRequested();

protected:
    virtual void BuildMessageMap(MessageMap& map);
    virtual void DoDataExchange(DataExchange& dx);
    // The base writes the fields into the controls. True lets the focus go
    // to the first control with a tab stop.
    virtual bool OnInitDialog();
    // The text colour of a static text, asked whenever state is shown; none
    // keeps the default colour.
    virtual std::optional<Colour> ControlColour(int id) const;
    // The window's close box, Alt+F4 or PostClose. The default is command 2.
    virtual void OnClose();
    // The end of a modal run, before the window goes.
    virtual void OnDestroy();

private:
    friend class DataExchange;

    // Ends the program with a message when the template has no control id
    // of a kind that accepts says yes to: a fault of the dialog's code.
    void CheckItem(int id, bool (*accepts)(ControlKind)) const;
    void AssignRowLabels();
    void EnsureMessageMap();

    const DialogTemplate& Template_;
    std::unique_ptr<DialogWindow> Window_;
    std::map<int, std::string> Labels_;
    MessageMap Map_;
    bool MapBuilt_ = false;

    bool WindowOpen_ = false;
    bool InLoop_ = false;
    bool Ended_ = false;
    int Result_ = 0;
};

template <class Handle>
void DataExchange::Control(int id, Handle& control)
{
    control = Dialog_.Item<Handle>(id);
}
