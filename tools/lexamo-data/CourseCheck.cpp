/*
 * Checks the decrypted course files of a folder: for each tense of the catalogue it loads the
 * file, then CheckVerbText reports stray characters line by line, missing or repeated markers,
 * short records, empty fields and German prompts shared by two verbs. Each finding becomes a
 * CourseProblem with file, line and verb number where they apply, and FormatProblem turns one into
 * a line of text. Line numbers for many offsets are taken in one LinesOfOffsets pass rather than
 * one per finding.
 */
#include "tools/lexamo-data/CourseCheck.h"

#include <array>
#include <cstdio>
#include <map>
#include <optional>

#include "catalog/LessonCatalog.h"
#include "tools/common/TextLines.h"
#include "verbdata/StrayCharacters.h"
#include "verbdata/VerbFile.h"
#include "verbdata/VerbRecord.h"

namespace {

constexpr std::array<const char*, RecordFieldCount> FieldNames = {
    "German infinitive", "French infinitive", "je form", "tu form", "il form", "nous form", "vous form", "ils form",
};

// Keeps what follows the last backslash, as in ".\Verben\present.dat" to "present.dat"; without
// one, npos + 1 wraps to 0 and the whole string is kept.
std::string FileNameOf(const std::string& dataFile)
{
    return dataFile.substr(dataFile.find_last_of('\\') + 1);
}

// Every line that holds a stray character, once, with the first of them.
std::vector<CourseProblem> StrayCharacterProblems(const std::string& file, std::string_view text)
{
    std::vector<StrayCharacter> found;
    // After each find the scan resumes at the end of that line, so a line is reported once; a
    // stray on a last line without a line end stops the scan.
    for (std::optional<StrayCharacter> stray = FindStrayCharacter(text); stray;) {
        found.push_back(*stray);
        const std::size_t lineEnd = text.find_first_of("\r\n", stray->Offset);
        stray = lineEnd == std::string_view::npos ? std::nullopt : FindStrayCharacter(text, lineEnd);
    }
    std::vector<std::size_t> offsets;
    for (const StrayCharacter& stray : found)
        offsets.push_back(stray.Offset);
    const std::vector<int> lines = LinesOfOffsets(text, offsets);

    std::vector<CourseProblem> problems;
    // Verb stays 0: a damaged line is reported against the file, not against a record.
    for (std::size_t i = 0; i < found.size(); ++i)
        problems.push_back(
            {file, lines[i], 0,
             StrayCharacterName(found[i].CodePoint) + ", which no course text holds: the file is damaged"});
    return problems;
}

}  // namespace

std::string StrayCharacterName(char32_t codePoint)
{
    char hex[16];
    // %04X pads to at least four hex digits, so 0x81 prints as U+0081.
    std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(codePoint));
    // Only the C0 controls lie below 0x20; every other code point FindStrayCharacter returns is
    // one of the five undefined bytes.
    if (codePoint < 0x20)
        return std::string("control character ") + hex;
    return std::string("character ") + hex + " (a byte Windows-1252 leaves undefined)";
}

