#include "platform/HelpViewer.h"
#include "platform/qt/QtHelpViewer.h"
#include "tests/help/HelpTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/types.h>

namespace {

class HelpViewerTest : public testing::Test {
protected:
    void TearDown() override
    {
        HelpViewer::Close();
        HelpViewer::SetViewerProgram(QString());
    }

    QTemporaryDir Dir;
};

TEST_F(HelpViewerTest, AViewerThatCannotStartOrWorkGivesTheFailureBoxAndLeavesTheDialogAsItWas)
{
    ASSERT_TRUE(Dir.isValid());
    const QString notExecutable = Dir.filePath(QStringLiteral("viewer.txt"));
    {
        QFile file(notExecutable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    // Viewers that start but end with an error before they show anything,
    // as Assistant does when it cannot make its cache folder.
    const ViewerStandIn failing("echo 'Cannot create directory' >&2; exit 1");
    const ViewerStandIn crashing("kill -SEGV $$");
    ASSERT_TRUE(failing.IsReady() && crashing.IsReady());
    struct Case {
        const char* Label;
        QString Viewer;
    };
    const Case viewers[] = {
        {"no such program", Dir.filePath(QStringLiteral("no-such-viewer"))},
        {"a folder", Dir.path()},
        {"a file without execute permission", notExecutable},
        {"a viewer that ends with an error at once", failing.Program()},
        {"a viewer that crashes at once", crashing.Program()},
    };
    struct Request {
        const char* Label;
        std::function<void(Dialog*)> Run;
    };
    const Request requests[] = {
        {"ShowHelp", [](Dialog* d) { HelpViewer::ShowContents(d); }},
        {"ShowContextHelp", [](Dialog* d) { HelpViewer::ShowTopic(d, 103); }},
    };

    for (const Case& viewer : viewers) {
        for (const Request& request : requests) {
            SCOPED_TRACE(std::string(viewer.Label) + ", " + request.Label);
            HelpViewer::SetViewerProgram(viewer.Viewer);
            Requester requester;
            const QRect geometry = requester.Dialog.geometry();

            const SeenBox box = RunExpectingBox([&] { request.Run(&requester.Probe); });

            ASSERT_TRUE(box.Shown);
            EXPECT_EQ(box.Icon, QMessageBox::Warning);
            EXPECT_EQ(box.Text, QStringLiteral("Failed to launch help."));
            EXPECT_EQ(box.Caption, QStringLiteral("lexamo_test_help"));  // this executable's base name
            EXPECT_EQ(box.Parent, &requester.Dialog);
            EXPECT_EQ(box.ButtonCount, 1);
            EXPECT_TRUE(box.OkButton);

            EXPECT_TRUE(requester.Dialog.isVisible());
            EXPECT_TRUE(requester.Dialog.isEnabled());
            EXPECT_EQ(requester.Dialog.geometry(), geometry);
            EXPECT_EQ(requester.Dialog.windowTitle(), QStringLiteral("Lexamo 3.0 - Hauptmenü"));
            EXPECT_EQ(requester.Edit->text(), QStringLiteral("  parlons"));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
        }
    }
}

// Assistant itself where it has no place for its copy of the collection
// (HOME unset for an ordinary user, or a HOME it cannot write to): it says so
// on its error output and ends.
TEST_F(HelpViewerTest, AssistantWithoutAPlaceForItsCacheGivesTheFailureBox)
{
    const QString assistant =
        QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath)).filePath(QStringLiteral("assistant"));
    if (!QFileInfo(assistant).isExecutable())
        GTEST_SKIP() << "Qt Assistant is not installed (package assistant-qt6)";
    const QByteArray home = qgetenv("HOME");
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("HOME", "/dev/null");  // a file: no folder can be made in it, not even by root
    qunsetenv("XDG_DATA_HOME");
    Requester requester;

    const SeenBox box = RunExpectingBox([&] { HelpViewer::ShowTopic(&requester.Probe, 102); });

    qputenv("HOME", home);
    if (!dataHome.isNull())
        qputenv("XDG_DATA_HOME", dataHome);
    ASSERT_TRUE(box.Shown) << "the help failed without a word";
    EXPECT_EQ(box.Text, QStringLiteral("Failed to launch help."));
    EXPECT_EQ(box.Parent, &requester.Dialog);
}

// The help with a stand-in for Assistant as its viewer.
class StandInViewer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Viewer.IsReady()); }

    ViewerStandIn Viewer;
    Requester Asker;
};

