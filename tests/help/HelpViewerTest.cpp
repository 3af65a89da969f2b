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
#include <QLineEdit>
#include <QRect>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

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

    QTemporaryDir dir;
};

TEST_F(HelpViewerTest, AViewerThatCannotStartGivesTheFailureBoxAndLeavesTheDialogAsItWas)
{
    ASSERT_TRUE(dir.isValid());
    const QString notExecutable = dir.filePath(QStringLiteral("viewer.txt"));
    {
        QFile file(notExecutable);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n");
    }
    struct Case {
        const char* label;
        QString viewer;
    };
    const Case viewers[] = {
        {"no such program", dir.filePath(QStringLiteral("no-such-viewer"))},
        {"a folder", dir.path()},
        {"a file without execute permission", notExecutable},
    };
    struct Request {
        const char* label;
        std::function<void(Dialog*)> run;
    };
    const Request requests[] = {
        {"ShowHelp", [](Dialog* d) { HelpViewer::ShowContents(d); }},
        {"ShowContextHelp", [](Dialog* d) { HelpViewer::ShowTopic(d, 103); }},
    };

    for (const Case& viewer : viewers) {
        for (const Request& request : requests) {
            SCOPED_TRACE(std::string(viewer.label) + ", " + request.label);
            HelpViewer::SetViewerProgram(viewer.viewer);
            Requester requester;
            const QRect geometry = requester.dialog.geometry();

            const SeenBox box = RunExpectingBox([&] { request.run(&requester.probe); });

            ASSERT_TRUE(box.shown);
            EXPECT_EQ(box.icon, QMessageBox::Warning);
            EXPECT_EQ(box.text, QStringLiteral("Failed to launch help."));
            EXPECT_EQ(box.caption, QStringLiteral("lexamo_test_help"));  // this executable's base name
            EXPECT_EQ(box.parent, &requester.dialog);
            EXPECT_EQ(box.buttonCount, 1);
            EXPECT_TRUE(box.okButton);

            EXPECT_TRUE(requester.dialog.isVisible());
            EXPECT_TRUE(requester.dialog.isEnabled());
            EXPECT_EQ(requester.dialog.geometry(), geometry);
            EXPECT_EQ(requester.dialog.windowTitle(), QStringLiteral("Lexamo 3.0 - Hauptmenü"));
            EXPECT_EQ(requester.edit->text(), QStringLiteral("  parlons"));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
        }
    }
}

// The help with a stand-in for Assistant as its viewer.
class StandInViewer : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(viewer.IsReady()); }

    ViewerStandIn viewer;
    Requester requester;
};

TEST_F(StandInViewer, ShowHelpOpensTheContentsOfTheCollectionBesideTheExecutable)
{
    // A user's English locale does not make the viewer English.
    const QByteArray userLocale = qgetenv("LC_ALL");
    qputenv("LC_ALL", "en_US.UTF-8");
    HelpViewer::ShowContents(&requester.probe);
    qputenv("LC_ALL", userLocale);
    ASSERT_TRUE(viewer.WaitForCommand(QStringLiteral("syncContents")));

    const QStringList arguments = viewer.Arguments();
    EXPECT_EQ(
        arguments.mid(0, 3),
        (QStringList{QStringLiteral("-collectionFile"),
                     QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lexamo_test_help.qhc")),
                     QStringLiteral("-enableRemoteControl")}));
    EXPECT_TRUE(QFileInfo(arguments.value(1)).isFile());
    EXPECT_EQ(viewer.Environment(),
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
    const QRect screen = requester.dialog.screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(opened)) << arguments[4].toStdString();
    EXPECT_EQ(opened.width(), std::min(920, screen.width() * 9 / 10));

    // Assistant acts on one input line each time input arrives: a request
    // spread over several lines would show only in part until the next one.
    // (Lines that only sync the contents again follow a fresh start.)
    EXPECT_EQ(viewer.Requests().filter(QRegularExpression(QStringLiteral("^(?!syncContents$)"))).size(), 1);
    const QStringList commands = viewer.Commands();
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
// request has arrived; it is asked once more to mark the page it shows.
TEST_F(StandInViewer, AFreshViewerIsAskedAgainToMarkThePageInItsContents)
{
    HelpViewer::ShowTopic(&requester.probe, 103);
    ASSERT_TRUE(viewer.WaitForCommand(QStringLiteral("syncContents")));
    QElapsedTimer waited;
    waited.start();
    while (!viewer.Requests().contains(QStringLiteral("syncContents")) && waited.elapsed() < 10000)
        QTest::qWait(50);
    EXPECT_TRUE(viewer.Requests().contains(QStringLiteral("syncContents")));
}

TEST_F(StandInViewer, ContextHelpAsksTheRunningViewerForEachTemplatesIdentifier)
{
    struct Case {
        int templateId;
        const char* identifier;
    };
    const Case cases[] = {{102, "0x20066"}, {103, "0x20067"}, {104, "0x20068"}, {120, "0x20078"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        HelpViewer::ShowTopic(&requester.probe, c.templateId);
        EXPECT_TRUE(viewer.WaitForCommand(QStringLiteral("activateIdentifier ") + QString::fromLatin1(c.identifier)));
    }
    HelpViewer::ShowContents(&requester.probe);
    EXPECT_TRUE(viewer.WaitForCommand(QStringLiteral("show contents")));
    EXPECT_EQ(viewer.Starts().size(), 1) << "each request started a viewer of its own";
    EXPECT_EQ(viewer.Requests().size(), 5);
}

TEST_F(StandInViewer, CloseHelpEndsTheViewerItStarted)
{
    HelpViewer::Close();  // nothing started yet: nothing to do

    HelpViewer::ShowContents(&requester.probe);
    ASSERT_TRUE(WaitProcessingEvents([&] { return !viewer.Starts().isEmpty(); }));
    const qint64 pid = viewer.LastPid();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(ProcessExists(pid));

    HelpViewer::Close();
    EXPECT_FALSE(ProcessExists(pid));
    HelpViewer::Close();  // a second close finds nothing to end

    // Help asked for again after the close starts a new viewer.
    HelpViewer::ShowTopic(&requester.probe, 104);
    EXPECT_TRUE(viewer.WaitForCommand(QStringLiteral("activateIdentifier 0x20068")));
    EXPECT_EQ(viewer.Starts().size(), 2);
}

TEST_F(StandInViewer, AViewerTheUserClosedIsStartedAgain)
{
    HelpViewer::ShowContents(&requester.probe);
    ASSERT_TRUE(WaitProcessingEvents([&] { return !viewer.Starts().isEmpty(); }));
    const qint64 pid = viewer.LastPid();
    ASSERT_EQ(::kill(static_cast<pid_t>(pid), SIGTERM), 0);
    // The program notices the end in its event loop, as it would between two
    // clicks of the user.
    ASSERT_TRUE(WaitProcessingEvents([&] { return !ProcessExists(pid); }));

    HelpViewer::ShowTopic(&requester.probe, 103);
    EXPECT_TRUE(viewer.WaitForCommand(QStringLiteral("activateIdentifier 0x20067")));
    EXPECT_EQ(viewer.Starts().size(), 2);
}

}  // namespace
