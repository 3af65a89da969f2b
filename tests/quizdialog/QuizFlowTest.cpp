// The whole program around a quiz: from the main menu into the quiz dialog,
// through the quiz, and back to the menu or out of the program. Each test
// runs the real start-up (LexamoApp::InitInstance) on the course the build
// made, and drives the dialogs from inside their modal runs.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "catalog/LessonCatalog.h"
#include "platform/Application.h"
#include "platform/qt/QtDialogWindow.h"
#include "resources/ResourceIds.h"
#include "shell/EndeAbfrage.h"
#include "shell/Hauptmenue.h"
#include "shell/LexamoApp.h"
#include "shell/Verbenabfrage.h"
#include "tests/quizdialog/QuizDialogTesting.h"
#include "tests/support/ModalRun.h"
#include "tests/support/WaitUntil.h"

using namespace quizdialogtest;

namespace {

using Q = Verbenabfrage;

// Counts the Show events of the main menu and of results dialogs from the
// moment it is made.
class ShowCounter : public QObject {
public:
    ShowCounter() { qApp->installEventFilter(this); }
    ~ShowCounter() override { qApp->removeEventFilter(this); }

    int Menu = 0;
    int Results = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            if (dynamic_cast<Hauptmenue*>(DialogOf(watched)))
                ++Menu;
            if (dynamic_cast<EndeAbfrage*>(DialogOf(watched)))
                ++Results;
        }
        return false;
    }
};

std::string Choice(const Hauptmenue& menu, int list)
{
    return QtWindowOf(menu).ControlAs<QComboBox>(list)->currentText().toStdString();
}

void Pick(Hauptmenue& menu, int list, const char* entry)
{
    auto* combo = QtWindowOf(menu).ControlAs<QComboBox>(list);
    const int index = combo->findText(QString::fromUtf8(entry));
    ASSERT_GE(index, 0) << entry;
    combo->setCurrentIndex(index);
}

QWidget* Input(const Q& quiz, int row)
{
    return QtWindowOf(quiz).Control(Q::InputId(row));
}

// What the quiz shows when a verb has just been presented.
void ExpectFreshVerb(const Q& quiz, const std::string& tense, int right, int wrong)
{
    const QuizEngine& engine = *quiz.Engine();
    const VerbRecord record = CourseRecord(tense, engine.CurrentVerb());
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::VerbCountText)), std::to_string(engine.VerbCount()));
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::LessonText)),
              LessonCatalog::LessonOfVerb(engine.CurrentVerb(), tense).value_or("?"));
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::TenseText)), tense);
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::GermanInfinitiveText)), record.GermanInfinitive);
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::RightCountText)), std::to_string(right));
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::WrongCountText)), std::to_string(wrong));
    for (int row = 0; row < QuizRowCount; ++row) {
        EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::MarkId(row))), "") << row;
        EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::SolutionId(row))), "") << row;
        EXPECT_EQ(TextOf(Input(quiz, row)), "") << row;
    }
    EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::ActionButton)), "&Fertig!");
    EXPECT_EQ(MenuText(quiz, Command::Action), "&Fertig!");
    EXPECT_EQ(QtWindowOf(quiz).focusWidget(), Input(quiz, 0));
}

class QuizFlowTest : public testing::Test {
protected:
    LexamoApp App;  // the program's application object, as main() makes it
    ModalBound Guard;

    // The main menu of the running program; valid from the first step on.
    Hauptmenue& Menu()
    {
        auto* menu = dynamic_cast<Hauptmenue*>(Application::Instance().MainWindow());
        EXPECT_NE(menu, nullptr);
        return *menu;
    }

    // Starts a quiz from the menu with its "&OK" button and calls inQuiz
    // inside the quiz's run; returns once the quiz has ended.
    static void StartQuiz(Hauptmenue& menu, const std::function<void(Q&)>& inQuiz)
    {
        Later([inQuiz] {
            Q* quiz = RunningQuiz();
            ASSERT_NE(quiz, nullptr) << "no quiz dialog is the main window";
            inQuiz(*quiz);
        });
        QTest::mouseClick(QtWindowOf(menu).Control(Hauptmenue::OkButton), Qt::LeftButton);
    }
};

