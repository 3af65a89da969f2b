#pragma once

#include <QColor>

#include "quiz/QuizEngine.h"

// The engine's colours of marks and counts as the dialogs draw them.
inline QColor ToQColor(Rgb colour)
{
    return QColor(colour.R, colour.G, colour.B);
}
