#include "platform/qt/QtHelpViewer.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "platform/Dialog.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtDialogWindow.h"

namespace HelpViewer {
namespace {

// Namespace and virtual folder of resources/help/lexamo.qhp.
constexpr char ContentsUrl[] = "qthelp://org.lexamo.hilfe/doc/index.html";

// Milliseconds allowed for the viewer to start and to end.
constexpr int StartTimeout = 10000;
constexpr int EndTimeout = 3000;

// The viewer's size in pixels where the screen has room: the results page's
// table beside the contents without a horizontal scroll bar.
constexpr int ViewerWidth = 920;
constexpr int ViewerHeight = 680;

// Milliseconds after a start at which the contents tree is synced again.
constexpr int ContentsSyncRetries[] = {1000, 3000};

QString& ViewerOverride()
{
    static QString program;
    return program;
}

// The viewer this program started; parented to the application object so
// that it never outlives it.
QPointer<QProcess>& Viewer()
{
    static QPointer<QProcess> viewer;
    return viewer;
}

QString ViewerProgram()
{
    if (!ViewerOverride().isEmpty())
        return ViewerOverride();
    // Debian keeps Assistant in Qt's own binaries folder, not on the PATH.
    const QDir binaries(QLibraryInfo::path(QLibraryInfo::BinariesPath));
#if defined(Q_OS_MACOS)
    return binaries.filePath(QStringLiteral("Assistant.app/Contents/MacOS/Assistant"));
#else
    return binaries.filePath(QStringLiteral("assistant"));
#endif
}

// The executable's base name: its file name without a Windows ".exe".
QString ExecutableBaseName()
{
    QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    return name;
}

// The help collection the viewer opens: <executable base name>.qhc beside
// the executable (the build tree), else in the installed data folder, which
// lies at LEXAMO_INSTALLED_DATA_DIR from the executable's folder. Empty when
// there is none; the viewer, started without one, would only print its
// usage and end.
QString CollectionFile()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString name = ExecutableBaseName() + QStringLiteral(".qhc");
    for (const QString& path :
         {programFolder.filePath(name),
          QDir::cleanPath(programFolder.filePath(QStringLiteral(LEXAMO_INSTALLED_DATA_DIR "/") + name))}) {
        const QFileInfo file(path);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

// Shows the wait cursor while the viewer starts.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// An open menu or a mouse grab would otherwise keep the input while the
// viewer comes up.
void CancelTracking()
{
    while (QWidget* popup = QApplication::activePopupWidget()) {
        if (!popup->close())
            break;
    }
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
}

QWidget* WindowOf(Dialog* requester)
{
    return requester ? &QtWindowOf(*requester) : nullptr;
}

void ReportLaunchFailure(Dialog* requester)
{
    ShowMessageBox(requester, ExecutableBaseName().toStdString(), "Failed to launch help.", MessageIcon::Warning);
}

// The viewer speaks German whatever the system's language: Qt reads the
// language of its texts from these variables, and an LC_ALL of the user's
// would override them. The character set stays UTF-8.
QProcessEnvironment GermanEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("LC_ALL"));
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("de_DE.UTF-8"));
    if (!environment.contains(QStringLiteral("LC_CTYPE")))
        environment.insert(QStringLiteral("LC_CTYPE"), QStringLiteral("C.UTF-8"));
    return environment;
}

// Where the viewer opens the first time: wide enough for every help page
// beside its contents, centred on the requester's screen. Later starts keep
// the viewer's own remembered place only where the window system ignores
// this request.
QStringList ViewerGeometry(const QWidget* requester)
{
    const QScreen* screen = requester ? requester->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QRect available = screen->availableGeometry();
    const int width = std::min(ViewerWidth, available.width() * 9 / 10);
    const int height = std::min(ViewerHeight, available.height() * 9 / 10);
    const QPoint topLeft = available.center() - QPoint(width / 2, height / 2);
    return {QStringLiteral("-geometry"),
            QStringLiteral("%1x%2+%3+%4").arg(width).arg(height).arg(topLeft.x()).arg(topLeft.y())};
}

// The running viewer, started if need be; nullptr when it cannot be started,
// a missing collection included.
QProcess* RunningViewer(const QWidget* requester)
{
    QPointer<QProcess>& viewer = Viewer();
    if (viewer && viewer->state() == QProcess::Running)
        return viewer;
    delete viewer;

    const QString collection = CollectionFile();
    if (collection.isEmpty())
        return nullptr;
    auto* process = new QProcess(QCoreApplication::instance());
    // The viewer's chatter on stdout is of no use; its errors still show.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setProcessEnvironment(GermanEnvironment());
    process->start(ViewerProgram(),
                   QStringList{QStringLiteral("-collectionFile"), collection, QStringLiteral("-enableRemoteControl")} +
                       ViewerGeometry(requester));
    if (!process->waitForStarted(StartTimeout)) {
        delete process;
        return nullptr;
    }
    viewer = process;
    // A viewer that has just started builds its contents tree in the
    // background, and a sync that arrives before the tree is there finds
    // nothing to mark. Asking again a little later marks the page that is
    // shown then, which is the requested one unless the reader has moved on.
    for (const int delay : ContentsSyncRetries) {
        QTimer::singleShot(delay, process, [process] {
            if (process->state() == QProcess::Running)
                process->write("syncContents\n");
        });
    }
    return process;
}

// Sends remote-control commands to a viewer that runs (it is started if need
// be). False when it cannot be started.
//
// All commands of one request go on a single line, separated by ';'.
// Assistant takes one line from its input each time new input arrives, so
// further lines of the same write would wait there until the next request.
bool SendToViewer(Dialog* requester, const QStringList& commands)
{
    QProcess* viewer = nullptr;
    {
        WaitCursor wait;
        CancelTracking();
        viewer = RunningViewer(WindowOf(requester));
    }
    if (!viewer) {
        ReportLaunchFailure(requester);
        return false;
    }
    viewer->write(commands.join(QLatin1Char(';')).toUtf8() + '\n');
    return true;
}

}  // namespace

void ShowContents(Dialog* requester)
{
    SendToViewer(requester,
                 {QStringLiteral("show contents"), QStringLiteral("expandToc 1"),
                  QStringLiteral("setSource ") + ContentsUrl, QStringLiteral("syncContents")});
}

void ShowTopic(Dialog* requester, int templateId)
{
    // The contents page first: an identifier the collection does not know
    // leaves the viewer there instead of on an unrelated earlier page.
    SendToViewer(requester,
                 {QStringLiteral("setSource ") + ContentsUrl,
                  QStringLiteral("activateIdentifier ") + QString::fromStdString(ContextIdentifier(templateId)),
                  QStringLiteral("syncContents")});
}

void Close()
{
    QPointer<QProcess>& viewer = Viewer();
    if (!viewer)
        return;
    if (viewer->state() != QProcess::NotRunning) {
        viewer->terminate();
        if (!viewer->waitForFinished(EndTimeout)) {
            viewer->kill();
            viewer->waitForFinished(EndTimeout);
        }
    }
    delete viewer;
}

void SetViewerProgram(const QString& program)
{
    ViewerOverride() = program;
}

}  // namespace HelpViewer
