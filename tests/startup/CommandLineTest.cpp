// The program ignores its command line, Qt's own options included: started
// with them from the build folder on the offscreen platform, it comes up
// with its main menu as without them, and runs until it is told to end.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/startup/StartedProgram.h"

namespace {

TEST(CommandLine, QtOptionsAndOtherArgumentsAreIgnored)
{
    const QStringList cases[] = {
        {"-platform", "nosuch"},  // Qt would abort: no such platform plugin
        {"-reverse"},  // Qt would lay every dialog out from right to left
        {"--hilfe", "Verben/present.dat", "-"},
    };
    for (const QStringList& arguments : cases) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        StartedProgram program(environment, arguments);
        EXPECT_TRUE(program.WaitForMenu()) << "the main menu did not come up: " << program.Describe();
        if (program.Process().state() == QProcess::NotRunning)
            continue;

        // Up and waiting for the user, it ends when it is told to.
        program.Process().terminate();
        ASSERT_TRUE(program.WaitForEnd());
        EXPECT_EQ(program.Process().exitStatus(), QProcess::NormalExit) << program.Describe();
        EXPECT_EQ(program.Process().exitCode(), 0) << program.Describe();
    }
}

}  // namespace
