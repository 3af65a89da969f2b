/*
 * Shared helpers for the quiz dialog tests: posting steps into a dialog's modal run, a single-shot
 * watchdog, the running quiz, course records, key-by-key typing, and readers of a control's text,
 * colour, weight and menu item. RunModal posts the step with Later before DoModal starts, so the
 * step runs inside that dialog's loop.
 */
#include "tests/quizdialog/QuizDialogTesting.h"
#include "platform/qt/QtDialogWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QThread>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "quiz/TenseText.h"
#include "shell/Verbenabfrage.h"

namespace quizdialogtest {

void Later(const std::function<void()>& step)
{
    // A zero-time single shot fires only once the event loop runs again.
    QTimer::singleShot(0, QCoreApplication::instance(), step);
}

Watchdog::Watchdog(int milliseconds) : Timer_(new QTimer)
{
    Timer_->setSingleShot(true);
    // The failure reports how many modal runs are still open, and then posts a quit.
    QObject::connect(Timer_, &QTimer::timeout, [] {
        ADD_FAILURE() << "modal runs still going: " << Application::Instance().ModalRuns().size();
        Application::Instance().PostQuit();
    });
    Timer_->start(milliseconds);
}

Watchdog::~Watchdog()
{
    delete Timer_;
}

int RunModal(Dialog& dialog, const std::function<void()>& step)
{
    Later(step);
    return dialog.DoModal();
}

Verbenabfrage* RunningQuiz()
{
    return dynamic_cast<Verbenabfrage*>(Application::Instance().MainWindow());
}

VerbRecord CourseRecord(const std::string& tense, int verb)
{
    const LoadedVerbText loaded = LoadTenseText(tense, verb, verb);
    EXPECT_FALSE(loaded.Failure) << "the course file of " << tense << " does not load, or has no verb " << verb;
    return FindVerbRecord(loaded.Text, verb);
}

void TypeInto(QWidget* control, const std::string& text)
{
    for (const QChar ch : QString::fromStdString(text))
        QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

std::string TextOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text().toStdString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text().toStdString();
    // Any other widget type fails the test and gives "".
    ADD_FAILURE() << "no text control";
    return {};
}

QColor TextColour(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

bool IsBold(const QWidget* control)
{
    return control->font().weight() == QFont::Bold;
}

std::string MenuText(const Dialog& dialog, int command)
{
    const QAction* action = QtWindowOf(dialog).MenuCommand(command);
    // A missing item gives "(no item)", so the comparison fails readably.
    return action ? action->text().toStdString() : std::string("(no item)");
}

}  // namespace quizdialogtest
