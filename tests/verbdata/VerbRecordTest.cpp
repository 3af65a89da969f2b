/*
 * Tests the verb record functions against each other. VerbMarker writes a number as its marker,
 * and FindVerbRecord reads the eight fields that follow the number's first marker. VerbRecordIndex
 * is built once for a range of numbers; it must return the same records and marker offsets as the
 * plain search, and it also reports whether each record is complete. Table cases cover line ends,
 * hash trimming, short records and odd markers. Seeded random texts compare the index both with
 * the search and with a brute-force completeness check defined here.
 */
#include "verbdata/VerbRecord.h"

#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <random>
#include <vector>

namespace {

using Fields = std::vector<std::string>;  // German infinitive, then the seven solutions

// Flattening a record lets it be compared as one vector. A record that was not found equals
// Fields(8), eight empty strings, as the lookup cases expect.
Fields FieldsOf(const VerbRecord& record)
{
    Fields fields{record.GermanInfinitive};
    fields.insert(fields.end(), record.Solutions.begin(), record.Solutions.end());
    return fields;
}

const Fields Sein = {"sein", "être", "suis", "es", "est", "sommes", "êtes", "sont"};
// These lines have no marker; each case prepends its own.
const std::string SeinLines = "sein\nêtre\nsuis\nes\nest\nsommes\nêtes\nsont\n";
const std::string AvoirLines = "haben\navoir\nai\nas\na\navons\navez\nont\n";

TEST(VerbMarkerTest, IsTheNumberInDecimalBetweenHashes)
{
    // The marker keeps the minus sign, so INT_MIN needs no special case.
    const std::pair<int, const char*> cases[] = {
        {1, "#1#"},
        {12, "#12#"},
        {368, "#368#"},
        {0, "#0#"},
        {-3, "#-3#"},
        {INT_MAX, "#2147483647#"},
        {INT_MIN, "#-2147483648#"},
    };
    for (const auto& [number, marker] : cases)
        EXPECT_EQ(VerbMarker(number), marker);
}

struct LookupCase {
    const char* Label;
    std::string Text;
    int Number;
    Fields Expected;
};

// Any run of CR and LF ends a line, and empty lines are skipped. Each field loses the hashes at
// both of its ends: "##sein#" becomes "sein" and "###" becomes "". So a short record reads the
// next marker's line as a field, and "#2#" becomes "2". Markers are found by plain substring
// search, so "#01#", "#11#" and "#-0#" hold no "#1#" or "#0#", while "####1###" does hold "#1#".
const LookupCase LookupCases[] = {
    {"plain record", "#1#\n" + SeinLines, 1, Sein},
    {"records out of order", "#2#\n" + AvoirLines + "#1#\n" + SeinLines, 1, Sein},
    {"CR LF line ends", "#1#\r\nsein\r\nêtre\r\nsuis\r\nes\r\nest\r\nsommes\r\nêtes\r\nsont\r\n", 1, Sein},
    {"lone CR and LF, empty lines", "\n\n#1#\r\r\n\nsein\rêtre\n\n\nsuis\r\n\r\nes\nest\rsommes\n\rêtes\nsont", 1,
     Sein},
    {"hashes at both ends removed, inside kept",
     "#1#\n##sein#\n###\n#su#is\n  es  \n \n#\nêtes\nsont",
     1,
     {"sein", "", "su#is", "  es  ", " ", "", "êtes", "sont"}},
    {"text around the marker on its line is ignored", "xx #1# yy\n" + SeinLines, 1, Sein},
    {"first of two markers decides", "#1#\n" + SeinLines + "#1#\n" + AvoirLines, 1, Sein},
    {"marker of 1 does not match inside 11 or 21", "#11#\n" + AvoirLines + "#21#\n" + AvoirLines + "#1#\n" + SeinLines,
     1, Sein},
    {"short record runs into the next marker",
     "#1#\nsein\nêtre\nsuis\n#2#\n" + AvoirLines,
     1,
     {"sein", "être", "suis", "2", "haben", "avoir", "ai", "as"}},
    {"short record at the end of the text", "#1#\nsein\nêtre\r\n", 1, {"sein", "être", "", "", "", "", "", ""}},
    {"marker is the last thing in the text", "#7#", 7, Fields(8)},
    {"missing marker", "#1#\n" + SeinLines, 2, Fields(8)},
    {"empty text", "", 1, Fields(8)},
    {"negative number", "#-3#\n" + SeinLines, -3, Sein},
    {"markers sharing a hash: 2 starts where 1 ends", "#1#2#\n" + SeinLines, 2, Sein},
    {"a leading zero is no marker", "#01#\n" + AvoirLines + "#1#\n" + SeinLines, 1, Sein},
    {"marker inside a longer run of hashes", "####1###\n" + SeinLines, 1, Sein},
    {"minus zero is no marker of 0", "#-0#\n" + AvoirLines + "#0#\n" + SeinLines, 0, Sein},
};

TEST(FindVerbRecordTest, Lookups)
{
    for (const LookupCase& c : LookupCases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(FieldsOf(FindVerbRecord(c.Text, c.Number)), c.Expected);
    }
}

// The index must find exactly what the search finds: the same record and the
// same first and second marker, for the numbers of its range and outside it.
void ExpectIndexAgreesWithTheSearch(std::string_view text, int first, int last)
{
    const VerbRecordIndex index(text, first, last);
    // The window runs three numbers past each end of the range and is counted in long long, so
    // ranges at INT_MIN or INT_MAX cannot overflow. Values that do not fit in an int are skipped.
    for (long long wide = first - 3LL; wide <= last + 3LL; ++wide) {
        if (wide < INT_MIN || wide > INT_MAX)
            continue;
        const int number = static_cast<int>(wide);
        SCOPED_TRACE(number);
        EXPECT_EQ(FieldsOf(index.Find(number)), FieldsOf(FindVerbRecord(text, number)));
        const std::string marker = VerbMarker(number);
        const std::size_t at = text.find(marker);
        if (number < first || number > last || at == std::string_view::npos) {
            EXPECT_EQ(index.MarkerOffset(number), std::nullopt);
            EXPECT_EQ(index.RepeatedMarkerOffset(number), std::nullopt);
            continue;
        }
        EXPECT_EQ(index.MarkerOffset(number), at);
        // The second search starts one byte after the first hit, so overlapping markers count: in
        // "#1#1#" the repeat of "#1#" is at offset 2.
        const std::size_t again = text.find(marker, at + 1);
        EXPECT_EQ(index.RepeatedMarkerOffset(number),
                  again == std::string_view::npos ? std::nullopt : std::optional<std::size_t>(again));
    }
}

TEST(VerbRecordIndexTest, FindsWhatTheSearchFindsOnTheLookupCases)
{
    for (const LookupCase& c : LookupCases) {
        SCOPED_TRACE(c.Label);
        // A window of two either side, widened by three more in the helper, checks every number
        // within five of the case's number.
        ExpectIndexAgreesWithTheSearch(c.Text, c.Number - 2, c.Number + 2);
    }
}

TEST(VerbRecordIndexTest, FindsWhatTheSearchFindsOnTrickyMarkers)
{
    const char* texts[] = {
        "#1#2#3#\na\nb\nc\nd\ne\nf\ng\nh\ni\n",
        "#1##2##1#\nx\n#2#\ny\n",
        "#-1#1#--1#-#1#\nx\ny\n",
        "#00#0#\nnull\n#01#\neins\n#1#0#1#\n",
        "12#3#45#6#7\n#8\n9#\n#10#\n",
        "#12#\n#1#\n#2#\n#21#\n#1#2#\n",
        "#2147483647#\nmax\n#2147483648#\n#-2147483648#\nmin\n#99999999999#\n",
        "###########\n#\n##\n#3\n3#\n#3 #\n# 3#\n#3#",
        "\r\n\r\n#4#\r\r\n\n#4#\n\n#5#\n",
        "#",
        "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        // The extreme ranges drive the helper's skipping of values beyond int.
        ExpectIndexAgreesWithTheSearch(text, -2, 13);
        ExpectIndexAgreesWithTheSearch(text, INT_MAX - 7, INT_MAX);
        ExpectIndexAgreesWithTheSearch(text, INT_MIN, INT_MIN + 7);
    }
}

// Random texts made of the characters markers and lines are made of: every
// way in which hashes, digits, signs and line ends can meet comes up.
TEST(VerbRecordIndexTest, FindsWhatTheSearchFindsOnRandomTexts)
{
    // A fixed seed makes any failing text reproducible. The alphabet holds four hashes so that
    // markers form often.
    std::mt19937 random(20240611);
    const std::string alphabet = "####0112-\n\r xy";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 120);
    for (int round = 0; round < 2000; ++round) {
        std::string text(length(random), ' ');
        for (char& c : text)
            c = alphabet[pick(random)];
        SCOPED_TRACE(testing::PrintToString(text));
        ExpectIndexAgreesWithTheSearch(text, -12, 25);
        // Stopping at the first failing text keeps a systematic mismatch from printing up to 2000
        // traces.
        if (testing::Test::HasFailure())
            return;
    }
}

