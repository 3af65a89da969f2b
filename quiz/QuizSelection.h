#pragma once

#include <optional>
#include <string>
#include <vector>

#include "quiz/QuizResult.h"

// What the main menu hands to a quiz. FirstVerb <= LastVerb always holds for
// a selection made in the main menu.
//
// A quiz asks every verb of the range FirstVerb..LastVerb, or, when Verbs is
// set, exactly the verbs of that list. The range stays the quiz's range even
// then: the data file is checked for it (LoadTenseText), and every listed verb
// lies within it.
struct QuizSelection {
    int FirstVerb = 0;
    int LastVerb = 0;
    std::string FromLesson;
    std::string ToLesson;
    std::string TenseLabel;
    // The verbs to ask instead of the whole range, none twice. The draw picks
    // a position in this list as it picks one in a range, so the order of the
    // list only decides which raw draw gives which verb. An empty list is no
    // quiz: the engine rejects it like an empty range.
    std::optional<std::vector<int>> Verbs{};
    // The mistakes round: the verbs missed before ("Fehler üben"), not a quiz the main
    // menu chose.
    bool IsMistakesRound = false;
};

// The quiz over the main menu's three choices: the verb range runs from the
// first verb of fromLesson to the last verb of toLesson in the tense's
// numbering.
QuizSelection MakeQuizSelection(const std::string& tenseLabel, const std::string& fromLesson,
                                const std::string& toLesson);

// The mistakes round, which repeats the verbs missed in a quiz: the selection of that
// quiz (tense, range and lessons as they were) with the numbers of
// result.Missed as its list, in ascending order, marked IsMistakesRound.
// Works the same on the result of such a round, until nothing is missed.
// With nothing missed the list is empty, and the engine rejects it: offer a
// round only when result.Missed is not empty. Throws std::invalid_argument
// when the result is of another tense than the selection.
QuizSelection MistakesRoundOf(const QuizSelection& selection, const QuizResult& result);

// The quiz window's title:
// "Lexamo 3.0 - Verbenabfrage - présent von Leçon 1 bis Leçon 2", or for a
// mistakes round "Lexamo 3.0 - Verbenabfrage - présent - Fehler üben".
std::string QuizTitle(const QuizSelection& selection);
