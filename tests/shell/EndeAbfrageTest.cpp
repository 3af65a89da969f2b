/*
 * Tests the quiz results dialog: how it shows a QuizResult's tense, lessons, counts, rounded rate
 * and face, the look of those values, the two mistakes buttons and where they sit, its tab order,
 * and what each way out asks for. Most tests give a result through SetResult, look at the dialog
 * from inside RunModal and end that run themselves with EndDialog(IdCancel). Some tests reuse one
 * dialog over several runs, which shows that each SetResult replaces what the run before showed.
 * The mistakes list test nests three runs: a probe quiz as the main window, the results over it,
 * and the list opened from the results.
 */
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "resources/ResourceIds.h"
#include "shell/EndeAbfrage.h"
#include "shell/FehlerListe.h"
#include "tests/platform/ProbeDialog.h"
#include "tests/support/ModalRun.h"
#include "tests/support/WaitUntil.h"

namespace {

// The wrong count is derived, not given: Result(3, 4) has 4 verbs, 3 right and 1 wrong, and its
// Missed list stays empty.
QuizResult Result(int right, int verbs, const char* from = "Leçon 1", const char* to = "Leçon 2")
{
    return {"présent", from, to, verbs, right, verbs - right};
}

// Runs the results dialog and looks at it from inside its run.
void Inspect(const QuizResult& result, const std::function<void(EndeAbfrage&)>& look)
{
    // A fresh dialog for each call, so no case sees what an earlier one set.
    EndeAbfrage dialog;
    dialog.SetResult(result);
    RunModal(dialog, [&] {
        look(dialog);
        // The run ends only here, after look has made its checks while the dialog is up.
        dialog.EndDialog(IdCancel);
    });
}

std::string TextOf(EndeAbfrage& dialog, int id)
{
    return QtWindowOf(dialog).ControlAs<QLabel>(id)->text().toStdString();
}

std::string_view FaceOf(EndeAbfrage& dialog)
{
    // Picture gives the resource name the face widget shows, so it compares directly with the
    // Resource face names.
    return QtWindowOf(dialog).ControlAs<PictureWidget>(EndeAbfrage::Face)->Picture();
}

TEST(EndeAbfrage, RatesRoundHalvesUpAndPickTheFace)
{
    struct Case {
        int Right, Verbs;
        const char* Rate;
        std::string_view Face;
    };
    // The rate is right over verbs as a percentage rounded half up, and the face follows the
    // rounded figure: 99 of 200 is 49.5, shown as 50% with the neutral face, and 179 of 200 is
    // 89.5, shown as 90% with the smiling face; 8 of 9 is 88.9, so 89% stays neutral.
    const Case cases[] = {
        {0, 8, "0%", Resource::SadFace},          {1, 8, "13%", Resource::SadFace},  // 12.5
        {1, 3, "33%", Resource::SadFace},         {4, 8, "50%", Resource::NeutralFace},
        {99, 200, "50%", Resource::NeutralFace},  // 49.5
        {2, 3, "67%", Resource::NeutralFace},     {8, 9, "89%", Resource::NeutralFace},  // 88.9
        {179, 200, "90%", Resource::SmilingFace},  // 89.5
        {9, 10, "90%", Resource::SmilingFace},    {10, 10, "100%", Resource::SmilingFace},
        {0, 0, "0%", Resource::SadFace},  // no verbs: no division
    };
    for (const Case& c : cases) {
        Inspect(Result(c.Right, c.Verbs), [&](EndeAbfrage& d) {
            EXPECT_EQ(TextOf(d, EndeAbfrage::RateText), c.Rate) << c.Right << " of " << c.Verbs;
            EXPECT_EQ(FaceOf(d), c.Face) << c.Right << " of " << c.Verbs;
        });
    }
}

TEST(EndeAbfrage, ShowsTenseLessonsAndCounts)
{
    struct Case {
        const char* From;
        const char* To;
        const char* Lessons;
    };
    const Case cases[] = {
        {"Leçon 7", "Leçon 7", "von Leçon 7 bis Leçon 7"},
        {"Leçon 1", "Leçon 29", "von Leçon 1 bis Leçon 29"},
    };
    for (const Case& c : cases) {
        // 5 of 9 right, so the wrong count the dialog must show is 4.
        QuizResult result = Result(5, 9, c.From, c.To);
        result.TenseLabel = "passé composé";
        Inspect(result, [&](EndeAbfrage& d) {
            EXPECT_EQ(TextOf(d, EndeAbfrage::TenseText), "passé composé");
            EXPECT_EQ(TextOf(d, EndeAbfrage::LessonsText), c.Lessons);
            EXPECT_EQ(TextOf(d, EndeAbfrage::VerbCountText), "9");
            EXPECT_EQ(TextOf(d, EndeAbfrage::RightCountText), "5");
            EXPECT_EQ(TextOf(d, EndeAbfrage::WrongCountText), "4");
            EXPECT_EQ(QtWindowOf(d).windowTitle(), QStringLiteral("Ende der Verbenabfrage"));
            // The focus starts on the "&OK" button, which has the Cancel id.
            EXPECT_EQ(QtWindowOf(d).focusWidget(), QtWindowOf(d).Control(IdCancel));
        });
    }
}

// The six values are bold; the right count is green and the wrong count red,
// also at 0; the rest keeps the dialog's own look.
TEST(EndeAbfrage, BoldValuesAndColouredCounts)
{
    // One result with nothing right and one with nothing wrong, so each coloured count is checked
    // at 0 too.
    for (const QuizResult& result : {Result(0, 4), Result(4, 4)}) {
        Inspect(result, [&](EndeAbfrage& d) {
            // Relies on the value label ids running without a gap from TenseText to RateText.
            for (int id = EndeAbfrage::TenseText; id <= EndeAbfrage::RateText; ++id)
                EXPECT_TRUE(QtWindowOf(d).Control(id)->font().bold()) << id;
            for (QWidget* control : QtWindowOf(d).Controls()) {
                // Controls whose object name starts with "control10" count as the values here;
                // only the others must not be bold.
                const bool value = control->objectName().startsWith(QStringLiteral("control10"));
                if (!value) {
                    EXPECT_FALSE(control->font().bold()) << control->objectName().toStdString();
                }
            }
            const auto colour = [&](int id) {
                return QtWindowOf(d).Control(id)->palette().color(QPalette::WindowText);
            };
            // The window's own text colour, which the uncoloured values must keep.
            const QColor standard = QtWindowOf(d).palette().color(QPalette::WindowText);
            EXPECT_EQ(colour(EndeAbfrage::RightCountText), QColor(0, 128, 0));
            EXPECT_EQ(colour(EndeAbfrage::WrongCountText), QColor(255, 0, 0));
            EXPECT_EQ(colour(EndeAbfrage::VerbCountText), standard);
            EXPECT_EQ(colour(EndeAbfrage::RateText), standard);
            EXPECT_EQ(colour(EndeAbfrage::TenseText), standard);
        });
    }
}

// A result with wrong verbs, each with its wrong rows, as a quiz gives it.
QuizResult WithMissed(int right, int verbs)
{
    QuizResult result = Result(right, verbs);
    // One missed entry per wrong verb, numbered from 1, each with a single wrong row;
    // WithMissed(1, 3) gives verbs 1 and 2.
    for (int verb = 1; verb <= verbs - right; ++verb)
        result.Missed.push_back({verb, "Verb " + std::to_string(verb), "verbe" + std::to_string(verb), {{2, "", "x"}}});
    return result;
}

QPushButton* Button(EndeAbfrage& dialog, int id)
{
    return QtWindowOf(dialog).ControlAs<QPushButton>(id);
}

// "&Fehler üben" and "Fehler &anzeigen" are there when a verb was wrong, and
// only then; either side of "&OK", which keeps the focus and stays the
// default.
TEST(EndeAbfrage, TheMistakesButtonsShowWhenAVerbWasWrong)
{
    struct Case {
        QuizResult Result;
        bool Shown;
    };
    // The last case repeats the first on the same dialog, so buttons shown by the run before must
    // be hidden again.
    const Case cases[] = {
        {WithMissed(4, 4), false},
        {WithMissed(3, 4), true},
        {WithMissed(0, 4), true},
        {WithMissed(4, 4), false},  // and hidden again on the next run
    };
    // One dialog for all cases, given a new result before each run.
    EndeAbfrage dialog;
    for (const Case& c : cases) {
        dialog.SetResult(c.Result);
        RunModal(dialog, [&] {
            SCOPED_TRACE(c.Result.WrongCount);
            QPushButton* practice = Button(dialog, EndeAbfrage::MistakesRoundButton);
            QPushButton* show = Button(dialog, EndeAbfrage::ShowMistakesButton);
            QPushButton* ok = Button(dialog, IdCancel);
            EXPECT_EQ(practice->isVisible(), c.Shown);
            EXPECT_EQ(show->isVisible(), c.Shown);
            EXPECT_EQ(practice->text(), QStringLiteral("&Fehler üben"));
            EXPECT_EQ(show->text(), QStringLiteral("Fehler &anzeigen"));
            EXPECT_EQ(QtWindowOf(dialog).focusWidget(), ok);
            EXPECT_TRUE(ok->isDefault());
            EXPECT_FALSE(practice->isDefault());
            EXPECT_FALSE(show->isDefault());

            // The three buttons share one row, "Fehler &anzeigen" left of "&OK" and "&Fehler üben"
            // right of it.
            EXPECT_EQ(show->y(), ok->y());
            EXPECT_EQ(practice->y(), ok->y());
            EXPECT_LT(show->geometry().right(), ok->x());
            EXPECT_LT(ok->geometry().right(), practice->x());
            // The gap left of "&OK" and the gap right of it may differ by at most one pixel.
            EXPECT_LE(std::abs((ok->x() - show->geometry().right()) - (practice->x() - ok->geometry().right())), 1)
                << "OK in the middle";
            // The whole row lies inside the window's width.
            EXPECT_GE(show->x(), 0);
            EXPECT_LE(practice->geometry().right(), QtWindowOf(dialog).width());
            dialog.EndDialog(IdCancel);
        });
    }
}

// Tab goes round from "&OK" to the right and comes back from the left.
TEST(EndeAbfrage, TabGoesFromOkToTheRightAndRound)
{
    EndeAbfrage dialog;
    dialog.SetResult(WithMissed(1, 2));
    RunModal(dialog, [&] {
        // Key presses go to QApplication::focusWidget, which is in this dialog only once it is the
        // active window.
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &QtWindowOf(dialog); }));
        std::vector<QWidget*> visited;
        // Three presses from "&OK": first the button to its right, then round to the left one,
        // then back to "&OK".
        for (int i = 0; i < 3; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(visited,
                  (std::vector<QWidget*>{Button(dialog, EndeAbfrage::MistakesRoundButton),
                                         Button(dialog, EndeAbfrage::ShowMistakesButton), Button(dialog, IdCancel)}));
        dialog.EndDialog(IdCancel);
    });
}

