/*
 * Tests the main menu: its three lists filled from LessonCatalog, the rebuilding of the "bis" list
 * on each "von" pick, its menu bar, which key or button starts a quiz or ends the program, the
 * about box and a failed help launch, and the start-up through LexamoApp. The fixture holds a
 * LexamoApp and a Hauptmenue; tests that start a quiz or use menu commands make the menu the main
 * window first. Callbacks given to Later act on the window that is modal at that point, such as
 * the quiz "&OK" opens, and send it back so the menu's run can go on. MakeQuizSelection is checked
 * on its own against fixed verb ranges.
 */
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "catalog/LessonCatalog.h"
#include "platform/Application.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtHelpViewer.h"
#include "quiz/QuizSelection.h"
#include "resources/ResourceIds.h"
#include "shell/Hauptmenue.h"
#include "shell/LexamoApp.h"
#include "tests/platform/ModalRun.h"

namespace {

// Every entry's text, in list order.
std::vector<std::string> Entries(const QComboBox* list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(list->itemText(i).toStdString());
    return entries;
}

std::string Selected(const QComboBox* list)
{
    return list->currentText().toStdString();
}

// Sends the quiz that "&OK" starts straight back to the main menu once it is
// up, and counts it.
void BackFromTheQuizWhenItOpens(QObject* context, int& quizzes)
{
    // The counter is captured by reference, so the caller must keep it alive until the callback
    // has run.
    Later(context, [&quizzes] {
        // When the callback runs, the active modal widget must be the quiz that "&OK" opened.
        auto* quiz = DialogOf(QApplication::activeModalWidget());
        ASSERT_NE(quiz, nullptr);
        ASSERT_EQ(quiz->TemplateId(), Resource::QuizTemplate);
        ++quizzes;
        // Returning to the menu lets the menu's run, and the test, go on.
        quiz->SendCommand(Command::BackToMenu);
    });
}

class HauptmenueTest : public testing::Test {
protected:
    QComboBox* List(int id) { return QtWindowOf(Menu).ControlAs<QComboBox>(id); }
    // A pick in a list as the user makes it: the selection moves to the entry.
    void Pick(int id, const std::string& entry)
    {
        QComboBox* list = List(id);
        const int index = list->findText(QString::fromStdString(entry));
        ASSERT_GE(index, 0) << entry;
        // setCurrentIndex changes the selection the way a pick does, so the menu's handling of the
        // change must run from it.
        list->setCurrentIndex(index);
    }

