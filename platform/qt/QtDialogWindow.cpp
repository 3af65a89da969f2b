#include "platform/qt/QtDialogWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMetaObject>
#include <QPalette>
#include <QScreen>
#include <span>

#include "platform/Application.h"
#include "platform/ControlLabels.h"
#include "platform/Dialog.h"
#include "platform/qt/AccessibleControls.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtControlKinds.h"
#include "platform/qt/QtDialogFont.h"
#include "platform/qt/QtText.h"

namespace {

bool HasTabStop(const ControlTemplate& control)
{
    return (control.Style & ControlStyle::TabStop) != 0;
}

// Keeps the framework's own changes to the controls from reaching the dialog
// as if the user had made them.
class QuietScope {
public:
    explicit QuietScope(int& depth) : Depth_(depth) { ++Depth_; }
    ~QuietScope() { --Depth_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    int& Depth_;
};

std::string ToStdString(const QString& text)
{
    return text.toStdString();
}

}  // namespace

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
{
    return std::make_unique<QtDialogWindow>(dialog, dialogTemplate);
}

QtDialogWindow& QtWindowOf(const Dialog& dialog)
{
    return static_cast<QtDialogWindow&>(dialog.Window());
}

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

QtDialogWindow::QtDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
    : Dialog_(dialog), Template_(dialogTemplate)
{
    InstallAccessibleControls();
    setObjectName(QStringLiteral("template%1").arg(Template_.Id));
    Qt::WindowFlags flags = (Template_.Style & WindowStyle::AppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Template_.Style & WindowStyle::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);

    Font_ = DialogFont(Template_.FontName, Template_.FontPointSize);
    setFont(Font_);
    Units_ = BaseUnitsOf(Font_, this);

    Client_ = new QWidget(this);
    BuildControls();
    const int clientWidth = HorizontalPixels(Template_.Width, Units_);
    const int clientHeight = VerticalPixels(Template_.Height, Units_);
    const int menuHeight = BuildMenuBar(clientWidth);
    Client_->setGeometry(0, menuHeight, clientWidth, clientHeight);
    setFixedSize(clientWidth, clientHeight + menuHeight);
    ConnectLabels();
}

QtDialogWindow::~QtDialogWindow() = default;

void QtDialogWindow::BuildControls()
{
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& item : Template_.Controls) {
        const QRect rect = ToQRect(DialogUnitsToPixels(item.X, item.Y, item.Width, item.Height, Units_));
        QWidget* control = QtControlKindOf(item.Kind).Create(*this, Client_, item, rect);
        if (control->focusPolicy() != Qt::NoFocus)
            control->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::ClickFocus);
        if (HasTabStop(item)) {
            if (previousTabStop)
                setTabOrder(previousTabStop, control);
            previousTabStop = control;
        }
        control->setObjectName(QStringLiteral("control%1").arg(item.Id));
        if (item.Id != NoControlId)
            IndexById_[item.Id] = ControlList_.size();
        ControlList_.push_back(control);
    }
}

// The buddy gives the label-for/labelled-by relation, which is how a screen
// reader on Linux learns the name of a drop-down list.
void QtDialogWindow::ConnectLabels()
{
    const std::span<const ControlTemplate> controls = Template_.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& item = controls[i];
        if (item.Id == NoControlId || (item.Kind != ControlKind::Edit && item.Kind != ControlKind::DropDownList))
            continue;
        if (const std::optional<std::size_t> label = RowLabelIndex(controls, i)) {
            if (auto* text = qobject_cast<QLabel*>(ControlList_[*label]))
                text->setBuddy(ControlList_[i]);
        }
    }
}

int QtDialogWindow::BuildMenuBar(int width)
{
    if (!Template_.Menu)
        return 0;
    MenuBar_ = new QMenuBar(this);
    MenuBar_->setNativeMenuBar(false);
    for (const MenuPopupTemplate& popupTemplate : Template_.Menu->Popups) {
        QMenu* popup = MenuBar_->addMenu(ToQString(popupTemplate.Text));
        for (const MenuItemTemplate& item : popupTemplate.Items) {
            if (item.Command == 0) {
                popup->addSeparator();
                continue;
            }
            QAction* action = popup->addAction(ToQString(item.Text));
            const int command = item.Command;
            connect(action, &QAction::triggered, this, [this, command] { ReportCommand(command); });
            MenuCommands_[command] = action;
        }
    }
    const int forWidth = MenuBar_->heightForWidth(width);
    const int height = forWidth > 0 ? forWidth : MenuBar_->sizeHint().height();
    MenuBar_->setGeometry(0, 0, width, height);
    return height;
}

const ControlTemplate& QtDialogWindow::TemplateOf(int id) const
{
    return Template_.Controls[IndexById_.at(id)];
}

QWidget* QtDialogWindow::Control(int id) const
{
    const auto it = IndexById_.find(id);
    return it == IndexById_.end() ? nullptr : ControlList_[it->second];
}

