/*
 * Tests the fatal-error report: FatalErrorMessage's text for each kind, and ShowFatalError, which
 * shows a box and then ends the process with status 0, checked in death-test children. The first
 * death test swaps the box for RecordBox through SetFatalErrorBox, so the child's error output
 * carries what the box would show, and ReportAtExit, registered with atexit, then prints the
 * counters, which proves that exit handlers still run. The second uses the real Qt box from inside
 * a running dialog and clicks its OK from a timer. The counters change only in the child, so the
 * parent learns them only from the printed output.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "shell/ShowFatalError.h"
#include "tests/platform/ProbeDialog.h"

namespace {

// Counted in the child process; the parent sees them only through ReportAtExit's line.
int BoxesShown = 0;
int DialogsDestroyed = 0;

// Stands in for the message box; what it prints is what the box would show.
void RecordBox(Dialog* owner, const std::string& caption, const std::string& text)
{
    ++BoxesShown;
    std::fprintf(stderr, "box: owner=%s caption=[%s] text=[%s]\n", owner ? "yes" : "no", caption.c_str(), text.c_str());
}

// Runs at exit, after ShowFatalError: exit handlers still run.
void ReportAtExit()
{
    std::fprintf(stderr, "at exit: boxes=%d destroyed=%d\n", BoxesShown, DialogsDestroyed);
}

TEST(FatalErrorMessage, NamesTheFileInQuotes)
{
    // The unexpected-error text takes no file name, so an empty one is passed.
    EXPECT_EQ(FatalErrorMessage(FatalErrorKind::UnexpectedError, ""), "Ein unerwarteter Fehler ist aufgetreten!");
    EXPECT_EQ(FatalErrorMessage(FatalErrorKind::FileNotLoadable, ".\\Verben\\present.dat"),
              "Die Datei \".\\Verben\\present.dat\" konnte nicht geladen werden!");
    EXPECT_EQ(FatalErrorMessage(static_cast<FatalErrorKind>(2), "x"), "");
}

TEST(ShowFatalErrorDeathTest, ShowsTheMessageThenEndsWithStatusZero)
{
    struct Case {
        FatalErrorKind Kind;
        const char* Text;
        const char* Expected;  // a regular expression over what the child printed
    };
    // The cast kind 7 gives no box (boxes=0), yet the child still ends with status 0.
    const Case cases[] = {
        {FatalErrorKind::UnexpectedError, "",
         R"(caption=\[Lexamo 3\.0\] text=\[Ein unerwarteter Fehler ist aufgetreten!\]
at exit: boxes=1)"},
        {FatalErrorKind::FileNotLoadable, ".\\Verben\\present.dat",
         R"(caption=\[Lexamo 3\.0\] text=\[Die Datei "\.\\Verben\\present\.dat" konnte nicht geladen werden!\])"},
        {static_cast<FatalErrorKind>(7), "", "at exit: boxes=0"},
    };
    for (const Case& c : cases) {
        // Each case runs in a fresh child, so SetFatalErrorBox and atexit take effect only there,
        // and the pattern is matched against that child's error output.
        EXPECT_EXIT(
            {
                SetFatalErrorBox(&RecordBox);
                std::atexit(&ReportAtExit);
                ShowFatalError(nullptr, c.Kind, c.Text);
            },
            testing::ExitedWithCode(0), c.Expected)
            << static_cast<int>(c.Kind);
    }
}

// The real box, from inside a running dialog: owned by the reporting window,
// captioned "Lexamo 3.0" with the error icon; after OK the process ends at
// once, without any dialog's close or destroy handling.
TEST(ShowFatalErrorDeathTest, TheRealBoxIsOwnedByTheReporterAndNothingClosesAfterIt)
{
    struct Reporter : probe::Dialog {
        void OnDestroy() override { ++DialogsDestroyed; }
        bool OnInitDialog() override
        {
            probe::Dialog::OnInitDialog();
            // Two zero timers: the outer one fires once the dialog's loop runs and calls
            // ShowFatalError, which blocks in the box; the inner one, queued just before, then
            // fires inside the box's loop, where activeModalWidget is the box.
            QTimer::singleShot(0, &QtWindowOf(*this), [this] {
                QTimer::singleShot(0, [this] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    // When the active modal widget is no message box, nothing is printed or
                    // clicked and the expected line never appears, so the pattern fails.
                    if (!box)
                        return;
                    std::fprintf(stderr, "real box: owner=%s caption=[%s] icon=%s text=[%s]\n",
                                 box->parentWidget() == &QtWindowOf(*this) ? "reporter" : "other",
                                 box->windowTitle().toUtf8().constData(),
                                 box->icon() == QMessageBox::Critical ? "error" : "other",
                                 box->text().toUtf8().constData());
                    box->button(QMessageBox::Ok)->click();
                });
                // Expected never to return: after OK the process ends, so "returned" must not be
                // printed and OnDestroy must not run.
                ShowFatalError(this, FatalErrorKind::FileNotLoadable, ".\\Verben\\imparfait.dat");
            });
            return true;
        }
    };
    // boxes=0 because RecordBox is not installed here; destroyed=0 shows that no dialog was torn
    // down before exit.
    EXPECT_EXIT(
        {
            std::atexit(&ReportAtExit);
            Application app;
            Reporter dialog;
            app.SetMainWindow(&dialog);
            dialog.DoModal();
            std::fprintf(stderr, "returned\n");
        },
        testing::ExitedWithCode(0),
        R"(real box: owner=reporter caption=\[Lexamo 3\.0\] icon=error text=\[Die Datei "\.\\Verben\\imparfait\.dat" konnte nicht geladen werden!\]
at exit: boxes=0 destroyed=0)");
}

}  // namespace
