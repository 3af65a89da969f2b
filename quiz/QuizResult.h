#pragma once

#include <string>
#include <vector>

// A row of a missed verb that was wrong at the check that revealed the
// solutions. A row that was wrong at an earlier check but right at that one
// is not listed.
struct MissedRow {
    int Row = 0;  // 0 the French infinitive, 1 to 6 the forms for je to ils
    std::string Typed;  // the input at that check exactly as typed, not normalised; "" when left empty
    std::string Solution;
    friend bool operator==(const MissedRow&, const MissedRow&) = default;
};

// A verb counted wrong: its solutions were revealed because more than three
// rows were wrong over its checks. A verb finally answered right is never
// missed, whatever its earlier checks gave.
struct MissedVerb {
    int Verb = 0;  // the verb number in the tense's numbering
    std::string GermanInfinitive;
    std::string FrenchInfinitive;  // the solution of row 0
    std::vector<MissedRow> Rows;  // in row order; never empty
    friend bool operator==(const MissedVerb&, const MissedVerb&) = default;
};

// The outcome of a completed quiz, shown by the results dialog.
struct QuizResult {
    std::string TenseLabel;
    std::string FromLesson;
    std::string ToLesson;
    int VerbCount = 0;
    int RightCount = 0;
    int WrongCount = 0;
    // The verbs counted wrong, in the order they were asked: WrongCount
    // entries. Kept in memory only, for the results and a round of them.
    std::vector<MissedVerb> Missed{};
};
