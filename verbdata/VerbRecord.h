#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The verb text of a data file holds one record per verb: a marker line
// "#n#", then eight field lines: the German infinitive and the seven answer
// rows. verbdata/README.md describes the format in full.

// The seven answer rows of a verb: 0 the French infinitive, 1 je, 2 tu, 3 il,
// 4 nous, 5 vous, 6 ils.
constexpr int QuizRowCount = 7;

// The field lines after a record's marker: the German infinitive, then one
// line per answer row.
constexpr int RecordFieldCount = 1 + QuizRowCount;

// The marker of verb number: "#", the number in decimal (no leading zeros, a
// minus sign when negative), "#". For 12 it is "#12#".
std::string VerbMarker(int number);

struct VerbRecord {
    std::string GermanInfinitive;
    std::array<std::string, QuizRowCount> Solutions;
};

// The record of verb number: the first occurrence of the marker "#number#"
// anywhere in the text, then the next eight lines (runs of CR and LF separate
// lines; empty lines count for nothing), each with its leading and trailing
// '#' characters removed. The lookup does not stop at another marker: a short
// record takes the following lines as its remaining fields. Fields beyond the
// end of the text are empty; a missing marker gives an empty record. Never
// reads outside the text.
VerbRecord FindVerbRecord(std::string_view text, int number);

// The records of the verb numbers first..last of one text, found in a single
// pass over it, so that checking a whole range costs one reading of the text
// however many verbs it has and however long the text is.
//
// The index refers to the text; the text must outlive it and stay unchanged.
class VerbRecordIndex {
public:
    // An empty range (first > last) indexes nothing.
    VerbRecordIndex(std::string_view text, int first, int last);

    // Exactly FindVerbRecord(text, number), for any number; numbers outside
    // the indexed range are searched for in the text.
    VerbRecord Find(int number) const;

    // Offset of the first occurrence of number's marker, and of its second
    // occurrence (which FindVerbRecord never uses); empty when there is none
    // or number lies outside the range.
    std::optional<std::size_t> MarkerOffset(int number) const;
    std::optional<std::size_t> RepeatedMarkerOffset(int number) const;

    // True when the first marker of number is followed by eight field lines
    // before the next line that holds a marker (of any number) and before the
    // end of the text. Only such a record gives what its author wrote: a
    // shorter one would take the next record's marker line, or nothing, as
    // its last fields. False for a missing marker or a number outside the
    // range.
    bool IsComplete(int number) const;

    // True when every number of the range has a complete record.
    bool AllComplete() const;

private:
    struct Entry {
        std::size_t First = NotFound;
        std::size_t Repeat = NotFound;
        bool Complete = false;
    };
    static constexpr std::size_t NotFound = std::string_view::npos;

    std::optional<std::size_t> SlotOf(int number) const;  // number's place in Entries_
    const Entry* EntryOf(int number) const;

    std::string_view Text_;
    int First_;
    std::vector<Entry> Entries_;  // one per number of the range
};

// True when every verb number from first to last has a complete record in
// the text (see VerbRecordIndex::IsComplete). One pass over the text.
bool HasCompleteRecords(std::string_view text, int first, int last);
