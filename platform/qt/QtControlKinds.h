#pragma once

#include <QRect>
#include <QString>

#include "platform/DialogTemplate.h"

class QWidget;
class QtDialogWindow;

// What the Qt backend knows of one kind of control, in one place: how it is
// made from its template line, how its text is read and written, and how a
// modal run's start puts it back into the template's state.
struct QtControlKind {
    QWidget* (*Create)(QtDialogWindow& window, QWidget* client, const ControlTemplate& item, const QRect& rect);
    // A drop-down list reads as its selected entry (empty without one) and
    // is written by selecting the first entry that begins with the text,
    // ignoring case. A picture's text is its name for screen readers.
    QString (*ReadText)(const QWidget& control);
    void (*WriteText)(QWidget& control, const QString& text);
    void (*ApplyTemplate)(QWidget& control, const ControlTemplate& item);
};

const QtControlKind& QtControlKindOf(ControlKind kind);
