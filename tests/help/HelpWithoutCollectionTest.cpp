// The program copied on its own: no usable help collection beside the
// executable. This test binary is built into a folder of its own for that
// reason; the test puts there what each case needs and takes it away again.

#include "platform/HelpViewer.h"
#include "platform/qt/QtHelpViewer.h"
#include "tests/help/HelpTestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A viewer that could start is not started without a collection that leads
// to the help's pages: it would only print its usage and end, or show an
// empty window, and the user would see no help.
TEST(HelpWithoutUsableCollection, EveryRequestGivesTheFailureBoxAndLeavesTheDialogAsItWas)
{
    const QDir here(QCoreApplication::applicationDirPath());
    const QString collection = here.filePath(QStringLiteral("lexamo_test_help_alone.qhc"));
    const QString documentation = here.filePath(QStringLiteral("lexamo.qch"));
    ASSERT_FALSE(QFileInfo::exists(collection)) << "this test needs a folder without a collection";
    QFile built(QStringLiteral(LEXAMO_BUILD_DIR "/lexamo.qhc"));
    ASSERT_TRUE(built.open(QIODevice::ReadOnly));
    const QByteArray builtCollection = built.readAll();

    struct Case {
        const char* Label;
        QByteArray Collection;  // written beside the executable unless empty
        bool WithDocumentation;
    };
    const Case cases[] = {
        {"no collection", {}, false},
        // An interrupted copy.
        {"a collection cut short", builtCollection.left(8192), true},
        {"a collection without its documentation file", builtCollection, false},
    };
    ViewerStandIn viewer;
    ASSERT_TRUE(viewer.IsReady());
    struct Request {
        const char* Label;
        std::function<void(Dialog*)> Run;
    };
    const Request requests[] = {
        {"ShowHelp", [](Dialog* d) { HelpViewer::ShowContents(d); }},
        {"ShowContextHelp", [](Dialog* d) { HelpViewer::ShowTopic(d, 102); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        if (!c.Collection.isEmpty()) {
            QFile file(collection);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.Collection);
        }
        if (c.WithDocumentation) {
            ASSERT_TRUE(QFile::copy(QStringLiteral(LEXAMO_BUILD_DIR "/lexamo.qch"), documentation));
        }

        for (const Request& request : requests) {
            SCOPED_TRACE(request.Label);
            Requester requester;
            const QRect geometry = requester.Dialog.geometry();

            const SeenBox box = RunExpectingBox([&] { request.Run(&requester.Probe); });

            EXPECT_TRUE(box.Shown) << "no box: the user would see no help and no word why";
            EXPECT_EQ(box.Icon, QMessageBox::Warning);
            EXPECT_EQ(box.Text, QStringLiteral("Failed to launch help."));
            EXPECT_EQ(box.Caption, QStringLiteral("lexamo_test_help_alone"));  // this executable's base name
            EXPECT_EQ(box.Parent, &requester.Dialog);
            EXPECT_EQ(box.ButtonCount, 1);

            EXPECT_TRUE(requester.Dialog.isVisible());
            EXPECT_TRUE(requester.Dialog.isEnabled());
            EXPECT_EQ(requester.Dialog.geometry(), geometry);
            EXPECT_EQ(requester.Edit->text(), QStringLiteral("  parlons"));
            EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the wait cursor stayed";
        }
        QFile::remove(collection);
        QFile::remove(documentation);
    }
    EXPECT_TRUE(viewer.Starts().isEmpty()) << "the viewer was started without a usable collection";
}

}  // namespace
