/*
 * Loads a tense's verb file by the path the lesson catalogue names.
 */
#include "quiz/TenseText.h"

#include "catalog/LessonCatalog.h"

LoadedVerbText LoadTenseText(std::string_view tenseLabel, int firstVerb, int lastVerb)
{
    return LoadVerbFile(LessonCatalog::DataFileOfTense(tenseLabel), firstVerb, lastVerb);
}