// "présent" from "Leçon 1" to "Leçon 1", the main menu untouched: one verb
// answered right, typed key by key and checked with Enter; the other one
// revealed after four wrong rows; then the results, and the main menu again.
TEST_F(QuizFlowTest, WholeQuizEndsWithResultsAndTheMenuComesBack)
{
    const std::string tense = "présent";
    ShowCounter shows;
    bool reachedResults = false;
    bool quizEnded = false;

    Later([&] {
        Hauptmenue& menu = Menu();
        StartQuiz(menu, [&](Q& quiz) {
            // The quiz stands alone; the menu is hidden, not disabled.
            EXPECT_TRUE(QtWindowOf(quiz).isVisible());
            EXPECT_EQ(QtWindowOf(quiz).parentWidget(), nullptr);
            EXPECT_EQ(quiz.SavedMainWindow(), &menu);
            EXPECT_TRUE(QtWindowOf(menu).isHidden());
            EXPECT_TRUE(QtWindowOf(menu).isEnabled());
            EXPECT_FALSE(quiz.BackToMenu());
            EXPECT_EQ(quiz.Selection().FirstVerb, 1);
            EXPECT_EQ(quiz.Selection().LastVerb, 2);
            EXPECT_EQ(QtWindowOf(quiz).windowTitle().toStdString(),
                      "Lexamo 3.0 - Verbenabfrage - présent von Leçon 1 bis Leçon 1");
            ExpectFreshVerb(quiz, tense, 0, 0);

            // First verb: every row right, typed as a user types, spaces
            // around row 0 included; Enter in the last input checks.
            const VerbRecord first = CourseRecord(tense, quiz.Engine()->CurrentVerb());
            const std::string padded = "  " + first.Solutions[0] + " ";
            TypeInto(Input(quiz, 0), padded);
            for (int row = 1; row < QuizRowCount; ++row)
                TypeInto(Input(quiz, row), first.Solutions[row]);
            QTest::keyClick(Input(quiz, 6), Qt::Key_Return);
            for (int row = 0; row < QuizRowCount; ++row) {
                EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::MarkId(row))), "ok") << row;
                EXPECT_EQ(TextColour(QtWindowOf(quiz).Control(Q::MarkId(row))), Green) << row;
                EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::SolutionId(row))), "") << row;
            }
            EXPECT_EQ(TextOf(Input(quiz, 0)), padded);  // as typed, not as judged
            EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::RightCountText)), "1");
            EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::ActionButton)), "&Weiter >");
            EXPECT_EQ(MenuText(quiz, Command::Action), "&Weiter >");
            EXPECT_EQ(QtWindowOf(quiz).focusWidget(), Input(quiz, 0));

            // On to the second verb.
            QTest::keyClick(Input(quiz, 0), Qt::Key_Return);
            ExpectFreshVerb(quiz, tense, 1, 0);
            const VerbRecord second = CourseRecord(tense, quiz.Engine()->CurrentVerb());
            EXPECT_NE(second.Solutions[0], first.Solutions[0]);

            // Three rows right, four wrong: the solutions are revealed.
            for (int row = 0; row < QuizRowCount; ++row)
                TypeInto(Input(quiz, row), row < 3 ? second.Solutions[row] : second.Solutions[row] + "x");
            QTest::mouseClick(QtWindowOf(quiz).Control(Q::ActionButton), Qt::LeftButton);
            for (int row = 0; row < QuizRowCount; ++row) {
                const bool right = row < 3;
                EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::MarkId(row))), right ? "ok" : "!!!") << row;
                EXPECT_EQ(TextColour(QtWindowOf(quiz).Control(Q::MarkId(row))), right ? Green : Red) << row;
                EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::SolutionId(row))), second.Solutions[row]) << row;
                EXPECT_EQ(TextColour(QtWindowOf(quiz).Control(Q::SolutionId(row))), Green) << row;
            }
            EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::RightCountText)), "1");
            EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::WrongCountText)), "1");
            EXPECT_EQ(TextColour(QtWindowOf(quiz).Control(Q::RightCountText)), Green);
            EXPECT_EQ(TextColour(QtWindowOf(quiz).Control(Q::WrongCountText)), Red);
            EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::ActionButton)), "&Weiter >");
            EXPECT_EQ(MenuText(quiz, Command::Action), "&Weiter >");
            EXPECT_EQ(QtWindowOf(quiz).focusWidget(), Input(quiz, 0));

            // The menu's action item ends the quiz: results, then the close
            // towards the main menu, posted.
            Later([&] {  // the results, above the quiz
                auto* results = dynamic_cast<EndeAbfrage*>(Application::Instance().ModalRuns().back());
                ASSERT_NE(results, nullptr);
                reachedResults = true;
                EXPECT_EQ(QtWindowOf(*results).parentWidget(), &QtWindowOf(quiz));
                EXPECT_EQ(results->Result().TenseLabel, tense);
                EXPECT_EQ(results->Result().FromLesson, "Leçon 1");
                EXPECT_EQ(results->Result().ToLesson, "Leçon 1");
                EXPECT_EQ(results->Result().VerbCount, 2);
                EXPECT_EQ(results->Result().RightCount, 1);
                EXPECT_EQ(results->Result().WrongCount, 1);
                EXPECT_EQ(TextOf(QtWindowOf(quiz).Control(Q::GermanInfinitiveText)), "");
                QTest::mouseClick(QtWindowOf(*results).Control(IdCancel), Qt::LeftButton);
            });
            QtWindowOf(quiz).MenuCommand(Command::Action)->trigger();
            EXPECT_TRUE(reachedResults);
            EXPECT_TRUE(quiz.BackToMenu());
            EXPECT_TRUE(quiz.IsWindowOpen());
            quizEnded = true;
        });

        // The quiz has closed: the menu is back with its choices.
        EXPECT_TRUE(quizEnded);
        EXPECT_EQ(Application::Instance().MainWindow(), &menu);
        EXPECT_TRUE(QtWindowOf(menu).isVisible());
        EXPECT_EQ(Choice(menu, Hauptmenue::TenseList), "présent");
        EXPECT_EQ(Choice(menu, Hauptmenue::FromList), "Leçon 1");
        EXPECT_EQ(Choice(menu, Hauptmenue::ToList), "Leçon 1");
        menu.SendCommand(Hauptmenue::QuitButton);
    });
    EXPECT_FALSE(App.InitInstance());
    EXPECT_EQ(shows.Results, 1);
    EXPECT_EQ(shows.Menu, 2);  // at the start, and once after the quiz
}

