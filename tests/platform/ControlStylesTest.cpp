// Controls that help the typing in another control: buttons that never take
// the focus, an unframed group that only a screen reader sees, the focus
// reports that tell a dialog where the user was, the Shift state of a click,
// tool tips, controls shown and hidden, and a read-only text to copy from.

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/Dialog.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "tests/support/InputHelperDialog.h"
#include "tests/support/ModalRun.h"
#include "tests/support/WaitUntil.h"

namespace {

using namespace InputHelper;

QWidget* Widget(const Dialog& dialog, int id)
{
    return QtWindowOf(dialog).Control(id);
}

// Keys go to the window that is active; a dialog's window becomes so soon
// after its run has started.
void WaitUntilActive(const Dialog& dialog)
{
    ASSERT_TRUE(WaitUntil([&] { return QApplication::activeWindow() == &QtWindowOf(dialog); }));
}

TEST(NoFocusButtons, AClickLeavesTheFocusWhereItWasAndTabPassesThemBy)
{
    InputHelperDialog dialog;
    RunModal(dialog, [&] {
        WaitUntilActive(dialog);
        Widget(dialog, Second)->setFocus();
        QTest::mouseClick(Widget(dialog, LetterE), Qt::LeftButton);
        QTest::mouseClick(Widget(dialog, LetterC), Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), Widget(dialog, Second));
        EXPECT_EQ(dialog.Clicks.size(), 2u);

        // Tab from the first input all the way round.
        Widget(dialog, First)->setFocus();
        std::vector<QWidget*> visited;
        for (int i = 0; i < 6; ++i) {
            visited.push_back(QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        const std::vector<QWidget*> expected = {Widget(dialog, First), Widget(dialog, Second),   Widget(dialog, Notes),
                                                Widget(dialog, IdOk),  Widget(dialog, IdCancel), Widget(dialog, First)};
        EXPECT_EQ(visited, expected);
        dialog.EndDialog(IdCancel);
    });
}

TEST(FocusReports, EveryMoveToABoundControlReachesItsHandler)
{
    InputHelperDialog dialog;
    RunModal(dialog, [&] {
        WaitUntilActive(dialog);
        EXPECT_EQ(dialog.Focused, std::vector<int>{First}) << "the first tab stop, focused by the run";
        dialog.Focused.clear();

        QTest::keyClick(Widget(dialog, First), Qt::Key_Tab);  // by the user
        dialog.EditItem(First).SetFocus();  // by the dialog
        QTest::mouseClick(Widget(dialog, LetterC), Qt::LeftButton);  // no focus moves
        Widget(dialog, IdOk)->setFocus();  // a control without a handler
        QTest::keyClick(Widget(dialog, IdOk), Qt::Key_Backtab);  // into the read-only text
        EXPECT_EQ(dialog.Focused, (std::vector<int>{Second, First, Notes}));
        dialog.EndDialog(IdCancel);
    });
}

// The state of Shift at the click that sent the command, not at any other
// moment: a plain click after a shifted one is plain again.
TEST(ShiftHeld, TellsWhetherTheClickCameWithShift)
{
    struct Case {
        int Button;
        Qt::KeyboardModifiers Modifiers;
        bool Shift;
    };
    const Case cases[] = {
        {LetterE, Qt::NoModifier, false},      {LetterE, Qt::ShiftModifier, true},
        {LetterC, Qt::NoModifier, false},      {LetterC, Qt::ShiftModifier | Qt::ControlModifier, true},
        {LetterC, Qt::ControlModifier, false},
    };
    InputHelperDialog dialog;
    RunModal(dialog, [&] {
        WaitUntilActive(dialog);
        for (const Case& c : cases)
            QTest::mouseClick(Widget(dialog, c.Button), Qt::LeftButton, c.Modifiers);
        dialog.EndDialog(IdCancel);
    });
    ASSERT_EQ(dialog.Clicks.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(dialog.Clicks[i].first, cases[i].Button) << i;
        EXPECT_EQ(dialog.Clicks[i].second, cases[i].Shift) << i;
    }
}

// The group draws nothing, holds the controls inside its rectangle where the
// template puts them, and is what a screen reader reads them as part of.
TEST(UnframedGroup, HoldsTheControlsInsideItForAScreenReader)
{
    InputHelperDialog dialog;
    RunModal(dialog, [&] {
        auto* group = qobject_cast<GroupBoxWidget*>(Widget(dialog, Letters));
        ASSERT_NE(group, nullptr);
        EXPECT_FALSE(group->Framed());
        QImage drawn(group->size(), QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        group->render(&drawn, QPoint(), QRegion(), QWidget::RenderFlags());
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const bool inButton = group->childAt(x, y) != nullptr;
                if (!inButton) {
                    ASSERT_EQ(drawn.pixelColor(x, y).alpha(), 0) << "drawn at " << x << "," << y;
                }
            }
        }

        QWidget* client = Widget(dialog, First)->parentWidget();
        for (int id : {LetterE, LetterC}) {
            EXPECT_EQ(Widget(dialog, id)->parentWidget(), group) << id;
            EXPECT_TRUE(Widget(dialog, id)->isVisible()) << id;
        }
        // Where the template puts them: side by side, level with the first input.
        EXPECT_EQ(Widget(dialog, LetterE)->mapTo(client, QPoint()).y(), Widget(dialog, First)->y());
        EXPECT_EQ(Widget(dialog, LetterE)->mapTo(client, QPoint()).x(), group->x());
        EXPECT_GT(Widget(dialog, LetterC)->x(), Widget(dialog, LetterE)->geometry().right());
        EXPECT_EQ(Widget(dialog, First)->parentWidget(), client);

        QAccessibleInterface* grouping = QAccessible::queryAccessibleInterface(group);
        EXPECT_EQ(grouping->role(), QAccessible::Grouping);
        EXPECT_EQ(grouping->text(QAccessible::Name), QStringLiteral("Buchstaben"));
        EXPECT_FALSE(grouping->state().invisible);
        std::vector<QString> members;
        for (int i = 0; i < grouping->childCount(); ++i)
            members.push_back(grouping->child(i)->text(QAccessible::Name));
        EXPECT_EQ(members, (std::vector<QString>{QStringLiteral("é"), QStringLiteral("ç")}));
        dialog.EndDialog(IdCancel);
    });
}

TEST(ToolTips, AreShownAndReadAfterTheName)
{
    InputHelperDialog dialog;
    dialog.ButtonItem(LetterE).SetToolTip("é einfügen");
    dialog.ButtonItem(LetterC).SetAccessibleName("c mit Cedille");
    dialog.ButtonItem(LetterC).SetToolTip("ç einfügen");
    RunModal(dialog, [&] {  // a run keeps them
        EXPECT_EQ(Widget(dialog, LetterE)->toolTip(), QStringLiteral("é einfügen"));
        QAccessibleInterface* button = QAccessible::queryAccessibleInterface(Widget(dialog, LetterC));
        EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("c mit Cedille"));
        EXPECT_EQ(button->text(QAccessible::Description), QStringLiteral("ç einfügen"));
        dialog.EndDialog(IdCancel);
    });
    dialog.ButtonItem(LetterE).SetToolTip("");
    EXPECT_TRUE(Widget(dialog, LetterE)->toolTip().isEmpty());
}

