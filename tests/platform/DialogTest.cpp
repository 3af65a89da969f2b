/*
 * Tests probe::Dialog on its Qt window: data exchange through UpdateData (false writes the
 * dialog's fields into the controls, true reads them back and reports whether every value
 * converted), the template state each run restores, bold fonts and colours, and the ways a modal
 * run ends. Most tests reach the controls by id through QtWindowOf(dialog) and either call
 * UpdateData directly or drive the window from a RunModal step, which runs once the run's event
 * loop is going and must end the run itself. Counters on the dialog (InitCalls, DestroyCalls,
 * CloseCalls, Commands, SelChanges) record which handlers a run reached.
 */
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/qt/QtDialogWindow.h"
#include "tests/platform/ModalRun.h"
#include "tests/platform/ProbeDialog.h"

namespace {

// Builds the expected control texts from UTF-8 bytes so accented literals compare equal to what
// the controls hold.
QString Text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// ---- data exchange --------------------------------------------------------

TEST(DataExchange, WritingSelectsTheFirstEntryThatBeginsWithTheTextIgnoringCase)
{
    struct Case {
        const char* Field;
        int Selected;  // -1: the selection stays as it was
    };
    // The first entry that matches wins: "Leçon 1" selects index 0 even though "leçon 10" at index
    // 2 also begins with it, and "Zei" is enough to select "Zeit" at index 3.
    const Case cases[] = {
        {"Leçon 1", 0},  // "Leçon 1" comes before "leçon 10"
        {"LEÇON 2", 1},  // case does not matter, also beyond ASCII
        {"leçon 10", 2}, {"Zei", 3},  // a beginning is enough
        {"Leçon 3", -1},  // no entry begins with it
    };
    for (const Case& c : cases) {
        probe::Dialog dialog;
        auto* list = QtWindowOf(dialog).ControlAs<QComboBox>(probe::List);
        // Index 1 is preset so that a text matching no entry can be seen to leave the selection
        // unchanged rather than clearing it to -1.
        list->setCurrentIndex(1);
        dialog.Choice = c.Field;
        dialog.UpdateData(false);
        EXPECT_EQ(list->currentIndex(), c.Selected == -1 ? 1 : c.Selected) << c.Field;
    }
}

TEST(DataExchange, ReadingGivesTheSelectedEntryOrAnEmptyText)
{
    probe::Dialog dialog;
    auto* list = QtWindowOf(dialog).ControlAs<QComboBox>(probe::List);
    list->setCurrentIndex(2);
    // With index 2 current, reading puts that entry's text, "leçon 10", into Choice.
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.Choice, "leçon 10");

    // After clear() there is no current entry, and reading must give an empty Choice rather than
    // keep the previous one.
    list->clear();
    dialog.UpdateData(true);
    EXPECT_EQ(dialog.Choice, "");
}

TEST(DataExchange, TextsAndNumbersGoBothWays)
{
    probe::Dialog dialog;
    // The surrounding spaces must reach the edit field unchanged, so writing does no trimming.
    dialog.Text = "  vais m'habiller  ";
    dialog.ValueText = "Ça va";
    dialog.Count = 42;
    dialog.UpdateData(false);
    EXPECT_EQ(QtWindowOf(dialog).ControlAs<QLineEdit>(probe::Edit)->text(), Text("  vais m'habiller  "));
    EXPECT_EQ(QtWindowOf(dialog).ControlAs<QLabel>(probe::Value)->text(), Text("Ça va"));
    EXPECT_EQ(QtWindowOf(dialog).ControlAs<QLabel>(probe::Number)->text(), Text("42"));
    // Writing also binds ListControl to the list's widget, which later tests use to send keys to
    // the list.
    EXPECT_EQ(dialog.ListControl, QtWindowOf(dialog).Control(probe::List));

    QtWindowOf(dialog).ControlAs<QLineEdit>(probe::Edit)->setText(Text("êtes allés"));
    // Number is a label, yet its text is read back as an integer; "-3" shows that the sign is
    // parsed.
    QtWindowOf(dialog).ControlAs<QLabel>(probe::Number)->setText(Text("-3"));
    EXPECT_TRUE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.Text, "êtes allés");
    EXPECT_EQ(dialog.Count, -3);
}

