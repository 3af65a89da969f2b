/*
 * Shows a message box with one OK button, the given caption, text and icon, owned by the asking
 * dialog's window when there is one. The strings go from UTF-8 to UTF-16, and the call returns
 * once the box is closed.
 */
#include "platform/MessageBox.h"

#include <windows.h>

#include "platform/Dialog.h"
#include "platform/win32/Win32DialogWindow.h"
#include "verbdata/Utf16.h"

namespace {

// MessageIcon::None, and any value the switch does not name, gives no icon style (0).
UINT IconStyle(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information:
        return MB_ICONINFORMATION;
    case MessageIcon::Warning:
        return MB_ICONWARNING;
    case MessageIcon::Error:
        return MB_ICONERROR;
    case MessageIcon::None:
        break;
    }
    return 0;
}

}  // namespace

void ShowMessageBox(Dialog* owner, const std::string& caption, const std::string& text, MessageIcon icon)
{
    const HWND ownerWindow = owner ? static_cast<Win32DialogWindow&>(owner->Window()).Handle() : nullptr;
    // Standing alone, the box still blocks every window of the program.
    const UINT modality = ownerWindow ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(ownerWindow, Utf16::FromUtf8(text).c_str(), Utf16::FromUtf8(caption).c_str(),
                MB_OK | IconStyle(icon) | modality | MB_SETFOREGROUND);
}