TEST_F(StandInViewer, ShowHelpOpensTheContentsOfTheCollectionBesideTheExecutable)
{
    // A user's English locale does not make the viewer English.
    const QByteArray userLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
    HelpViewer::ShowContents(&Asker.Probe);
    qputenv("LC_ALL", userLocale);
    ASSERT_TRUE(Viewer.WaitForCommand(QStringLiteral("show contents")));

    const QStringList arguments = Viewer.Arguments();
    EXPECT_EQ(
        arguments.mid(0, 3),
        (QStringList{QStringLiteral("-collectionFile"),
                     QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lexamo_test_help.qhc")),
                     QStringLiteral("-enableRemoteControl")}));
    EXPECT_TRUE(QFileInfo(arguments.value(1)).isFile());
    EXPECT_EQ(Viewer.Environment(),
              (QStringList{QStringLiteral("LANGUAGE=de"), QStringLiteral("LC_ALL="),
                           QStringLiteral("LC_MESSAGES=de_DE.UTF-8")}));

    // It opens wide, on the requester's screen: "-geometry WxH+X+Y".
    ASSERT_EQ(arguments.size(), 5);
    EXPECT_EQ(arguments[3], QStringLiteral("-geometry"));
    const QRegularExpressionMatch geometry =
        QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)$")).match(arguments[4]);
    ASSERT_TRUE(geometry.hasMatch()) << arguments[4].toStdString();
    const QRect opened(geometry.captured(3).toInt(), geometry.captured(4).toInt(), geometry.captured(1).toInt(),
                       geometry.captured(2).toInt());
    const QRect screen = Asker.Dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(opened)) << arguments[4].toStdString();
    EXPECT_EQ(opened.width(), std::min(920, screen.width() * 9 / 10));

    // Assistant acts on one input line each time input arrives: a request
    // spread over several lines would show only in part until the next one.
    // (Lines that only sync the contents again follow a fresh start.)
    EXPECT_EQ(Viewer.Requests().filter(QRegularExpression(QStringLiteral("^(?!syncContents$)"))).size(), 1);
    const QStringList commands = Viewer.Commands();
    EXPECT_TRUE(commands.contains(QStringLiteral("show contents")));

    // The page it asks for is the front page of the collection the build made.
    const QStringList sources = commands.filter(QRegularExpression(QStringLiteral("^setSource ")));
    ASSERT_EQ(sources.size(), 1);
    const QUrl page(sources.front().mid(QStringLiteral("setSource ").size()));
    const auto engine = OpenBuiltCollection();
    ASSERT_TRUE(engine);
    EXPECT_EQ(page.fileName(), QStringLiteral("index.html"));
    EXPECT_FALSE(engine->fileData(page).isEmpty()) << page.toString().toStdString();
}

// A viewer that has just started builds its contents tree after the first
// request has arrived, and a sync before the tree is there shows a failure
// in its status bar: the first request goes without one, and the viewer is
// asked a little later to mark the page in its contents. A viewer that runs
// already has its tree and is asked at once.
TEST_F(StandInViewer, AFreshViewerIsAskedToMarkThePageOnceItsContentsAreThere)
{
    for (const auto& request : {std::function<void()>([&] { HelpViewer::ShowTopic(&Asker.Probe, 103); }),
                                std::function<void()>([&] { HelpViewer::ShowContents(&Asker.Probe); })}) {
        HelpViewer::Close();
        const qsizetype before = Viewer.Requests().size();
        request();
        ASSERT_TRUE(WaitUntil([&] { return Viewer.Requests().size() >= before + 2; }));
        const QStringList fresh = Viewer.Requests().mid(before);
        EXPECT_FALSE(fresh[0].split(QLatin1Char(';')).contains(QStringLiteral("syncContents")))
            << fresh[0].toStdString();
        EXPECT_EQ(fresh[1], QStringLiteral("syncContents"));

        HelpViewer::ShowTopic(&Asker.Probe, 104);
        EXPECT_TRUE(WaitUntil([&] {
            const QStringList requests = Viewer.Requests();
            return requests.back().contains(QStringLiteral("activateIdentifier 0x20068"));
        }));
        EXPECT_TRUE(Viewer.Requests().back().endsWith(QStringLiteral(";syncContents")))
            << Viewer.Requests().back().toStdString();
    }
    EXPECT_EQ(Viewer.Starts().size(), 2);
}