// Does line hold the marker of some int? Tries every pair of hashes, the
// plainest reading of "a marker occurs in the line".
bool HoldsAMarker(std::string_view line)
{
    for (std::size_t open = 0; open < line.size(); ++open) {
        for (std::size_t close = open + 1; close < line.size(); ++close) {
            if (line[open] != '#' || line[close] != '#')
                continue;
            const std::string_view inner = line.substr(open + 1, close - open - 1);
            int number = 0;
            // The number must parse from the whole inner text, and writing it back must give the
            // same slice. This rejects "#07#", which parses as 7 but prints as "#7#"; it also
            // rejects "#-0#", "#3 #" and values too large for an int, which fail to parse.
            const auto [end, error] = std::from_chars(inner.data(), inner.data() + inner.size(), number);
            if (error == std::errc() && end == inner.data() + inner.size() &&
                VerbMarker(number) == line.substr(open, close - open + 1))
                return true;
        }
    }
    return false;
}

// Complete by definition: the first marker, then eight non-empty lines of
// which none holds a marker.
bool CompleteByDefinition(std::string_view text, int number)
{
    std::size_t pos = text.find(VerbMarker(number));
    if (pos == std::string_view::npos)
        return false;
    // The rest of the marker's own line is skipped, so two markers on one line share the same
    // fields. If the marker ends the text, this yields npos and the next search also yields npos.
    pos = text.find_first_of("\r\n", pos);
    for (int field = 0; field < RecordFieldCount; ++field) {
        // Skipping every CR and LF first keeps empty lines from counting as fields.
        pos = text.find_first_not_of("\r\n", pos);
        if (pos == std::string_view::npos)
            return false;
        // The last line may have no line end, and then find_first_of gives npos.
        const std::size_t end = std::min(text.find_first_of("\r\n", pos), text.size());
        if (HoldsAMarker(text.substr(pos, end - pos)))
            return false;
        pos = end;
    }
    return true;
}

