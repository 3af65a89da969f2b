#include "platform/qt/QtDialogWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMetaObject>
#include <QScreen>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtText.h"

// The window and its modal run: title, icon and menu texts, the owner, the
// place on the screen, the run's own event loop, and the keys and close
// requests that reach the dialog.

namespace {

// F1 without Shift, Ctrl or Alt.
bool IsHelpKey(const QKeyEvent& event)
{
    constexpr Qt::KeyboardModifiers helpBlockers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return event.key() == Qt::Key_F1 && !(event.modifiers() & helpBlockers);
}

}  // namespace

Dialog* DialogHoldingInput(Dialog* receiver)
{
    QWidget* widget = QWidget::mouseGrabber();
    if (!widget)
        widget = QApplication::focusWidget();
    if (!widget)
        return receiver;
    for (; widget; widget = widget->parentWidget()) {
        if (auto* window = qobject_cast<QtDialogWindow*>(widget))
            return &window->Owner();
    }
    return receiver;
}

void PostToProgram(std::function<void()> call)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

void QtDialogWindow::SetTitle(std::string_view title)
{
    setWindowTitle(ToQString(title));
}

std::string QtDialogWindow::Title() const
{
    return windowTitle().toStdString();
}

void QtDialogWindow::SetIcon(std::string_view picture)
{
    setWindowIcon(PictureIcon(picture));
}

void QtDialogWindow::SetMenuText(int command, std::string_view text)
{
    if (QAction* action = MenuCommand(command))
        action->setText(ToQString(text));
}

void QtDialogWindow::BeginModal(DialogWindow* owner)
{
    if (!parentWidget() && owner) {
        setParent(static_cast<QtDialogWindow*>(owner), windowFlags());
        BorrowedOwner_ = true;
    }
    setWindowModality(Qt::ApplicationModal);
    ExitRequested_ = false;
}

// Before initialisation, so that anything shown over the dialog while it
// initialises (an error box) is centred over the dialog's own place.
void QtDialogWindow::CenterOnScreen(const DialogWindow* sameScreenAs)
{
    const QScreen* display = sameScreenAs ? static_cast<const QtDialogWindow*>(sameScreenAs)->screen() : screen();
    if (display)
        move(display->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void QtDialogWindow::FocusFirstTabStop()
{
    for (std::size_t i = 0; i < ControlList_.size(); ++i) {
        QWidget* control = ControlList_[i];
        if (HasTabStop(Template_.Controls[i]) && control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void QtDialogWindow::RunModalLoop()
{
    show();
    activateWindow();
    QEventLoop loop;
    Loop_ = &loop;
    if (!ExitRequested_)
        loop.exec(QEventLoop::DialogExec);
    Loop_ = nullptr;
}

void QtDialogWindow::ExitModalLoop()
{
    ExitRequested_ = true;
    hide();
    if (Loop_)
        Loop_->exit(0);
}

void QtDialogWindow::EndModal()
{
    hide();
    if (BorrowedOwner_) {
        setParent(nullptr, windowFlags());
        BorrowedOwner_ = false;
    }
}

void QtDialogWindow::HideKeepingPlace()
{
    SavedPosition_ = pos();
    hide();
}

void QtDialogWindow::Restore()
{
    if (SavedPosition_)
        move(*SavedPosition_);
    showNormal();
    raise();
    activateWindow();
}

void QtDialogWindow::Post(std::function<void()> call)
{
    QMetaObject::invokeMethod(this, std::move(call), Qt::QueuedConnection);
}

bool QtDialogWindow::ShiftHeld() const
{
    // The modifiers of the last input event, which is the one being handled.
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier);
}

void QtDialogWindow::accept()
{
    Dialog_.SendCommand(IdOk);
}

void QtDialogWindow::reject()
{
    Dialog_.SendCommand(IdCancel);
}

void QtDialogWindow::done(int code)
{
    Dialog_.EndDialog(code);
}

void QtDialogWindow::closeEvent(QCloseEvent* event)
{
    // The run ends through the dialog's OnClose, not through Qt hiding the
    // window.
    event->ignore();
    Dialog_.CloseRequested();
}

void QtDialogWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        if (IsHelpKey(*event))
            Application::Instance().HelpKeyPressed(&Dialog_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Enter presses the default button, Escape is reject()
}

// The drop-down lists' windows: a key that the open list does not take goes
// up to its window and no further, so F1 is answered there, as in the dialog.
bool QtDialogWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsHelpKey(*static_cast<QKeyEvent*>(event))) {
        Application::Instance().HelpKeyPressed(&Dialog_);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