// Every way out of a quiz in the middle of a verb: back to the main menu,
// which can start the next quiz at once, or out of the program without the
// main menu showing again. No way out shows results.
TEST(QuizWaysOut, MenuComesBackOrTheProgramEnds)
{
    struct WayOut {
        const char* Name;
        std::function<void(Q&)> Leave;
        bool BackToMenu;
    };
    const auto click = [](int id) { return [id](Q& quiz) { QtWindowOf(quiz).ControlAs<QPushButton>(id)->click(); }; };
    const auto menuItem = [](int command) {
        return [command](Q& quiz) { QtWindowOf(quiz).MenuCommand(command)->trigger(); };
    };
    const WayOut ways[] = {
        {"button H&auptmenü", click(Q::MainMenuButton), true},
        {"menu &Hauptmenü", menuItem(Command::BackToMenu), true},
        {"button &Beenden", click(Q::QuitButton), false},
        {"menu &Beenden", menuItem(Command::Quit), false},
        {"close box", [](Q& quiz) { QtWindowOf(quiz).close(); }, false},
    };

    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.Name);
        LexamoApp app;
        ModalBound guard;
        ShowCounter shows;
        int quizzes = 0;
        int menuShowsBeforeLeaving = -1;

        Later([&] {
            auto* menu = dynamic_cast<Hauptmenue*>(Application::Instance().MainWindow());
            ASSERT_NE(menu, nullptr);
            Pick(*menu, Hauptmenue::TenseList, "imparfait");
            Pick(*menu, Hauptmenue::FromList, "Leçon 2");
            Pick(*menu, Hauptmenue::ToList, "Leçon 4");

            Later([&] {
                Q* quiz = RunningQuiz();
                ASSERT_NE(quiz, nullptr);
                ++quizzes;
                // A check with three wrong rows leaves the verb open.
                const VerbRecord record = CourseRecord("imparfait", quiz->Engine()->CurrentVerb());
                for (int row = 0; row < QuizRowCount; ++row)
                    TypeInto(Input(*quiz, row), row < 4 ? record.Solutions[row] : "falsch");
                quiz->SendCommand(Q::ActionButton);
                ASSERT_FALSE(quiz->Engine()->AwaitingNext());
                menuShowsBeforeLeaving = shows.Menu;
                way.Leave(*quiz);
                EXPECT_TRUE(quiz->IsWindowOpen());  // the close is posted
                EXPECT_EQ(quiz->BackToMenu(), way.BackToMenu);
            });
            menu->SendCommand(Command::StartQuiz);
            if (!way.BackToMenu)
                return;  // the close posted to the menu ends the program

            EXPECT_EQ(Application::Instance().MainWindow(), menu);
            EXPECT_TRUE(QtWindowOf(*menu).isVisible());
            EXPECT_EQ(Choice(*menu, Hauptmenue::TenseList), "imparfait");
            EXPECT_EQ(Choice(*menu, Hauptmenue::FromList), "Leçon 2");
            EXPECT_EQ(Choice(*menu, Hauptmenue::ToList), "Leçon 4");

            // A second quiz over the same choices starts afresh.
            Later([&] {
                Q* quiz = RunningQuiz();
                ASSERT_NE(quiz, nullptr);
                ++quizzes;
                EXPECT_FALSE(quiz->BackToMenu());
                EXPECT_TRUE(QtWindowOf(*menu).isHidden());
                EXPECT_EQ(quiz->Selection().FirstVerb, LessonCatalog::FirstVerbOfLesson("Leçon 2", "imparfait"));
                EXPECT_EQ(quiz->Selection().LastVerb, LessonCatalog::LastVerbOfLesson("Leçon 4", "imparfait"));
                EXPECT_EQ(TextOf(QtWindowOf(*quiz).Control(Q::WrongCountText)), "0");
                EXPECT_EQ(TextOf(Input(*quiz, 0)), "");
                way.Leave(*quiz);
            });
            menu->SendCommand(Command::StartQuiz);
            EXPECT_TRUE(QtWindowOf(*menu).isVisible());
            menu->SendCommand(Hauptmenue::QuitButton);
        });
        EXPECT_FALSE(app.InitInstance());

        EXPECT_EQ(Application::Instance().MainWindow(), nullptr);
        EXPECT_EQ(quizzes, way.BackToMenu ? 2 : 1);
        EXPECT_EQ(shows.Results, 0);
        if (!way.BackToMenu) {
            EXPECT_EQ(shows.Menu, menuShowsBeforeLeaving);  // the menu never came back
        }
    }
}

