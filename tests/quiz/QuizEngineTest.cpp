/*
 * Drives the quiz engine through a recording view and a scripted draw source to pin down its
 * states and what it shows. A range is rejected unless the draw can serve it, and StartQuiz seeds
 * once and presents the first verb. CheckAnswers judges the seven rows and finishes a verb when
 * all are right or when its wrong rows, summed over its checks, pass three. NextVerb clears the
 * rows and redraws until an unused verb comes up, and after the last verb it shows the results and
 * closes. Calls outside their state change nothing.
 */
#include <climits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuizEngineTesting.h"
#include "quiz/QuizEngine.h"

using namespace quiztest;

namespace {

using Calls = std::vector<std::string>;

// Copies the action texts into std::string so they can be compared with, and appended to, the
// recorded calls.
const std::string Check{CheckActionText};
const std::string Next{NextActionText};

// An engine over the fixture text with a recording view and scripted draws.
struct Quiz {
    // The quiz is not started here, so tests can inspect the state before StartQuiz.
    Quiz(QuizSelection selection, std::vector<int> draws, std::string_view text = FixtureText())
        : Draw(std::move(draws)), Engine(std::move(selection), text, View, Draw)
    {
        // The engine is built with a reference to the view, so the view can only be pointed back
        // at the engine afterwards.
        View.Engine = &Engine;
    }

    // One check with the answers of the current verb, wrongRows spoiled.
    void CheckWith(unsigned wrongRows)
    {
        // Answers gives the verb's right answers with the rows whose bits are set spoiled; for
        // example 0b101 spoils rows 0 and 2. The invariants are checked after every check.
        View.Typed = Answers(Engine.CurrentVerb(), wrongRows);
        Engine.CheckAnswers();
        ExpectInvariants(Engine);
    }

