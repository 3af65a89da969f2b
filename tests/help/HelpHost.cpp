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

#include "platform/Dialog.h"
#include "platform/HelpViewer.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtHelpViewer.h"
#include "shell/ShowFatalError.h"

namespace {

void NoBox(Dialog* /*owner*/, const std::string& /*caption*/, const std::string& /*text*/)
{
}

constexpr ControlTemplate RequesterControls[] = {
    {IdOk, ControlKind::DefaultPushButton, "&OK", 10, 10, 50, 14, ControlStyle::TabStop},
};
constexpr DialogTemplate RequesterTemplate = {
    902, "Hilfe-Wirt", 80, 40, "MS Shell Dlg", 8, nullptr, WindowStyle::None, RequesterControls,
};

// A dialog of the framework that asks for the help.
class Requester : public Dialog {
public:
    Requester() : Dialog(RequesterTemplate) {}
};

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
    HelpViewer::SetViewerProgram(QString::fromLocal8Bit(argv[1]));

    Requester requester;
    QtWindowOf(requester).show();
    HelpViewer::ShowContents(&requester);

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        if (way == "killed")
            std::raise(SIGKILL);
        SetFatalErrorBox(&NoBox);
        ShowFatalError(&requester, FatalErrorKind::UnexpectedError, "");
    });
    return QApplication::exec();
}