TEST(DataExchange, ANumberThatIsNoneFailsAndKeepsTheField)
{
    probe::Dialog dialog;
    // "12a" is not wholly a number, so the read fails and Count keeps the 7 it held before.
    QtWindowOf(dialog).ControlAs<QLabel>(probe::Number)->setText(Text("12a"));
    EXPECT_FALSE(dialog.UpdateData(true));
    EXPECT_EQ(dialog.Count, 7);
}

TEST(DataExchange, LabelsShowTextPlainly)
{
    probe::Dialog dialog;
    dialog.ValueText = "<b>gras</b>";
    dialog.UpdateData(false);
    // Markup such as <b> must be shown as literal characters, which needs the label's format set
    // to plain text.
    EXPECT_EQ(QtWindowOf(dialog).ControlAs<QLabel>(probe::Value)->textFormat(), Qt::PlainText);
}

// ---- template state, bold, colours -----------------------------------------

TEST(Dialog, ListsStartWithTheTemplatesEntriesAndNoSelection)
{
    probe::Dialog dialog;
    auto* list = QtWindowOf(dialog).ControlAs<QComboBox>(probe::List);
    // The template supplies four entries and leaves the list with no current entry (-1) until an
    // exchange or the user selects one.
    ASSERT_EQ(list->count(), 4);
    EXPECT_EQ(list->itemText(0), Text("Leçon 1"));
    EXPECT_EQ(list->itemText(3), Text("Zeit"));
    EXPECT_EQ(list->currentIndex(), -1);
}

TEST(Dialog, BoldIsACopyOfTheControlsOwnFont)
{
    probe::Dialog dialog;
    auto* value = QtWindowOf(dialog).ControlAs<QLabel>(probe::Value);
    // The label is made italic first, so the test can show that MakeBold starts from the control's
    // current font rather than from the dialog's font.
    QFont italic = value->font();
    italic.setItalic(true);
    value->setFont(italic);

    dialog.MakeBold(probe::Value);
    EXPECT_TRUE(value->font().bold());
    EXPECT_TRUE(value->font().italic());
    EXPECT_EQ(value->font().family(), QtWindowOf(dialog).font().family());
    EXPECT_EQ(value->font().pointSize(), QtWindowOf(dialog).font().pointSize());
    // Another label stays regular, so the bold font belongs to Value alone.
    EXPECT_FALSE(QtWindowOf(dialog).ControlAs<QLabel>(probe::Number)->font().bold());
}

TEST(Dialog, ColoursAreAppliedWheneverStateIsShown)
{
    probe::Dialog dialog;
    auto* value = QtWindowOf(dialog).ControlAs<QLabel>(probe::Value);
    // The colour the palette gives before any ValueColour is set; resetting the optional must
    // bring this back.
    const QColor standard = value->palette().color(QPalette::WindowText);

    dialog.ValueColour = QColor(255, 0, 0);
    dialog.UpdateData(false);
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    dialog.ValueColour = QColor(0, 128, 0);
    dialog.UpdateData(false);
    EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    // An empty ValueColour restores the standard colour instead of keeping the last one applied.
    dialog.ValueColour.reset();
    dialog.UpdateData(false);
    EXPECT_EQ(value->palette().color(QPalette::WindowText), standard);
}

// Each run starts from the template, as a window created anew would.
TEST(Dialog, EveryRunStartsFromTheTemplate)
{
    probe::Dialog dialog;
    int runs = 0;
    // Checks the state the template gives, then changes font, list and title, so the second run
    // can show that each change was undone.
    const auto step = [&] {
        ++runs;
        auto* value = QtWindowOf(dialog).ControlAs<QLabel>(probe::Value);
        EXPECT_FALSE(value->font().bold());
        EXPECT_EQ(QtWindowOf(dialog).ControlAs<QComboBox>(probe::List)->count(), 4);
        dialog.MakeBold(probe::Value);
        QtWindowOf(dialog).ControlAs<QComboBox>(probe::List)->addItem(Text("extra"));
        QtWindowOf(dialog).setWindowTitle(Text("geändert"));
        dialog.EndDialog(IdCancel);
    };
    RunModal(dialog, step);
    // Once a run ends, the window still shows the changes; only the next run resets them.
    EXPECT_EQ(QtWindowOf(dialog).windowTitle(), Text("geändert"));
    RunModal(dialog, [&] {
        // The title is back to the template's "Probe" before step changes it again.
        EXPECT_EQ(QtWindowOf(dialog).windowTitle(), Text("Probe"));
        step();
    });
    EXPECT_EQ(runs, 2);
    // Each run calls the init handler once and the destroy handler once.
    EXPECT_EQ(dialog.InitCalls, 2);
    EXPECT_EQ(dialog.DestroyCalls, 2);
}

