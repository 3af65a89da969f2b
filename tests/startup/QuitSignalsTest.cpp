// The program told to end by a signal, as a session that ends or a terminal
// that closes tells it: it ends as "&Beenden" ends it, with status 0.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/types.h>

#include "tests/startup/StartedProgram.h"

namespace {

TEST(QuitSignals, EachEndsTheProgramWithStatusZero)
{
    struct Case {
        const char* Name;
        int Signal;
    };
    const Case cases[] = {{"SIGTERM", SIGTERM}, {"SIGINT", SIGINT}, {"SIGHUP", SIGHUP}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        StartedProgram program(environment);
        ASSERT_TRUE(program.WaitForMenu()) << "the main menu did not come up: " << program.Describe();

        ASSERT_EQ(::kill(static_cast<pid_t>(program.Process().processId()), c.Signal), 0);
        ASSERT_TRUE(program.WaitForEnd()) << program.Describe();
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit) << program.Describe();
        EXPECT_EQ(program.Process().exitCode(), 0) << program.Describe();
    }
}

}  // namespace
