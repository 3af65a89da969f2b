#pragma once

#include <windows.h>

// Handles one message of the program's thread as every modal run does: F1
// without Shift or Ctrl asks for help for the dialog it came to, the keys of
// a dialog (Tab, Enter, Escape, mnemonics) go to the dialog manager, and
// everything else is translated and dispatched.
void DispatchProgramMessage(MSG& message);

// Handles every message that is waiting, without waiting for more. For
// tests that look at the result of what they posted.
void DispatchWaitingMessages();