QAction* QtDialogWindow::MenuCommand(int id) const
{
    const auto it = MenuCommands_.find(id);
    return it == MenuCommands_.end() ? nullptr : it->second;
}

void QtDialogWindow::ReportCommand(int id)
{
    Dialog_.SendCommand(id);
}

void QtDialogWindow::ReportSelectionChanged(int id)
{
    if (Quiet_ == 0)
        Dialog_.SelectionChanged(id);
}

void QtDialogWindow::SetTitle(std::string_view title)
{
    setWindowTitle(ToQString(title));
}

std::string QtDialogWindow::Title() const
{
    return ToStdString(windowTitle());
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

void QtDialogWindow::ResetToTemplate()
{
    QuietScope quiet(Quiet_);
    setWindowTitle(ToQString(Template_.Caption));
    for (std::size_t i = 0; i < ControlList_.size(); ++i) {
        QWidget* control = ControlList_[i];
        const ControlTemplate& item = Template_.Controls[i];
        control->setFont(Font_);
        control->setPalette(QPalette());
        control->setEnabled(true);
        QtControlKindOf(item.Kind).ApplyTemplate(*control, item);
    }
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

bool QtDialogWindow::HasControl(int id) const
{
    return IndexById_.contains(id);
}

ControlKind QtDialogWindow::KindOf(int id) const
{
    return TemplateOf(id).Kind;
}

std::string QtDialogWindow::ControlText(int id) const
{
    return ToStdString(QtControlKindOf(KindOf(id)).ReadText(*Control(id)));
}

void QtDialogWindow::SetControlText(int id, std::string_view text)
{
    QuietScope quiet(Quiet_);
    QtControlKindOf(KindOf(id)).WriteText(*Control(id), ToQString(text));
}

void QtDialogWindow::SetTextColour(int id, std::optional<Colour> colour)
{
    QWidget* label = Control(id);
    label->setPalette(QPalette());
    if (colour) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor(colour->R, colour->G, colour->B));
        label->setPalette(palette);
    }
}

void QtDialogWindow::SetBold(int id)
{
    QWidget* control = Control(id);
    QFont bold = control->font();
    bold.setWeight(QFont::Bold);
    control->setFont(bold);
}

void QtDialogWindow::SetFocus(int id)
{
    Control(id)->setFocus(Qt::OtherFocusReason);
}

bool QtDialogWindow::HasFocus(int id) const
{
    return Control(id)->hasFocus();
}

void QtDialogWindow::SetAccessibleName(int id, std::string_view name)
{
    Control(id)->setAccessibleName(ToQString(name));
}

std::string QtDialogWindow::AccessibleName(int id) const
{
    return ToStdString(Control(id)->accessibleName());
}

void QtDialogWindow::SetAccessibleDescription(int id, std::string_view description)
{
    // Qt announces the change to a listening screen reader.
    Control(id)->setAccessibleDescription(ToQString(description));
}

std::string QtDialogWindow::AccessibleDescription(int id) const
{
    return ToStdString(Control(id)->accessibleDescription());
}

void QtDialogWindow::ReplaceSelection(int id, std::string_view text)
{
    ControlAs<QLineEdit>(id)->insert(ToQString(text));
}

void QtDialogWindow::ListClear(int id)
{
    QuietScope quiet(Quiet_);
    ControlAs<QComboBox>(id)->clear();
}

void QtDialogWindow::ListAdd(int id, std::string_view entry)
{
    QuietScope quiet(Quiet_);
    ControlAs<QComboBox>(id)->addItem(ToQString(entry));
}

int QtDialogWindow::ListCount(int id) const
{
    return ControlAs<QComboBox>(id)->count();
}

std::string QtDialogWindow::ListEntry(int id, int index) const
{
    return ToStdString(ControlAs<QComboBox>(id)->itemText(index));
}

int QtDialogWindow::ListSelection(int id) const
{
    return ControlAs<QComboBox>(id)->currentIndex();
}

void QtDialogWindow::ListSelect(int id, int index)
{
    QuietScope quiet(Quiet_);
    ControlAs<QComboBox>(id)->setCurrentIndex(index);
}

void QtDialogWindow::SetPicture(int id, std::string_view picture)
{
    ControlAs<PictureWidget>(id)->SetPicture(picture);
}

std::string_view QtDialogWindow::Picture(int id) const
{
    return ControlAs<PictureWidget>(id)->Picture();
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
    constexpr Qt::KeyboardModifiers helpBlockers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if (event->key() == Qt::Key_F1) {
        if (!(event->modifiers() & helpBlockers))
            Application::Instance().HelpKeyPressed(&Dialog_);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Enter presses the default button, Escape is reject()
}

Dialog* DialogOf(const QObject* object)
{
    const auto* window = qobject_cast<const QtDialogWindow*>(object);
    return window ? &window->Owner() : nullptr;
}