    // Declared before Menu, so it is built first and destroyed last.
    LexamoApp App;  // answers the "&Hilfe" menu's commands
    Hauptmenue Menu;
};

TEST_F(HauptmenueTest, OpensWithTheCourseInItsListsAndTheTenseListFocused)
{
    App.SetMainWindow(&Menu);
    RunModal(Menu, [&] {
        EXPECT_EQ(Entries(List(Hauptmenue::TenseList)), LessonCatalog::TenseLabels());
        EXPECT_EQ(Entries(List(Hauptmenue::FromList)), LessonCatalog::LessonLabels());
        EXPECT_EQ(Entries(List(Hauptmenue::ToList)), LessonCatalog::LessonLabels());
        EXPECT_EQ(Selected(List(Hauptmenue::TenseList)), "présent");
        EXPECT_EQ(Selected(List(Hauptmenue::FromList)), "Leçon 1");
        EXPECT_EQ(Selected(List(Hauptmenue::ToList)), "Leçon 1");
        EXPECT_EQ(QtWindowOf(Menu).focusWidget(), List(Hauptmenue::TenseList));
        EXPECT_EQ(QtWindowOf(Menu).windowTitle(), QString::fromUtf8("Lexamo 3.0 - Hauptmenü"));
        EXPECT_FALSE(QtWindowOf(Menu).windowIcon().isNull());
        Menu.EndDialog(IdCancel);
    });
}

TEST_F(HauptmenueTest, TheMenuBarCarriesEveryCommandWithItsMnemonic)
{
    // Each command with its expected text, the "&" marking the mnemonic.
    const std::pair<int, const char*> items[] = {
        {Command::StartQuiz, "&OK"},
        {Command::Quit, "&Beenden"},
        {Command::Help, "&Lexamo Hilfe"},
        {Command::Website, "&Vandrel Website"},
        {Command::About, "&Info über Lexamo..."},
    };
    for (const auto& [command, text] : items) {
        QAction* action = QtWindowOf(Menu).MenuCommand(command);
        ASSERT_NE(action, nullptr) << command;
        EXPECT_EQ(action->text(), QString::fromUtf8(text));
        EXPECT_TRUE(action->isEnabled());
    }
    ASSERT_NE(QtWindowOf(Menu).MenuBar(), nullptr);
    const QList<QAction*> popups = QtWindowOf(Menu).MenuBar()->actions();
    // Exactly two popups on the bar, "&Lexamo" then "&Hilfe".
    ASSERT_EQ(popups.size(), 2);
    EXPECT_EQ(popups[0]->text(), QStringLiteral("&Lexamo"));
    EXPECT_EQ(popups[1]->text(), QStringLiteral("&Hilfe"));
}

// Every pick under "von" rebuilds "bis" from that lesson on and selects it,
// whatever "bis" held before.
TEST_F(HauptmenueTest, AVonPickRebuildsTheBisList)
{
    struct Case {
        const char* Von;
        const char* BisBefore;  // picked under "bis" before the "von" pick
        std::size_t Count;
        const char* Last;
    };
    // After a "von" pick, "bis" starts at that lesson, ends at Leçon 29 and selects the "von"
    // lesson: Leçon 9 gives 21 entries and Leçon 4 gives 26, even when "bis" held a later lesson
    // before.
    const Case cases[] = {
        {"Leçon 9", "Leçon 20", 21, "Leçon 29"},
        {"Leçon 29", "Leçon 29", 1, "Leçon 29"},
        {"Leçon 4", "Leçon 29", 26, "Leçon 29"},
        {"Leçon 1", "Leçon 29", 28, "Leçon 29"},  // back to the start: all lessons again
        {"Leçon 2", "Leçon 2", 27, "Leçon 29"},
    };
    RunModal(Menu, [&] {
        for (const Case& c : cases) {
            // "bis" is picked first to show that the "von" pick overrides it.
            Pick(Hauptmenue::ToList, c.BisBefore);
            Pick(Hauptmenue::FromList, c.Von);
            const std::vector<std::string> bis = Entries(List(Hauptmenue::ToList));
            ASSERT_EQ(bis.size(), c.Count) << c.Von;
            EXPECT_EQ(bis.front(), c.Von);
            EXPECT_EQ(bis.back(), c.Last);
            EXPECT_EQ(Selected(List(Hauptmenue::ToList)), c.Von);
        }
        Menu.EndDialog(IdCancel);
    });
}

TEST_F(HauptmenueTest, TheKeyboardInTheVonListRebuildsBisToo)
{
    RunModal(Menu, [&] {
        // Two Down presses from the first entry; the list must then be on Leçon 4 and "bis"
        // rebuilt from it with 26 entries.
        QTest::keyClick(List(Hauptmenue::FromList), Qt::Key_Down);
        QTest::keyClick(List(Hauptmenue::FromList), Qt::Key_Down);
        EXPECT_EQ(Selected(List(Hauptmenue::FromList)), "Leçon 4");
        EXPECT_EQ(List(Hauptmenue::ToList)->count(), 26);
        EXPECT_EQ(Selected(List(Hauptmenue::ToList)), "Leçon 4");
        Menu.EndDialog(IdCancel);
    });
}

TEST_F(HauptmenueTest, TheTenseAndBisChoicesLeaveTheLessonListsAlone)
{
    RunModal(Menu, [&] {
        Pick(Hauptmenue::FromList, "Leçon 9");
        Pick(Hauptmenue::ToList, "Leçon 12");
        // Neither the Down key nor a pick in the tense list may touch the lessons: "von" keeps 28
        // entries and "bis" the 21 from Leçon 9, with Leçon 12 still selected.
        QTest::keyClick(List(Hauptmenue::TenseList), Qt::Key_Down);
        Pick(Hauptmenue::TenseList, "subjonctif");
        EXPECT_EQ(Selected(List(Hauptmenue::FromList)), "Leçon 9");
        EXPECT_EQ(List(Hauptmenue::FromList)->count(), 28);
        EXPECT_EQ(List(Hauptmenue::ToList)->count(), 21);
        EXPECT_EQ(Selected(List(Hauptmenue::ToList)), "Leçon 12");
        Menu.EndDialog(IdCancel);
    });
}

// Enter presses "&OK" (the start of a quiz) unless the focus is on "&Beenden".
TEST_F(HauptmenueTest, EnterPressesOkUnlessBeendenHasTheFocus)
{
    struct Case {
        int Focus;
        bool PressesOk;
        bool EndsTheRun;
    };
    // Only "&Beenden" with the focus ends the run instead of pressing "&OK".
    const Case cases[] = {
        {Hauptmenue::TenseList, true, false}, {Hauptmenue::FromList, true, false},   {Hauptmenue::ToList, true, false},
        {Hauptmenue::OkButton, true, false},  {Hauptmenue::QuitButton, false, true},
    };
    for (const Case& c : cases) {
        // A fresh menu for each case, because the quit case ends the menu for good.
        Hauptmenue menu;
        // Counts the clicks "&OK" gets from the Enter key.
        QSignalSpy ok(QtWindowOf(menu).ControlAs<QPushButton>(Hauptmenue::OkButton), &QPushButton::clicked);
        App.SetMainWindow(&menu);
        int quizzes = 0;
        const int result = RunModal(menu, [&] {
            // Set before the key press, so the hook is waiting when the quiz opens.
            if (c.PressesOk)
                BackFromTheQuizWhenItOpens(&QtWindowOf(menu), quizzes);
            QtWindowOf(menu).Control(c.Focus)->setFocus();
            QTest::keyClick(QtWindowOf(menu).Control(c.Focus), Qt::Key_Return);
            // The quit case has already ended the run; every other case ends it here.
            if (!c.EndsTheRun)
                menu.EndDialog(IdCancel);
        });
        EXPECT_EQ(ok.count(), c.PressesOk ? 1 : 0) << c.Focus;
        EXPECT_EQ(quizzes, c.PressesOk ? 1 : 0) << c.Focus;
        EXPECT_EQ(result, c.EndsTheRun ? -1 : IdCancel) << c.Focus;  // -1: the quit request
    }
}

// "&OK" reads the three choices back before the quiz gets them.
TEST_F(HauptmenueTest, OkReadsTheChoices)
{
    App.SetMainWindow(&Menu);
    int quizzes = 0;
    RunModal(Menu, [&] {
        BackFromTheQuizWhenItOpens(&QtWindowOf(Menu), quizzes);
        Pick(Hauptmenue::TenseList, "passé composé");
        Pick(Hauptmenue::FromList, "Leçon 11");
        Pick(Hauptmenue::ToList, "Leçon 25");
        QtWindowOf(Menu).ControlAs<QPushButton>(Hauptmenue::OkButton)->click();
        Menu.EndDialog(IdCancel);
    });
    // The choices are read after the run, so the menu must keep them once it has ended.
    EXPECT_EQ(quizzes, 1);
    EXPECT_EQ(Menu.TenseLabel(), "passé composé");
    EXPECT_EQ(Menu.FromLesson(), "Leçon 11");
    EXPECT_EQ(Menu.ToLesson(), "Leçon 25");
}

// The first and last verb numbers depend on the tense as well as the lessons: Leçon 12 to Leçon 29
// starts at 89 in imparfait but at 90 in passé composé.
TEST(MakeQuizSelection, TakesTheRangeFromTheTensesNumbering)
{
    struct Case {
        const char* Tense;
        const char* From;
        const char* To;
        int First, Last;
    };
    const Case cases[] = {
        {"présent", "Leçon 1", "Leçon 1", 1, 2},           {"présent", "Leçon 1", "Leçon 2", 1, 4},
        {"imparfait", "Leçon 12", "Leçon 29", 89, 366},    {"passé composé", "Leçon 12", "Leçon 29", 90, 368},
        {"passé composé", "Leçon 11", "Leçon 11", 79, 89},
    };
    for (const Case& c : cases) {
        const QuizSelection s = MakeQuizSelection(c.Tense, c.From, c.To);
        EXPECT_EQ(s.FirstVerb, c.First) << c.Tense << " " << c.From;
        EXPECT_EQ(s.LastVerb, c.Last) << c.Tense << " " << c.To;
        EXPECT_EQ(s.TenseLabel, c.Tense);
        EXPECT_EQ(s.FromLesson, c.From);
        EXPECT_EQ(s.ToLesson, c.To);
    }
}

// Every way out of the main menu ends its run; as the current main window,
// it takes the program with it.
TEST_F(HauptmenueTest, EveryWayOutEndsTheProgram)
{
    struct Case {
        const char* Way;
        std::function<void(Hauptmenue&)> Act;
    };
    const Case cases[] = {
        {"Escape", [](Hauptmenue& m) { QTest::keyClick(QtWindowOf(m).focusWidget(), Qt::Key_Escape); }},
        {"close box", [](Hauptmenue& m) { QtWindowOf(m).close(); }},
        {"button Beenden",
         [](Hauptmenue& m) { QtWindowOf(m).ControlAs<QPushButton>(Hauptmenue::QuitButton)->click(); }},
        {"menu Beenden", [](Hauptmenue& m) { QtWindowOf(m).MenuCommand(Command::Quit)->trigger(); }},
        {"close posted by a quiz",
         [](Hauptmenue& m) {
             // The menu is hidden first, then the close is posted rather than sent, so the run
             // must end from the event queue.
             m.HideWindow();
             m.PostClose();
         }},
    };
    // A fresh menu for each case, made the main window so that its end takes the program with it.
    for (const Case& c : cases) {
        Hauptmenue menu;
        App.SetMainWindow(&menu);
        RunModal(menu, [&] { c.Act(menu); });
        // After each way out, the menu is closed, there is no main window and no modal run is
        // left.
        EXPECT_FALSE(menu.IsWindowOpen()) << c.Way;
        EXPECT_EQ(App.MainWindow(), nullptr) << c.Way;
        EXPECT_TRUE(App.ModalRuns().empty()) << c.Way;
    }
}

TEST_F(HauptmenueTest, TheAboutBoxOpensOverTheMenuAndReturnsToItUnchanged)
{
    App.SetMainWindow(&Menu);
    RunModal(Menu, [&] {
        // Picks Leçon 7 so that the state after the about box can be compared: "bis" must then
        // hold 23 entries.
        Pick(Hauptmenue::FromList, "Leçon 7");
        bool sawBox = false;
        Later(&QtWindowOf(Menu), [&] {
            auto* box = DialogOf(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            sawBox = true;
            EXPECT_EQ(box->TemplateId(), Resource::AboutTemplate);
            EXPECT_EQ(QtWindowOf(*box).parentWidget(), &QtWindowOf(Menu));
            QtWindowOf(*box).ControlAs<QPushButton>(IdCancel)->click();
        });
        // The trigger returns only after the box has been shown and closed by the callback, which
        // sawBox proves.
        QtWindowOf(Menu).MenuCommand(Command::About)->trigger();
        EXPECT_TRUE(sawBox);
        EXPECT_TRUE(Menu.IsWindowOpen());
        EXPECT_EQ(App.MainWindow(), &Menu);
        EXPECT_EQ(Selected(List(Hauptmenue::FromList)), "Leçon 7");
        EXPECT_EQ(List(Hauptmenue::ToList)->count(), 23);
        Menu.EndDialog(IdCancel);
    });
}

TEST_F(HauptmenueTest, HelpThatCannotStartSaysSoOverTheMenu)
{
    // Points help at a program that does not exist, so the launch fails and the message box comes
    // up.
    HelpViewer::SetViewerProgram(QStringLiteral("/nonexistent/assistant"));
    RunModal(Menu, [&] {
        QString message;
        Later(&QtWindowOf(Menu), [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            message = box->text();
            box->accept();
        });
        QtWindowOf(Menu).MenuCommand(Command::Help)->trigger();
        EXPECT_EQ(message, QStringLiteral("Failed to launch help."));
        EXPECT_TRUE(Menu.IsWindowOpen());
        Menu.EndDialog(IdCancel);
    });
    // Resets the viewer program, so later tests do not inherit the failing path.
    HelpViewer::SetViewerProgram({});
}

// The start-up: the main menu as the current main window, until it ends.
TEST(LexamoApp, StartsIntoTheMainMenuAndEndsWithIt)
{
    LexamoApp app;
    QObject context;
    // A watchdog: after 5000 ms it records a failure and posts a quit, so InitInstance returns
    // even if the menu never ends.
    QTimer::singleShot(5000, &context, [&] {
        ADD_FAILURE() << "the main menu did not end";
        app.PostQuit();
    });
    bool sawMenu = false;
    Later(&context, [&] {
        auto* menu = dynamic_cast<Hauptmenue*>(app.MainWindow());
        ASSERT_NE(menu, nullptr);
        sawMenu = true;
        EXPECT_TRUE(QtWindowOf(*menu).isVisible());
        // The main menu opens as a top-level window with no parent.
        EXPECT_EQ(QtWindowOf(*menu).parentWidget(), nullptr);
        // Escape ends the menu, and with it the program's start-up run.
        QTest::keyClick(QtWindowOf(*menu).focusWidget(), Qt::Key_Escape);
    });
    // InitInstance runs the start-up until the main menu ends; here it must return false and leave
    // no main window.
    EXPECT_FALSE(app.InitInstance());
    EXPECT_TRUE(sawMenu);
    EXPECT_EQ(app.MainWindow(), nullptr);
}

}  // namespace