TEST(VerbRecordIndexTest, CompletenessOnRandomTextsIsTheDefinitions)
{
    // Texts of short lines made of whole markers, their pieces and plain
    // words, some lines empty, so that complete and short records both come
    // up often.
    const std::string_view pieces[] = {"#1#", "#2#", "#12#", "#-1#", "#1", "2#", "#", "0", "-", "\r", "x"};
    // Plain "x" is weighted 20 and a bare hash 3 so that many lines are marker-free fields.
    // Without that, complete records would be rare.
    std::discrete_distribution<std::size_t> pick({1, 1, 1, 1, 1, 1, 3, 1, 1, 1, 20});
    std::uniform_int_distribution<int> lineCount(0, 30);
    std::uniform_int_distribution<int> lineLength(0, 3);
    std::mt19937 random(7);
    int completeSeen = 0;
    int incompleteSeen = 0;
    for (int round = 0; round < 6000; ++round) {
        std::string text;
        for (int line = lineCount(random); line > 0; --line) {
            for (int n = lineLength(random); n > 0; --n)
                text += pieces[pick(random)];
            text += '\n';
        }
        const VerbRecordIndex index(text, -13, 13);
        for (int number = -13; number <= 13; ++number) {
            const bool expected = CompleteByDefinition(text, number);
            (expected ? completeSeen : incompleteSeen) += text.find(VerbMarker(number)) != std::string::npos;
            // ASSERT stops this test at the first disagreement instead of reporting thousands.
            ASSERT_EQ(index.IsComplete(number), expected) << number << " in " << testing::PrintToString(text);
        }
    }
    // The texts did exercise both outcomes.
    EXPECT_GT(completeSeen, 300) << incompleteSeen;
    EXPECT_GT(incompleteSeen, 300) << completeSeen;
}

