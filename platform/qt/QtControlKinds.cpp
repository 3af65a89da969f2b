/*
 * Describes each family of control in its own table: group box, static text, picture, line edit,
 * drop-down list and push button. Each table holds four functions that make the widget under the
 * client or an unframed group, read and write its text, and put it back into its template state.
 * QtControlKindOf maps the ControlKind values to these tables; icons and bitmaps share the picture
 * table, and both push-button kinds share the button table. The cast helpers assume the widget
 * came from the same table's Create.
 */
#include "platform/qt/QtControlKinds.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionComboBox>
#include <algorithm>

#include "platform/qt/DropDownListStyle.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

namespace {

// Right wins over centre when a style sets both; without CenterVertically the text sits at the
// top. For example, AlignRight|AlignCenter gives Qt::AlignRight|Qt::AlignTop.
Qt::Alignment TextAlignment(unsigned style)
{
    Qt::Alignment alignment = Qt::AlignLeft;
    if (style & ControlStyle::AlignRight)
        alignment = Qt::AlignRight;
    else if (style & ControlStyle::AlignCenter)
        alignment = Qt::AlignHCenter;
    return alignment | ((style & ControlStyle::CenterVertically) ? Qt::AlignVCenter : Qt::AlignTop);
}

// An unchecked cast: the widget must really be a W, or the behaviour is undefined.
template <class W>
W& As(QWidget& control)
{
    return static_cast<W&>(control);
}

template <class W>
const W& As(const QWidget& control)
{
    return static_cast<const W&>(control);
}

const QtControlKind GroupBox = {
    [](QtDialogWindow&, QWidget* client, const ControlTemplate&, const QRect& rect) -> QWidget* {
        // The title is not set here; ApplyTemplate sets it when a run starts.
        auto* group = new GroupBoxWidget(client);
        group->setGeometry(rect);
        return group;
    },
    [](const QWidget& control) { return As<GroupBoxWidget>(control).Title(); },
    [](QWidget& control, const QString& text) { As<GroupBoxWidget>(control).SetTitle(text); },
    [](QWidget& control, const ControlTemplate& item) { As<GroupBoxWidget>(control).SetTitle(ToQString(item.Text)); },
};

const QtControlKind Text = {
    [](QtDialogWindow&, QWidget* client, const ControlTemplate& item, const QRect& rect) -> QWidget* {
        auto* label = new QLabel(client);
        // Plain text, so characters in a template text that look like markup are shown literally.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(TextAlignment(item.Style));
        label->setGeometry(rect);
        return label;
    },
    [](const QWidget& control) { return As<QLabel>(control).text(); },
    [](QWidget& control, const QString& text) { As<QLabel>(control).setText(text); },
    [](QWidget& control, const ControlTemplate& item) { As<QLabel>(control).setText(ToQString(item.Text)); },
};

const QtControlKind Picture = {
    [](QtDialogWindow&, QWidget* client, const ControlTemplate&, const QRect& rect) -> QWidget* {
        auto* picture = new PictureWidget(client);
        picture->move(rect.topLeft());  // the picture gives the size
        return picture;
    },
    [](const QWidget& control) { return control.accessibleName(); },
    [](QWidget& control, const QString& text) { control.setAccessibleName(text); },
    [](QWidget& control, const ControlTemplate& item) {
        auto& picture = As<PictureWidget>(control);
        picture.SetPicture(item.Picture);
        picture.setAccessibleName(ToQString(item.Text));
    },
};

const QtControlKind Edit = {
    [](QtDialogWindow&, QWidget* client, const ControlTemplate&, const QRect& rect) -> QWidget* {
        auto* edit = new QLineEdit(client);
        edit->setGeometry(rect);
        return edit;
    },
    [](const QWidget& control) { return As<QLineEdit>(control).text(); },
    [](QWidget& control, const QString& text) { As<QLineEdit>(control).setText(text); },
    [](QWidget& control, const ControlTemplate& item) { As<QLineEdit>(control).setText(ToQString(item.Text)); },
};

// The first match in list order wins; when no entry matches, the current selection stays as it
// was.
void SelectByPrefix(QComboBox& list, const QString& prefix)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list.itemText(i).startsWith(prefix, Qt::CaseInsensitive)) {
            list.setCurrentIndex(i);
            return;
        }
    }
}

const QtControlKind DropDownList = {
    [](QtDialogWindow& window, QWidget* client, const ControlTemplate& item, const QRect& rect) -> QWidget* {
        auto* list = new QComboBox(client);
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
        // The template's height covers the closed box and its open list together. The closed box
        // takes its size hint, but no more than the template height. For example, a height of 100,
        // a hint of 24 and a font height of 16 give (100 - 24) / 16 = 4 visible entries.
        const int closedHeight = std::min(list->sizeHint().height(), rect.height());
        // Keeps the division from dividing by zero. The outer max keeps at least one visible entry
        // when the template is no taller than the box.
        const int itemHeight = std::max(1, list->fontMetrics().height());
        list->setMaxVisibleItems(std::max(1, (rect.height() - closedHeight) / itemHeight));
        list->setGeometry(rect.x(), rect.y(), rect.width(), closedHeight);
        const int id = item.Id;
        // The window is the connection's context, so the connection ends with it. The id is
        // copied, so the template line need not outlive the list. The signal also fires for the
        // program's own changes, which ReportSelectionChanged drops while a QuietScope is active.
        QObject::connect(list, &QComboBox::currentIndexChanged, &window,
                         [&window, id] { window.ReportSelectionChanged(id); });
        return list;
    },
    [](const QWidget& control) {
        const auto& list = As<QComboBox>(control);
        // Without a selection the list reads as an empty string, whatever currentText holds.
        return list.currentIndex() >= 0 ? list.currentText() : QString();
    },
    [](QWidget& control, const QString& text) { SelectByPrefix(As<QComboBox>(control), text); },
    [](QWidget& control, const ControlTemplate& item) {
        auto& list = As<QComboBox>(control);
        // ResetToTemplate calls this inside a QuietScope, so the index changes from clear and
        // addItem reach no dialog.
        list.clear();
        for (std::string_view entry : item.Items)
            list.addItem(ToQString(entry));
        list.setCurrentIndex(-1);  // no selection until the data exchange makes one
    },
};

QWidget* CreateButton(QtDialogWindow& window, QWidget* client, const ControlTemplate& item, const QRect& rect)
{
    auto* button = new QPushButton(client);
    // With autoDefault, a focused button takes Enter. Only a DefaultPushButton is the default that
    // takes Enter when no button has focus.
    button->setAutoDefault(true);
    button->setDefault(item.Kind == ControlKind::DefaultPushButton);
    button->setGeometry(rect);
    const int id = item.Id;
    // A click becomes the control's id as a command to the dialog.
    QObject::connect(button, &QPushButton::clicked, &window, [&window, id] { window.ReportCommand(id); });
    return button;
}

const QtControlKind Button = {
    &CreateButton,
    [](const QWidget& control) { return As<QPushButton>(control).text(); },
    [](QWidget& control, const QString& text) { As<QPushButton>(control).setText(text); },
    [](QWidget& control, const ControlTemplate& item) { As<QPushButton>(control).setText(ToQString(item.Text)); },
};

}  // namespace

const QtControlKind& QtControlKindOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
        return GroupBox;
    case ControlKind::Text:
        return Text;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return Picture;
    case ControlKind::Edit:
        return Edit;
    case ControlKind::DropDownList:
        return DropDownList;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return Button;
    }
    // Reached only for a value outside the listed kinds. qFatal ends the program, so no value is
    // returned.
    qFatal("a control of an unknown kind");
}
