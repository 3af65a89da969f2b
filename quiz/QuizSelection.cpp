/*
 * Builds the selections a quiz starts from, and its window title. The main menu's choices become a
 * verb range from the lesson catalogue; a mistakes round copies an earlier selection with the
 * missed verbs as its list. QuizTitle reads the IsMistakesRound flag that MistakesRoundOf sets.
 */
#include "quiz/QuizSelection.h"

#include "quiz/ProgramName.h"

#include <algorithm>
#include <stdexcept>

#include "catalog/LessonCatalog.h"

QuizSelection MakeQuizSelection(const std::string& tenseLabel, const std::string& fromLesson,
                                const std::string& toLesson)
{
    QuizSelection selection;
    selection.FirstVerb = LessonCatalog::FirstVerbOfLesson(fromLesson, tenseLabel);
    selection.LastVerb = LessonCatalog::LastVerbOfLesson(toLesson, tenseLabel);
    selection.FromLesson = fromLesson;
    selection.ToLesson = toLesson;
    selection.TenseLabel = tenseLabel;
    return selection;
}

QuizSelection MistakesRoundOf(const QuizSelection& selection, const QuizResult& result)
{
    if (result.TenseLabel != selection.TenseLabel)
        throw std::invalid_argument("MistakesRoundOf: the result is of another tense than the selection");

    std::vector<int> verbs;
    verbs.reserve(result.Missed.size());
    for (const MissedVerb& missed : result.Missed)
        verbs.push_back(missed.Verb);
    // Sorted and made unique, so the list ascends and a verb missed twice is asked once; the
    // engine rejects a list with a duplicate.
    std::sort(verbs.begin(), verbs.end());
    verbs.erase(std::unique(verbs.begin(), verbs.end()), verbs.end());

    QuizSelection round = selection;
    round.Verbs = std::move(verbs);
    round.IsMistakesRound = true;
    return round;
}

std::string QuizTitle(const QuizSelection& selection)
{
    std::string title = std::string(ProgramName) + " - Verbenabfrage - ";
    title += selection.TenseLabel;
    // A mistakes round's title names no lessons.
    if (selection.IsMistakesRound) {
        title += " - Fehler üben";
    } else {
        title += " von ";
        title += selection.FromLesson;
        title += " bis ";
        title += selection.ToLesson;
    }
    return title;
}