// "&Fehler üben" ends the results asking for a round of the mistakes; every
// other way out asks for nothing.
TEST(EndeAbfrage, FehlerUebenEndsItAskingForARoundOfTheMistakes)
{
    struct Case {
        const char* Way;
        std::function<void(EndeAbfrage&)> Act;
        bool Repeat;
    };
    const Case cases[] = {
        {"button Fehler üben", [](EndeAbfrage& d) { Button(d, EndeAbfrage::MistakesRoundButton)->click(); }, true},
        {"Alt+F",
         [](EndeAbfrage& d) {
             // The same wait as above, so that Alt+F reaches this dialog's mnemonic.
             ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &QtWindowOf(d); }));
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
         },
         true},
        {"OK", [](EndeAbfrage& d) { Button(d, IdCancel)->click(); }, false},
        {"close box", [](EndeAbfrage& d) { QtWindowOf(d).close(); }, false},
    };
    for (const Case& c : cases) {
        EndeAbfrage dialog;
        dialog.SetResult(WithMissed(1, 3));
        // Every way out ends the run with IdCancel; only MistakesRoundAsked tells them apart.
        EXPECT_EQ(RunModal(dialog, [&] { c.Act(dialog); }), IdCancel) << c.Way;
        EXPECT_EQ(dialog.MistakesRoundAsked(), c.Repeat) << c.Way;
    }
    // Nothing missed: no round, even when the command comes.
    EndeAbfrage dialog;
    dialog.SetResult(WithMissed(3, 3));
    RunModal(dialog, [&] {
        // The button is hidden here, so the command is sent directly; the dialog must stay open
        // and ask for nothing.
        dialog.SendCommand(EndeAbfrage::MistakesRoundButton);
        EXPECT_TRUE(dialog.IsWindowOpen());
        dialog.EndDialog(IdCancel);
    });
    EXPECT_FALSE(dialog.MistakesRoundAsked());
}

