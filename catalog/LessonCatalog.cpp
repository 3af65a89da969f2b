/*
 * Answers the course questions by searching the header's constant tables in order, matching labels
 * as whole texts. FindLesson is the shared lookup. The verb-range functions take the passé composé
 * columns only when the tense text equals that label, and LessonOfVerb and VerbCountOfTense build
 * on LastVerbOfLesson. Both label lists are built once, on first call.
 */
#include "catalog/LessonCatalog.h"

#include <algorithm>
#include <array>

namespace LessonCatalog {
namespace {

constexpr std::string_view PasseCompose = "passé composé";
// Exactly one match means the comparisons below can select only that tense's row.
static_assert(std::count(TenseList.begin(), TenseList.end(), PasseCompose) == 1,
              "the passé composé numbering belongs to a tense");

const Lesson* FindLesson(std::string_view label)
{
    const auto it =
        std::find_if(Lessons.begin(), Lessons.end(), [label](const Lesson& row) { return row.Label == label; });
    // The pointer is into the constexpr table, so it stays valid for the whole run.
    return it == Lessons.end() ? nullptr : &*it;
}

}  // namespace

const std::vector<std::string>& TenseLabels()
{
    static const std::vector<std::string> labels = [] {
        std::vector<std::string> result;
        for (std::string_view label : TenseList)
            result.emplace_back(label);
        return result;
    }();
    return labels;
}

const std::vector<LessonLabel>& LessonLabels()
{
    // Starting from the first row yields all 28 labels.
    static const std::vector<LessonLabel> labels = LessonsFrom(Lessons.front().Label);
    return labels;
}

int FirstVerbOfLesson(std::string_view label, std::string_view tense)
{
    const Lesson* row = FindLesson(label);
    if (!row)
        return 0;
    // An unknown tense text falls to the regular numbering.
    return tense == PasseCompose ? row->FirstPasseCompose : row->First;
}

int LastVerbOfLesson(std::string_view label, std::string_view tense)
{
    const Lesson* row = FindLesson(label);
    if (!row)
        return 0;
    return tense == PasseCompose ? row->LastPasseCompose : row->Last;
}

std::vector<LessonLabel> LessonsFrom(std::string_view label)
{
    std::vector<LessonLabel> result;
    const Lesson* row = FindLesson(label);
    if (!row)
        return result;
    for (const Lesson* it = row; it != Lessons.data() + Lessons.size(); ++it)
        result.emplace_back(it->Label);
    return result;
}

std::optional<LessonLabel> LessonOfVerb(int n, std::string_view tense)
{
    for (const Lesson& row : Lessons) {
        // Rows are scanned in ascending order. For example, n = 89 gives Leçon 11 in passé composé
        // (last is 89) but Leçon 12 in the regular numbering (Leçon 11 ends at 88).
        if (n <= LastVerbOfLesson(row.Label, tense))
            return LessonLabel(row.Label);
    }
    return std::nullopt;
}

std::optional<LessonLabel> LessonNumbered(std::string_view number)
{
    // "05" builds "Leçon 05", which matches no row.
    LessonLabel label = "Leçon " + std::string(number);
    if (!FindLesson(label))
        return std::nullopt;
    return label;
}

std::string DataFileOfTense(std::string_view tense)
{
    for (const Tense& t : Tenses) {
        if (t.Label == tense)
            return std::string(t.DataFile);
    }
    return {};
}

int VerbCountOfTense(std::string_view tense)
{
    // The last row's end is 366 in the regular numbering, or 368 in passé composé.
    return LastVerbOfLesson(Lessons.back().Label, tense);
}

}  // namespace LessonCatalog
