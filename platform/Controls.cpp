/*
 * Implements the control handles as thin forwards. Each call passes the handle's id to the dialog
 * window that owns the control and returns whatever the window answers. A handle stores no state
 * of its own beyond the window and the id, so every read asks the window again.
 */
#include "platform/Controls.h"

#include "platform/DialogWindow.h"

void ControlHandle::SetFocus()
{
    // Moves the keyboard focus within the owning window to this control.
    Window().SetFocus(Id_);
}

bool ControlHandle::HasFocus() const
{
    return Window().HasFocus(Id_);
}

void ControlHandle::SetAccessibleName(std::string_view name)
{
    Window().SetAccessibleName(Id_, name);
}

std::string ControlHandle::AccessibleName() const
{
    return Window().AccessibleName(Id_);
}

void ControlHandle::SetAccessibleDescription(std::string_view description)
{
    // The backend tells a listening screen reader of every change.
    if (Window().AccessibleDescription(Id_) != description)
        Window().SetAccessibleDescription(Id_, description);
}

std::string ControlHandle::AccessibleDescription() const
{
    return Window().AccessibleDescription(Id_);
}

void TextControl::SetText(std::string_view text)
{
    // Static texts, edit fields and buttons all share the window's single text setter and getter;
    // only the Accepts check on the handle type tells them apart.
    Window().SetControlText(Id(), text);
}

std::string TextControl::Text() const
{
    return Window().ControlText(Id());
}

void EditControl::SetText(std::string_view text)
{
    Window().SetControlText(Id(), text);
}

std::string EditControl::Text() const
{
    return Window().ControlText(Id());
}

// Unlike SetText, this edits the text at the caret instead of replacing all of it.
void EditControl::ReplaceSelection(std::string_view text)
{
    Window().ReplaceSelection(Id(), text);
}

void ButtonControl::SetText(std::string_view text)
{
    Window().SetControlText(Id(), text);
}

std::string ButtonControl::Text() const
{
    return Window().ControlText(Id());
}

void ListControl::Clear()
{
    Window().ListClear(Id());
}

void ListControl::Add(std::string_view entry)
{
    Window().ListAdd(Id(), entry);
}

int ListControl::Count() const
{
    return Window().ListCount(Id());
}

// The index is passed to the window unchanged; checking its range is up to the window.
std::string ListControl::Entry(int index) const
{
    return Window().ListEntry(Id(), index);
}

// Returns -1 when nothing is selected.
int ListControl::Selection() const
{
    return Window().ListSelection(Id());
}

void ListControl::Select(int index)
{
    Window().ListSelect(Id(), index);
}

void PictureControl::SetPicture(std::string_view picture)
{
    // An empty picture clears the control.
    Window().SetPicture(Id(), picture);
}

std::string_view PictureControl::Picture() const
{
    return Window().Picture(Id());
}