// "Fehler &anzeigen" shows the list of this result's mistakes over the quiz,
// and the results are still there when it closes.
TEST(EndeAbfrage, FehlerAnzeigenShowsTheListAndComesBack)
{
    // A probe quiz as the main window, so that the list's owner can be checked against it.
    Application app;
    probe::Dialog quiz;
    app.SetMainWindow(&quiz);
    const QuizResult result = WithMissed(1, 3);
    RunModal(quiz, [&] {
        EndeAbfrage results;
        results.SetResult(result);
        RunModal(results, [&] {
            bool listed = false;
            // The callback must run while the list's own run is up, the last entry of ModalRuns;
            // the click below returns only after the list has closed.
            Later([&] {
                auto* list = dynamic_cast<FehlerListe*>(app.ModalRuns().back());
                ASSERT_NE(list, nullptr);
                listed = true;
                // The list's parent is the quiz, the main window, not the results dialog it was
                // opened from.
                EXPECT_EQ(QtWindowOf(*list).parentWidget(), &QtWindowOf(quiz));
                EXPECT_EQ(
                    QtWindowOf(*list).ControlAs<QPlainTextEdit>(FehlerListe::ListText)->toPlainText().toStdString(),
                    MistakesText(result));
                // Ending the list lets the click below return.
                list->SendCommand(IdCancel);
            });
            Button(results, EndeAbfrage::ShowMistakesButton)->click();
            // Shows the callback really ran before the click returned; a failed cast would leave
            // this false.
            EXPECT_TRUE(listed);
            EXPECT_TRUE(results.IsWindowOpen());
            EXPECT_FALSE(results.MistakesRoundAsked());
            results.EndDialog(IdCancel);
        });
        quiz.EndDialog(IdCancel);
    });
}

}  // namespace
