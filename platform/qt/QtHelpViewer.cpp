#include "platform/qt/QtHelpViewer.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QLibraryInfo>
#include <QMetaObject>
#include <QPointer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <memory>

#if defined(Q_OS_LINUX)
#include <sys/prctl.h>
#include <unistd.h>
#endif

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

// Milliseconds after its start within which a viewer that ends with an error
// has not shown anything: Assistant that cannot make its copy of the
// collection (HOME unset, or not writable) writes its error and ends at once,
// long before this.
constexpr int LaunchTime = 5000;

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

// Whether the collection opens and leads to the help's front page. Assistant
// shows an empty window for a collection it cannot read (cut short, say, or
// without its documentation file) instead of failing.
bool LeadsToTheHelp(const QString& collection)
{
    QHelpEngineCore engine(collection);
    engine.setReadOnly(true);
    return engine.setupData() && !engine.fileData(QUrl(QString::fromLatin1(ContentsUrl))).isEmpty();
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

// The box comes over the requester's window, or stands alone when that
// window has gone meanwhile.
void ReportLaunchFailure(QWidget* requester)
{
    ShowMessageBox(DialogOf(requester), ExecutableBaseName().toStdString(), "Failed to launch help.",
                   MessageIcon::Warning);
}

// Whether the viewer ended with an error: a status other than 0, or a crash.
// The reader who closes it, or whoever ends it with a signal that asks a
// program to end, ends it without one.
bool EndedWithAnError(int code, QProcess::ExitStatus status)
{
    if (status == QProcess::NormalExit)
        return code != 0;
#if defined(Q_OS_UNIX)
    // After a crash, QProcess gives the signal as the code.
    return code != SIGTERM && code != SIGINT && code != SIGHUP && code != SIGKILL;
#else
    return true;
#endif
}

// A viewer that ends with an error within LaunchTime of its start has failed
// to launch as surely as one that could not start: the failure box comes
// over the requester then.
void WatchLaunch(QProcess* process, QWidget* requester)
{
    const QPointer<QWidget> owner(requester);
    const auto watch = std::make_shared<QMetaObject::Connection>();
    *watch = QObject::connect(process, &QProcess::finished, process, [owner](int code, QProcess::ExitStatus status) {
        if (!EndedWithAnError(code, status))
            return;
        // From the event loop, not from within the process's own handling.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [owner] { ReportLaunchFailure(owner); }, Qt::QueuedConnection);
    });
    QTimer::singleShot(LaunchTime, process, [watch] { QObject::disconnect(*watch); });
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
// a missing or unreadable collection included.
QProcess* RunningViewer(QWidget* requester)
{
    QPointer<QProcess>& viewer = Viewer();
    if (viewer && viewer->state() == QProcess::Running)
        return viewer;
    delete viewer;

    const QString collection = CollectionFile();
    if (collection.isEmpty() || !LeadsToTheHelp(collection))
        return nullptr;
    auto* process = new QProcess(QCoreApplication::instance());
#if defined(Q_OS_LINUX)
    // The viewer ends with the program however the program ends, a crash or
    // a kill included, where Close never runs. The kernel sends the
    // signal when the thread that started the viewer ends: that is the main
    // thread, from which the dialogs ask for help.
    const pid_t program = getpid();
    process->setChildProcessModifier([program] {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != program)  // the program ended before prctl
            _exit(1);
    });
#endif
    // The viewer's chatter on stdout is of no use; its errors still show.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setProcessEnvironment(GermanEnvironment());
    WatchLaunch(process, requester);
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
    // nothing to mark. Syncing a little later marks the page that is shown
    // then, which is the requested one unless the reader has moved on.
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
bool SendToViewer(Dialog* requester, QStringList commands)
{
    const bool wasRunning = Viewer() && Viewer()->state() == QProcess::Running;
    QProcess* viewer = nullptr;
    {
        WaitCursor wait;
        CancelTracking();
        viewer = RunningViewer(WindowOf(requester));
    }
    if (!viewer) {
        ReportLaunchFailure(WindowOf(requester));
        return false;
    }
    // A sync before the contents tree is there would greet the reader with
    // "the matching contents entry could not be found" in the viewer's status
    // bar; the syncs that follow a start (RunningViewer) mark the page.
    if (!wasRunning)
        commands.removeAll(QStringLiteral("syncContents"));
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
        QObject::disconnect(viewer, &QProcess::finished, nullptr, nullptr);  // ended here, not failed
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
