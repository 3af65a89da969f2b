/*
 * Provides the quiz-engine test doubles and helpers: a draw source that replays fixed numbers, a
 * view that logs each call and feeds typed answers to the engine, five fixture verbs with their
 * catalogue text, and checks that run a quiz to its end. The engine calls the view, and the view
 * calls back into the engine through `Engine`. So `Engine` must be set after the engine is built
 * and before `StartQuiz`, because the view's methods dereference it without a null check.
 * `ExpectInvariants` runs on every `ShowState`, so each state the engine shows is checked as well
 * as the final one.
 */
#include "QuizEngineTesting.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

#include "verbdata/VerbRecord.h"

namespace quiztest {

ScriptedDraw::ScriptedDraw(std::vector<int> values, std::time_t now) : NowValue(now), Values_(std::move(values))
{
}

int ScriptedDraw::Next()
{
    // `Pos_` only advances when a value is returned, so after the throw `Exhausted` stays true and
    // nothing past the end is read.
    if (Pos_ >= Values_.size())
        throw std::runtime_error("the scripted draws are used up");
    return Values_[Pos_++];
}

void RecordingView::ReadAnswers()
{
    Calls.emplace_back("ReadAnswers");
    // Copies all seven `Typed` rows, including empty ones, as the engine's input before it judges
    // them.
    for (int i = 0; i < QuizRowCount; ++i)
        Engine->SetRowInput(i, Typed[i]);
}

void RecordingView::ShowState()
{
    Calls.emplace_back("ShowState");
    ExpectInvariants(*Engine);
}

void RecordingView::SetActionText(const std::string& text)
{
    Calls.push_back("SetActionText " + text);
    ActionText = text;
}

void RecordingView::FocusFirstInput()
{
    Calls.emplace_back("FocusFirstInput");
}

void RecordingView::ShowResults(const QuizResult& result)
{
    Calls.emplace_back("ShowResults");
    Results.push_back(result);
    // Captured inside the call because the engine may move on right after; `WhileResultsShown`
    // lets a test act while the results are still showing.
    GermanInfinitiveBehindResults = Engine->GermanInfinitive();
    if (WhileResultsShown)
        WhileResultsShown();
}

void RecordingView::CloseToMenu()
{
    Calls.emplace_back("CloseToMenu");
}

std::vector<std::string> RecordingView::TakeCalls()
{
    // Returns the accumulated log and leaves `Calls` empty, so each `TakeCalls` sees only the
    // calls made since the previous one.
    return std::exchange(Calls, {});
}

const std::vector<FixtureVerb>& FixtureVerbs()
{
    // A function-local static built once on first use; numbers 1 to 5 in ascending order, so
    // `Verb` and `FixtureText` see the same order.
    static const std::vector<FixtureVerb> verbs = {
        {1, "sein", {"être", "ai été", "as été", "a été", "avons été", "avez été", "ont été"}},
        {2, "gehen", {"aller", "suis allé", "es allé", "est allé", "sommes allés", "êtes allés", "sont allés"}},
        {3,
         "sich erinnern",
         {"se souvenir", "me suis souvenu", "t'es souvenu", "s'est souvenu", "nous sommes souvenus",
          "vous êtes souvenus", "se sont souvenus"}},
        {4, "haben", {"avoir", "ai eu", "as eu", "a eu", "avons eu", "avez eu", "ont eu"}},
        {5, "essen", {"manger", "ai mangé", "as mangé", "a mangé", "avons mangé", "avez mangé", "ont mangé"}},
    };
    return verbs;
}

const FixtureVerb& Verb(int number)
{
    const auto& verbs = FixtureVerbs();
    const auto it =
        std::find_if(verbs.begin(), verbs.end(), [number](const FixtureVerb& v) { return v.Number == number; });
    // An unknown number throws, so a test that names a missing fixture verb fails at once instead
    // of reading past the vector.
    if (it == verbs.end())
        throw std::out_of_range("no fixture verb " + std::to_string(number));
    return *it;
}

const std::string& FixtureText()
{
    // Each record is the verb's marker line, the German infinitive, then the seven solutions, with
    // every line ended by CRLF.
    static const std::string text = [] {
        std::string result;
        for (const FixtureVerb& verb : FixtureVerbs()) {
            result += VerbMarker(verb.Number);
            result += "\r\n";
            result += std::string(verb.German) + "\r\n";
            for (const char* solution : verb.Solutions)
                result += std::string(solution) + "\r\n";
        }
        return result;
    }();
    return text;
}

std::array<std::string, QuizRowCount> Answers(int verb, unsigned wrongRows)
{
    std::array<std::string, QuizRowCount> answers;
    for (int i = 0; i < QuizRowCount; ++i) {
        answers[i] = Verb(verb).Solutions[i];
        // Bit i spoils row i; for example `wrongRows` = 5 (binary 101) appends "x" to rows 0 and
        // 2, so verb 1 gives "êtrex" and "as étéx".
        if (wrongRows & (1u << i))
            answers[i] += "x";
    }
    return answers;
}

QuizSelection Selection(int first, int last, std::string tense, std::string from, std::string to)
{
    // The parameters take the tense third, but the aggregate holds it last, after `from` and `to`.
    return QuizSelection{first, last, std::move(from), std::move(to), std::move(tense)};
}

namespace {

std::string_view MarkOf(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Unjudged:
        return "";
    case Verdict::Right:
        return RightMark;
    case Verdict::Wrong:
        return WrongMark;
    }
    return "no verdict";
}

}  // namespace