    ScriptedDraw Draw;
    RecordingView View;
    // Declared after Draw and View, so it is constructed after them and destroyed before them, as
    // its references to both require.
    QuizEngine Engine;
};

TEST(QuizEngineTest, RejectsRangesTheDrawCannotServe)
{
    struct Case {
        int First;
        int Last;
    };
    // Two empty ranges, two that start below 1, and INT_MIN..INT_MAX, which also starts below 1.
    const Case bad[] = {{5, 4}, {1, 0}, {0, 3}, {-3, -1}, {INT_MIN, INT_MAX}};
    RecordingView view;
    ScriptedDraw draw({});
    for (const Case& c : bad) {
        EXPECT_THROW(QuizEngine(Selection(c.First, c.Last), FixtureText(), view, draw), std::invalid_argument)
            << c.First << ".." << c.Last;
    }
    // A one-verb range at INT_MAX is accepted: being non-empty and starting at 1 or more is
    // enough.
    EXPECT_NO_THROW(QuizEngine(Selection(INT_MAX, INT_MAX), FixtureText(), view, draw));
}

TEST(QuizEngineTest, StartPresentsTheFirstVerbAndShowsNothing)
{
    Quiz quiz(Selection(1, 4), {2}, FixtureText());
    // The scripted clock value; StartQuiz must seed the source with exactly this value.
    quiz.Draw.NowValue = 1'234'567;
    QuizEngine& engine = quiz.Engine;

    // Known from the range before the start: 1..4 holds 4 verbs.
    EXPECT_EQ(engine.VerbCount(), 4);
    EXPECT_EQ(engine.AskedCount(), 0);
    EXPECT_FALSE(engine.AwaitingNext());
    for (int i = 0; i < QuizRowCount; ++i) {
        EXPECT_EQ(engine.RowColour(i), UnjudgedColour);
        EXPECT_EQ(engine.RowVerdict(i), Verdict::Unjudged);
    }

    engine.StartQuiz();

    EXPECT_EQ(quiz.Draw.Seeds, std::vector<unsigned>{1'234'567});
    EXPECT_TRUE(quiz.Draw.Exhausted());
    // Raw draw 2 on 1..4 is offset 2 from the first verb, so it gives verb 3.
    EXPECT_EQ(engine.CurrentVerb(), 3);
    // One slot per verb of the range, filled in asking order, with 0 in the slots not yet used.
    EXPECT_EQ(engine.AskedVerbs(), (std::vector<int>{3, 0, 0, 0}));
    EXPECT_EQ(engine.AskedCount(), 1);
    EXPECT_EQ(engine.GermanInfinitive(), "sich erinnern");
    EXPECT_EQ(engine.CurrentLesson(), "Leçon 2");
    EXPECT_FALSE(engine.AwaitingNext());
    EXPECT_TRUE(quiz.View.Calls.empty()) << "the dialog shows the state itself after StartQuiz";
    for (int i = 0; i < QuizRowCount; ++i)
        EXPECT_EQ(engine.RowVerdict(i), Verdict::Unjudged) << "row " << i;
    ExpectInvariants(engine);
}

TEST(QuizEngineTest, DrawMapsRawValuesOntoTheRange)
{
    struct Case {
        int First;
        int Last;
        int Raw;
        int Verb;
    };
    // The verb is First plus the raw value wrapped into the range size. 10 on 90..96 (size 7)
    // gives 90 + 3 = 93, INT_MAX on 1..4 gives 1 + 3 = 4, and -1 wraps to offset 3, also 4.
    const Case cases[] = {
        {1, 4, 0, 1},     {1, 4, 3, 4},     {1, 4, 4, 1},  {1, 4, INT_MAX, 4},  // RAND_MAX of glibc
        {90, 96, 10, 93}, {7, 7, 12345, 7}, {1, 4, -1, 4},  // a source that breaks its promise stays in range
    };
    for (const Case& c : cases) {
        Quiz quiz(Selection(c.First, c.Last), {c.Raw});
        quiz.Engine.StartQuiz();
        EXPECT_EQ(quiz.Engine.CurrentVerb(), c.Verb) << c.First << ".." << c.Last << " raw " << c.Raw;
    }
}

// Wrong rows add up over all checks of a verb; more than three reveal it.
TEST(QuizEngineTest, WrongRowThresholdsOverSeveralChecks)
{
    struct Case {
        const char* Name;
        std::vector<unsigned> Checks;  // wrong rows of each check, bit i = row i
        int WrongRows;
        bool Right;
        bool Revealed;
    };
    // WrongRows adds the wrong rows of every check. 0b1 three times and then 0b100000 sums to 4
    // and reveals the verb, while three single errors and then a clean check stay at 3 and end
    // right.
    const Case cases[] = {
        {"all right at once", {0}, 0, true, false},
        {"three wrong stay open", {0b0000111}, 3, false, false},
        {"three wrong, then all right", {0b0000111, 0}, 3, true, false},
        {"one wrong per check, right on the fourth", {0b1, 0b10, 0b100, 0}, 3, true, false},
        {"three wrong, then one more", {0b0000111, 0b1000000}, 4, false, true},
        {"two left uncorrected twice", {0b0011000, 0b0011000}, 4, false, true},
        {"one wrong per check, fourth wrong", {0b1, 0b1, 0b1, 0b100000}, 4, false, true},
        {"four wrong at once", {0b1111000}, 4, false, true},
        {"all seven wrong", {0b1111111}, 7, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Quiz quiz(Selection(1, 4), {2});
        quiz.Engine.StartQuiz();
        // Every check but the last must leave the verb open; only the final check is examined.
        for (std::size_t k = 0; k + 1 < c.Checks.size(); ++k) {
            quiz.CheckWith(c.Checks[k]);
            ASSERT_FALSE(quiz.Engine.AwaitingNext()) << "finished after check " << k + 1;
        }
        // Drops the calls recorded so far, so only those of the final check are compared.
        quiz.View.TakeCalls();
        quiz.CheckWith(c.Checks.back());

        const QuizEngine& engine = quiz.Engine;
        // A verb is finished when it is right or revealed, and only then does the action switch to
        // Next.
        const bool finished = c.Right || c.Revealed;
        EXPECT_EQ(engine.WrongRows(), c.WrongRows);
        EXPECT_EQ(engine.AwaitingNext(), finished);
        EXPECT_EQ(engine.RightCount(), c.Right ? 1 : 0);
        EXPECT_EQ(engine.WrongCount(), c.Revealed ? 1 : 0);
        EXPECT_EQ(quiz.View.ActionText, finished ? Next : Check);

        // One check reads the answers first and changes the action text only if the verb finishes.
        // It then returns focus to the first row and shows the state.
        Calls expected{"ReadAnswers"};
        if (finished)
            expected.push_back("SetActionText " + Next);
        expected.insert(expected.end(), {"FocusFirstInput", "ShowState"});
        EXPECT_EQ(quiz.View.Calls, expected);

        // Marks are those of the last check; a reveal shows all seven
        // solutions, those of the rows marked right included.
        const FixtureVerb& verb = Verb(3);
        for (int i = 0; i < QuizRowCount; ++i) {
            // Bit i of the last check's mask stands for row i; for example 0b1000000 is row 6.
            const bool wrong = c.Checks.back() & (1u << i);
            EXPECT_EQ(engine.RowMark(i), wrong ? WrongMark : RightMark) << "row " << i;
            EXPECT_EQ(engine.RowVerdict(i), wrong ? Verdict::Wrong : Verdict::Right) << "row " << i;
            EXPECT_EQ(engine.RowColour(i), wrong ? WrongColour : RightColour) << "row " << i;
            // Solutions appear only on a reveal, and then in all seven rows, right ones included.
            EXPECT_EQ(engine.RowSolution(i), c.Revealed ? verb.Solutions[i] : "") << "row " << i;
        }
    }
}

TEST(QuizEngineTest, NextVerbClearsTheRowsAndPresentsANewVerb)
{
    Quiz quiz(Selection(1, 4), {0, 0, 2});  // verb 1; then 1 again, skipped; then 3
    QuizEngine& engine = quiz.Engine;
    engine.StartQuiz();
    quiz.CheckWith(0b0001111);
    ASSERT_EQ(engine.WrongCount(), 1);
    quiz.View.TakeCalls();

    engine.NextVerb();

    // NextVerb shows the state twice, then resets the action text to Check and focuses the first
    // input.
    EXPECT_EQ(quiz.View.Calls, (Calls{"ShowState", "ShowState", "SetActionText " + Check, "FocusFirstInput"}));
    EXPECT_TRUE(quiz.Draw.Exhausted());
    EXPECT_FALSE(engine.AwaitingNext());
    // The wrong-row sum starts again at 0 for the new verb.
    EXPECT_EQ(engine.WrongRows(), 0);
    EXPECT_EQ(engine.CurrentVerb(), 3);
    // The repeated draw of verb 1 is discarded without taking a slot, so verb 3 fills the second.
    EXPECT_EQ(engine.AskedVerbs(), (std::vector<int>{1, 3, 0, 0}));
    EXPECT_EQ(engine.GermanInfinitive(), "sich erinnern");
    for (int i = 0; i < QuizRowCount; ++i) {
        EXPECT_EQ(engine.RowMark(i), "") << "row " << i;
        EXPECT_EQ(engine.RowVerdict(i), Verdict::Unjudged) << "row " << i;
        EXPECT_EQ(engine.RowSolution(i), "") << "row " << i;
        EXPECT_EQ(engine.RowInput(i), "") << "row " << i;
        // Colours stay as judged; with the marks empty they paint nothing.
        EXPECT_EQ(engine.RowColour(i), i < 4 ? WrongColour : RightColour) << "row " << i;
    }
}

// Draws that hit an asked verb are discarded, so 17 raw values serve 4 verbs: 1 for verb 1, 2 for
// verb 2, 4 for verb 3 and 10 for verb 4.
TEST(QuizEngineTest, DrawLoopRunsUntilItHitsTheLastUnusedNumber)
{
    // Raw draws map onto 1..4 as value + 1.
    Quiz quiz(Selection(1, 4), {0, 0, 1, 1, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 2, 1, 3});
    QuizEngine& engine = quiz.Engine;
    engine.StartQuiz();
    for (int k = 0; k < 4; ++k) {
        quiz.CheckWith(0);
        engine.NextVerb();
        ExpectInvariants(engine);
    }
    EXPECT_TRUE(engine.HasEnded());
    EXPECT_EQ(engine.AskedVerbs(), (std::vector<int>{1, 2, 3, 4}));
    // No scripted value is left over, so the loop stopped exactly at the first draw of verb 4.
    EXPECT_TRUE(quiz.Draw.Exhausted());
    EXPECT_EQ(quiz.Draw.Seeds.size(), 1u) << "seeded once per quiz";
}

TEST(QuizEngineTest, WholeQuizEndsWithItsResultAndCloses)
{
    Quiz quiz(Selection(1, 4, "passé composé", "Leçon 1", "Leçon 2"), {3, 0, 2, 1});
    QuizEngine& engine = quiz.Engine;
    engine.StartQuiz();
    ExpectInvariants(engine);

    // Verb order 4, 1, 3, 2.
    const std::vector<std::vector<unsigned>> checksPerVerb = {
        {0},  // right at once
        {0b1111111},  // revealed at once
        {0b0000111, 0},  // right after a wrong check
        {0b0000011, 0b0000011},  // revealed on the second check
    };
    // Each verb gets its checks, must then be finished, and moves on; clearing the calls first
    // leaves only the final NextVerb's calls to compare.
    for (std::size_t v = 0; v < checksPerVerb.size(); ++v) {
        for (unsigned wrong : checksPerVerb[v])
            quiz.CheckWith(wrong);
        ASSERT_TRUE(engine.AwaitingNext()) << "verb " << v + 1;
        quiz.View.TakeCalls();
        engine.NextVerb();
        ExpectInvariants(engine);
    }

    EXPECT_EQ(engine.AskedVerbs(), (std::vector<int>{4, 1, 3, 2}));
    // The final NextVerb shows the state twice, then the results, then closes to the menu, instead
    // of presenting a verb.
    EXPECT_EQ(quiz.View.Calls, (Calls{"ShowState", "ShowState", "ShowResults", "CloseToMenu"}));
    ASSERT_EQ(quiz.View.Results.size(), 1u);
    const QuizResult& result = quiz.View.Results.front();
    EXPECT_EQ(result.TenseLabel, "passé composé");
    EXPECT_EQ(result.FromLesson, "Leçon 1");
    EXPECT_EQ(result.ToLesson, "Leçon 2");
    EXPECT_EQ(result.VerbCount, 4);
    // Verbs 4 and 3 ended right and 1 and 2 were revealed; a verb that is right after wrong checks
    // still counts as right.
    EXPECT_EQ(result.RightCount, 2);
    EXPECT_EQ(result.WrongCount, 2);
    EXPECT_EQ(quiz.View.GermanInfinitiveBehindResults, "");
    EXPECT_TRUE(engine.HasEnded());
    // After the end AwaitingNext stays true.
    EXPECT_TRUE(engine.AwaitingNext());
    EXPECT_EQ(quiz.View.ActionText, Next) << "the action text stays as it is at the end";
}

TEST(QuizEngineTest, SingleVerbRange)
{
    // Any raw value maps to the only verb: 987654 on 2..2 gives verb 2.
    Quiz quiz(Selection(2, 2, "passé composé", "Leçon 1", "Leçon 1"), {987'654});
    QuizEngine& engine = quiz.Engine;
    engine.StartQuiz();
    EXPECT_EQ(engine.CurrentVerb(), 2);
    EXPECT_EQ(engine.GermanInfinitive(), "gehen");
    EXPECT_EQ(engine.CurrentLesson(), "Leçon 1");

    quiz.CheckWith(0);
    engine.NextVerb();  // draws nothing more: the script would throw

    ASSERT_EQ(quiz.View.Results.size(), 1u);
    EXPECT_EQ(quiz.View.Results.front().VerbCount, 1);
    EXPECT_EQ(quiz.View.Results.front().RightCount, 1);
    EXPECT_EQ(quiz.View.Results.front().WrongCount, 0);
    EXPECT_EQ(quiz.View.Calls.back(), "CloseToMenu");
}

// The dialog calls each operation only in its state; anything else (a second
// Enter queued behind the close, a second start) must not count or show twice.
TEST(QuizEngineTest, OperationsOutsideTheirStateDoNothing)
{
    Quiz quiz(Selection(1, 2), {0, 1});
    QuizEngine& engine = quiz.Engine;

    // Before the start, check and next make no view call and ask no verb.
    engine.CheckAnswers();
    engine.NextVerb();
    EXPECT_TRUE(quiz.View.Calls.empty()) << "before the start";
    EXPECT_EQ(engine.AskedCount(), 0);

    engine.StartQuiz();
    // The second start neither seeds nor draws.
    engine.StartQuiz();
    EXPECT_EQ(quiz.Draw.Seeds.size(), 1u) << "a second start is ignored";

    // Next while the verb is still open is ignored and draws nothing.
    engine.NextVerb();
    EXPECT_TRUE(quiz.View.Calls.empty()) << "next while answering";
    EXPECT_EQ(engine.AskedCount(), 1);

    quiz.CheckWith(0);
    quiz.View.TakeCalls();
    // A second check after the verb is finished neither counts nor shows anything.
    engine.CheckAnswers();
    EXPECT_TRUE(quiz.View.Calls.empty()) << "check while finished";
    EXPECT_EQ(engine.RightCount(), 1);

    engine.NextVerb();
    quiz.CheckWith(0);
    // These calls run from within ShowResults, after the engine has ended; they must leave the
    // counts and the single result untouched.
    quiz.View.WhileResultsShown = [&] {
        engine.NextVerb();
        engine.CheckAnswers();
    };
    engine.NextVerb();
    EXPECT_TRUE(engine.HasEnded());
    // Calls after the close are ignored as well.
    engine.NextVerb();
    engine.CheckAnswers();
    EXPECT_EQ(quiz.View.Results.size(), 1u) << "the results are shown once";
    EXPECT_EQ(quiz.View.Calls.back(), "CloseToMenu");
    // Each verb was answered right once; the ignored calls added nothing.
    EXPECT_EQ(engine.RightCount(), 2);
}

TEST(QuizEngineTest, SetRowInputIgnoresRowsOutsideTheSeven)
{
    Quiz quiz(Selection(1, 1), {0});
    // SetRowInput ignores rows -1 and 7, while the read accessors throw std::out_of_range for the
    // same rows.
    quiz.Engine.SetRowInput(-1, "x");
    quiz.Engine.SetRowInput(QuizRowCount, "x");
    quiz.Engine.SetRowInput(6, "ont été");
    EXPECT_EQ(quiz.Engine.RowInput(6), "ont été");
    EXPECT_THROW(quiz.Engine.RowInput(QuizRowCount), std::out_of_range);
    EXPECT_THROW(quiz.Engine.RowVerdict(QuizRowCount), std::out_of_range);
    EXPECT_THROW(quiz.Engine.RowVerdict(-1), std::out_of_range);
}

// The lesson comes from the catalogue in the selection's tense; past the end
// of the numbering there is none, and the lesson shown before stays.
TEST(QuizEngineTest, LessonOfEachPresentedVerb)
{
    struct Case {
        const char* Tense;
        int First;
        int Last;
        std::vector<int> Draws;  // raw values: offset into the range
        std::vector<const char*> Lessons;  // after each presentation
    };
    // In présent 366..367, the second verb lies past the numbering and keeps Leçon 29 from the
    // first; 367 alone shows an empty lesson because nothing was shown before.
    const Case cases[] = {
        {"présent", 2, 2, {0}, {"Leçon 1"}},
        {"présent", 4, 5, {0, 1}, {"Leçon 2", "Leçon 4"}},  // there is no lesson 3
        {"présent", 89, 89, {0}, {"Leçon 12"}},
        {"passé composé", 89, 89, {0}, {"Leçon 11"}},
        {"présent", 366, 367, {0, 1}, {"Leçon 29", "Leçon 29"}},
        {"présent", 367, 367, {0}, {""}},
        {"passé composé", 367, 369, {1, 0, 2}, {"Leçon 29", "Leçon 29", "Leçon 29"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Tense << " " << c.First << ".." << c.Last);
        // An empty text is enough, since only lessons and the flow are tested. Typing x in all
        // seven rows makes each first check wrong in every row, so one check finishes each verb.
        Quiz quiz(Selection(c.First, c.Last, c.Tense), c.Draws, "");
        quiz.View.Typed.fill("x");
        quiz.Engine.StartQuiz();
        for (std::size_t k = 0; k < c.Lessons.size(); ++k) {
            EXPECT_EQ(quiz.Engine.CurrentLesson(), c.Lessons[k]) << "verb " << quiz.Engine.CurrentVerb();
            quiz.Engine.CheckAnswers();
            quiz.Engine.NextVerb();
        }
        EXPECT_TRUE(quiz.Engine.HasEnded());
    }
}

TEST(QuizEngineTest, QuizzesSeededInTheSameSecondAskInTheSameOrder)
{
    // Runs a whole 60-verb quiz on the given source and returns the order in which the verbs were
    // asked.
    auto order = [](DrawSource& draw) {
        RecordingView view;
        QuizEngine engine(Selection(1, 60), "", view, draw);
        view.Engine = &engine;
        engine.StartQuiz();
        return RunToEnd(engine, view);
    };

    // Two sources frozen at the same second must seed alike and so ask the verbs in the same
    // order.
    FrozenClockCLibrary first(1'700'000'000);
    FrozenClockCLibrary second(1'700'000'000);
    const std::vector<int> a = order(first);
    EXPECT_EQ(a.size(), 60u);
    EXPECT_EQ(a, order(second));

    // The same with the program's own source and the real clock; retried when
    // the second happens to change between the two quizzes.
    bool compared = false;
    // Up to five attempts; a pair is compared only when the clock second did not change across
    // both quizzes.
    for (int attempt = 0; attempt < 5 && !compared; ++attempt) {
        const std::time_t before = std::time(nullptr);
        const std::vector<int> x = order(CLibraryDrawSource());
        const std::vector<int> y = order(CLibraryDrawSource());
        if (std::time(nullptr) != before)
            continue;
        EXPECT_EQ(x, y);
        compared = true;
    }
    // Fails only if every attempt straddled a change of second.
    EXPECT_TRUE(compared);
}

}  // namespace
