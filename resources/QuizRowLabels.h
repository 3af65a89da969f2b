#pragma once

#include <array>
#include <string_view>

#include "verbdata/VerbRecord.h"

// What the seven answer rows of the quiz are called: the labels in front of
// the inputs of rows 1 to 6, and row 0's name, which is only spoken (the
// German infinitive stands in front of that input). Also how the list of
// mistakes names a row.
inline constexpr std::array<std::string_view, QuizRowCount> QuizRowLabels = {
    "Infinitiv", "je/j'", "tu", "il", "nous", "vous", "ils",
};
