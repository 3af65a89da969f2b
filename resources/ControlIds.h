#pragma once

// The ids of the controls that a dialog addresses, one enumeration per
// template. The template tables and the dialogs both use these names, so a
// table and its dialog cannot disagree. A dialog class brings its set into
// its own scope with "using enum".

#include <optional>

#include "verbdata/VerbRecord.h"

namespace MainMenuControl {
enum Id : int {
    TenseList = 1002,
    FromList = 1003,
    ToList = 1004,
    OkButton = 1005,
    QuitButton = 1006,
};
}  // namespace MainMenuControl

namespace QuizControl {
// Row r of the answers (0 the infinitive, 1-6 the persons) has the input
// FirstInputField + r, the mark FirstMarkText + 2r and the solution
// FirstSolutionText + 2r. The row of accent buttons holds one button for
// each letter of AccentLetters(), in that order: the i-th has the id
// FirstAccentButton + i; there is room for MaxAccentButtons.
enum Id : int {
    MainMenuButton = 1005,
    QuitButton = 1006,
    ActionButton = 1007,
    FirstInputField = 1008,
    VerbCountText = 1015,
    LessonText = 1016,
    RightCountText = 1017,
    WrongCountText = 1018,
    TenseText = 1019,
    GermanInfinitiveText = 1020,
    FirstMarkText = 1021,
    FirstSolutionText = 1022,
    AccentGroup = 1039,
    FirstAccentButton = 1040,
};
inline constexpr int MaxAccentButtons = 16;
constexpr int InputId(int row)
{
    return FirstInputField + row;
}
constexpr int MarkId(int row)
{
    return FirstMarkText + 2 * row;
}
constexpr int SolutionId(int row)
{
    return FirstSolutionText + 2 * row;
}
constexpr int AccentButtonId(int index)
{
    return FirstAccentButton + index;
}

// The row an id belongs to (0 to QuizRowCount - 1), and which of the row's controls it is.
enum class RowPart { Input, Mark, Solution };
struct RowControl {
    int Row;
    RowPart Part;
};
constexpr std::optional<RowControl> RowOf(int id)
{
    for (int row = 0; row < QuizRowCount; ++row) {
        if (id == InputId(row))
            return RowControl{row, RowPart::Input};
        if (id == MarkId(row))
            return RowControl{row, RowPart::Mark};
        if (id == SolutionId(row))
            return RowControl{row, RowPart::Solution};
    }
    return std::nullopt;
}
}  // namespace QuizControl

namespace ResultsControl {
enum Id : int {
    TenseText = 1015,
    LessonsText = 1016,
    VerbCountText = 1017,
    RightCountText = 1018,
    WrongCountText = 1019,
    RateText = 1020,
    Face = 1021,
    MistakesRoundButton = 1022,  // shown when a verb was wrong
    ShowMistakesButton = 1023,  // shown when a verb was wrong
};
}  // namespace ResultsControl

namespace MistakesControl {
enum Id : int { ListText = 1015 };
}  // namespace MistakesControl

namespace AboutControl {
enum Id : int { VersionLabel = 1015 };
}  // namespace AboutControl
