#include "platform/Dialog.h"

#include <QAbstractItemView>
#include <QAction>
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
#include <QPushButton>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "platform/AccessibleControls.h"
#include "platform/Application.h"
#include "platform/ControlLabels.h"
#include "platform/DropDownListStyle.h"
#include "platform/GroupBoxControl.h"
#include "platform/PictureControl.h"
#include "platform/QtText.h"

namespace {

Qt::Alignment TextAlignment(unsigned style)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    if (style & ControlStyle::AlignRight)
        alignment = Qt::AlignRight;
    else if (style & ControlStyle::AlignCenter)
        alignment = Qt::AlignHCenter;
    return alignment | ((style & ControlStyle::CenterVertically) ? Qt::AlignVCenter : Qt::AlignTop);
}

bool HasTabStop(const ControlTemplate& control)
{
    return (control.Style & ControlStyle::TabStop) != 0;
}

// Keeps the layer's own changes to the controls from reaching the message
// map as if the user had made them.
class QuietScope {
public:
    explicit QuietScope(int& depth) : Depth_(depth) { ++Depth_; }
    ~QuietScope() { --Depth_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    int& Depth_;
};

}  // namespace

Dialog::Dialog(const DialogTemplate& dialogTemplate, QWidget* parent) : QDialog(parent), Template_(dialogTemplate)
{
    InstallAccessibleControls();
    BuildWindow();
    ApplyTemplateState();
}

Dialog::~Dialog() = default;

void Dialog::BuildWindow()
{
    Qt::WindowFlags flags = (Template_.Style & WindowStyle::AppWindow) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Template_.Style & WindowStyle::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);

    Font_ = DialogFont(Template_.FontName, Template_.FontPointSize);
    setFont(Font_);
    Units_ = BaseUnitsOf(Font_, this);

    Client_ = new QWidget(this);
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& item : Template_.Controls) {
        QWidget* control = CreateControl(item, DialogUnitsToPixels(item.X, item.Y, item.Width, item.Height, Units_));
        if (control->focusPolicy() != Qt::NoFocus)
            control->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::ClickFocus);
        if (HasTabStop(item)) {
            if (previousTabStop)
                setTabOrder(previousTabStop, control);
            previousTabStop = control;
        }
        control->setObjectName(QStringLiteral("control%1").arg(item.Id));
        ControlList_.push_back(control);
        if (item.Id != NoControlId)
            ControlsById_[item.Id] = control;
    }

    const int clientWidth = HorizontalPixels(Template_.Width, Units_);
    const int clientHeight = VerticalPixels(Template_.Height, Units_);
    const int menuHeight = BuildMenuBar(clientWidth);
    Client_->setGeometry(0, menuHeight, clientWidth, clientHeight);
    setFixedSize(clientWidth, clientHeight + menuHeight);
    AssignRowLabels();
}

void Dialog::AssignRowLabels()
{
    const std::span<const ControlTemplate> controls = Template_.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& item = controls[i];
        const bool input = item.Kind == ControlKind::Edit || item.Kind == ControlKind::DropDownList;
        if (item.Id == NoControlId || !(input || item.Kind == ControlKind::Text))
            continue;
        const std::optional<std::size_t> labelIndex = RowLabelIndex(controls, i);
        if (!labelIndex)
            continue;
        const std::size_t index = *labelIndex;
        Labels_[item.Id] = SpokenLabel(controls[index].Text);
        // The buddy gives the label-for/labelled-by relation, which is how a
        // screen reader on Linux learns the name of a drop-down list.
        if (input) {
            if (auto* label = qobject_cast<QLabel*>(ControlList_[index]))
                label->setBuddy(ControlList_[i]);
        }
    }
}