// A key as the window system delivers it: to the window, which hands it on
// to the control that has the focus there.
void PressKey(QWidget* window, Qt::Key key)
{
    QTest::keyClick(window->windowHandle(), key);
}

// The marks, solutions and inputs of the seven rows and the two counts, as
// the quiz shows them.
std::vector<std::string> Shown(const Q& quiz)
{
    std::vector<std::string> shown{TextOf(QtWindowOf(quiz).Control(Q::RightCountText)),
                                   TextOf(QtWindowOf(quiz).Control(Q::WrongCountText)),
                                   TextOf(QtWindowOf(quiz).Control(Q::GermanInfinitiveText))};
    for (int row = 0; row < QuizRowCount; ++row) {
        shown.push_back(TextOf(QtWindowOf(quiz).Control(Q::MarkId(row))));
        shown.push_back(TextOf(QtWindowOf(quiz).Control(Q::SolutionId(row))));
        shown.push_back(TextOf(Input(quiz, row)));
    }
    return shown;
}

// However the results dialog of a real quiz is closed, the quiz then closes
// towards the main menu, which comes back with its choices and goes on.
TEST(QuizResultsWaysOut, EveryWayOfClosingTheResultsBringsTheMenuBack)
{
    struct WayOut {
        const char* Name;
        std::function<void(EndeAbfrage&)> Close;
    };
    const WayOut ways[] = {
        {"button &OK", [](EndeAbfrage& results) { QtWindowOf(results).ControlAs<QPushButton>(IdCancel)->click(); }},
        {"Enter", [](EndeAbfrage& results) { PressKey(&QtWindowOf(results), Qt::Key_Return); }},
        {"Escape", [](EndeAbfrage& results) { PressKey(&QtWindowOf(results), Qt::Key_Escape); }},
        {"close box", [](EndeAbfrage& results) { QtWindowOf(results).close(); }},
    };

    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.Name);
        LexamoApp app;
        ModalBound guard;
        ShowCounter shows;
        bool closed = false;

        Later([&] {
            auto* menu = dynamic_cast<Hauptmenue*>(Application::Instance().MainWindow());
            ASSERT_NE(menu, nullptr);
            Pick(*menu, Hauptmenue::ToList, "Leçon 2");

            Later([&] {
                Q* quiz = RunningQuiz();
                ASSERT_NE(quiz, nullptr);
                // Every verb revealed at its first check, nothing typed.
                for (int verb = 1; verb < quiz->Engine()->VerbCount(); ++verb) {
                    quiz->SendCommand(Q::ActionButton);
                    quiz->SendCommand(Q::ActionButton);
                }
                quiz->SendCommand(Q::ActionButton);
                ASSERT_TRUE(quiz->Engine()->AwaitingNext());

                Later([&] {
                    auto* results = dynamic_cast<EndeAbfrage*>(Application::Instance().ModalRuns().back());
                    ASSERT_NE(results, nullptr);
                    // Keys go to the active window, as soon as it is active.
                    ASSERT_TRUE(WaitUntil(
                        [&] { return QApplication::focusWidget() == QtWindowOf(*results).Control(IdCancel); }));
                    way.Close(*results);
                    closed = true;
                });
                quiz->SendCommand(Q::ActionButton);  // "&Weiter >" after the last verb
                EXPECT_TRUE(closed);
                EXPECT_TRUE(quiz->BackToMenu());
            });
            menu->SendCommand(Command::StartQuiz);

            EXPECT_EQ(Application::Instance().MainWindow(), menu);
            EXPECT_TRUE(QtWindowOf(*menu).isVisible());
            EXPECT_EQ(Choice(*menu, Hauptmenue::ToList), "Leçon 2");
            EXPECT_EQ(RunningQuiz(), nullptr);
            menu->SendCommand(Hauptmenue::QuitButton);
        });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_EQ(shows.Results, 1);
        EXPECT_EQ(shows.Menu, 2);  // at the start, and once after the quiz
    }
}

