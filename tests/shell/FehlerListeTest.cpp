// The list of what went wrong in a quiz: its text for a result, and the
// dialog that shows it to read, select and copy.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/qt/QtDialogWindow.h"
#include "resources/ResourceIds.h"
#include "shell/FehlerListe.h"
#include "tests/support/ModalRun.h"
#include "tests/support/WaitUntil.h"

namespace {

// Two verbs of "passé composé" as a quiz keeps them: one missed with
// four rows, one with every row.
QuizResult TwoMissedVerbs()
{
    QuizResult result{"passé composé", "Leçon 4", "Leçon 6", 5, 3, 2};
    result.Missed = {
        {41,
         "sich waschen",
         "se laver",
         {
             {0, "se lavé", "se laver"},
             {1, "", "me suis lavé(e)"},
             {3, "  s'est   lave ", "s'est lavé(e)"},
             {6, "\t", "se sont lavé(e)s"},
         }},
        {44,
         "ankommen",
         "arriver",
         {
             {0, "ariver", "arriver"},
             {1, "j’ai arrivé", "suis arrivé(e)"},
             {2, "es arrivé", "es arrivé(e)"},
             {3, "est arrivé", "est arrivé(e)"},
             {4, "sommes arrivés", "sommes arrivé(e)s"},
             {5, "êtes arrivé", "êtes arrivé(e)(s)"},
             {6, "sont arrivé", "sont arrivé(e)s"},
         }},
    };
    return result;
}

const char* const TwoMissedVerbsText = "Zeit: passé composé\n"
                                       "\n"
                                       "sich waschen – se laver\n"
                                       "    Infinitiv: se lavé – Lösung: se laver\n"
                                       "    je/j': (leer) – Lösung: me suis lavé(e)\n"
                                       "    il: s'est lave – Lösung: s'est lavé(e)\n"
                                       "    ils: (leer) – Lösung: se sont lavé(e)s\n"
                                       "\n"
                                       "ankommen – arriver\n"
                                       "    Infinitiv: ariver – Lösung: arriver\n"
                                       "    je/j': j’ai arrivé – Lösung: suis arrivé(e)\n"
                                       "    tu: es arrivé – Lösung: es arrivé(e)\n"
                                       "    il: est arrivé – Lösung: est arrivé(e)\n"
                                       "    nous: sommes arrivés – Lösung: sommes arrivé(e)s\n"
                                       "    vous: êtes arrivé – Lösung: êtes arrivé(e)(s)\n"
                                       "    ils: sont arrivé – Lösung: sont arrivé(e)s\n";

// Each verb with its rows in the order the result has them; a row is named
// as the quiz names it; what was typed without the white space that the
// judgement ignores (an apostrophe as typed), "(leer)" for nothing or only
// white space.
TEST(MistakesText, ListsEachVerbWithItsWrongRows)
{
    EXPECT_EQ(MistakesText(TwoMissedVerbs()), TwoMissedVerbsText);
}

TEST(MistakesText, EdgeCases)
{
    struct Case {
        const char* What;
        QuizResult Result;
        const char* Text;
    };
    const Case cases[] = {
        {"nothing missed", {"présent", "Leçon 1", "Leçon 1", 2, 2, 0}, "Zeit: présent\n"},
        {"a row the quiz does not have",
         {"présent", "Leçon 1", "Leçon 1", 1, 0, 1, {{1, "sein", "être", {{7, "x", "y"}}}}},
         "Zeit: présent\n\nsein – être\n    Zeile 7: x – Lösung: y\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MistakesText(c.Result), c.Text) << c.What;
}

// Runs the list and looks at it from inside its run, once it is active.
void Inspect(const QuizResult& result, const std::function<void(FehlerListe&)>& look)
{
    FehlerListe list;
    list.SetResult(result);
    RunModal(list, [&] {
        ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &QtWindowOf(list); }));
        look(list);
        list.EndDialog(IdCancel);
    });
}

