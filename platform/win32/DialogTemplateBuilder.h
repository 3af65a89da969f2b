#pragma once

#include <windows.h>

#include <vector>

#include "platform/DialogTemplate.h"

// A dialog template table written as the resource compiler writes a
// DIALOGEX resource: a DLGTEMPLATEEX and one DLGITEMTEMPLATEEX per control,
// in dialog units, for CreateDialogIndirectParamW. The menu is not part of
// it (menus are tables too, attached once the window exists), and neither
// are list entries and pictures, which the window fills in.

// The window class (one of the dialog manager's predefined atoms) and the
// styles of one control.
struct ControlWindowClass {
    WORD ClassAtom;
    DWORD Style;
};
ControlWindowClass ControlWindowClassOf(const ControlTemplate& control);

DWORD DialogStyleOf(const DialogTemplate& dialogTemplate);
DWORD DialogExStyleOf(const DialogTemplate& dialogTemplate);

// The template in memory; its storage is DWORD-aligned as the dialog
// manager requires.
std::vector<DWORD> BuildDialogTemplate(const DialogTemplate& dialogTemplate);