// A hidden control is out of sight and out of the tab order; the next run
// starts with every control shown, as a window created anew.
TEST(Visibility, HiddenUntilTheNextRun)
{
    InputHelperDialog dialog;
    dialog.Init = [](InputHelperDialog& d) {
        d.EditItem(First).SetVisible(false);
        d.ButtonItem(LetterC).SetVisible(false);
    };
    RunModal(dialog, [&] {
        WaitUntilActive(dialog);
        EXPECT_FALSE(Widget(dialog, First)->isVisible());
        EXPECT_FALSE(Widget(dialog, LetterC)->isVisible());
        EXPECT_TRUE(Widget(dialog, LetterE)->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Widget(dialog, Second)) << "the first tab stop that is shown";
        Widget(dialog, IdCancel)->setFocus();
        QTest::keyClick(Widget(dialog, IdCancel), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Widget(dialog, Second)) << "Tab passes the hidden input by";
        dialog.ButtonItem(LetterC).SetVisible(true);
        EXPECT_TRUE(Widget(dialog, LetterC)->isVisible());
        dialog.EndDialog(IdCancel);
    });
    dialog.Init = nullptr;
    RunModal(dialog, [&] {
        for (QWidget* control : QtWindowOf(dialog).Controls())
            EXPECT_TRUE(control->isVisible()) << control->objectName().toStdString();
        dialog.EndDialog(IdCancel);
    });
}

TEST(ReadOnlyText, ShowsLinesTheUserCanCopyButNotChange)
{
    const std::string lines = "sein – être\n    je/j': (leer) – richtig: suis\n\nhaben – avoir";
    InputHelperDialog dialog;
    dialog.Init = [&](InputHelperDialog& d) { d.TextItem(Notes).SetText(lines); };
    RunModal(dialog, [&] {
        WaitUntilActive(dialog);
        auto* text = qobject_cast<QPlainTextEdit*>(Widget(dialog, Notes));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(dialog.TextItem(Notes).Text(), lines);
        EXPECT_EQ(text->document()->blockCount(), 4);

        text->setFocus();
        QTest::keyClicks(text, "abc");
        QTest::keyClick(text, Qt::Key_Backspace);
        QTest::keyClick(text, Qt::Key_Delete);
        EXPECT_EQ(dialog.TextItem(Notes).Text(), lines) << "the user changed the text";

        QApplication::clipboard()->clear();
        QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), lines);

        // The keyboard selects too: Shift+Down from the start takes one line.
        QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Down, Qt::ShiftModifier);
        QTest::keyClick(text, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "sein – être\n");

        // Tab leaves it rather than going into it.
        QTest::keyClick(text, Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), Widget(dialog, IdOk));
        dialog.EndDialog(IdCancel);
    });
}

// Enter and Escape in the read-only text act for the dialog.
TEST(ReadOnlyText, EnterAndEscapeEndTheDialogAsElsewhere)
{
    for (const auto& [key, result] : {std::pair{Qt::Key_Return, IdOk}, std::pair{Qt::Key_Escape, IdCancel}}) {
        InputHelperDialog dialog;
        const int ended = RunModal(dialog, [&] {
            WaitUntilActive(dialog);
            Widget(dialog, Notes)->setFocus();
            QTest::keyClick(Widget(dialog, Notes), key);
        });
        EXPECT_EQ(ended, result) << key;
    }
}

}  // namespace
