#include "tests/help/HelpTestSupport.h"
#include "platform/qt/QtDialogWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QHelpEngineCore>
#include <QLineEdit>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <cerrno>
#include <csignal>
#include <sys/types.h>

#include "platform/HelpViewer.h"
#include "platform/qt/QtHelpViewer.h"

namespace {

QStringList ReadLines(const QString& path)
{
    QFile file(path);
    // A missing file gives an empty list, as before the viewer's first start has written anything.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

std::unique_ptr<QHelpEngineCore> OpenBuiltCollection()
{
    auto engine = std::make_unique<QHelpEngineCore>(QStringLiteral(LEXAMO_BUILD_DIR "/lexamo.qhc"));
    // Read-only so that opening the collection the build made does not write to it; a failed
    // setupData gives null.
    engine->setReadOnly(true);
    if (!engine->setupData())
        return nullptr;
    return engine;
}

bool ProcessExists(qint64 pid)
{
    // Signal 0 only checks the process. Success, or any error but ESRCH (such as EPERM), means it
    // still exists, so a zombie counts.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

ViewerStandIn::ViewerStandIn()
{
    if (!Dir_.isValid())
        return;
    const QString script = File("viewer.sh");
    QFile file(script);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return;
    file.write(
        QStringLiteral(
            "#!/bin/sh\n"
            "cd '%1' || exit 1\n"
            "echo $$ >> starts\n"
            "printf '%s\\n' \"$@\" > arguments\n"
            "printf '%s\\n' \"LANGUAGE=$LANGUAGE\" \"LC_ALL=$LC_ALL\" \"LC_MESSAGES=$LC_MESSAGES\" > environment\n"
            "while IFS= read -r line; do printf '%s\\n' \"$line\" >> commands; done\n")
            .arg(Dir_.path())
            .toUtf8());
    file.close();
    // Ready_ stays false if any step fails, and the viewer program is then left as it was.
    if (!file.setPermissions(file.permissions() | QFile::ExeOwner))
        return;
    HelpViewer::SetViewerProgram(script);
    Ready_ = true;
}

ViewerStandIn::~ViewerStandIn()
{
    HelpViewer::Close();
    HelpViewer::SetViewerProgram(QString());
}

QString ViewerStandIn::File(const char* name) const
{
    return Dir_.filePath(QString::fromLatin1(name));
}

QStringList ViewerStandIn::Starts() const
{
    return ReadLines(File("starts"));
}

qint64 ViewerStandIn::LastPid() const
{
    const QStringList starts = Starts();
    // 0 when the viewer has not started.
    return starts.isEmpty() ? 0 : starts.back().toLongLong();
}

QStringList ViewerStandIn::Arguments() const
{
    return ReadLines(File("arguments"));
}

QStringList ViewerStandIn::Environment() const
{
    return ReadLines(File("environment"));
}

QStringList ViewerStandIn::Requests() const
{
    return ReadLines(File("commands"));
}

QStringList ViewerStandIn::Commands() const
{
    // A request line may carry several commands joined by ';'. For example, "setSource X;show
    // contents" gives two entries.
    return Requests().join(QLatin1Char(';')).split(QLatin1Char(';'));
}

bool ViewerStandIn::WaitForCommand(const QString& command) const
{
    return WaitProcessingEvents([&] { return Commands().contains(command); });
}

namespace {

constexpr ControlTemplate RequesterControls[] = {
    {100, ControlKind::Edit, "  parlons", 10, 10, 100, 12, ControlStyle::TabStop},
};
constexpr DialogTemplate RequesterTemplate = {
    901, "Lexamo 3.0 - Hauptmenü", 120, 40, "MS Shell Dlg", 8, nullptr, WindowStyle::None, RequesterControls,
};

}  // namespace

ProbeDialog::ProbeDialog() : Dialog(RequesterTemplate)
{
}

Requester::Requester() : dialog(QtWindowOf(probe))
{
    edit = QtWindowOf(probe).ControlAs<QLineEdit>(100);
    dialog.show();
}

SeenBox RunExpectingBox(const std::function<void()>& request)
{
    SeenBox seen;
    QTimer answer;
    answer.setInterval(10);
    // Polls every 10 ms while request() waits in the box's own modal loop. Stopping at the first
    // box means only that one is read, and shown stays false if none opens.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        answer.stop();
        seen.shown = true;
        seen.icon = box->icon();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        seen.parent = box->parentWidget();
        seen.buttonCount = box->buttons().size();
        seen.okButton = box->button(QMessageBox::Ok) != nullptr;
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->reject();
    });
    answer.start();
    request();
    return seen;
}
