#include "quiz/QuizSelection.h"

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
