// The program ignores its command line, Qt's own options included: started
// with them from the build folder on the offscreen platform, it comes up
// with its main menu as without them, and runs until it is told to end.

#include <QDeadlineTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <csignal>
#include <gtest/gtest.h>

namespace {

constexpr int StartTimeoutMs = 30000;

// What the process did, for a failure message.
std::string Describe(const QProcess& program, const QByteArray& log)
{
    std::string what;
    if (program.state() != QProcess::NotRunning)
        what = "still running";
    else if (program.exitStatus() == QProcess::CrashExit)
        what = "killed by signal " + std::to_string(program.exitCode()) +
            (program.exitCode() == SIGABRT ? " (aborted, status 134)" : "");
    else
        what = "ended with status " + std::to_string(program.exitCode());
    return what + "; it wrote:\n" + log.right(2000).toStdString();
}

TEST(CommandLine, QtOptionsAndOtherArgumentsAreIgnored)
{
    const QStringList cases[] = {
        {"-platform", "nosuch"},  // Qt would abort: no such platform plugin
        {"-reverse"},  // Qt would lay every dialog out from right to left
        {"--hilfe", "Verben/present.dat", "-"},
    };
    // Qt reports each time it puts a window's picture on the screen; the main
    // menu's first one means that the program is up and waits for the user.
    const QRegularExpression menuOnScreen(QStringLiteral("Flushing .* of QtDialogWindow\\([^)]*name=\"template102\""));

    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(QStringLiteral(LEXAMO_BUILD_DIR));
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(QStringLiteral(LEXAMO_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted(StartTimeoutMs));

        QByteArray log;
        const QDeadlineTimer deadline(StartTimeoutMs);
        while (!QString::fromUtf8(log).contains(menuOnScreen) && program.state() == QProcess::Running &&
               !deadline.hasExpired()) {
            program.waitForReadyRead(100);
            log += program.readAll();
        }
        log += program.readAll();
        EXPECT_TRUE(QString::fromUtf8(log).contains(menuOnScreen))
            << "the main menu did not come up: " << Describe(program, log);
        if (program.state() == QProcess::NotRunning)
            continue;

        // Up and waiting for the user: only a signal ends it now.
        program.terminate();
        ASSERT_TRUE(program.waitForFinished(StartTimeoutMs));
        EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(program.exitCode(), SIGTERM) << Describe(program, log + program.readAll());
    }
}

}  // namespace
