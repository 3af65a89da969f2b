#pragma once

#include "platform/Colour.h"
#include "quiz/QuizEngine.h"

// The engine's colours of marks and counts as the dialogs draw them.
inline Colour ToColour(Rgb colour)
{
    return {colour.R, colour.G, colour.B};
}
