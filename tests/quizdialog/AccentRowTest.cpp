// The row of accent buttons in the quiz: a button for each accented letter
// of the course, which puts its letter (with Shift its capital) into the
// input the learner was last in, at the caret, and gives that input the
// focus back; the Tab order of the quiz stays as it was.

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "quiz/AccentLetters.h"
#include "quiz/QuizSelection.h"
#include "shell/LexamoApp.h"
#include "shell/Verbenabfrage.h"
#include "tests/quizdialog/QuizDialogTesting.h"
#include "tests/support/ModalRun.h"
#include "tests/support/WaitUntil.h"

using namespace quizdialogtest;

namespace {

using Q = Verbenabfrage;

// The index of a letter in AccentLetters(); the test fails without it.
int AccentIndex(std::string_view lower)
{
    const std::span<const AccentLetter> letters = AccentLetters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].Lower == lower)
            return static_cast<int>(i);
    }
    ADD_FAILURE() << lower << " is not an accent letter of the course";
    return 0;
}

class AccentRowTest : public testing::Test {
protected:
    LexamoApp App;
    Q Quiz;
    ModalBound Guard;

    void Run(const std::function<void()>& step)
    {
        Quiz.SetSelection(MakeQuizSelection("présent", "Leçon 1", "Leçon 2"));
        Application::Instance().SetMainWindow(&Quiz);
        RunModal(Quiz, [&] {
            // The focus moves in the active window only.
            ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &QtWindowOf(Quiz); }));
            step();
            Quiz.SendCommand(Q::MainMenuButton);
        });
    }

    QLineEdit* Input(int row) const { return QtWindowOf(Quiz).ControlAs<QLineEdit>(Q::InputId(row)); }
    QPushButton* Accent(std::string_view lower) const
    {
        return QtWindowOf(Quiz).ControlAs<QPushButton>(Q::AccentButtonId(AccentIndex(lower)));
    }
};

// One button per letter, in the order of AccentLetters(), showing the small
// letter and named for a screen reader; inside the "Akzente" group, on the
// button row between "&Beenden" and the action button, side by side.
TEST_F(AccentRowTest, OneButtonPerLetterBetweenBeendenAndTheActionButton)
{
    Run([&] {
        const std::span<const AccentLetter> letters = AccentLetters();
        ASSERT_FALSE(letters.empty());
        ASSERT_NE(QtWindowOf(Quiz).Control(Q::AccentButtonId(static_cast<int>(letters.size()) - 1)), nullptr);
        EXPECT_EQ(QtWindowOf(Quiz).Control(Q::AccentButtonId(static_cast<int>(letters.size()))), nullptr);

        auto* group = QtWindowOf(Quiz).ControlAs<GroupBoxWidget>(Q::AccentGroup);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->Title(), QStringLiteral("Akzente"));
        EXPECT_FALSE(group->Framed());
        QAccessibleInterface* grouping = QAccessible::queryAccessibleInterface(group);
        EXPECT_EQ(grouping->role(), QAccessible::Grouping);
        ASSERT_EQ(grouping->childCount(), static_cast<int>(letters.size()));

        QWidget* client = QtWindowOf(Quiz).Control(Q::QuitButton)->parentWidget();
        const QRect quit = QtWindowOf(Quiz).Control(Q::QuitButton)->geometry();
        const QRect action = QtWindowOf(Quiz).Control(Q::ActionButton)->geometry();
        int left = quit.right();
        for (std::size_t i = 0; i < letters.size(); ++i) {
            SCOPED_TRACE(std::string(letters[i].Lower));
            auto* button = QtWindowOf(Quiz).ControlAs<QPushButton>(Q::AccentButtonId(static_cast<int>(i)));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->text().toStdString(), letters[i].Lower);
            EXPECT_EQ(button->parentWidget(), group);
            EXPECT_EQ(grouping->child(static_cast<int>(i))->object(), button) << "read in the order of the letters";
            EXPECT_EQ(button->accessibleName().toStdString(), letters[i].Name);
            EXPECT_EQ(button->toolTip().toStdString(),
                      std::string(letters[i].Lower) + " einfügen, mit Umschalt " + std::string(letters[i].Upper));
            EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
            EXPECT_FALSE(button->isDefault());
            EXPECT_EQ(button->font(), QtWindowOf(Quiz).font()) << "the template's font";
            EXPECT_TRUE(button->isVisible());

            const QRect place(button->mapTo(client, QPoint()), button->size());
            EXPECT_GT(place.left(), left) << "overlaps the control before it";
            EXPECT_EQ(place.top(), action.top());
            EXPECT_EQ(place.height(), action.height());
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(button->text()));
            left = place.right();
        }
        EXPECT_LT(left, action.left());
    });
}

