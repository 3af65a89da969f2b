// A round of the verbs missed in a quiz: its selection, the draw over a list
// of verbs, and the rounds that follow one another until nothing is missed.

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuizEngineTesting.h"
#include "quiz/QuizEngine.h"
#include "quiz/QuizSelection.h"

using namespace quiztest;

namespace {

QuizSelection ListSelection(int first, int last, std::vector<int> verbs, std::string tense = "passé composé")
{
    QuizSelection selection = Selection(first, last, std::move(tense));
    selection.Verbs = std::move(verbs);
    return selection;
}

QuizResult ResultMissing(const std::string& tense, const std::vector<int>& verbs)
{
    QuizResult result;
    result.TenseLabel = tense;
    for (int verb : verbs)
        result.Missed.push_back({.Verb = verb, .GermanInfinitive = "", .FrenchInfinitive = "", .Rows = {}});
    result.WrongCount = static_cast<int>(verbs.size());
    return result;
}

// An engine over the fixture text; each check types the given answers.
struct Quiz {
    Quiz(QuizSelection selection, std::vector<int> draws, std::string_view text = FixtureText())
        : Draw(std::move(draws)), Engine(std::move(selection), text, View, Draw)
    {
        View.Engine = &Engine;
        Engine.StartQuiz();
    }

    // Answers every verb in turn: wrong rows for the verbs in wrongRows, all
    // right for the others; each verb is finished by its one check.
    QuizResult RunWith(const std::vector<std::pair<int, unsigned>>& wrongRows)
    {
        while (!Engine.HasEnded()) {
            unsigned wrong = 0;
            for (const auto& [verb, rows] : wrongRows) {
                if (verb == Engine.CurrentVerb())
                    wrong = rows;
            }
            View.Typed = Answers(Engine.CurrentVerb(), wrong);
            Engine.CheckAnswers();
            EXPECT_TRUE(Engine.AwaitingNext()) << "verb " << Engine.CurrentVerb() << " is not finished";
            if (!Engine.AwaitingNext())
                break;
            Engine.NextVerb();
        }
        EXPECT_TRUE(Draw.Exhausted());
        EXPECT_EQ(View.Results.size(), 1u);
        return View.Results.empty() ? QuizResult{} : View.Results.front();
    }

    std::vector<int> Asked() const
    {
        return {Engine.AskedVerbs().begin(), Engine.AskedVerbs().begin() + Engine.AskedCount()};
    }

