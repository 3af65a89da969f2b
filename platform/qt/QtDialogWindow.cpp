/*
 * Builds the whole window in the constructor, in a fixed order: flags from the template's style,
 * the dialog font and its base units, the controls in template order, the menu bar above them, the
 * fixed size, label buddies, and then focus tracking. ControlList_ and Template_.Controls share
 * one index, and IndexById_ maps each id to it. That shared index is how ResetToTemplate and
 * ConnectLabels pair a widget with its template line. The Report methods pass the user's actions
 * on to the owning Dialog; list changes are passed on only when no QuietScope is active.
 */
#include "platform/qt/QtDialogWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <span>

#include "platform/ControlLabels.h"
#include "platform/Dialog.h"
#include "platform/qt/AccessibleControls.h"
#include "platform/qt/QtControlKinds.h"
#include "platform/qt/QtDialogFont.h"
#include "platform/qt/QtText.h"

// Building the window from its template, and the template's state at the
// start of each run. The window's modal run is in QtDialogRun.cpp, what the
// program shows in the controls in QtDialogControls.cpp.

namespace {

bool IsUnframedGroup(const ControlTemplate& control)
{
    return control.Kind == ControlKind::GroupBox && (control.Style & ControlStyle::Unframed) != 0;
}

// Compared in dialog units, so that rounding to pixels cannot push a control
// that touches the group's edge out of it.
bool LiesInside(const ControlTemplate& control, const ControlTemplate& group)
{
    // A control that touches the group's edge still counts as inside.
    return control.X >= group.X && control.Y >= group.Y && control.X + control.Width <= group.X + group.Width &&
        control.Y + control.Height <= group.Y + group.Height;
}

}  // namespace

bool QtDialogWindow::HasTabStop(const ControlTemplate& control)
{
    return (control.Style & ControlStyle::TabStop) != 0;
}

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
{
    return std::make_unique<QtDialogWindow>(dialog, dialogTemplate);
}

QtDialogWindow& QtWindowOf(const Dialog& dialog)
{
    return static_cast<QtDialogWindow&>(dialog.Window());
}

QtDialogWindow::QtDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
    : Dialog_(dialog), Template_(dialogTemplate)
{
    InstallAccessibleControls();
    setObjectName(QStringLiteral("template%1").arg(Template_.Id));
    Qt::WindowFlags flags = (Template_.Style & WindowStyle::AppWindow) ? Qt::Window : Qt::Dialog;
    // CustomizeWindowHint limits the frame to the hints listed, so the window gets no maximize
    // button.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Template_.Style & WindowStyle::MinimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);

    Font_ = DialogFont(Template_.FontName, Template_.FontPointSize);
    setFont(Font_);
    // Measured on this window, and before BuildControls, because every position and size is
    // converted with Units_.
    Units_ = BaseUnitsOf(Font_, this);

    Client_ = new QWidget(this);
    BuildControls();
    const int clientWidth = HorizontalPixels(Template_.Width, Units_);
    const int clientHeight = VerticalPixels(Template_.Height, Units_);
    // The menu bar's height depends on the client's width, because a narrow bar can wrap onto more
    // rows.
    const int menuHeight = BuildMenuBar(clientWidth);
    Client_->setGeometry(0, menuHeight, clientWidth, clientHeight);
    setFixedSize(clientWidth, clientHeight + menuHeight);
    ConnectLabels();
    // The window is the connection's context; the destructor also disconnects earlier, before the
    // controls are destroyed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { ReportFocus(now); });
}

QtDialogWindow::~QtDialogWindow()
{
    // The controls go after this; a focus that moves meanwhile must not
    // reach a dialog that is being destroyed.
    disconnect(qApp, nullptr, this, nullptr);
}