QWidget* Dialog::CreateControl(const ControlTemplate& item, const QRect& rect)
{
    switch (item.Kind) {
    case ControlKind::GroupBox: {
        auto* group = new GroupBoxControl(Client_);
        group->setGeometry(rect);
        return group;
    }
    case ControlKind::Text: {
        auto* label = new QLabel(Client_);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(TextAlignment(item.Style));
        label->setGeometry(rect);
        return label;
    }
    case ControlKind::Icon:
    case ControlKind::Bitmap: {
        auto* picture = new PictureControl(Client_);
        picture->move(rect.topLeft());  // the picture gives the size
        return picture;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(Client_);
        edit->setGeometry(rect);
        return edit;
    }
    case ControlKind::DropDownList: {
        auto* list = new QComboBox(Client_);
        list->setEditable(false);
        // A scrolling list of the template's height rather than a menu of
        // every entry, which some styles prefer. A list whose style opens
        // it so already (the program's own style does) keeps that style:
        // a style of the list's own costs a style change for every list.
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = false;
        if (list->style()->styleHint(QStyle::SH_ComboBox_Popup, &option, list))
            list->setStyle(DropDownListStyle());
        const int closedHeight = std::min(list->sizeHint().height(), rect.height());
        const int itemHeight = std::max(1, list->fontMetrics().height());
        list->setMaxVisibleItems(std::max(1, (rect.height() - closedHeight) / itemHeight));
        list->setGeometry(rect.x(), rect.y(), rect.width(), closedHeight);
        const int id = item.Id;
        connect(list, &QComboBox::currentIndexChanged, this, [this, id] { SelectionChanged(id); });
        // The list drops down in a window of its own, which takes every key
        // while it is open: see eventFilter.
        list->view()->window()->installEventFilter(this);
        return list;
    }
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton: {
        auto* button = new QPushButton(Client_);
        button->setAutoDefault(true);
        button->setDefault(item.Kind == ControlKind::DefaultPushButton);
        button->setGeometry(rect);
        const int id = item.Id;
        connect(button, &QPushButton::clicked, this, [this, id] { SendCommand(id); });
        return button;
    }
    }
    qFatal("Dialog %d: control %d of an unknown kind", Template_.Id, item.Id);
}

int Dialog::BuildMenuBar(int width)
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
            connect(action, &QAction::triggered, this, [this, command] { SendCommand(command); });
            MenuCommands_[command] = action;
        }
    }
    const int forWidth = MenuBar_->heightForWidth(width);
    const int height = forWidth > 0 ? forWidth : MenuBar_->sizeHint().height();
    MenuBar_->setGeometry(0, 0, width, height);
    return height;
}

void Dialog::ApplyTemplateState()
{
    QuietScope quiet(Quiet_);
    setWindowTitle(ToQString(Template_.Caption));
    for (std::size_t i = 0; i < ControlList_.size(); ++i) {
        const ControlTemplate& item = Template_.Controls[i];
        QWidget* control = ControlList_[i];
        control->setFont(Font_);
        control->setPalette(QPalette());
        control->setEnabled(true);
        const QString text = ToQString(item.Text);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            label->setText(text);
        } else if (auto* group = qobject_cast<GroupBoxControl*>(control)) {
            group->SetTitle(text);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            edit->setText(text);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            button->setText(text);
        } else if (auto* list = qobject_cast<QComboBox*>(control)) {
            list->clear();
            for (std::string_view entry : item.Items)
                list->addItem(ToQString(entry));
            list->setCurrentIndex(-1);  // no selection until the data exchange makes one
        } else if (auto* picture = qobject_cast<PictureControl*>(control)) {
            picture->SetPicture(item.Picture);
            picture->setAccessibleName(text);
        }
    }
}

void Dialog::EnsureMessageMap()
{
    if (MapBuilt_)
        return;
    MapBuilt_ = true;
    BuildMessageMap(Map_);
}

int Dialog::DoModal()
{
    Application& app = Application::Instance();
    if (app.QuitPending())
        return -1;
    EnsureMessageMap();

    bool borrowedOwner = false;
    if (!parentWidget()) {
        Dialog* main = app.MainWindow();
        if (main && main != this && main->IsWindowOpen()) {
            setParent(main, windowFlags());
            borrowedOwner = true;
        }
    }
    setWindowModality(Qt::ApplicationModal);

    Ended_ = false;
    Result_ = 0;
    WindowOpen_ = true;
    ApplyTemplateState();
    if (Template_.Style & WindowStyle::CenterScreen)
        CenterOnScreen();
    app.RunStarted(this);

    const bool focusFirst = OnInitDialog();
    RefreshControlColours();
    RefreshAccessibleNames();
    if (!Ended_) {
        if (focusFirst)
            FocusFirstTabStop();
        show();
        activateWindow();
        QEventLoop loop;
        Loop_ = &loop;
        if (!Ended_)
            loop.exec(QEventLoop::DialogExec);
        Loop_ = nullptr;
    }
    hide();

    app.RunEnded(this);
    OnDestroy();
    WindowOpen_ = false;
    if (app.MainWindow() == this) {
        app.SetMainWindow(nullptr);
        app.PostQuit();
    }
    if (borrowedOwner)
        setParent(nullptr, windowFlags());
    return Result_;
}

