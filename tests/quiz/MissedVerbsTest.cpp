// The mistakes of a quiz: which verbs count as missed, and which rows of
// them are listed with what was typed.

#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuizEngineTesting.h"
#include "quiz/QuizEngine.h"
#include "quiz/QuizResult.h"

using namespace quiztest;

void PrintTo(const MissedRow& row, std::ostream* os)
{
    *os << "{row " << row.Row << ", typed \"" << row.Typed << "\", solution \"" << row.Solution << "\"}";
}

namespace {

// An engine over the fixture text; each check types the given answers.
struct Quiz {
    Quiz(QuizSelection selection, std::vector<int> draws)
        : Draw(std::move(draws)), Engine(selection, FixtureText(), View, Draw)
    {
        View.Engine = &Engine;
        Engine.StartQuiz();
    }

    void Check(const std::array<std::string, QuizRowCount>& typed)
    {
        View.Typed = typed;
        Engine.CheckAnswers();
    }
    void CheckWith(unsigned wrongRows) { Check(Answers(Engine.CurrentVerb(), wrongRows)); }

    ScriptedDraw Draw;
    RecordingView View;
    QuizEngine Engine;
};

MissedRow RowOf(int verb, int row, std::string typed)
{
    return {.Row = row, .Typed = std::move(typed), .Solution = Verb(verb).Solutions[row]};
}

// Verbs asked 4, 1, 3, 2, 5; only those revealed are missed, in asking order,
// also when a verb answered right at last had wrong checks before.
TEST(MissedVerbsTest, OnlyRevealedVerbsInAskingOrder)
{
    Quiz quiz(Selection(1, 5), {3, 0, 2, 1, 4});
    const std::vector<std::vector<unsigned>> checksPerVerb = {
        {0},  // 4: right at once
        {0b1111111},  // 1: revealed at once
        {0b0000111, 0},  // 3: three wrong, then right
        {0b0000011, 0b0000011},  // 2: revealed on the second check
        {0b1, 0b10, 0b100, 0},  // 5: right on the fourth check
    };
    for (const std::vector<unsigned>& checks : checksPerVerb) {
        for (unsigned wrong : checks)
            quiz.CheckWith(wrong);
        ASSERT_TRUE(quiz.Engine.AwaitingNext());
        quiz.Engine.NextVerb();
    }
    ASSERT_TRUE(quiz.Engine.HasEnded());
    ASSERT_EQ(quiz.View.Results.size(), 1u);
    const QuizResult& result = quiz.View.Results.front();

    ASSERT_EQ(result.Missed.size(), 2u);
    EXPECT_EQ(result.Missed.size(), static_cast<std::size_t>(result.WrongCount));
    EXPECT_EQ(result.Missed[0].Verb, 1);
    EXPECT_EQ(result.Missed[0].GermanInfinitive, "sein");
    EXPECT_EQ(result.Missed[0].FrenchInfinitive, "être");
    EXPECT_EQ(result.Missed[0].Rows.size(), 7u);
    EXPECT_EQ(result.Missed[1].Verb, 2);
    EXPECT_EQ(result.Missed[1].GermanInfinitive, "gehen");
    EXPECT_EQ(result.Missed[1].FrenchInfinitive, "aller");
    EXPECT_EQ(result.Missed[1].Rows, (std::vector<MissedRow>{RowOf(2, 0, "allerx"), RowOf(2, 1, "suis alléx")}));
    EXPECT_EQ(quiz.Engine.Missed(), result.Missed);
}

TEST(MissedVerbsTest, NothingMissedWhenEveryVerbEndsRight)
{
    Quiz quiz(Selection(1, 2), {0, 1});
    quiz.CheckWith(0b111);
    quiz.CheckWith(0);
    quiz.Engine.NextVerb();
    quiz.CheckWith(0);
    quiz.Engine.NextVerb();
    ASSERT_EQ(quiz.View.Results.size(), 1u);
    EXPECT_TRUE(quiz.View.Results.front().Missed.empty());
    EXPECT_TRUE(quiz.Engine.Missed().empty());
}

// Only the rows wrong at the revealing check are listed: a row wrong before
// but right at that check is not.
TEST(MissedVerbsTest, RowsWrongAtTheRevealingCheck)
{
    struct Case {
        const char* name;
        std::vector<unsigned> checks;  // wrong rows of each check, bit i = row i
        std::vector<int> listed;
    };
    const Case cases[] = {
        {"four wrong at once", {0b1111000}, {3, 4, 5, 6}},
        {"all seven wrong", {0b1111111}, {0, 1, 2, 3, 4, 5, 6}},
        {"corrected rows are not listed", {0b0000111, 0b0011000}, {3, 4}},
        {"one row left wrong", {0b0000111, 0b0000100}, {2}},
        {"one new wrong row after three", {0b1, 0b10, 0b100, 0b1000000}, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quiz quiz(Selection(3, 3), {0});
        for (unsigned wrong : c.checks)
            quiz.CheckWith(wrong);
        ASSERT_TRUE(quiz.Engine.AwaitingNext());
        ASSERT_EQ(quiz.Engine.Missed().size(), 1u);

        std::vector<MissedRow> expected;
        for (int row : c.listed)
            expected.push_back(RowOf(3, row, std::string(Verb(3).Solutions[row]) + "x"));
        EXPECT_EQ(quiz.Engine.Missed().front().Rows, expected);
    }
}

// What was typed at the revealing check is kept as typed: empty stays
// empty, white space stays; a row judged right after normalising is not listed.
TEST(MissedVerbsTest, TypedTextIsKeptAsTyped)
{
    Quiz quiz(Selection(3, 3), {0});
    std::array<std::string, QuizRowCount> typed = Answers(3);
    typed[0] = "  se souvenir  ";  // right
    typed[1] = "";
    typed[2] = "  t'es  souvenus ";
    typed[3] = "s\xE2\x80\x99"
               "est souvenu";  // right
    typed[4] = "\t";
    typed[5] = "Vous êtes souvenus";
    quiz.Check(typed);

    ASSERT_EQ(quiz.Engine.Missed().size(), 1u);
    EXPECT_EQ(quiz.Engine.Missed().front().Rows,
              (std::vector<MissedRow>{
                  RowOf(3, 1, ""),
                  RowOf(3, 2, "  t'es  souvenus "),
                  RowOf(3, 4, "\t"),
                  RowOf(3, 5, "Vous êtes souvenus"),
              }));
    for (int row = 0; row < QuizRowCount; ++row)
        EXPECT_EQ(quiz.Engine.RowInput(row), typed[row]) << "the input keeps what was typed, row " << row;

    // The list outlives the rows: moving on clears the inputs, not the mistakes.
    quiz.Engine.NextVerb();
    ASSERT_EQ(quiz.View.Results.size(), 1u);
    ASSERT_EQ(quiz.View.Results.front().Missed.size(), 1u);
    EXPECT_EQ(quiz.View.Results.front().Missed.front().Rows.front(), RowOf(3, 1, ""));
}

}  // namespace