TEST(VerbRecordIndexTest, CompleteRecords)
{
    const std::string full = "a\nb\nc\nd\ne\nf\ng\nh\n";
    struct Case {
        const char* Label;
        std::string Text;
        int Number;
        bool Complete;
    };
    // A lone "#" or a run of hashes holds no marker, so it is a field line. A zero-led number,
    // "-0" and a value past INT_MAX are not markers either, so such lines count too. Only the
    // first occurrence of a marker decides whether its record is complete.
    const Case cases[] = {
        {"eight field lines", "#1#\n" + full, 1, true},
        {"a field line of hashes is a line, if an empty value", "#1#\na\n#\nc\nd\ne\nf\n###\nh\n", 1, true},
        {"a field line of spaces is a line", "#1#\na\n \nc\nd\ne\nf\ng\nh", 1, true},
        {"empty lines and lone CRs between the fields", "#1#\r\n\r\na\rb\n\nc\r\r\nd\ne\nf\ng\n\nh", 1, true},
        {"the next marker right after the eighth line", "#1#\n" + full + "#2#\n" + full, 1, true},
        {"short of a line, then the next record", "#1#\na\nb\nc\nd\ne\nf\ng\n#2#\n" + full, 1, false},
        {"short of a line, then a marker inside a line", "#1#\na\nb\nc\nd\ne\nf\ng\nsee #400# below\n", 1, false},
        {"its own marker again among the fields", "#1#\na\nb\nc\n#1#\ne\nf\ng\nh\n", 1, false},
        {"short of a line at the end of the text", "#1#\na\nb\nc\nd\ne\nf\ng\n", 1, false},
        {"only the marker", "#1#", 1, false},
        {"missing marker", "#2#\n" + full, 1, false},
        {"hashes round a zero-led number are no marker", "#1#\na\nb\nc\n#07#\ne\nf\ng\nh\n", 1, true},
        {"hashes round minus zero are no marker", "#1#\na\nb\nc\n#-0#\ne\nf\ng\nh\n", 1, true},
        {"hashes round an int too large are no marker", "#1#\na\n#2147483648#\nc\nd\ne\nf\ng\nh\n", 1, true},
        {"text after the marker on its line", "#1# eins #2#\n" + full, 1, true},
        {"a second marker on the marker's line has the same fields", "#1# eins #2#\n" + full, 2, true},
        {"the first occurrence decides: short first, full second", "#1#\na\nb\n#2#\n" + full + "#1#\n" + full, 1,
         false},
        {"the first occurrence decides: full first, short second", "#1#\n" + full + "#1#\na\n", 1, true},
        {"negative numbers", "#-5#\n" + full, -5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        // The range brackets the number so that it is indexed, and HasCompleteRecords over just
        // that number must give the same answer.
        const VerbRecordIndex index(c.Text, c.Number - 1, c.Number + 1);
        EXPECT_EQ(index.IsComplete(c.Number), c.Complete);
        EXPECT_EQ(HasCompleteRecords(c.Text, c.Number, c.Number), c.Complete);
    }
}

// The quiz's check: verb 1 of present.dat lacks its "ils" line and verb 2
// follows; the lookup would show "2" as the solution for "ils", so the range
// must not pass however the range is cut.
TEST(VerbRecordIndexTest, EveryVerbOfTheRangeNeedsItsWholeRecord)
{
    // Verb 1 lacks its seventh solution, so the next line, "#2#", is read as that field.
    const std::string text = "#1#\nsein\nêtre\nsuis\nes\nest\nsommes\nêtes\n#2#\n" + AvoirLines + "#3#\n" + SeinLines;
    ASSERT_EQ(FindVerbRecord(text, 1).Solutions[6], "2");
    // Any range that holds 1, or that holds 4, which has no marker, fails. The reversed range 3..2
    // holds no number and so passes.
    const std::pair<std::pair<int, int>, bool> cases[] = {
        {{1, 1}, false}, {{1, 2}, false}, {{1, 3}, false}, {{2, 3}, true}, {{2, 2}, true},
        {{3, 3}, true},  {{2, 4}, false}, {{4, 4}, false}, {{3, 2}, true},  // an empty range asks for nothing
    };
    for (const auto& [range, complete] : cases) {
        SCOPED_TRACE(testing::Message() << range.first << ".." << range.second);
        EXPECT_EQ(HasCompleteRecords(text, range.first, range.second), complete);
        EXPECT_EQ(VerbRecordIndex(text, range.first, range.second).AllComplete(), complete);
    }
}

// Numbers outside the range are not indexed: they are neither complete nor
// do they have an offset, but the lookup still finds them.
TEST(VerbRecordIndexTest, NumbersOutsideTheRange)
{
    const std::string text = "#1#\n" + SeinLines + "#5#\n" + AvoirLines;
    const VerbRecordIndex index(text, 1, 3);
    EXPECT_TRUE(index.IsComplete(1));
    // Number 5 has a complete record in the text, but it lies outside the indexed range 1..3.
    EXPECT_FALSE(index.IsComplete(5));
    EXPECT_EQ(index.MarkerOffset(5), std::nullopt);
    EXPECT_EQ(index.Find(5).GermanInfinitive, "haben");
    EXPECT_FALSE(index.AllComplete());  // 2 and 3 are missing
}

}  // namespace
