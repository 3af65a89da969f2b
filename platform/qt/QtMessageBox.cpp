/*
 * Maps the platform's message icon to Qt's, builds a box with one OK button that is owned by the
 * dialog's Qt window when there is one, takes any style-supplied icon off the button, and blocks
 * in exec until the user answers.
 */
#include "platform/MessageBox.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QString>

#include "platform/Dialog.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

void ShowMessageBox(Dialog* owner, const std::string& caption, const std::string& text, MessageIcon icon)
{
    // MessageIcon::None, and any value that no case of the switch matches, leave the box without
    // an icon.
    QMessageBox::Icon qtIcon = QMessageBox::NoIcon;
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        qtIcon = QMessageBox::Information;
        break;
    case MessageIcon::Warning:
        qtIcon = QMessageBox::Warning;
        break;
    case MessageIcon::Error:
        qtIcon = QMessageBox::Critical;
        break;
    }
    QMessageBox box(qtIcon, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    owner ? &QtWindowOf(*owner) : nullptr);
    // Some styles put a stock icon on a dialog button; no other button of
    // the program has one.
    for (QAbstractButton* button : box.buttons())
        button->setIcon(QIcon());
    box.exec();
}
