#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The fixed course tables: 28 lessons (there is no lesson 3), the verb-number
// range of each lesson in the two numberings, and the eight tenses with their
// data files. Lessons and tenses are identified by their labels, compared as
// whole texts; no number is ever parsed out of a label.
//
// All texts are UTF-8 ("Leçon 1"). Unknown labels give 0, an empty list or an
// empty path, never an error.
namespace LessonCatalog {

using LessonLabel = std::string;

struct Tense {
    std::string_view Label;  // "présent"
    std::string_view DataFile;  // ".\Verben\present.dat", as the program names it
};

// A lesson's verb numbers, first and last, in the regular numbering and in
// the passé composé's.
struct Lesson {
    std::string_view Label;  // "Leçon 1"
    int First;
    int Last;
    int FirstPasseCompose;
    int LastPasseCompose;
};

// The tenses in the order of the main menu's list. The build takes the
// names of the course texts from the data-file paths (data/CMakeLists.txt).
inline constexpr std::array<Tense, 8> Tenses{{
    {"présent", ".\\Verben\\present.dat"},
    {"futur composé", ".\\Verben\\futurcompose.dat"},
    {"passé récent", ".\\Verben\\passerecent.dat"},
    {"passé composé", ".\\Verben\\passecompose.dat"},
    {"imparfait", ".\\Verben\\imparfait.dat"},
    {"conditionnel", ".\\Verben\\conditionnel.dat"},
    {"subjonctif", ".\\Verben\\subjonctif.dat"},
    {"futur simple", ".\\Verben\\futursimple.dat"},
}};

// The tense whose file counts its verbs in the passé composé numbering of
// the lessons (Lesson::FirstPasseCompose, LastPasseCompose): its own row of
// the table above.
inline constexpr std::string_view PasseComposeTense = Tenses[3].Label;

// The passé composé file has one verb more in lesson 11 and one in lesson 25.
inline constexpr std::array<Lesson, 28> Lessons{{
    {"Leçon 1", 1, 2, 1, 2},          {"Leçon 2", 3, 4, 3, 4},          {"Leçon 4", 5, 9, 5, 9},
    {"Leçon 5", 10, 38, 10, 38},      {"Leçon 6", 39, 41, 39, 41},      {"Leçon 7", 42, 50, 42, 50},
    {"Leçon 8", 51, 61, 51, 61},      {"Leçon 9", 62, 70, 62, 70},      {"Leçon 10", 71, 78, 71, 78},
    {"Leçon 11", 79, 88, 79, 89},     {"Leçon 12", 89, 95, 90, 96},     {"Leçon 13", 96, 107, 97, 108},
    {"Leçon 14", 108, 115, 109, 116}, {"Leçon 15", 116, 157, 117, 158}, {"Leçon 16", 158, 159, 159, 160},
    {"Leçon 17", 160, 165, 161, 166}, {"Leçon 18", 166, 177, 167, 178}, {"Leçon 19", 178, 192, 179, 193},
    {"Leçon 20", 193, 197, 194, 198}, {"Leçon 21", 198, 213, 199, 214}, {"Leçon 22", 214, 226, 215, 227},
    {"Leçon 23", 227, 246, 228, 247}, {"Leçon 24", 247, 256, 248, 257}, {"Leçon 25", 257, 283, 258, 285},
    {"Leçon 26", 284, 298, 286, 300}, {"Leçon 27", 299, 329, 301, 331}, {"Leçon 28", 330, 340, 332, 342},
    {"Leçon 29", 341, 366, 343, 368},
}};

template <typename Row, std::size_t N>
constexpr std::array<std::string_view, N> LabelsOf(const std::array<Row, N>& rows)
{
    std::array<std::string_view, N> labels{};
    for (std::size_t i = 0; i < N; ++i)
        labels[i] = rows[i].Label;
    return labels;
}

// The labels alone, in the same order, as constants: the entries of the main
// menu's lists.
inline constexpr std::array<std::string_view, Tenses.size()> TenseList = LabelsOf(Tenses);
inline constexpr std::array<std::string_view, Lessons.size()> LessonList = LabelsOf(Lessons);

// The tense labels in the order of the main menu's list.
const std::vector<std::string>& TenseLabels();
// The 28 lesson labels in catalogue order.
const std::vector<LessonLabel>& LessonLabels();

// The passé composé numbering applies exactly when tense == PasseComposeTense;
// every other text selects the regular numbering.
int FirstVerbOfLesson(std::string_view label, std::string_view tense);
int LastVerbOfLesson(std::string_view label, std::string_view tense);

// label and every later lesson up to "Leçon 29"; empty for an unknown label.
std::vector<LessonLabel> LessonsFrom(std::string_view label);

// The first lesson whose last verb is not below n; nothing above the end of
// the numbering. Numbers below 1 belong to "Leçon 1".
std::optional<LessonLabel> LessonOfVerb(int n, std::string_view tense);

// The lesson a course list names by its number as written there ("15" gives
// "Leçon 15"); nothing when the catalogue has no lesson of that text ("3",
// "05").
std::optional<LessonLabel> LessonNumbered(std::string_view number);

// The data file path as the catalogue holds it (backslash separators);
// empty for an unknown tense.
std::string DataFileOfTense(std::string_view tense);

// The last verb number of a tense's numbering: 366, or 368 in passé composé.
int VerbCountOfTense(std::string_view tense);

}  // namespace LessonCatalog
