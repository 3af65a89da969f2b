/*
 * Parses the course's verb list and exception list from tab-separated text, and builds the table
 * of course files from the lesson catalogue at compile time. Both parsers share ForEachDataLine
 * and SplitTabs and record every bad line in Errors with its 1-based line number. They keep only
 * the lines that pass every check. Exceptions refer to their file by a pointer into the single
 * Files table, which FindCourseFile and CourseFiles hand out, so that pointer comparison
 * identifies a file.
 */
#include "tools/course/CourseList.h"

#include <algorithm>

#include "catalog/LessonCatalog.h"

namespace {

// ".\Verben\present.dat" -> "present"
constexpr std::string_view FileNameWithoutFolderAndExtension(std::string_view path)
{
    // Without a backslash rfind gives npos, and npos + 1 wraps to 0, so nothing is removed;
    // without a dot substr keeps the rest. For ".\Verben\present.dat" the backslash at 8 leaves
    // "present.dat", then "present".
    path.remove_prefix(path.rfind('\\') + 1);
    return path.substr(0, path.rfind('.'));
}

constexpr std::array<CourseFile, CourseFileCount> Files = [] {
    std::array<CourseFile, CourseFileCount> files{};
    for (std::size_t i = 0; i < files.size(); ++i) {
        const LessonCatalog::Tense& tense = LessonCatalog::Tenses[i];
        // Index i is both the catalogue's tense index and the CourseTense value, so the enum must
        // list the tenses in the catalogue's order; the names are views into the catalogue's own
        // strings.
        files[i] = {static_cast<CourseTense>(i), FileNameWithoutFolderAndExtension(tense.DataFile), tense.Label};
    }
    return files;
}();

// Splits text into lines (LF, with an optional CR before it) and hands every
// line that is neither empty nor a comment to onLine with its number.
template <typename OnLine>
void ForEachDataLine(std::string_view text, OnLine onLine)
{
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Skipped lines are counted too, so numbers match what an editor shows; a last line
        // without LF is still handled.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        onLine(number, line);
    }
}

std::vector<std::string> SplitTabs(std::string_view line)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        // A line with n tabs gives n + 1 fields, empty ones included: "a\t\tb" gives "a", "" and
        // "b".
        fields.emplace_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            return fields;
        start = tab + 1;
    }
}