QPlainTextEdit* TextOf(const FehlerListe& list)
{
    return QtWindowOf(list).ControlAs<QPlainTextEdit>(FehlerListe::ListText);
}

TEST(FehlerListe, ShowsTheTextWithTheFocusInItNamedForAScreenReader)
{
    Inspect(TwoMissedVerbs(), [](FehlerListe& list) {
        QPlainTextEdit* text = TextOf(list);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->toPlainText().toStdString(), TwoMissedVerbsText);
        EXPECT_TRUE(text->isReadOnly());
        EXPECT_EQ(QApplication::focusWidget(), text);
        EXPECT_EQ(text->textCursor().position(), 0) << "read from the start";
        EXPECT_EQ(QtWindowOf(list).windowTitle(), QStringLiteral("Fehler der Verbenabfrage"));
        EXPECT_EQ(list.TemplateId(), Resource::MistakesTemplate);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
        EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Falsch konjugierte Verben"));
        EXPECT_TRUE(accessible->state().readOnly);
        ASSERT_NE(accessible->textInterface(), nullptr);
        EXPECT_EQ(accessible->textInterface()->text(0, accessible->textInterface()->characterCount()).toStdString(),
                  TwoMissedVerbsText);
    });
}

// Ctrl+A and Ctrl+C put the whole list on the clipboard, as it is shown.
TEST(FehlerListe, CtrlACtrlCCopiesTheWholeList)
{
    Inspect(TwoMissedVerbs(), [](FehlerListe& list) {
        QApplication::clipboard()->clear();
        QTest::keyClick(TextOf(list), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(TextOf(list), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), TwoMissedVerbsText);
        EXPECT_EQ(TextOf(list)->toPlainText().toStdString(), TwoMissedVerbsText);
    });
}

// Every run shows the result it was given last, from the top.
TEST(FehlerListe, EachRunShowsItsResult)
{
    FehlerListe list;
    for (const QuizResult& result : {TwoMissedVerbs(), QuizResult{"présent", "Leçon 1", "Leçon 1", 2, 2, 0}}) {
        list.SetResult(result);
        RunModal(list, [&] {
            EXPECT_EQ(TextOf(list)->toPlainText().toStdString(), MistakesText(result));
            list.EndDialog(IdCancel);
        });
    }
}

TEST(FehlerListe, EveryWayOfClosingEndsItOverItsOwner)
{
    struct Case {
        const char* Way;
        std::function<void(FehlerListe&)> Act;
    };
    const Case cases[] = {
        {"OK button", [](FehlerListe& l) { QtWindowOf(l).ControlAs<QPushButton>(IdCancel)->click(); }},
        {"Enter in the text", [](FehlerListe& l) { QTest::keyClick(TextOf(l), Qt::Key_Return); }},
        {"Escape in the text", [](FehlerListe& l) { QTest::keyClick(TextOf(l), Qt::Key_Escape); }},
        {"close box", [](FehlerListe& l) { QtWindowOf(l).close(); }},
    };
    Application app;
    for (const Case& c : cases) {
        FehlerListe owner;  // stands for the quiz, the current main window
        app.SetMainWindow(&owner);
        RunModal(owner, [&] {
            FehlerListe list;
            list.SetResult(TwoMissedVerbs());
            EXPECT_EQ(RunModal(list,
                               [&] {
                                   EXPECT_EQ(QtWindowOf(list).parentWidget(), &QtWindowOf(owner)) << c.Way;
                                   ASSERT_TRUE(
                                       WaitUntil([&] { return QApplication::activeWindow() == &QtWindowOf(list); }));
                                   c.Act(list);
                               }),
                      IdCancel)
                << c.Way;
            EXPECT_TRUE(owner.IsWindowOpen()) << c.Way;
            owner.EndDialog(IdCancel);
        });
        app.SetMainWindow(nullptr);
    }
}

}  // namespace