// A minimised quiz is still the program's main window: the main menu stays
// hidden, and the quiz comes back as it was.
TEST_F(QuizFlowTest, AMinimisedQuizKeepsTheMainMenuHidden)
{
    ShowCounter shows;
    Later([&] {
        Hauptmenue& menu = Menu();
        StartQuiz(menu, [&](Q& quiz) {
            const int menuShows = shows.Menu;
            // Three rows wrong: marks, and the verb stays open.
            const VerbRecord record = CourseRecord("présent", quiz.Engine()->CurrentVerb());
            for (int row = 0; row < QuizRowCount; ++row)
                TypeInto(Input(quiz, row), row < 4 ? record.Solutions[row] : "falsch");
            quiz.SendCommand(Q::ActionButton);
            ASSERT_FALSE(quiz.Engine()->AwaitingNext());
            const std::vector<std::string> before = Shown(quiz);

            QtWindowOf(quiz).showMinimized();
            QApplication::processEvents();
            EXPECT_TRUE(QtWindowOf(quiz).isMinimized());
            EXPECT_TRUE(QtWindowOf(menu).isHidden()) << "the main menu came back while the quiz was minimised";
            EXPECT_EQ(shows.Menu, menuShows);
            EXPECT_EQ(Application::Instance().MainWindow(), &quiz);
            EXPECT_TRUE(quiz.IsWindowOpen());

            QtWindowOf(quiz).showNormal();
            QApplication::processEvents();
            EXPECT_FALSE(QtWindowOf(quiz).isMinimized());
            EXPECT_TRUE(QtWindowOf(quiz).isVisible());
            EXPECT_TRUE(QtWindowOf(menu).isHidden());
            EXPECT_EQ(Shown(quiz), before);
            EXPECT_FALSE(quiz.Engine()->AwaitingNext());
            quiz.SendCommand(Q::MainMenuButton);
        });
        EXPECT_EQ(Application::Instance().MainWindow(), &menu);
        EXPECT_TRUE(QtWindowOf(menu).isVisible());
        menu.SendCommand(Hauptmenue::QuitButton);
    });
    EXPECT_FALSE(App.InitInstance());
}

