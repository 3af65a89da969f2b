#pragma once

#include <QString>

class QTranslator;

// Lexamo is German whatever the system's language: Qt's own texts (the
// context menu of an input, the buttons of a message box) come from Qt's
// German translation in folder (Qt's translations folder by default). A
// missing translation file is no error: Qt's English texts stay. Returns
// the installed translator, owned by the application object, or nullptr.
QTranslator* InstallGermanTranslation(const QString& folder = {});
