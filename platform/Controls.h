#pragma once

#include <string>
#include <string_view>

#include "platform/DialogTemplate.h"

class DialogWindow;

// Handles of a dialog's controls, in the manner of the Windows framework's
// CStatic, CEdit, CButton and CComboBox: a small value that names one control
// of one dialog window and forwards to it. A default-constructed handle names
// nothing; using it is a programming error. Texts are UTF-8.
class ControlHandle {
public:
    ControlHandle() = default;
    ControlHandle(DialogWindow& window, int id) : Window_(&window), Id_(id) {}

    int Id() const { return Id_; }
    explicit operator bool() const { return Window_ != nullptr; }

    void SetFocus();
    bool HasFocus() const;
    // What a screen reader says the control is, and what it adds after that.
    void SetAccessibleName(std::string_view name);
    std::string AccessibleName() const;
    void SetAccessibleDescription(std::string_view description);
    std::string AccessibleDescription() const;
    // The short help shown while the mouse rests on the control (a tool tip).
    void SetToolTip(std::string_view text);
    // Every modal run starts with every control shown.
    void SetVisible(bool visible);

protected:
    DialogWindow& Window() const { return *Window_; }

private:
    DialogWindow* Window_ = nullptr;
    int Id_ = NoControlId;
};

// A static text, or a read-only text of several lines.
class TextControl : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    static bool Accepts(ControlKind kind) { return kind == ControlKind::Text || kind == ControlKind::ReadOnlyText; }

    void SetText(std::string_view text);
    std::string Text() const;
};

// A single-line edit field.
class EditControl : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    static bool Accepts(ControlKind kind) { return kind == ControlKind::Edit; }

    void SetText(std::string_view text);
    std::string Text() const;
    // Puts text where the caret is, in place of the selection, and leaves
    // the caret behind it.
    void ReplaceSelection(std::string_view text);
};

// A push button.
class ButtonControl : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    static bool Accepts(ControlKind kind)
    {
        return kind == ControlKind::PushButton || kind == ControlKind::DefaultPushButton;
    }

    void SetText(std::string_view text);
    std::string Text() const;
};

// A drop-down list without typing.
class ListControl : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    static bool Accepts(ControlKind kind) { return kind == ControlKind::DropDownList; }

    void Clear();
    void Add(std::string_view entry);
    int Count() const;
    std::string Entry(int index) const;
    // -1 for no selection.
    int Selection() const;
    void Select(int index);
};

// An icon or bitmap.
class PictureControl : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    static bool Accepts(ControlKind kind) { return kind == ControlKind::Icon || kind == ControlKind::Bitmap; }

    // A picture of the program's art (resources/ResourceIds.h); empty shows nothing.
    void SetPicture(std::string_view picture);
    std::string_view Picture() const;
};