// Answers the current verb right (every row typed as the course has it) or
// leaves it wrong (nothing typed: seven wrong rows reveal it), and checks.
void AnswerCurrentVerb(Q& quiz, bool right)
{
    if (right) {
        const VerbRecord record = CourseRecord(quiz.Selection().TenseLabel, quiz.Engine()->CurrentVerb());
        for (int row = 0; row < QuizRowCount; ++row)
            TypeInto(Input(quiz, row), record.Solutions[row]);
    }
    quiz.SendCommand(Q::ActionButton);
    ASSERT_TRUE(quiz.Engine()->AwaitingNext());
}

// Calls inQuiz inside the run of the round of mistakes of verbCount verbs as
// soon as it is up and has asked nothing yet; looks again each time the
// event loop comes round until then.
void InRoundOfMistakes(int verbCount, const std::function<void(Q&)>& inQuiz)
{
    Later([verbCount, inQuiz] {
        Q* quiz = RunningQuiz();
        const bool fresh = quiz && quiz->IsWindowOpen() && quiz->Engine() && quiz->Engine()->AskedCount() == 1 &&
            !quiz->Engine()->AwaitingNext() && quiz->Engine()->WrongCount() == 0 && quiz->Engine()->RightCount() == 0;
        if (fresh && quiz->Selection().IsMistakesRound && quiz->Engine()->VerbCount() == verbCount)
            inQuiz(*quiz);
        else
            InRoundOfMistakes(verbCount, inQuiz);
    });
}

// What the results of a quiz show of its mistakes: whether "&Fehler üben"
// and "Fehler &anzeigen" are there.
bool OffersMistakes(const EndeAbfrage& results)
{
    return QtWindowOf(results).Control(EndeAbfrage::MistakesRoundButton)->isVisible() &&
        QtWindowOf(results).Control(EndeAbfrage::ShowMistakesButton)->isVisible();
}

EndeAbfrage* RunningResults()
{
    return dynamic_cast<EndeAbfrage*>(Application::Instance().ModalRuns().back());
}