std::vector<CourseProblem> CheckVerbText(const std::string& file, std::string_view text, int verbCount,
                                         std::size_t keptPadding)
{
    // The kept padding is cut off before the stray scan because PKCS#5 padding bytes are small
    // values below 0x20 and would otherwise count as control characters.
    std::vector<CourseProblem> problems = StrayCharacterProblems(file, text.substr(0, text.size() - keptPadding));

    // One pass finds every record, a second one numbers the lines of all the
    // markers: a long text costs two readings, not two per verb.
    const VerbRecordIndex index(text, 1, verbCount);
    std::vector<std::size_t> offsets;
    for (int verb = 1; verb <= verbCount; ++verb) {
        // Both the first and any repeated marker of each verb are collected, so one LinesOfOffsets
        // call numbers them all.
        for (const std::optional<std::size_t> at : {index.MarkerOffset(verb), index.RepeatedMarkerOffset(verb)}) {
            if (at)
                offsets.push_back(*at);
        }
    }
    const std::vector<int> lineList = LinesOfOffsets(text, offsets);
    // Maps each marker offset to its line; the at() lookups below only ask for offsets added here.
    std::map<std::size_t, int> lines;
    for (std::size_t i = 0; i < offsets.size(); ++i)
        lines.emplace(offsets[i], lineList[i]);

    std::map<std::string, int> promptOwner;
    for (int verb = 1; verb <= verbCount; ++verb) {
        const std::string marker = VerbMarker(verb);
        const std::optional<std::size_t> at = index.MarkerOffset(verb);
        if (!at) {
            // A missing marker has no line, so Line stays 0.
            problems.push_back({file, 0, verb, "marker " + marker + " missing"});
            continue;
        }
        const int line = lines.at(*at);
        if (const std::optional<std::size_t> again = index.RepeatedMarkerOffset(verb)) {
            problems.push_back(
                {file, lines.at(*again), verb, "marker " + marker + " occurs again; only the first record is used"});
        }
        // A short record gets no field or prompt checks, since its fields cannot be read.
        if (!index.IsComplete(verb)) {
            problems.push_back({file, line, verb, "record has fewer than eight field lines"});
            continue;
        }
        const VerbRecord record = index.Find(verb);
        for (int field = 0; field < RecordFieldCount; ++field) {
            // Field 0 is the German prompt and fields 1 to 7 are Solutions[0] to Solutions[6], in
            // the order of FieldNames.
            const std::string& value = field == 0 ? record.GermanInfinitive : record.Solutions[field - 1];
            if (value.empty())
                problems.push_back({file, line, verb, std::string(FieldNames[field]) + " is empty"});
        }
        // An empty prompt was already reported as empty and is kept out of the duplicate check.
        if (record.GermanInfinitive.empty())
            continue;
        // Verbs are visited in ascending order, so the owner is the lowest verb number with that
        // prompt; with three sharing one, the second and third both name the first.
        const auto [owner, inserted] = promptOwner.emplace(record.GermanInfinitive, verb);
        if (!inserted) {
            problems.push_back({file, line, verb,
                                "German prompt \"" + record.GermanInfinitive + "\" is also the prompt of verb " +
                                    std::to_string(owner->second)});
        }
    }
    return problems;
}

CourseCheckSummary CheckCourseFolder(const std::string& folder)
{
    CourseCheckSummary summary;
    for (const std::string& tense : LessonCatalog::TenseLabels()) {
        const std::string path = folder + "/" + FileNameOf(LessonCatalog::DataFileOfTense(tense));
        const LoadedVerbText loaded = LoadVerbFile(path);
        // A file that fails to load adds one problem without line or verb and is not counted in
        // FilesChecked.
        if (loaded.Failure) {
            summary.Problems.push_back(
                {path, 0, 0,
                 loaded.Failure->Kind == FatalErrorKind::FileNotLoadable ? "cannot be opened" : "cannot be decrypted"});
            continue;
        }
        ++summary.FilesChecked;
        const int verbCount = LessonCatalog::VerbCountOfTense(tense);
        // RecordsChecked adds the catalogue's verb count for the tense, whether or not each record
        // was found.
        summary.RecordsChecked += verbCount;
        std::vector<CourseProblem> problems = CheckVerbText(path, loaded.Text, verbCount, loaded.KeptPadding);
        summary.Problems.insert(summary.Problems.end(), problems.begin(), problems.end());
    }
    return summary;
}

std::string FormatProblem(const CourseProblem& problem)
{
    // Appended piece by piece: "text" + std::string, inlined by GCC 12 at
    // -O3, draws a false -Wrestrict warning (GCC bugs 105329, 105651).
    std::string text = problem.File;
    if (problem.Line > 0) {
        text += ':';
        text += std::to_string(problem.Line);
    }
    text += ": ";
    if (problem.Verb > 0) {
        text += "verb ";
        text += std::to_string(problem.Verb);
        text += ": ";
    }
    text += problem.What;
    return text;
}
