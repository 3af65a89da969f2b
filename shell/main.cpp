#include <QApplication>

#include "shell/LexamoApp.h"
#include "shell/QuitSignals.h"

namespace {

LexamoApp TheApp;

}  // namespace

int main(int /*argc*/, char* argv[])
{
    // The program takes no arguments, and Qt sees none either: its own
    // options (-platform, -reverse, -style, ...) would otherwise act. Qt's
    // environment variables keep working as for every Qt program.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    const QuitSignals quitSignals;
    TheApp.InitInstance();
    return 0;
}
