/*
 * Implements the DialogWindow calls that read or change single controls by id. Each call finds its
 * widget through Control or ControlAs and converts between std::string and QString. Text goes
 * through the kind's table, so each kind decides what its text means. Writes that can change a
 * list's selection run inside a QuietScope, so the dialog is not told of its own change. Control
 * gives nullptr for an unknown id, and ControlAs also gives nullptr for a widget of another type.
 * These calls dereference that result, so the id must name a control of the expected kind.
 */
#include "platform/qt/QtDialogWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPalette>

#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtControlKinds.h"
#include "platform/qt/QtText.h"

// What the program shows in the controls and reads back: texts, colours,
// fonts, focus, what a screen reader is told, tool tips, lists and pictures.

namespace {

std::string ToStdString(const QString& text)
{
    // toStdString gives UTF-8.
    return text.toStdString();
}

}  // namespace

std::string QtDialogWindow::ControlText(int id) const
{
    return ToStdString(QtControlKindOf(KindOf(id)).ReadText(*Control(id)));
}

void QtDialogWindow::SetControlText(int id, std::string_view text)
{
    // Writing a drop-down list's text selects an entry, which fires its change signal.
    QuietScope quiet(Quiet_);
    QtControlKindOf(KindOf(id)).WriteText(*Control(id), ToQString(text));
}

void QtDialogWindow::SetTextColour(int id, std::optional<Colour> colour)
{
    QWidget* label = Control(id);
    // Resetting first means nullopt brings back the default colour, and a new colour starts from
    // the default palette rather than from earlier changes.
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
    // Starts from the current font, so the family and size are kept.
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
    // QLineEdit::insert replaces the selected text, or inserts at the cursor when nothing is
    // selected.
    ControlAs<QLineEdit>(id)->insert(ToQString(text));
}

void QtDialogWindow::SetToolTip(int id, std::string_view text)
{
    Control(id)->setToolTip(ToQString(text));
}

void QtDialogWindow::SetControlVisible(int id, bool visible)
{
    Control(id)->setVisible(visible);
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
    // Gives -1 when no entry is selected.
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