// Before initialisation, so that anything shown over the dialog while it
// initialises (an error box) is centred over the dialog's own place.
void Dialog::CenterOnScreen()
{
    const Dialog* main = Application::Instance().MainWindow();
    const QScreen* display = main && main != this ? main->screen() : screen();
    if (display)
        move(display->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

void Dialog::EndDialog(int code)
{
    Result_ = code;
    Ended_ = true;
    if (Loop_) {
        hide();
        Loop_->exit(code);
    }
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    {
        QuietScope quiet(Quiet_);
        DoDataExchange(dx);
    }
    if (!saveAndValidate) {
        RefreshControlColours();
        RefreshAccessibleNames();
    }
    return dx.Succeeded();
}

void Dialog::SendCommand(int id)
{
    EnsureMessageMap();
    if (const MessageMap::Handler* handler = Map_.FindCommand(id)) {
        (*handler)();
        return;
    }
    if (id == IdOk) {
        if (UpdateData(true))
            EndDialog(IdOk);
    } else if (id == IdCancel) {
        EndDialog(IdCancel);
    } else {
        Application::Instance().OnCommand(*this, id);
    }
}

void Dialog::PostClose()
{
    // A close posted to a window that has gone by the time it is handled is
    // lost, as a posted message would be.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (WindowOpen_)
                OnClose();
        },
        Qt::QueuedConnection);
}

void Dialog::SelectionChanged(int controlId)
{
    if (Quiet_ > 0)
        return;
    EnsureMessageMap();
    if (const MessageMap::Handler* handler = Map_.FindSelChange(controlId))
        (*handler)();
}

QWidget* Dialog::Control(int id) const
{
    const auto it = ControlsById_.find(id);
    return it == ControlsById_.end() ? nullptr : it->second;
}

QAction* Dialog::MenuCommand(int id) const
{
    const auto it = MenuCommands_.find(id);
    return it == MenuCommands_.end() ? nullptr : it->second;
}

void Dialog::SetMenuText(int commandId, const std::string& text)
{
    if (QAction* action = MenuCommand(commandId))
        action->setText(ToQString(text));
}

void Dialog::SetControlLabel(int id, const std::string& label)
{
    Labels_[id] = SpokenLabel(label);
    RefreshAccessibleNames();
}

void Dialog::RefreshAccessibleNames()
{
    for (const auto& [id, label] : Labels_) {
        QWidget* control = Control(id);
        if (!control)
            continue;
        QString name = label;
        if (auto* text = qobject_cast<QLabel*>(control); text && !text->text().isEmpty())
            name = label.isEmpty() ? text->text() : label + QStringLiteral(": ") + text->text();
        if (control->accessibleName() != name)
            control->setAccessibleName(name);
    }
}

void Dialog::MakeBold(int id)
{
    QWidget* control = Control(id);
    if (!control)
        return;
    QFont bold = control->font();
    bold.setWeight(QFont::Bold);
    control->setFont(bold);
}

void Dialog::RefreshControlColours()
{
    for (const auto& [id, control] : ControlsById_) {
        auto* label = qobject_cast<QLabel*>(control);
        if (!label)
            continue;
        const std::optional<QColor> colour = ControlColour(id);
        label->setPalette(QPalette());
        if (colour) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, *colour);
            label->setPalette(palette);
        }
    }
}

void Dialog::FocusFirstTabStop()
{
    for (std::size_t i = 0; i < ControlList_.size(); ++i) {
        QWidget* control = ControlList_[i];
        if (HasTabStop(Template_.Controls[i]) && control->isEnabled() && !control->isHidden()) {
            control->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void Dialog::HideWindow()
{
    SavedPosition_ = pos();
    hide();
}

void Dialog::RestoreWindow()
{
    if (SavedPosition_)
        move(*SavedPosition_);
    showNormal();
    raise();
    activateWindow();
}

void Dialog::BuildMessageMap(MessageMap& /*map*/)
{
}

void Dialog::DoDataExchange(DataExchange& /*dx*/)
{
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

std::optional<QColor> Dialog::ControlColour(int /*id*/) const
{
    return std::nullopt;
}

void Dialog::OnClose()
{
    SendCommand(IdCancel);
}

void Dialog::OnDestroy()
{
}

void Dialog::closeEvent(QCloseEvent* event)
{
    // The run ends through OnClose, not through Qt hiding the window.
    event->ignore();
    if (WindowOpen_)
        OnClose();
}

bool Dialog::IsHelpKey(const QKeyEvent* event) const
{
    constexpr Qt::KeyboardModifiers helpBlockers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    return event->key() == Qt::Key_F1 && !(event->modifiers() & helpBlockers);
}

void Dialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        if (IsHelpKey(event))
            Application::Instance().HelpKeyPressed(this);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Enter presses the default button, Escape is reject()
}

// The drop-down lists' windows: a key that the open list does not take goes
// up to its window and no further, so F1 is answered there, as in the dialog.
bool Dialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && IsHelpKey(static_cast<QKeyEvent*>(event))) {
        Application::Instance().HelpKeyPressed(this);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void Dialog::accept()
{
    SendCommand(IdOk);
}

void Dialog::reject()
{
    SendCommand(IdCancel);
}

void Dialog::done(int code)
{
    EndDialog(code);
}
