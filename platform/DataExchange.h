#pragma once

#include <string>

class Dialog;

// One pass of a dialog's data exchange, in one direction: either the fields
// go into the controls (showing state) or the controls' contents come back
// into the fields (reading input). Dialog::DoDataExchange lists the bindings
// in order; the same list serves both directions.
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saveAndValidate);

    // True when the controls are read into the fields.
    bool SaveAndValidate() const { return Save_; }
    // False once a control could not be read (a number that is none).
    bool Succeeded() const { return Succeeded_; }

    // The text of a control: a label, an edit field, a button, a group box.
    // For a drop-down list, reading gives the selected entry's text or an
    // empty text without a selection; writing selects the first entry that
    // begins with value, ignoring case, and leaves the selection alone when
    // none does.
    void Text(int id, std::string& value);
    // A number shown as decimal text.
    void Int(int id, int& value);
    // Binds a control handle (ButtonControl, EditControl, ListControl,
    // TextControl, PictureControl) to the control with this id.
    // (Defined in Dialog.h.)
    template <class Handle>
    void Control(int id, Handle& control);

private:
    Dialog& Dialog_;
    bool Save_;
    bool Succeeded_ = true;
};
