/*
 * Handles the program thread's messages in one place. F1 in a dialog becomes a help request for
 * that dialog's owner, other dialog keys go to IsDialogMessageW, and the rest is translated and
 * dispatched. DispatchWaitingMessages drains the queue through the same path.
 */
#include "platform/win32/ProgramMessages.h"

#include "platform/Application.h"
#include "platform/win32/Win32DialogWindow.h"

namespace {

bool KeyHeld(int key)
{
    // The high bit of GetKeyState is set while the key is down, as the thread's queue has seen it
    // so far.
    return (GetKeyState(key) & 0x8000) != 0;
}

}  // namespace

void DispatchProgramMessage(MSG& message)
{
    Win32DialogWindow* dialog = Win32DialogWindow::Containing(message.hwnd);
    // F1 with Alt held comes as a system key and is not help either.
    if (dialog && message.message == WM_KEYDOWN && message.wParam == VK_F1) {
        if (!KeyHeld(VK_SHIFT) && !KeyHeld(VK_CONTROL))
            Application::Instance().HelpKeyPressed(&dialog->OwnerDialog());
        // F1 with Shift or Ctrl held is swallowed too, so the dialog never sees it.
        return;
    }
    if (dialog && IsDialogMessageW(dialog->Handle(), &message))
        return;
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void DispatchWaitingMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // A WM_QUIT taken off the queue is posted again, so the loop that waits for it still
            // ends; later messages stay queued.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchProgramMessage(message);
    }
}
