/*
 * Pins down how typed answers are normalised and compared. White space at both ends is dropped and
 * runs of spaces inside become one, while tabs, line breaks, no-break spaces, case, accents and
 * all other bytes stay as typed. AnswerMatches also treats U+2019 as the plain apostrophe, on
 * either side of the comparison, and folds nothing else. The last test runs one full check of verb
 * 3 per case through the engine. It shows that the verdict follows these rules while the row input
 * keeps the raw text.
 */
#include <string>

#include <gtest/gtest.h>

#include "QuizEngineTesting.h"
#include "quiz/QuizEngine.h"

using namespace quiztest;

namespace {

const std::string NoBreakSpace = "\xC2\xA0";  // U+00A0 in UTF-8
const std::string RightQuote = "\xE2\x80\x99";  // U+2019, the typographic apostrophe
const std::string LeftQuote = "\xE2\x80\x98";  // U+2018
const std::string AcuteAccent = "\xC2\xB4";  // U+00B4
const std::string ModifierApostrophe = "\xCA\xBC";  // U+02BC
const std::string Prime = "\xE2\x80\xB2";  // U+2032

TEST(NormalizeAnswerTest, DropsWhiteSpaceAroundAndCollapsesSpacesInside)
{
    struct Case {
        std::string text;
        std::string normalized;
    };
    // Trimming takes all six ASCII white-space characters but not the no-break space. Collapsing
    // joins only runs of the ASCII space, so "suis  \t  allé" becomes "suis \t allé": each
    // two-space run shrinks to one and the tab stays.
    const Case cases[] = {
        {"", ""},
        {"   ", ""},
        {"\t\n\v\f\r ", ""},
        {"suis allé", "suis allé"},
        {"  suis   allé  ", "suis allé"},
        {"\t\r\nsuis allé\r\n\t", "suis allé"},
        {"a  b   c    d", "a b c d"},
        {"suis\tallé", "suis\tallé"},  // only the space collapses
        {"suis \t allé", "suis \t allé"},  // a tab between spaces keeps one on each side
        {"suis  \t  allé", "suis \t allé"},
        {"suis\n\nallé", "suis\n\nallé"},
        {"suis" + NoBreakSpace + NoBreakSpace + "allé", "suis" + NoBreakSpace + NoBreakSpace + "allé"},
        {NoBreakSpace + "suis" + NoBreakSpace, NoBreakSpace + "suis" + NoBreakSpace},
        {" \xE9t\xE9 ", "\xE9t\xE9"},  // bytes >= 128 are kept as they are
        {"Êtes  Allés", "Êtes Allés"},  // no change of case or accents
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuizEngine::NormalizeAnswer(c.text), c.normalized) << "'" << c.text << "'";
}

TEST(NormalizeAnswerTest, LongRunsOfSpaces)
{
    // A run of 2^20 (1,048,576) spaces checks that trimming and collapsing cope with large input,
    // on its own, inside text and around it.
    const std::string spaces(1 << 20, ' ');
    EXPECT_EQ(QuizEngine::NormalizeAnswer(spaces), "");
    EXPECT_EQ(QuizEngine::NormalizeAnswer("ai" + spaces + "eu"), "ai eu");
    EXPECT_EQ(QuizEngine::NormalizeAnswer(spaces + "ai eu" + spaces), "ai eu");
}

// The typographic apostrophe is the plain one; nothing else is folded, and
// everything else of the comparison stays exact.
TEST(NormalizeAnswerTest, TheTypographicApostropheMatchesThePlainOne)
{
    struct Case {
        std::string typed;
        std::string solution;
        bool matches;
    };
    // RightQuote plus RightQuote matching two plain apostrophes shows that the fold applies to
    // each occurrence. Only the full sequence folds, so partial bytes compare as themselves and
    // fail.
    const Case cases[] = {
        {"j'ai", "j'ai", true},
        {"j" + RightQuote + "ai", "j'ai", true},
        {"  s" + RightQuote + "est   souvenu ", "s'est souvenu", true},  // with the white-space rules
        {"viens d" + RightQuote + "arriver", "viens d'arriver", true},
        {RightQuote + RightQuote, "''", true},
        {"j'ai", "j" + RightQuote + "ai", true},  // the same rule on a solution that holds one
        {"j" + RightQuote + "ai", "j" + RightQuote + "ai", true},
        {"j" + LeftQuote + "ai", "j'ai", false},
        {"j" + AcuteAccent + "ai", "j'ai", false},
        {"j" + ModifierApostrophe + "ai", "j'ai", false},
        {"j" + Prime + "ai", "j'ai", false},
        {"j`ai", "j'ai", false},
        {"j\"ai", "j'ai", false},
        {"jai", "j'ai", false},
        {"j" + RightQuote + "ai", "jai", false},
        {"J" + RightQuote + "ai", "j'ai", false},  // still case-sensitive
        {"j" + RightQuote + "ài", "j'ai", false},  // and accent-sensitive
        {"j\xE2\x80"
         "ai",
         "j'ai", false},  // a cut-off sequence is no apostrophe
        {"j\x99"
         "ai",
         "j'ai", false},
        {"j'ai", "j" + LeftQuote + "ai", false},
    };
    for (const Case& c : cases) {
        // Both sides go through the same normalising and folding before the exact comparison.
        EXPECT_EQ(QuizEngine::AnswerMatches(c.typed, c.solution), c.matches)
            << "'" << c.typed << "' against '" << c.solution << "'";
    }
}

// One row typed as given, the other six right, one check of verb 3.
TEST(NormalizeAnswerTest, AnswersAreJudgedNormalizedAndKeptAsTyped)
{
    struct Case {
        int row;
        std::string typed;
        bool right;
    };
    // A tab inside row 1 fails because tabs are kept while the solution has a space. A no-break
    // space at either end fails because trimming takes only ASCII white space.
    const Case cases[] = {
        {1, "  me  suis   souvenu  ", true},
        {0, "\tse souvenir\r\n", true},
        {2, "\nt'es souvenu\v\f", true},
        {1, "me\tsuis souvenu", false},
        {1, "me suis \tsouvenu", false},
        {0, "     ", false},
        {0, "", false},
        {0, "Se souvenir", false},
        {5, "vous etes souvenus", false},
        {5, "VOUS ÊTES SOUVENUS", false},
        {4, "nous sommes souvenus" + NoBreakSpace, false},
        {4, NoBreakSpace + "nous sommes souvenus", false},
        {2, "t" + RightQuote + "es souvenu", true},
        {3, "s" + RightQuote + "est souvenu", true},
        {2, "t" + LeftQuote + "es souvenu", false},
        {3, "s" + AcuteAccent + "est souvenu", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " '" << c.typed << "'");
        // Each case gets a fresh engine, so counts start at zero; the single draw 0 on the range
        // 3..3 presents verb 3.
        ScriptedDraw draw({0});
        RecordingView view;
        QuizEngine engine(Selection(3, 3), FixtureText(), view, draw);
        view.Engine = &engine;
        engine.StartQuiz();
        // Starts from all seven right answers of verb 3 and spoils only the row under test, so
        // RightCount is 1 exactly when that row is judged right.
        view.Typed = Answers(3);
        view.Typed[c.row] = c.typed;

        engine.CheckAnswers();

        EXPECT_EQ(engine.RowMark(c.row), c.right ? RightMark : WrongMark);
        EXPECT_EQ(engine.RightCount(), c.right ? 1 : 0);
        // WrongRows is 1 when the row under test is wrong and 0 when every row is right.
        EXPECT_EQ(engine.WrongRows(), c.right ? 0 : 1);
        EXPECT_EQ(engine.RowInput(c.row), c.typed) << "the input keeps what was typed";
    }
}

}  // namespace
