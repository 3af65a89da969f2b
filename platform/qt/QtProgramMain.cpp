#include <QApplication>

#include "platform/Application.h"
#include "platform/ProgramMain.h"

int RunProgram(Application& app)
{
    // The program takes no arguments, and Qt sees none either: its own
    // options (-platform, -reverse, -style, ...) would otherwise act. Qt's
    // environment variables keep working as for every Qt program.
    static char programName[] = "lexamo";
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication application(qtArgc, qtArgv);
    // The program ends when the main menu's run ends, not when the last
    // window goes: the main menu is hidden, not closed, while a quiz runs.
    QApplication::setQuitOnLastWindowClosed(false);
    app.InitInstance();
    return 0;
}