    ScriptedDraw Draw;
    RecordingView View;
    QuizEngine Engine;
};

TEST(MistakesRoundTest, ExactlyTheMissedVerbsInTheSameTenseAndRange)
{
    const QuizSelection first = Selection(1, 5, "passé composé", "Leçon 1", "Leçon 4");
    const QuizSelection round = MistakesRoundOf(first, ResultMissing("passé composé", {4, 1, 5}));

    ASSERT_TRUE(round.Verbs.has_value());
    EXPECT_EQ(*round.Verbs, (std::vector<int>{1, 4, 5}));
    EXPECT_TRUE(round.IsMistakesRound);
    EXPECT_EQ(round.TenseLabel, "passé composé");
    EXPECT_EQ(round.FirstVerb, 1);
    EXPECT_EQ(round.LastVerb, 5);
    EXPECT_EQ(round.FromLesson, "Leçon 1");
    EXPECT_EQ(round.ToLesson, "Leçon 4");
    EXPECT_FALSE(first.Verbs.has_value());
    EXPECT_FALSE(first.IsMistakesRound);

    // A round of a round: the list is the new result's, never the old one's.
    const QuizSelection again = MistakesRoundOf(round, ResultMissing("passé composé", {5}));
    EXPECT_EQ(again.Verbs, std::vector<int>{5});
    EXPECT_TRUE(again.IsMistakesRound);
    EXPECT_EQ(again.FirstVerb, 1);
    EXPECT_EQ(again.LastVerb, 5);
}

TEST(MistakesRoundTest, AResultOfAnotherTenseIsRejected)
{
    EXPECT_THROW(MistakesRoundOf(Selection(1, 5, "passé composé"), ResultMissing("présent", {1})),
                 std::invalid_argument);
}

// Nothing missed makes an empty list, which no engine accepts.
TEST(MistakesRoundTest, NothingMissedIsNoQuiz)
{
    const QuizSelection round = MistakesRoundOf(Selection(1, 5), ResultMissing("passé composé", {}));
    ASSERT_TRUE(round.Verbs.has_value());
    EXPECT_TRUE(round.Verbs->empty());
    RecordingView view;
    ScriptedDraw draw({});
    EXPECT_THROW(QuizEngine(round, FixtureText(), view, draw), std::invalid_argument);
}

TEST(MistakesRoundTest, Titles)
{
    QuizSelection selection = Selection(1, 4, "présent", "Leçon 1", "Leçon 2");
    EXPECT_EQ(QuizTitle(selection), "Lexamo 3.0 - Verbenabfrage - présent von Leçon 1 bis Leçon 2");
    EXPECT_EQ(QuizTitle(MistakesRoundOf(selection, ResultMissing("présent", {2}))),
              "Lexamo 3.0 - Verbenabfrage - présent - Fehler üben");
}

TEST(ListQuizTest, RejectsListsTheDrawCannotServe)
{
    struct Case {
        const char* Name;
        int First;
        int Last;
        std::vector<int> Verbs;
    };
    const Case bad[] = {
        {"empty", 1, 5, {}},
        {"a verb twice", 1, 5, {2, 3, 2}},
        {"below the range", 2, 5, {1, 3}},
        {"above the range", 1, 5, {3, 6}},
        {"zero", 1, 5, {0}},
        {"negative", 1, 5, {-1, 2}},
        {"far outside", 1, 5, {INT_MAX}},
        {"an empty range", 5, 4, {5}},
        {"a range from 0", 0, 5, {1}},
    };
    RecordingView view;
    ScriptedDraw draw({});
    for (const Case& c : bad) {
        EXPECT_THROW(QuizEngine(ListSelection(c.First, c.Last, c.Verbs), FixtureText(), view, draw),
                     std::invalid_argument)
            << c.Name;
    }
    EXPECT_NO_THROW(QuizEngine(ListSelection(1, 5, {5, 1}), FixtureText(), view, draw));
    EXPECT_NO_THROW(QuizEngine(ListSelection(INT_MAX - 1, INT_MAX, {INT_MAX}), FixtureText(), view, draw));
}

// The draw picks a position in the list as it picks an offset in a range;
// positions already asked are drawn again. Every verb is asked once.
TEST(ListQuizTest, DrawPicksPositionsInTheList)
{
    struct Case {
        std::vector<int> Verbs;
        std::vector<int> Draws;  // raw values
        std::vector<int> Asked;
    };
    const Case cases[] = {
        {{2, 4, 5}, {1, 1, 0, 4, 5}, {4, 2, 5}},  // 1 and 4 repeat position 1
        {{5, 3, 1}, {0, 2, 1}, {5, 1, 3}},  // the list's order, not the numbers', decides
        {{3}, {987'654}, {3}},
        {{1, 2}, {-1, 0}, {2, 1}},  // a source that breaks its promise stays in the list
        {{1, 2, 3, 4, 5}, {4, 4, 3, 3, 2, 2, 1, 1, 0}, {5, 4, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Verbs));
        Quiz quiz(ListSelection(1, 5, c.Verbs), c.Draws);
        EXPECT_EQ(quiz.Engine.VerbCount(), static_cast<int>(c.Verbs.size()));
        const QuizResult result = quiz.RunWith({});
        EXPECT_EQ(quiz.Asked(), c.Asked);
        EXPECT_EQ(quiz.Draw.Seeds.size(), 1u) << "seeded once per quiz";
        EXPECT_EQ(result.VerbCount, static_cast<int>(c.Verbs.size()));
        EXPECT_EQ(result.RightCount, static_cast<int>(c.Verbs.size()));
    }
}

// The lesson shown is each verb's own, as in a quiz over a range.
TEST(ListQuizTest, LessonOfEachPresentedVerb)
{
    Quiz quiz(ListSelection(1, 368, {89, 2, 368}), {0, 1, 2}, "");
    const std::vector<const char*> lessons = {"Leçon 11", "Leçon 1", "Leçon 29"};
    quiz.View.Typed.fill("x");
    for (const char* lesson : lessons) {
        EXPECT_EQ(quiz.Engine.CurrentLesson(), lesson) << "verb " << quiz.Engine.CurrentVerb();
        quiz.Engine.CheckAnswers();
        quiz.Engine.NextVerb();
    }
    EXPECT_TRUE(quiz.Engine.HasEnded());
}

// A quiz, a round of its mistakes, and a round of that round's mistakes,
// which misses nothing: each round asks exactly the verbs missed before, in
// the same tense, and counts on its own.
TEST(MistakesRoundTest, RoundsUntilNothingIsMissed)
{
    const QuizSelection selection = Selection(1, 5, "passé composé", "Leçon 1", "Leçon 4");
    Quiz first(selection, {0, 1, 2, 3, 4});
    const QuizResult firstResult = first.RunWith({{2, 0b1111}, {4, 0b1111000}});
    EXPECT_EQ(firstResult.RightCount, 3);
    EXPECT_EQ(firstResult.WrongCount, 2);

    const QuizSelection second = MistakesRoundOf(selection, firstResult);
    Quiz secondQuiz(second, {1, 0});
    EXPECT_EQ(secondQuiz.Engine.RightCount(), 0);
    EXPECT_EQ(secondQuiz.Engine.GermanInfinitive(), "haben");
    EXPECT_EQ(secondQuiz.Engine.CurrentLesson(), "Leçon 2");
    const QuizResult secondResult = secondQuiz.RunWith({{2, 0b1001011}});
    EXPECT_EQ(secondQuiz.Asked(), (std::vector<int>{4, 2}));
    EXPECT_EQ(secondResult.TenseLabel, "passé composé");
    EXPECT_EQ(secondResult.VerbCount, 2);
    EXPECT_EQ(secondResult.RightCount, 1);
    EXPECT_EQ(secondResult.WrongCount, 1);
    ASSERT_EQ(secondResult.Missed.size(), 1u);
    EXPECT_EQ(secondResult.Missed.front().Verb, 2);
    ASSERT_EQ(secondResult.Missed.front().Rows.size(), 4u);
    EXPECT_EQ(secondResult.Missed.front().Rows[3].Row, 6);

    const QuizSelection third = MistakesRoundOf(second, secondResult);
    Quiz thirdQuiz(third, {7});
    const QuizResult thirdResult = thirdQuiz.RunWith({});
    EXPECT_EQ(thirdQuiz.Asked(), std::vector<int>{2});
    EXPECT_EQ(thirdResult.VerbCount, 1);
    EXPECT_EQ(thirdResult.RightCount, 1);
    EXPECT_TRUE(thirdResult.Missed.empty());
}

}  // namespace