bool HasOuterSpace(const std::string& field)
{
    return !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

bool ParseLesson(const std::string& field, int& lesson)
{
    // At most two digits, so stoi cannot fail here; lesson is set even when the catalogue then
    // rejects the number.
    if (field.empty() || field.size() > 2 ||
        !std::all_of(field.begin(), field.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    lesson = std::stoi(field);
    return LessonCatalog::LessonNumbered(field).has_value();
}

bool StartsReflexive(const std::string& french)
{
    return french.starts_with("se ") || french.starts_with("s'");
}

}  // namespace

const std::array<CourseFile, CourseFileCount>& CourseFiles()
{
    return Files;
}

const CourseFile* FindCourseFile(std::string_view name)
{
    for (const CourseFile& file : Files) {
        if (file.Name == name)
            return &file;
    }
    return nullptr;
}

CourseList ParseCourseList(std::string_view text)
{
    CourseList list;
    // Updated only for accepted lines, so lessons must never decrease from one accepted line to
    // the next.
    int lastLesson = 0;
    ForEachDataLine(text, [&](int number, std::string_view line) {
        const std::vector<std::string> fields = SplitTabs(line);
        auto fail = [&](std::string what) { list.Errors.push_back({number, std::move(what)}); };
        if (fields.size() != 6) {
            fail("expected 6 tab-separated fields, found " + std::to_string(fields.size()));
            return;
        }
        CourseVerb verb;
        verb.Line = number;
        verb.German = fields[1];
        verb.French = fields[2];
        // All field checks run before the first return, so every problem of a field is reported;
        // the checks between fields run only when the fields themselves parsed.
        const std::size_t errorsBefore = list.Errors.size();
        if (!ParseLesson(fields[0], verb.Lesson))
            fail("\"" + fields[0] + "\" is no lesson of the catalogue");
        else if (verb.Lesson < lastLesson)
            fail("lesson " + fields[0] + " comes after lesson " + std::to_string(lastLesson));
        for (const std::string* field : {&verb.German, &verb.French}) {
            if (field->empty())
                fail("empty prompt or infinitive");
            else if (HasOuterSpace(*field))
                fail("\"" + *field + "\" has spaces at its ends");
        }
        if (fields[3] == "avoir")
            verb.Aux = Auxiliary::Avoir;
        else if (fields[3] == "être")
            verb.Aux = Auxiliary::Etre;
        else
            fail("auxiliary \"" + fields[3] + "\" is neither avoir nor être");
        if (fields[4] == "yes" || fields[4] == "no")
            verb.Reflexive = fields[4] == "yes";
        else
            fail("reflexive \"" + fields[4] + "\" is neither yes nor no");
        if (fields[5] == "passecompose" || fields[5] == "-")
            verb.PasseComposeOnly = fields[5] == "passecompose";
        else
            fail("\"" + fields[5] + "\" is neither - nor passecompose");
        if (list.Errors.size() != errorsBefore)
            return;
        // At most one of these checks reports, the first that applies, and each needs fields that
        // parsed.
        if (verb.Reflexive != StartsReflexive(verb.French))
            fail(verb.Reflexive ? "a reflexive verb's infinitive starts with \"se \" or \"s'\""
                                : "\"" + verb.French + "\" looks reflexive but is not marked so");
        else if (verb.Reflexive && verb.Aux != Auxiliary::Etre)
            fail("a reflexive verb takes être");
        else if (verb.PasseComposeOnly && (verb.Aux != Auxiliary::Avoir || verb.Reflexive))
            fail("a passé composé extra is the transitive use with avoir");
        if (list.Errors.size() != errorsBefore)
            return;
        lastLesson = verb.Lesson;
        list.Verbs.push_back(std::move(verb));
    });
    return list;
}

std::string BaseInfinitive(const CourseVerb& verb)
{
    if (!verb.Reflexive)
        return verb.French;
    // "se " is three characters and "s'" two; ParseCourseList ensures that a reflexive verb starts
    // with one of them.
    return verb.French.substr(verb.French.starts_with("se ") ? 3 : 2);
}

std::vector<const CourseVerb*> VerbsOfFile(const CourseList& list, CourseTense tense)
{
    std::vector<const CourseVerb*> verbs;
    for (const CourseVerb& verb : list.Verbs) {
        // A passé composé extra belongs only to that file, so the same verb can sit at different
        // record numbers in different files.
        if (!verb.PasseComposeOnly || tense == CourseTense::PasseCompose)
            verbs.push_back(&verb);
    }
    return verbs;
}

CourseExceptions ParseCourseExceptions(std::string_view text)
{
    CourseExceptions exceptions;
    ForEachDataLine(text, [&](int number, std::string_view line) {
        const std::vector<std::string> fields = SplitTabs(line);
        auto fail = [&](std::string what) { exceptions.Errors.push_back({number, std::move(what)}); };
        if (fields.size() != 6) {
            fail("expected 6 tab-separated fields, found " + std::to_string(fields.size()));
            return;
        }
        CourseException entry;
        entry.Line = number;
        entry.File = FindCourseFile(fields[0]);
        entry.French = fields[1];
        const auto row = std::find(RowNames.begin(), RowNames.end(), fields[2]);
        // When the name is unknown, row is the end and Row is 7, but such an entry is rejected
        // below and never kept.
        entry.Row = static_cast<int>(row - RowNames.begin());
        entry.Verbiste = fields[3];
        entry.Course = fields[4];
        entry.Reason = fields[5];
        // Only the first failing check is reported for a line, and the entry is kept only when all
        // pass; the verbiste form may be empty.
        if (entry.File == nullptr)
            fail("\"" + fields[0] + "\" is no course file");
        else if (row == RowNames.end())
            fail("\"" + fields[2] + "\" is no row name");
        else if (entry.Course.empty() || entry.Reason.empty())
            fail("an exception needs the course's form and a reason");
        else if (entry.Course == entry.Verbiste)
            fail("the course's form equals verbiste's");
        else
            exceptions.Entries.push_back(std::move(entry));
    });
    return exceptions;
}