// ---- commands and the ways a run ends ------------------------------------

TEST(Dialog, TheWaysToEndARun)
{
    // CloseCalls counts calls to the dialog's close handler: only the close box and a posted close
    // reach it, while the other ways end the run without it.
    struct Case {
        const char* Way;
        std::function<void(probe::Dialog&)> Act;
        int Result;
        int CloseCalls;
    };
    const Case cases[] = {
        {"Escape", [](probe::Dialog& d) { QTest::keyClick(QtWindowOf(d).focusWidget(), Qt::Key_Escape); }, IdCancel, 0},
        {"close box", [](probe::Dialog& d) { QtWindowOf(d).close(); }, IdCancel, 1},
        {"Cancel button", [](probe::Dialog& d) { QtWindowOf(d).ControlAs<QPushButton>(IdCancel)->click(); }, IdCancel,
         0},
        {"Enter on the list", [](probe::Dialog& d) { QTest::keyClick(d.ListControl, Qt::Key_Return); }, IdOk, 0},
        {"Enter on the edit field",
         [](probe::Dialog& d) { QTest::keyClick(QtWindowOf(d).Control(probe::Edit), Qt::Key_Return); }, IdOk, 0},
        {"Enter on the Cancel button",
         [](probe::Dialog& d) {
             // Focus goes to Cancel first so that Enter presses that button instead of the default
             // OK.
             QtWindowOf(d).Control(IdCancel)->setFocus();
             QTest::keyClick(QtWindowOf(d).Control(IdCancel), Qt::Key_Return);
         },
         IdCancel, 0},
        {"posted close", [](probe::Dialog& d) { d.PostClose(); }, IdCancel, 1},
        {"QDialog::accept", [](probe::Dialog& d) { QtWindowOf(d).accept(); }, IdOk, 0},
    };
    for (const Case& c : cases) {
        probe::Dialog dialog;
        const int result = RunModal(dialog, [&] { c.Act(dialog); });
        EXPECT_EQ(result, c.Result) << c.Way;
        EXPECT_EQ(dialog.CloseCalls, c.CloseCalls) << c.Way;
        // Whichever way the run ends, the window is hidden and the dialog reports it as no longer
        // open.
        EXPECT_FALSE(QtWindowOf(dialog).isVisible()) << c.Way;
        EXPECT_FALSE(dialog.IsWindowOpen()) << c.Way;
    }
}

TEST(Dialog, TheDefaultOkReadsTheControlsBack)
{
    probe::Dialog dialog;
    RunModal(dialog, [&] {
        // Enter on the edit field runs the default OK, which reads the controls back, so Text
        // holds the typed word after the run.
        QTest::keyClicks(QtWindowOf(dialog).Control(probe::Edit), "parle");
        QTest::keyClick(QtWindowOf(dialog).Control(probe::Edit), Qt::Key_Return);
    });
    EXPECT_EQ(dialog.Text, "parle");
}

TEST(Dialog, AMappedCommandReplacesTheDefaultAndMenuAndButtonShareIt)
{
    probe::Dialog dialog;
    RunModal(dialog, [&] {
        QtWindowOf(dialog).ControlAs<QPushButton>(probe::Other)->click();
        // A click on the button and SendCommand reach the same handler, each recorded once; the
        // window stays open, so neither ran a default that ends the run.
        dialog.SendCommand(probe::Other);
        EXPECT_TRUE(dialog.IsWindowOpen());
        dialog.EndDialog(IdCancel);
    });
    EXPECT_EQ(dialog.Commands, (std::vector<int>{probe::Other, probe::Other}));
}

