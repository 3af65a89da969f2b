// lexamo-course: makes the course's source texts from the course list with
// verbiste, and compares kept texts with what verbiste gives.
//
//   lexamo-course generate DATA_DIR   write DATA_DIR/<tense>.txt from verbs.tsv and exceptions.tsv
//   lexamo-course compare DATA_DIR    list every field where a text differs; exit 1 if any

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>

#include "tools/common/ToolFiles.h"
#include "tools/course/CourseBuild.h"

namespace {

// Exit status 2 marks a wrong command line, apart from the 1 that main returns for any problem
// with the data.
int Usage()
{
    std::cerr << "usage: lexamo-course generate DATA_DIR\n"
                 "       lexamo-course compare DATA_DIR\n";
    return 2;
}

// Prints each error as file:line: text on standard error and returns true only when there were
// none, so the caller can combine two reports.
bool Report(const std::string& file, const std::vector<CourseError>& errors)
{
    for (const CourseError& error : errors)
        std::cerr << file << ":" << error.Line << ": " << error.What << "\n";
    return errors.empty();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    const std::string command = argv[1];
    if (command != "generate" && command != "compare")
        return Usage();
    const std::filesystem::path dataDir = argv[2];

    std::string listText;
    std::string exceptionText;
    // Each table is read into its string before either is parsed; the first one that cannot be
    // read ends the run with status 1.
    for (const auto& [name, text] : {std::pair{"verbs.tsv", &listText}, std::pair{"exceptions.tsv", &exceptionText}}) {
        const std::string path = (dataDir / name).string();
        if (const std::string error = ReadWholeFile(path, *text); !error.empty()) {
            std::cerr << path << ": " << error << "\n";
            return 1;
        }
    }
    const CourseList list = ParseCourseList(listText);
    const CourseExceptions exceptions = ParseCourseExceptions(exceptionText);
    // The non-short-circuit | evaluates both calls, so both tables report their errors even when
    // the first already has some.
    if (!Report("verbs.tsv", list.Errors) | !Report("exceptions.tsv", exceptions.Errors))
        return 1;

    const CourseConjugator conjugator;
    int problems = 0;
    // In generate a tense whose expected text has problems is skipped without writing, while the
    // other tenses are still written.
    for (const CourseFile& file : CourseFiles()) {
        const ExpectedFile expected = BuildExpectedFile(list, exceptions, conjugator, file);
        for (const std::string& problem : expected.Problems)
            std::cerr << problem << "\n";
        problems += static_cast<int>(expected.Problems.size());
        const std::filesystem::path path = dataDir / (std::string(file.Name) + ".txt");
        if (command == "generate") {
            if (!expected.Problems.empty())
                continue;
            if (const std::string error = WriteFileAtomically(path.string(), WriteCourseText(expected.Records));
                !error.empty()) {
                std::cerr << path.string() << ": " << error << "\n";
                ++problems;
            }
            continue;
        }
        // Compare reads the kept text, counts each of its format errors and each mismatch as one
        // problem, and still compares whatever records it could read.
        std::string kept;
        if (const std::string error = ReadWholeFile(path.string(), kept); !error.empty()) {
            std::cerr << path.string() << ": " << error << "\n";
            ++problems;
            continue;
        }
        const CourseText text = ReadCourseText(kept);
        problems += static_cast<int>(text.Errors.size());
        Report(path.filename().string(), text.Errors);
        for (const std::string& mismatch : CompareWithExpected(file, text.Records, expected.Records)) {
            // Mismatches go to standard output and errors to standard error, so the list of
            // differences can be captured on its own.
            std::cout << mismatch << "\n";
            ++problems;
        }
    }
    // Example: two mismatches and one unreadable file give "3 problem(s)" and exit status 1.
    if (problems > 0)
        std::cerr << problems << " problem(s)\n";
    return problems > 0 ? 1 : 0;
}