// A click into the input that has the focus: at the caret, in place of a
// selection; Shift gives the capital. The focus stays, the caret follows the
// letter.
TEST_F(AccentRowTest, AClickPutsTheLetterAtTheCaretOfTheFocusedInput)
{
    struct Case {
        int Row;
        const char* Before;
        int SelectionStart;
        int SelectionLength;  // 0: just the caret at SelectionStart
        const char* Letter;
        bool Shift;
        const char* After;
    };
    const Case cases[] = {
        {4, "commenons", 6, 0, "ç", false, "commençons"},
        {0, "etre", 0, 1, "ê", false, "être"},  // the selected "e" goes
        {1, "", 0, 0, "é", true, "É"},
        {5, "avez parl", 9, 0, "é", false, "avez parlé"},  // at the end
        {6, "xyz", 0, 3, "è", false, "è"},  // the whole text selected
        {3, "hat", 2, 0, "ï", true, "haÏt"},
    };
    Run([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.After);
            QLineEdit* input = Input(c.Row);
            input->setFocus();
            input->setText(QString::fromUtf8(c.Before));
            if (c.SelectionLength > 0)
                input->setSelection(c.SelectionStart, c.SelectionLength);
            else
                input->setCursorPosition(c.SelectionStart);

            QTest::mouseClick(Accent(c.Letter), Qt::LeftButton, c.Shift ? Qt::ShiftModifier : Qt::NoModifier);
            EXPECT_EQ(input->text().toStdString(), c.After);
            EXPECT_EQ(input->cursorPosition(), c.SelectionStart + 1);
            EXPECT_FALSE(input->hasSelectedText());
            EXPECT_EQ(QApplication::focusWidget(), input);
        }
    });
}

// The focus elsewhere than in an input (a button, reached with Tab): the
// letter goes to the input that had the focus last, which gets it back.
// Before any input has had the focus, and after a check has put the focus
// back into the first input, that is the first input.
TEST_F(AccentRowTest, TheLetterGoesToTheInputThatLastHadTheFocus)
{
    Run([&] {
        QTest::mouseClick(Accent("é"), Qt::LeftButton);
        EXPECT_EQ(Input(0)->text().toStdString(), "é");

        Input(3)->setFocus();
        QTest::keyClicks(Input(3), "pla");
        Input(3)->setCursorPosition(2);
        QtWindowOf(Quiz).Control(Q::ActionButton)->setFocus();  // Tab on from the last input and the buttons
        QTest::mouseClick(Accent("î"), Qt::LeftButton);
        EXPECT_EQ(Input(3)->text().toStdString(), "plîa");
        EXPECT_EQ(Input(3)->cursorPosition(), 3);
        EXPECT_EQ(QApplication::focusWidget(), Input(3));

        Quiz.SendCommand(Q::ActionButton);  // a check: the focus goes to the first input
        QTest::mouseClick(Accent("ç"), Qt::LeftButton);
        EXPECT_EQ(Input(0)->text().toStdString(), "éç");
        EXPECT_EQ(Input(3)->text().toStdString(), "plîa");
        EXPECT_EQ(QApplication::focusWidget(), Input(0));
    });
}

// Tab walks the seven inputs and the three buttons as it did before the row
// came, and Shift+Tab back again.
TEST_F(AccentRowTest, TabPassesTheAccentButtonsBy)
{
    Run([&] {
        std::vector<QWidget*> expected;
        for (int row = 0; row < QuizRowCount; ++row)
            expected.push_back(Input(row));
        for (int id : {Q::MainMenuButton, Q::QuitButton, Q::ActionButton})
            expected.push_back(QtWindowOf(Quiz).Control(id));

        Input(0)->setFocus();
        std::vector<QWidget*> forward;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            forward.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(forward, expected);
        EXPECT_EQ(QApplication::focusWidget(), Input(0)) << "round to the first input again";

        std::vector<QWidget*> backward;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            backward.push_back(QApplication::focusWidget());
        }
        EXPECT_EQ(std::vector<QWidget*>(backward.rbegin(), backward.rend()), expected);
    });
}

}  // namespace