TEST(Dialog, SelectionChangesReachTheMapOnlyWhenTheUserMakesThem)
{
    probe::Dialog dialog;
    RunModal(dialog, [&] {
        // Selections made by the program, the first exchange and the UpdateData(false) below, are
        // not reported; only the user's key is.
        EXPECT_TRUE(dialog.SelChanges.empty()) << "the first data exchange selected an entry";
        dialog.Choice = "Zeit";
        dialog.UpdateData(false);
        EXPECT_TRUE(dialog.SelChanges.empty());
        // Up from "Zeit" at index 3 moves to "leçon 10", which is checked after the run.
        QTest::keyClick(dialog.ListControl, Qt::Key_Up);
        EXPECT_EQ(dialog.SelChanges.size(), 1u);
        dialog.EndDialog(IdCancel);
    });
    EXPECT_EQ(dialog.ListControl->currentText(), Text("leçon 10"));
}

TEST(Dialog, FocusGoesToTheFirstTabStop)
{
    probe::Dialog dialog;
    RunModal(dialog, [&] {
        EXPECT_EQ(QtWindowOf(dialog).focusWidget(), QtWindowOf(dialog).Control(probe::List));
        dialog.EndDialog(IdCancel);
    });
}

// A posted close runs after the handler that posted it, and not at all once
// the run is over.
TEST(Dialog, APostedCloseWaitsForTheCurrentHandler)
{
    probe::Dialog dialog;
    // The handler posts a close and checks that it has not yet run: it waits until the handler
    // returns.
    dialog.OnOther = [&] {
        dialog.PostClose();
        EXPECT_EQ(dialog.CloseCalls, 0);
        EXPECT_TRUE(dialog.IsWindowOpen());
    };
    EXPECT_EQ(RunModal(dialog, [&] { dialog.SendCommand(probe::Other); }), IdCancel);
    EXPECT_EQ(dialog.CloseCalls, 1);

    // A close posted after the run has ended must not reach the close handler, even once pending
    // events are processed.
    dialog.PostClose();
    QCoreApplication::processEvents();
    EXPECT_EQ(dialog.CloseCalls, 1);
}

TEST(Dialog, EndingWhileInitialisingNeverShowsTheWindow)
{
    // Ends the dialog from inside OnInitDialog, before the window would be shown.
    struct Ending : probe::Dialog {
        bool OnInitDialog() override
        {
            probe::Dialog::OnInitDialog();
            EndDialog(IdCancel);
            return true;
        }
    } dialog;
    struct ShowSpy : QObject {
        bool Shown = false;
        bool eventFilter(QObject*, QEvent* event) override
        {
            // Records whether any Show event arrives; returning false passes every event on.
            Shown = Shown || event->type() == QEvent::Show;
            return false;
        }
    } spy;
    QtWindowOf(dialog).installEventFilter(&spy);
    EXPECT_EQ(dialog.DoModal(), IdCancel);
    EXPECT_FALSE(spy.Shown);
}

// The main menu is hidden while a quiz runs, and its run must still end when
// the quiz tells it to.
TEST(Dialog, AHiddenDialogCanEndItsRun)
{
    probe::Dialog dialog;
    const int result = RunModal(dialog, [&] {
        // Hiding leaves the dialog open, and a posted close still ends the hidden run with
        // IdCancel.
        dialog.HideWindow();
        EXPECT_TRUE(dialog.IsWindowOpen());
        dialog.PostClose();
    });
    EXPECT_EQ(result, IdCancel);
}

TEST(Dialog, RestoreWindowShowsItWhereItWas)
{
    probe::Dialog dialog;
    RunModal(dialog, [&] {
        // A known position gives the later comparison something to hold.
        QtWindowOf(dialog).move(123, 87);
        const QPoint where = QtWindowOf(dialog).pos();
        dialog.HideWindow();
        EXPECT_FALSE(QtWindowOf(dialog).isVisible());
        dialog.RestoreWindow();
        EXPECT_TRUE(QtWindowOf(dialog).isVisible());
        EXPECT_EQ(QtWindowOf(dialog).pos(), where);
        dialog.EndDialog(IdCancel);
    });
}

}  // namespace