// "&Fehler üben" in the results starts a quiz of exactly the missed verbs
// at once, in the same tense, with counts of its own and the title of a
// round of mistakes, while the main menu stays hidden. Its results offer
// another round while a verb is still wrong; once none is, "&OK" brings the
// main menu back with its choices.
TEST_F(QuizFlowTest, RoundsOfTheMistakesFollowUntilNoneIsWrong)
{
    const std::string tense = "présent";
    ShowCounter shows;
    std::vector<int> missed;  // by the first quiz, ascending
    int rounds = 0;
    bool backInTheMenu = false;

    Later([&] {
        Hauptmenue& menu = Menu();
        Pick(menu, Hauptmenue::ToList, "Leçon 2");
        StartQuiz(menu, [&](Q& quiz) {
            // Four verbs: the first two asked are left wrong.
            ASSERT_EQ(quiz.Engine()->VerbCount(), 4);
            for (int asked = 0; asked < 4; ++asked) {
                if (asked < 2)
                    missed.push_back(quiz.Engine()->CurrentVerb());
                AnswerCurrentVerb(quiz, asked >= 2);
                if (asked < 3)
                    quiz.SendCommand(Q::ActionButton);
            }
            std::sort(missed.begin(), missed.end());

            // The second round: the two missed verbs, one of them wrong again.
            InRoundOfMistakes(2, [&](Q& second) {
                ++rounds;
                EXPECT_EQ(QtWindowOf(second).windowTitle().toStdString(),
                          "Lexamo 3.0 - Verbenabfrage - présent - Fehler üben");
                EXPECT_EQ(second.Selection().Verbs, std::optional<std::vector<int>>(missed));
                EXPECT_EQ(second.Selection().TenseLabel, tense);
                EXPECT_EQ(second.SavedMainWindow(), &menu);
                EXPECT_EQ(QtWindowOf(second).parentWidget(), nullptr);
                EXPECT_TRUE(QtWindowOf(menu).isHidden());
                EXPECT_EQ(shows.Menu, 1) << "the main menu came back between the rounds";
                ExpectFreshVerb(second, tense, 0, 0);

                std::vector<int> asked{second.Engine()->CurrentVerb()};
                const int wrongAgain = asked.front();
                AnswerCurrentVerb(second, false);
                second.SendCommand(Q::ActionButton);
                asked.push_back(second.Engine()->CurrentVerb());
                AnswerCurrentVerb(second, true);
                std::sort(asked.begin(), asked.end());
                EXPECT_EQ(asked, missed) << "asked exactly the missed verbs, each once";

                // The third round: the one verb still wrong, right at last.
                InRoundOfMistakes(1, [&, wrongAgain](Q& third) {
                    ++rounds;
                    EXPECT_EQ(third.Selection().Verbs, std::optional<std::vector<int>>(std::vector<int>{wrongAgain}));
                    EXPECT_EQ(third.Engine()->CurrentVerb(), wrongAgain);
                    EXPECT_TRUE(QtWindowOf(menu).isHidden());
                    AnswerCurrentVerb(third, true);
                    Later([&] {
                        EndeAbfrage* results = RunningResults();
                        ASSERT_NE(results, nullptr);
                        EXPECT_EQ(results->Result().WrongCount, 0);
                        EXPECT_FALSE(OffersMistakes(*results));
                        QTest::mouseClick(QtWindowOf(*results).Control(IdCancel), Qt::LeftButton);
                    });
                    third.SendCommand(Q::ActionButton);
                });
                Later([&] {
                    EndeAbfrage* results = RunningResults();
                    ASSERT_NE(results, nullptr);
                    EXPECT_EQ(results->Result().VerbCount, 2);
                    EXPECT_EQ(results->Result().RightCount, 1);
                    EXPECT_EQ(results->Result().WrongCount, 1);
                    EXPECT_TRUE(OffersMistakes(*results));
                    QTest::mouseClick(QtWindowOf(*results).Control(EndeAbfrage::MistakesRoundButton), Qt::LeftButton);
                });
                second.SendCommand(Q::ActionButton);
            });

            Later([&] {
                EndeAbfrage* results = RunningResults();
                ASSERT_NE(results, nullptr);
                EXPECT_EQ(results->Result().WrongCount, 2);
                EXPECT_TRUE(OffersMistakes(*results));
                QTest::mouseClick(QtWindowOf(*results).Control(EndeAbfrage::MistakesRoundButton), Qt::LeftButton);
            });
            quiz.SendCommand(Q::ActionButton);  // "&Weiter >" after the last verb: the results
            EXPECT_TRUE(quiz.BackToMenu());
            ASSERT_TRUE(quiz.MistakesRound().has_value());
            EXPECT_TRUE(quiz.MistakesRound()->IsMistakesRound);
        });

        // Every round is over: the menu is back with its choices.
        backInTheMenu = true;
        EXPECT_EQ(Application::Instance().MainWindow(), &menu);
        EXPECT_TRUE(QtWindowOf(menu).isVisible());
        EXPECT_EQ(Choice(menu, Hauptmenue::TenseList), tense);
        EXPECT_EQ(Choice(menu, Hauptmenue::FromList), "Leçon 1");
        EXPECT_EQ(Choice(menu, Hauptmenue::ToList), "Leçon 2");
        menu.SendCommand(Hauptmenue::QuitButton);
    });
    EXPECT_FALSE(App.InitInstance());
    EXPECT_EQ(rounds, 2);
    EXPECT_TRUE(backInTheMenu);
    EXPECT_EQ(shows.Results, 3);
    EXPECT_EQ(shows.Menu, 2);  // at the start, and once after the last round
}

