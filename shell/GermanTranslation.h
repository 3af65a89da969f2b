#pragma once

// Lexamo is German whatever the system's language: Qt's own texts (the
// context menu of an input, the buttons of a message box) come from Qt's
// German translation. A missing translation file leaves Qt's English texts.
void InstallGermanTranslation();
