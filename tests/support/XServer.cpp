/*
 * Starts Xvfb as a child process, reads the display number it picks from its standard output, and
 * builds an environment that points Qt programs at it. The destructor stops the server. Display_
 * stays empty until Start succeeds.
 */
#include "tests/support/XServer.h"

#include "tests/support/WaitUntil.h"

XServer::~XServer()
{
    if (Server_.state() != QProcess::NotRunning) {
        Server_.terminate();
        // terminate sends SIGTERM; if the server is still running after 3 s, kill sends SIGKILL,
        // and the second wait reaps it.
        if (!Server_.waitForFinished(3000))
            Server_.kill();
        Server_.waitForFinished(3000);
    }
}

bool XServer::Start(const QStringList& extraArguments, int timeoutMs)
{
    Server_.setProgram(QStringLiteral("Xvfb"));
    Server_.setArguments(
        QStringList{"-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"} +
        extraArguments);
    Server_.start();
    if (!Server_.waitForStarted(timeoutMs))
        return false;
    // Xvfb writes its display number once it accepts clients.
    QByteArray out;
    const bool ready = WaitUntil(
        [&] {
            Server_.waitForReadyRead(100);
            out += Server_.readAllStandardOutput();
            return out.contains('\n') || Server_.state() != QProcess::Running;
        },
        timeoutMs);
    // A server that exits also ends the wait with ready true, so the newline is checked as well.
    if (!ready || !out.contains('\n'))
        return false;
    // An output of "99\n" trims to "99" and gives ":99".
    Display_ = QStringLiteral(":") + QString::fromLatin1(out.trimmed());
    return true;
}

QProcessEnvironment XServer::Environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), Display_);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}