// A round of the mistakes is left like any quiz: back to the main menu, or
// out of the program without the menu showing again.
TEST(RoundOfMistakesWaysOut, AsInAnyQuiz)
{
    struct WayOut {
        const char* Name;
        std::function<void(Q&)> Leave;
        bool BackToMenu;
    };
    const WayOut ways[] = {
        {"button H&auptmenü", [](Q& q) { QtWindowOf(q).ControlAs<QPushButton>(Q::MainMenuButton)->click(); }, true},
        {"button &Beenden", [](Q& q) { QtWindowOf(q).ControlAs<QPushButton>(Q::QuitButton)->click(); }, false},
        {"menu &Beenden", [](Q& q) { QtWindowOf(q).MenuCommand(Command::Quit)->trigger(); }, false},
        {"close box", [](Q& q) { QtWindowOf(q).close(); }, false},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.Name);
        LexamoApp app;
        ModalBound guard;
        ShowCounter shows;
        bool left = false;

        Later([&] {
            auto* menu = dynamic_cast<Hauptmenue*>(Application::Instance().MainWindow());
            ASSERT_NE(menu, nullptr);
            Later([&] {
                Q* quiz = RunningQuiz();
                ASSERT_NE(quiz, nullptr);
                AnswerCurrentVerb(*quiz, false);
                quiz->SendCommand(Q::ActionButton);
                AnswerCurrentVerb(*quiz, true);
                InRoundOfMistakes(1, [&](Q& round) {
                    way.Leave(round);
                    EXPECT_TRUE(round.IsWindowOpen());  // the close is posted
                    EXPECT_EQ(round.BackToMenu(), way.BackToMenu);
                    left = true;
                });
                Later([&] {
                    EndeAbfrage* results = RunningResults();
                    ASSERT_NE(results, nullptr);
                    results->SendCommand(EndeAbfrage::MistakesRoundButton);
                });
                quiz->SendCommand(Q::ActionButton);
            });
            menu->SendCommand(Command::StartQuiz);
            if (!way.BackToMenu)
                return;  // the close posted to the menu ends the program
            EXPECT_EQ(Application::Instance().MainWindow(), menu);
            EXPECT_TRUE(QtWindowOf(*menu).isVisible());
            menu->SendCommand(Hauptmenue::QuitButton);
        });
        EXPECT_FALSE(app.InitInstance());
        EXPECT_TRUE(left);
        EXPECT_EQ(Application::Instance().MainWindow(), nullptr);
        EXPECT_EQ(shows.Results, 1);
        EXPECT_EQ(shows.Menu, way.BackToMenu ? 2 : 1);
    }
}

// Escape neither ends the quiz nor throws it away, wherever the focus is.
TEST_F(QuizFlowTest, EscapeIsIgnored)
{
    Later([&] {
        Hauptmenue& menu = Menu();
        StartQuiz(menu, [&](Q& quiz) {
            TypeInto(Input(quiz, 2), "es");
            QTest::keyClick(Input(quiz, 2), Qt::Key_Escape);
            QTest::keyClick(QtWindowOf(quiz).Control(Q::ActionButton), Qt::Key_Escape);
            QTest::keyClick(&QtWindowOf(quiz), Qt::Key_Escape);
            QApplication::processEvents();
            EXPECT_TRUE(QtWindowOf(quiz).isVisible());
            EXPECT_EQ(RunningQuiz(), &quiz);
            EXPECT_TRUE(QtWindowOf(menu).isHidden());
            EXPECT_EQ(TextOf(Input(quiz, 2)), "es");
            quiz.SendCommand(Q::MainMenuButton);
        });
        EXPECT_EQ(Application::Instance().MainWindow(), &menu);
        EXPECT_TRUE(QtWindowOf(menu).isVisible());
        menu.SendCommand(Hauptmenue::QuitButton);
    });
    EXPECT_FALSE(App.InitInstance());
}

}  // namespace
