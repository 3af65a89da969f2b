/*
 * Checks the table of accented letters against the course data. The table must hold the French
 * letters and none of the German ones, and each entry needs a one-character lower and upper form
 * and a name of its own. Its lower forms must be exactly the non-ASCII characters found in the
 * French solutions of the eight tense texts, listed in the order of the data table. The texts are
 * read raw from the source tree, indexed with the program's record lookup, and split into UTF-8
 * characters by their lead byte.
 */
#include "quiz/AccentLetters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/LessonCatalog.h"
#include "verbdata/VerbRecord.h"

namespace {

std::string ReadSource(const std::string& name)
{
    // Binary mode keeps the bytes as stored, so UTF-8 sequences and line ends reach the tests
    // unchanged; a missing file fails the test but still yields empty text.
    std::ifstream in(std::string(LEXAMO_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The UTF-8 sequences of the characters >= U+0080 in text.
std::set<std::string> NonAsciiCharacters(std::string_view text)
{
    std::set<std::string> found;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        // The length comes from the lead byte alone; for example 0xC3 gives 2. A stray
        // continuation byte (0x80 to 0xBF) counts as a one-byte character, and substr cuts a
        // sequence short at the end of text.
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // ASCII bytes are stepped over, not collected.
        if (lead >= 0x80)
            found.emplace(text.substr(i, length));
        i += length;
    }
    return found;
}

std::vector<std::string> Lowers()
{
    std::vector<std::string> lowers;
    // Keeps the accessor's order, which the last test checks against the data table.
    for (const AccentLetter& letter : AccentLetters())
        lowers.emplace_back(letter.Lower);
    return lowers;
}

TEST(AccentLettersTest, TheFrenchLettersAndNoGermanOnes)
{
    const std::vector<std::string> lowers = Lowers();
    const auto has = [&](const std::string& letter) {
        return std::find(lowers.begin(), lowers.end(), letter) != lowers.end();
    };
    EXPECT_TRUE(has("ç"));
    EXPECT_TRUE(has("é"));
    for (const char* german : {"ä", "ö", "ü", "ß", "Ä", "Ö", "Ü"})
        EXPECT_FALSE(has(german)) << german;
}

TEST(AccentLettersTest, EachLetterOnceWithItsCapitalAndName)
{
    std::set<std::string_view> lowers;
    std::set<std::string_view> names;
    for (const AccentLetter& letter : AccentLetters()) {
        SCOPED_TRACE(std::string(letter.Lower));
        // A set holding exactly the letter itself proves that the letter is one non-ASCII
        // character with nothing beside it.
        EXPECT_EQ(NonAsciiCharacters(letter.Lower), std::set<std::string>{std::string(letter.Lower)})
            << "one character, not ASCII";
        EXPECT_EQ(NonAsciiCharacters(letter.Upper), std::set<std::string>{std::string(letter.Upper)});
        EXPECT_NE(letter.Upper, letter.Lower);
        EXPECT_FALSE(letter.Name.empty());
        // Set insertion reports false on a repeat, which flags a duplicate lower form or name.
        EXPECT_TRUE(lowers.insert(letter.Lower).second) << "listed twice";
        EXPECT_TRUE(names.insert(letter.Name).second) << "name given twice";
    }
}

// Exactly the non-ASCII characters of the French forms, as the program's
// own record lookup finds them in the eight texts: none missing, none from
// the German prompts.
TEST(AccentLettersTest, AreThoseOfTheFrenchFormsOfTheCourse)
{
    const char* files[] = {"present.txt",   "futurcompose.txt", "passerecent.txt", "passecompose.txt",
                           "imparfait.txt", "conditionnel.txt", "subjonctif.txt",  "futursimple.txt"};
    std::set<std::string> french;
    for (const char* file : files) {
        const std::string text = ReadSource(file);
        // Every file is indexed for verbs 1 up to the passé composé's verb count, the same bound
        // for every tense.
        const VerbRecordIndex index(text, 1, LessonCatalog::VerbCountOfTense("passé composé"));
        for (int verb = 1; verb <= LessonCatalog::VerbCountOfTense("passé composé"); ++verb) {
            for (const std::string& solution : index.Find(verb).Solutions)
                french.merge(NonAsciiCharacters(solution));
        }
    }
    const std::vector<std::string> lowers = Lowers();
    // Comparing sets ignores order and repeats; repeats and order are checked by the other tests.
    EXPECT_EQ(std::set<std::string>(lowers.begin(), lowers.end()), french);
}

// In the order of the table, whatever order the texts use them in.
TEST(AccentLettersTest, FollowTheOrderOfTheTable)
{
    std::istringstream table(ReadSource("accent-letters.tsv"));
    std::vector<std::string> order;
    for (std::string line; std::getline(table, line);) {
        // Blank lines and lines starting with # are skipped; the lower form is the text before the
        // first tab, or the whole line if it has none.
        if (!line.empty() && line.front() != '#')
            order.push_back(line.substr(0, line.find('\t')));
    }
    std::vector<std::size_t> positions;
    for (const std::string& lower : Lowers()) {
        const auto it = std::find(order.begin(), order.end(), lower);
        ASSERT_NE(it, order.end()) << lower << " is not in the table";
        positions.push_back(static_cast<std::size_t>(it - order.begin()));
    }
    // Non-decreasing positions mean the accessor follows the table; since no letter repeats, they
    // are in fact strictly increasing.
    EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));
    // Keeps the sort check meaningful: zero or one position would always count as sorted.
    EXPECT_GE(positions.size(), 2u);
}

}  // namespace
