#pragma once

#include "platform/win32/Win32ControlKinds.h"

// Shows the control's picture (Win32Control::Picture; none for an empty
// name) at the DPI of its dialog, and lets go of the one it showed before.
void ShowPicture(Win32Control& control);
