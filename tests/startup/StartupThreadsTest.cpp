// While QApplication sets the process up (locale, environment), the program
// runs no thread of its own that could read them meanwhile. Seen on a real X
// server, where Qt has a display to connect to and fonts to load; skipped,
// with the reason, without Xvfb.

#include <QByteArray>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include "tests/startup/StartedProgram.h"
#include "tests/support/XServer.h"

namespace {

TEST(StartupThreads, NoThreadStartsBeforeTheApplicationObject)
{
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty())
        GTEST_SKIP() << "Xvfb not found (Debian package xvfb; scripts/deps installs it)";
    XServer server;
    ASSERT_TRUE(server.Start()) << "Xvfb did not start";
    QProcessEnvironment environment = server.Environment();
    environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(LEXAMO_THREAD_PROBE));
    // A sanitizer build wants its runtime first among the libraries; the
    // probe before it changes nothing of what the runtime watches.
    const QString sanitizer = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       sanitizer + (sanitizer.isEmpty() ? "" : ":") + QStringLiteral("verify_asan_link_order=0"));

    StartedProgram program(environment);
    ASSERT_TRUE(program.WaitForMenu()) << "the main menu did not come up: " << program.Describe();
    program.Process().kill();
    program.WaitForEnd();
    const QByteArray log = program.Log();
    EXPECT_FALSE(log.contains("thread probe:")) << log.left(log.indexOf("qt.widgets.painting")).toStdString();
}

}  // namespace