void QtDialogWindow::BuildControls()
{
    QWidget* previousTabStop = nullptr;
    // Only groups that come earlier in the template can take the controls that follow them.
    std::vector<std::pair<const ControlTemplate*, QWidget*>> unframedGroups;
    for (const ControlTemplate& item : Template_.Controls) {
        QRect rect = ToQRect(DialogUnitsToPixels(item.X, item.Y, item.Width, item.Height, Units_));
        QWidget* parent = Client_;
        // The first enclosing group in template order wins. The rectangle is moved to the group's
        // coordinates, because a child's position is relative to its parent.
        for (const auto& [group, widget] : unframedGroups) {
            if (LiesInside(item, *group)) {
                parent = widget;
                rect.translate(-widget->pos());
                break;
            }
        }
        QWidget* control = QtControlKindOf(item.Kind).Create(*this, parent, item, rect);
        // Only groups placed directly on the client are recorded, so a group inside another group
        // never becomes a parent.
        if (IsUnframedGroup(item) && parent == Client_)
            unframedGroups.emplace_back(&item, control);
        // NoFocus always wins. A widget that takes no focus of its own, such as a label, keeps
        // that policy. Any other control gets Tab focus only with a tab stop, and otherwise click
        // focus only.
        if (item.Style & ControlStyle::NoFocus)
            control->setFocusPolicy(Qt::NoFocus);
        else if (control->focusPolicy() != Qt::NoFocus)
            control->setFocusPolicy(HasTabStop(item) ? Qt::StrongFocus : Qt::ClickFocus);
        if (HasTabStop(item)) {
            // Tab moves through the tab stops in template order.
            if (previousTabStop)
                setTabOrder(previousTabStop, control);
            previousTabStop = control;
        }
        control->setObjectName(QStringLiteral("control%1").arg(item.Id));
        // A control without an id still enters ControlList_, which keeps the shared index aligned,
        // but it cannot be found by id. With a duplicate id, the later control wins.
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
        // The label is linked only when one is found for the row and it is a QLabel.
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
            // Command 0 marks a separator.
            if (item.Command == 0) {
                popup->addSeparator();
                continue;
            }
            QAction* action = popup->addAction(ToQString(item.Text));
            const int command = item.Command;
            connect(action, &QAction::triggered, this, [this, command] { ReportCommand(command); });
            // If two items share a command, the later action is the one found.
            MenuCommands_[command] = action;
        }
    }
    const int forWidth = MenuBar_->heightForWidth(width);
    // heightForWidth gives a non-positive value when the bar has no height-for-width, and the size
    // hint is used then.
    const int height = forWidth > 0 ? forWidth : MenuBar_->sizeHint().height();
    MenuBar_->setGeometry(0, 0, width, height);
    return height;
}

const ControlTemplate& QtDialogWindow::TemplateOf(int id) const
{
    // at throws std::out_of_range for an unknown id, whereas Control returns nullptr.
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
    // Changes made inside a QuietScope are dropped.
    if (Quiet_ == 0)
        Dialog_.SelectionChanged(id);
}

void QtDialogWindow::ReportFocus(QWidget* widget)
{
    // The focus may sit in a part of a control (a scroll area's viewport).
    for (; widget && widget != this; widget = widget->parentWidget()) {
        // Each ancestor is compared with every control that has an id. A control without an id is
        // never reported, and the walk stops at the window.
        for (const auto& [id, index] : IndexById_) {
            if (ControlList_[index] == widget) {
                Dialog_.ControlFocused(id);
                return;
            }
        }
    }
}

void QtDialogWindow::ResetToTemplate()
{
    // Quiet, so that clearing and refilling the lists is not reported as a selection change.
    QuietScope quiet(Quiet_);
    setWindowTitle(ToQString(Template_.Caption));
    for (std::size_t i = 0; i < ControlList_.size(); ++i) {
        QWidget* control = ControlList_[i];
        const ControlTemplate& item = Template_.Controls[i];
        // Font, colours, enabled state and visibility are reset for every control before its kind
        // restores its own text and entries.
        control->setFont(Font_);
        control->setPalette(QPalette());
        control->setEnabled(true);
        if (control->isHidden())
            control->show();
        QtControlKindOf(item.Kind).ApplyTemplate(*control, item);
    }
}

bool QtDialogWindow::HasControl(int id) const
{
    // Controls without an id are never found here.
    return IndexById_.contains(id);
}

ControlKind QtDialogWindow::KindOf(int id) const
{
    return TemplateOf(id).Kind;
}

Dialog* DialogOf(const QObject* object)
{
    const auto* window = qobject_cast<const QtDialogWindow*>(object);
    return window ? &window->Owner() : nullptr;
}