TEST_F(StandInViewer, ContextHelpAsksTheRunningViewerForEachTemplatesIdentifier)
{
    struct Case {
        int TemplateId;
        const char* Identifier;
    };
    const Case cases[] = {{102, "0x20066"}, {103, "0x20067"}, {104, "0x20068"}, {120, "0x20078"}, {121, "0x20079"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TemplateId);
        HelpViewer::ShowTopic(&Asker.Probe, c.TemplateId);
        EXPECT_TRUE(Viewer.WaitForCommand(QStringLiteral("activateIdentifier ") + QString::fromLatin1(c.Identifier)));
    }
    HelpViewer::ShowContents(&Asker.Probe);
    EXPECT_TRUE(Viewer.WaitForCommand(QStringLiteral("show contents")));
    EXPECT_EQ(Viewer.Starts().size(), 1) << "each request started a viewer of its own";
    EXPECT_EQ(Viewer.Requests().size(), std::size(cases) + 1);
}

// A viewer that the reader closes as soon as it is up, or that someone ends
// with a signal, ends without an error: that is no failure.
TEST(HelpViewerEndedAtOnce, WithoutAnErrorGivesNoBox)
{
    struct Case {
        const char* Label;
        const char* AtStart;
    };
    const Case cases[] = {{"closed (status 0)", "exit 0"}, {"ended by SIGTERM", "kill -TERM $$"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        ViewerStandIn viewer(c.AtStart);
        ASSERT_TRUE(viewer.IsReady());
        Requester requester;
        int boxes = 0;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->reject();
            }
        });
        answer.start();

        HelpViewer::ShowContents(&requester.Probe);
        ASSERT_TRUE(WaitUntil([&] { return !viewer.Starts().isEmpty() && !ProcessExists(viewer.LastPid()); }));
        QTest::qWait(200);
        EXPECT_EQ(boxes, 0);
    }
}

TEST_F(StandInViewer, CloseHelpEndsTheViewerItStarted)
{
    HelpViewer::Close();  // nothing started yet: nothing to do

    HelpViewer::ShowContents(&Asker.Probe);
    ASSERT_TRUE(WaitUntil([&] { return !Viewer.Starts().isEmpty(); }));
    const qint64 pid = Viewer.LastPid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(ProcessExists(pid));

    HelpViewer::Close();
    EXPECT_FALSE(ProcessExists(pid));
    HelpViewer::Close();  // a second close finds nothing to end

    // Help asked for again after the close starts a new Viewer.
    HelpViewer::ShowTopic(&Asker.Probe, 104);
    EXPECT_TRUE(Viewer.WaitForCommand(QStringLiteral("activateIdentifier 0x20068")));
    EXPECT_EQ(Viewer.Starts().size(), 2);
}

TEST_F(StandInViewer, AViewerTheUserClosedIsStartedAgain)
{
    HelpViewer::ShowContents(&Asker.Probe);
    ASSERT_TRUE(WaitUntil([&] { return !Viewer.Starts().isEmpty(); }));
    const qint64 pid = Viewer.LastPid();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    // The program notices the end in its event loop, as it would between two
    // clicks of the user.
    ASSERT_TRUE(WaitUntil([&] { return !ProcessExists(pid); }));

    HelpViewer::ShowTopic(&Asker.Probe, 103);
    EXPECT_TRUE(Viewer.WaitForCommand(QStringLiteral("activateIdentifier 0x20067")));
    EXPECT_EQ(Viewer.Starts().size(), 2);
}

}  // namespace
