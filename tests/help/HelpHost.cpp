// A program that asks for the help and then ends the way its second
// argument names, once a line (or the end) arrives on its input:
//   lexamo_test_help_host VIEWER fatal    a fatal error (ShowFatalError)
//   lexamo_test_help_host VIEWER killed   killed by SIGKILL
// VIEWER is the program started as the help's viewer. For the tests that the
// viewer ends with the program however the program ends.
#include <QApplication>
#include <QSocketNotifier>
#include <QString>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "shell/LexamoHelp.h"
#include "shell/ShowFatalError.h"

namespace {

void NoBox(QWidget* /*owner*/, const std::string& /*caption*/, const std::string& /*text*/)
{
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string way = argc == 3 ? argv[2] : "";
    if (way != "fatal" && way != "killed") {
        std::fprintf(stderr, "usage: %s VIEWER fatal|killed\n", argv[0]);
        return 2;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    LexamoHelp::SetViewerProgram(QString::fromLocal8Bit(argv[1]));

    QWidget requester;
    requester.show();
    LexamoHelp::ShowHelp(&requester);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (way == "killed")
            std::raise(SIGKILL);
        SetFatalErrorBox(&NoBox);
        ShowFatalError(&requester, FatalErrorKind::UnexpectedError, "");
    });
    return QApplication::exec();
}
