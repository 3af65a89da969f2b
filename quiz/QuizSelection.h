#pragma once

#include <string>

// What the main menu hands to a quiz. FirstVerb <= LastVerb always holds for
// a selection made in the main menu.
struct QuizSelection {
    int FirstVerb = 0;
    int LastVerb = 0;
    std::string FromLesson;
    std::string ToLesson;
    std::string TenseLabel;
};

// The quiz over the main menu's three choices: the verb range runs from the
// first verb of fromLesson to the last verb of toLesson in the tense's
// numbering.
QuizSelection MakeQuizSelection(const std::string& tenseLabel, const std::string& fromLesson,
                                const std::string& toLesson);
