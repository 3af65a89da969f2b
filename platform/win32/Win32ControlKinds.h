#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/DialogTemplate.h"
#include "platform/win32/UniqueHandle.h"

// One control of a Win32DialogWindow: the window the dialog manager made
// from its template line, and what the program has made of it since.
struct Win32Control {
    HWND Window = nullptr;
    const ControlTemplate* Template = nullptr;
    std::optional<Colour> TextColour;
    bool Bold = false;
    // True once anything differs from the template.
    bool Changed = false;
    std::string AccessibleName;
    std::string AccessibleDescription;
    std::string ToolTip;
    std::string Picture;
    UniqueBitmap Bitmap;
    UniqueIcon Icon;
};

// What the Windows backend knows of one kind of control, in one place: what
// it adds to the control the dialog manager has made, how a modal run's
// start puts it back into the template's state, how its text is read and
// written, and which of the control's own messages it answers itself.
struct Win32ControlKind {
    // Once the dialog manager has made the control; dialog is its window.
    void (*Prepare)(HWND dialog, Win32Control& control);
    // The template's texts, entries or picture; the rest of the template's
    // state (colour, font, shown) is the window's.
    void (*ApplyTemplate)(Win32Control& control);
    // A drop-down list reads as its selected entry (empty without one) and
    // is written by selecting the first entry that begins with the text,
    // ignoring case. A picture's text is its name for screen readers, and
    // it is not written.
    std::string (*ReadText)(const Win32Control& control);
    void (*WriteText)(Win32Control& control, std::string_view text);
    // The answer to a message of the control's subclass, or none for the
    // window's own handling.
    std::optional<LRESULT> (*Answer)(const Win32Control& control, UINT message, WPARAM wParam, LPARAM lParam);
};

const Win32ControlKind& Win32ControlKindOf(ControlKind kind);

// A window's text, and a text set only where it differs (no repaint, and an
// edit keeps its caret).
std::wstring WindowText(HWND window);
void SetWindowTextIfChanged(HWND window, std::string_view text);

// A list's entry; empty for an index it does not have.
std::string ListEntryText(HWND list, int index);
