#pragma once

// Helpers for the quiz dialog and the whole program around it: the quiz
// that runs, the course's records, typing, and what the controls show. The
// modal runs are driven with tests/support/ModalRun.h.

#include <QColor>
#include <QString>
#include <string>

#include "verbdata/VerbRecord.h"

class Dialog;
class QWidget;
class Verbenabfrage;

namespace quizdialogtest {

// The quiz that is the current main window, or nullptr.
Verbenabfrage* RunningQuiz();

// The record of a verb in the course file that the build made for a tense,
// read the way the quiz reads it.
VerbRecord CourseRecord(const std::string& tense, int verb);

// Types text (UTF-8) into a control key by key, as a user would; characters
// beyond Latin-1 arrive as key events with that text, too.
void TypeInto(QWidget* control, const std::string& text);

// What a label, edit field or button shows, as UTF-8.
std::string TextOf(const QWidget* control);
// The colour a label draws its text in.
QColor TextColour(const QWidget* control);
bool IsBold(const QWidget* control);

// The text of a menu item of the dialog, addressed by its command.
std::string MenuText(const Dialog& dialog, int command);

inline const QColor Green(0, 128, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Black(0, 0, 0);

}  // namespace quizdialogtest
