/*
 * Starts the built program in the constructor, adding the painting log to the given environment
 * and merging standard output and error, then lets a test wait for the main menu's first flush,
 * wait for the end, and read the collected output. Log is the only place where output is drained,
 * each call appending whatever is pending to Log_, so WaitForMenu, WaitForEnd and Describe all go
 * through it and no output is lost between them. The destructor kills a process that still runs,
 * so a failing ASSERT never leaves it behind.
 */
#include "tests/startup/StartedProgram.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QString>
#include <csignal>

namespace {

// One bound for the start, the menu, the end and the destructor's wait.
constexpr int TimeoutMs = 30000;

}  // namespace

StartedProgram::StartedProgram(const QProcessEnvironment& environment, const QStringList& arguments)
{
    QProcessEnvironment withLog = environment;
    // insert replaces any QT_LOGGING_RULES the caller gave.
    withLog.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    Process_.setProcessEnvironment(withLog);
    Process_.setWorkingDirectory(QStringLiteral(LEXAMO_BUILD_DIR));
    Process_.setProcessChannelMode(QProcess::MergedChannels);
    Process_.start(QStringLiteral(LEXAMO_PROGRAM), arguments);
}

StartedProgram::~StartedProgram()
{
    if (Process_.state() != QProcess::NotRunning) {
        // Waits after killing so that the process has ended before Process_ is destroyed.
        Process_.kill();
        Process_.waitForFinished(TimeoutMs);
    }
}

bool StartedProgram::WaitForMenu()
{
    // Qt reports each time it puts a window's picture on the screen; the
    // main menu's first one means that the program is up and waits for the
    // user.
    // The main menu's window is named after its template.
    static const QRegularExpression menuOnScreen(
        QStringLiteral("Flushing .* of QtDialogWindow\\([^)]*name=\"template102\""));
    if (!Process_.waitForStarted(TimeoutMs))
        return false;
    const QDeadlineTimer deadline(TimeoutMs);
    // The log is checked before each wait, so a menu already logged returns at once; the pattern
    // runs over all output so far, so a line split across two reads is still found.
    while (!QString::fromUtf8(Log()).contains(menuOnScreen)) {
        // A program that ended before its menu came up returns false at once instead of waiting
        // out the time.
        if (Process_.state() != QProcess::Running || deadline.hasExpired())
            return false;
        Process_.waitForReadyRead(100);
    }
    return true;
}

bool StartedProgram::WaitForEnd()
{
    const bool ended = Process_.waitForFinished(TimeoutMs);
    // Drains what the program wrote before it ended, so that Describe shows it.
    Log();
    return ended;
}

const QByteArray& StartedProgram::Log()
{
    Log_ += Process_.readAll();
    return Log_;
}

std::string StartedProgram::Describe()
{
    std::string what;
    if (Process_.state() != QProcess::NotRunning)
        what = "still running";
    else if (Process_.exitStatus() == QProcess::CrashExit)
        what = "killed by signal " + std::to_string(Process_.exitCode()) +
            (Process_.exitCode() == SIGABRT ? " (aborted, status 134)" : "");
    else
        what = "ended with status " + std::to_string(Process_.exitCode());
    // Only the last 2000 bytes, the end of the log where a failure is most likely shown.
    return what + "; it wrote:\n" + Log().right(2000).toStdString();
}
