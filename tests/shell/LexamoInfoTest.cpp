/*
 * Tests the program's info box: its version label, title, icon and first focus; the four ways of
 * closing it, each returning the Cancel code while its owner stays open and remains main window;
 * and that opening the website hands exactly one https URL to the desktop services. Each dialog is
 * driven from inside its own modal run by RunModal, whose step runs once the window is up and must
 * end the run itself, here with EndDialog.
 */
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "resources/ResourceIds.h"
#include "shell/LexamoInfo.h"
#include "shell/LexamoVersion.h"
#include "shell/Website.h"
#include "tests/platform/ModalRun.h"
#include "tests/platform/ProbeDialog.h"

namespace {

TEST(LexamoInfo, ShowsTheVersionOfThisBuild)
{
    // rfind with position 0 returns 0 only when the text starts with "3.0.", so any 3.0.x build
    // passes and a text without that prefix yields npos.
    EXPECT_EQ(LexamoVersionText().rfind("3.0.", 0), 0u) << LexamoVersionText();

    LexamoInfo box;
    RunModal(box, [&] {
        EXPECT_EQ(QtWindowOf(box).ControlAs<QLabel>(LexamoInfo::VersionLabel)->text().toStdString(),
                  "Lexamo Version " + LexamoVersionText());
        EXPECT_EQ(QtWindowOf(box).windowTitle(), QString::fromUtf8("Info über Lexamo..."));
        PictureWidget* icon = nullptr;
        // Keeps the first PictureWidget among the controls; the null check makes any later one
        // ignored.
        for (QWidget* control : QtWindowOf(box).Controls()) {
            if (!icon)
                icon = qobject_cast<PictureWidget*>(control);
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Picture(), Resource::AppIcon);
        // The OK button carries IdCancel, so that is the control expected to hold the focus at the
        // start.
        EXPECT_EQ(QtWindowOf(box).focusWidget(), QtWindowOf(box).Control(IdCancel));
        // Without this the run would keep waiting until its bound fails the test.
        box.EndDialog(IdCancel);
    });
}

// "&OK" has the Cancel id: the button, Enter, Escape and the close box all
// end the box the same way, and the window it came from is as it was.
TEST(LexamoInfo, FourWaysToCloseIt)
{
    struct Case {
        const char* Way;
        std::function<void(LexamoInfo&)> Act;
    };
    const Case cases[] = {
        {"OK button", [](LexamoInfo& b) { QtWindowOf(b).ControlAs<QPushButton>(IdCancel)->click(); }},
        {"Enter", [](LexamoInfo& b) { QTest::keyClick(QtWindowOf(b).focusWidget(), Qt::Key_Return); }},
        {"Escape", [](LexamoInfo& b) { QTest::keyClick(QtWindowOf(b).focusWidget(), Qt::Key_Escape); }},
        {"close box", [](LexamoInfo& b) { QtWindowOf(b).close(); }},
    };
    // One Application serves every case; SetMainWindow points it at each fresh owner in turn.
    Application app;
    for (const Case& c : cases) {
        probe::Dialog owner;
        app.SetMainWindow(&owner);
        RunModal(owner, [&] {
            LexamoInfo box;
            // Nested run: the box's step runs inside the owner's run, and whichever way is used,
            // the box's DoModal must return IdCancel.
            EXPECT_EQ(RunModal(box,
                               [&] {
                                   EXPECT_EQ(QtWindowOf(box).parentWidget(), &QtWindowOf(owner)) << c.Way;
                                   c.Act(box);
                               }),
                      IdCancel)
                << c.Way;
            EXPECT_TRUE(owner.IsWindowOpen()) << c.Way;
            // The box must not have taken over the main-window slot.
            EXPECT_EQ(app.MainWindow(), &owner) << c.Way;
            // Ends the owner's run so the loop can go on to the next case.
            owner.EndDialog(IdCancel);
        });
    }
}

// Catches the URLs that would go to the system's browser; QDesktopServices calls the handler by
// name, so Open must be a slot, hence Q_OBJECT and the moc include at the end.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened.push_back(url); }
};

TEST(OpenWebsite, OpensTheMakersHomePage)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
    OpenWebsite();
    // Unset before the asserts, so a failing ASSERT does not leave the handler pointing at a
    // recorder already destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), QUrl(QStringLiteral("https://www.vandrel.de/")));
}

}  // namespace

#include "LexamoInfoTest.moc"
