/*
 * Drives modal dialogs from inside their runs, with a time bound. Later queues a step on the
 * application object's event queue, and RunModal queues its step that way before calling DoModal,
 * so the step runs once the dialog's loop is going. Both bounds are single-shot timers that call
 * FailAndEndModalRuns, which records a test failure with DescribeScreen's list of visible windows
 * and registered runs, rejects the visible message boxes and posts a quit.
 */
#include "tests/support/ModalRun.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/Dialog.h"

void Later(const std::function<void()>& step)
{
    // A zero-interval timer on the application object fires in whichever event loop is innermost
    // at that moment.
    QTimer::singleShot(0, QCoreApplication::instance(), step);
}

int RunModal(Dialog& dialog, const std::function<void()>& step, int boundMs)
{
    // The timer lives on the stack and stops when RunModal returns, so a run that ends in time
    // never fires it.
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&dialog] {
        FailAndEndModalRuns("the modal run of dialog " + std::to_string(dialog.TemplateId()) + " did not end");
    });
    bound.start(boundMs);
    // Queued before DoModal, which blocks; calling step directly would run it before the window
    // exists.
    Later(step);
    return dialog.DoModal();
}

ModalBound::ModalBound(int milliseconds) : Timer_(new QTimer)
{
    Timer_->setSingleShot(true);
    QObject::connect(Timer_, &QTimer::timeout, [milliseconds] {
        FailAndEndModalRuns("still waiting after " + std::to_string(milliseconds) + " ms");
    });
    Timer_->start(milliseconds);
}

ModalBound::~ModalBound()
{
    // Deleting the timer before it fires cancels the bound.
    delete Timer_;
}

std::string DescribeScreen()
{
    std::string screen;
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        screen +=
            std::string("  ") + window->metaObject()->className() + " \"" + window->windowTitle().toStdString() + "\"";
        if (const auto* box = qobject_cast<const QMessageBox*>(window))
            screen += ": " + box->text().toStdString();
        screen += '\n';
    }
    if (screen.empty())
        screen = "  no window\n";
    const std::vector<Dialog*>& runs = Application::Instance().ModalRuns();
    screen += "  modal runs of templates:";
    for (const Dialog* dialog : runs)
        screen += ' ' + std::to_string(dialog->TemplateId());
    if (runs.empty())
        screen += " none";
    return screen;
}

void FailAndEndModalRuns(const std::string& reason)
{
    ADD_FAILURE() << reason << "; on the screen:\n" << DescribeScreen();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        // The boxes are rejected first so that their loops return, then PostQuit ends the modal
        // runs beneath them.
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            box->reject();
    }
    Application::Instance().PostQuit();
}
