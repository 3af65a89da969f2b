// The program copied on its own: no help collection beside the executable.
// This test binary is built into a folder of its own for that reason.

#include "platform/HelpViewer.h"
#include "platform/qt/QtHelpViewer.h"
#include "tests/help/HelpTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A viewer that could start is not started without a collection to show: it
// would only print its usage and end, and the user would see nothing.
TEST(HelpWithoutCollection, EveryRequestGivesTheFailureBoxAndLeavesTheDialogAsItWas)
{
    const QString collection =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("lexamo_test_help_alone.qhc"));
    ASSERT_FALSE(QFileInfo::exists(collection)) << "this test needs a folder without a collection";

    ViewerStandIn viewer;
    ASSERT_TRUE(viewer.IsReady());
    struct Request {
        const char* label;
        std::function<void(Dialog*)> run;
    };
    const Request requests[] = {
        {"ShowHelp", [](Dialog* d) { HelpViewer::ShowContents(d); }},
        {"ShowContextHelp", [](Dialog* d) { HelpViewer::ShowTopic(d, 102); }},
    };
    for (const Request& request : requests) {
        SCOPED_TRACE(request.label);
        Requester requester;
        const QRect geometry = requester.dialog.geometry();

        const SeenBox box = RunExpectingBox([&] { request.run(&requester.probe); });

        ASSERT_TRUE(box.shown) << "no box: the user would see nothing at all";
        EXPECT_EQ(box.icon, QMessageBox::Warning);
        EXPECT_EQ(box.text, QStringLiteral("Failed to launch help."));
        EXPECT_EQ(box.caption, QStringLiteral("lexamo_test_help_alone"));  // this executable's base name
        EXPECT_EQ(box.parent, &requester.dialog);
        EXPECT_EQ(box.buttonCount, 1);

        EXPECT_TRUE(requester.dialog.isVisible());
        EXPECT_TRUE(requester.dialog.isEnabled());
        EXPECT_EQ(requester.dialog.geometry(), geometry);
        EXPECT_EQ(requester.edit->text(), QStringLiteral("  parlons"));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
    }
    EXPECT_TRUE(viewer.Starts().isEmpty()) << "the viewer was started without a collection";
}

}  // namespace