void ExpectInvariants(const QuizEngine& engine)
{
    const QuizSelection& selection = engine.Selection();
    const int asked = engine.AskedCount();
    EXPECT_GE(asked, 1);
    EXPECT_LE(asked, engine.VerbCount());
    // `ASSERT` ends the check here because the loop below indexes `AskedVerbs` up to `VerbCount`.
    ASSERT_EQ(engine.AskedVerbs().size(), static_cast<std::size_t>(engine.VerbCount()));

    std::set<int> seen;
    for (int i = 0; i < engine.VerbCount(); ++i) {
        const int verb = engine.AskedVerbs()[i];
        // The first `asked` slots must hold distinct verbs inside the range (and inside the list,
        // if one is set); every later slot must still be 0.
        if (i < asked) {
            EXPECT_GE(verb, selection.FirstVerb) << "slot " << i;
            EXPECT_LE(verb, selection.LastVerb) << "slot " << i;
            if (selection.Verbs) {
                EXPECT_NE(std::find(selection.Verbs->begin(), selection.Verbs->end(), verb), selection.Verbs->end())
                    << "verb " << verb << " is not listed";
            }
            EXPECT_TRUE(seen.insert(verb).second) << "verb " << verb << " asked twice";
        } else {
            EXPECT_EQ(verb, 0) << "unused slot " << i;
        }
    }
    if (asked >= 1) {
        EXPECT_EQ(engine.AskedVerbs()[asked - 1], engine.CurrentVerb());
    }

    // The verdict and the mark say the same.
    for (int i = 0; i < QuizRowCount; ++i)
        EXPECT_EQ(engine.RowMark(i), MarkOf(engine.RowVerdict(i))) << "row " << i;

    EXPECT_EQ(engine.Missed().size(), static_cast<std::size_t>(engine.WrongCount()));

    const int done = engine.RightCount() + engine.WrongCount();
    // Once a check has finished the current verb, it counts as done. For example, with 3 asked,
    // done is 3 while awaiting the next verb and 2 before that, with at most 3 wrong rows so far.
    if (engine.AwaitingNext()) {
        EXPECT_EQ(done, asked);
    } else {
        EXPECT_EQ(done, asked - 1);
        EXPECT_LE(engine.WrongRows(), 3);
    }
}

std::vector<int> RunToEnd(QuizEngine& engine, RecordingView& view)
{
    view.Typed.fill("x");
    // At most `VerbCount` + 1 rounds, so an engine that never ends stops the loop, and the
    // `EXPECT` below fails.
    for (int step = 0; step <= engine.VerbCount() && !engine.HasEnded(); ++step) {
        engine.CheckAnswers();
        engine.NextVerb();
    }
    EXPECT_TRUE(engine.HasEnded());
    const auto& asked = engine.AskedVerbs();
    // Only the asked prefix is returned; the zero slots after it are dropped.
    return {asked.begin(), asked.begin() + engine.AskedCount()};
}

}  // namespace quiztest
