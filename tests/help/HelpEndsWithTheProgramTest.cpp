// The viewer ends with the program also where no dialog closes: a fatal
// error ends the process at once, and a killed program runs no code at all.
// A program of its own (lexamo_test_help_host) asks for the help and then
// ends that way.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/help/HelpTestSupport.h"
#include "tests/support/WaitUntil.h"

namespace {

TEST(HelpEndsWithTheProgram, TheViewerEndsHoweverTheProgramEnds)
{
    struct Case {
        const char* Way;
        // Shell code the stand-in runs at its start.
        const char* ViewerAtStart;
        QProcess::ExitStatus HostEnd;
    };
    const Case cases[] = {
        // A viewer deaf to the polite request: only CloseHelp, which kills
        // what does not end, ends it.
        {"fatal", "trap '' TERM", QProcess::NormalExit},
        // Nothing of the program runs any more: the system has to end it.
        {"killed", "", QProcess::CrashExit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Way);
        ViewerStandIn viewer(c.ViewerAtStart);
        ASSERT_TRUE(viewer.IsReady());
        QProcess host;
        host.setProcessChannelMode(QProcess::ForwardedChannels);
        host.start(QStringLiteral(LEXAMO_HELP_HOST), {viewer.Program(), QString::fromLatin1(c.Way)});
        ASSERT_TRUE(host.waitForStarted());
        ASSERT_TRUE(viewer.WaitForCommand(QStringLiteral("show contents")));
        const qint64 pid = viewer.LastPid();
        ASSERT_TRUE(ProcessRuns(pid));

        host.write("end\n");
        ASSERT_TRUE(host.waitForFinished(10000));
        EXPECT_EQ(host.exitStatus(), c.HostEnd);
        if (c.HostEnd == QProcess::NormalExit) {
            EXPECT_EQ(host.exitCode(), 0);
        }
        EXPECT_TRUE(WaitUntil([&] { return !ProcessRuns(pid); }, 5000)) << "the viewer outlived the program";
    }
}

}  // namespace
