// The quiz's random order against the C library itself: the generator is
// seeded once per quiz with the calendar time in seconds, each draw is
// rand() % count + first, and a number already asked is drawn again.

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <vector>

#include <gtest/gtest.h>

#include "QuizEngineTesting.h"
#include "quiz/DrawSource.h"
#include "quiz/QuizEngine.h"

using namespace quiztest;

namespace {

// The order of a quiz over first..last, worked out with srand and rand.
std::vector<int> ReferenceOrder(unsigned seed, int first, int last)
{
    const int count = last - first + 1;
    std::srand(seed);
    std::vector<int> order;
    while (static_cast<int>(order.size()) < count) {
        int verb = 0;
        do
            verb = std::rand() % count + first;
        while (std::find(order.begin(), order.end(), verb) != order.end());
        order.push_back(verb);
    }
    return order;
}

// A whole quiz over first..last with draw; the verbs in the order asked.
std::vector<int> QuizOrder(DrawSource& draw, int first, int last)
{
    RecordingView view;
    QuizEngine engine(Selection(first, last), "", view, draw);
    view.Engine = &engine;
    engine.StartQuiz();
    return RunToEnd(engine, view);
}

TEST(CLibraryDrawSource, IsTimeSrandAndRand)
{
    DrawSource& source = CLibraryDrawSource();
    const std::time_t before = std::time(nullptr);
    const std::time_t now = source.Now();
    const std::time_t after = std::time(nullptr);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);

    for (const unsigned seed : {0u, 1u, 42u, 1'700'000'000u, UINT_MAX}) {
        std::srand(seed);
        std::vector<int> expected(20);
        for (int& value : expected)
            value = std::rand();
        source.Seed(seed);
        std::vector<int> drawn(20);
        for (int& value : drawn)
            value = source.Next();
        EXPECT_EQ(drawn, expected) << "seed " << seed;
    }
}

TEST(RandomOrder, FollowsSrandAndRandForAFixedSeed)
{
    struct Case {
        unsigned seed;
        int first;
        int last;
    };
    const Case cases[] = {
        {1'700'000'000, 1, 60},
        {12345, 1, 60},
        {1'700'000'000, 90, 96},  // a range that does not start at 1
        {1'700'000'000, 366, 366},  // a single verb
        {0, 1, 2},
    };
    for (const Case& c : cases) {
        FrozenClockCLibrary draw(static_cast<std::time_t>(c.seed));
        const std::vector<int> order = QuizOrder(draw, c.first, c.last);
        EXPECT_EQ(order, ReferenceOrder(c.seed, c.first, c.last))
            << "seed " << c.seed << ", verbs " << c.first << ".." << c.last;
    }
}

// A quiz over a list of verbs draws positions in the list by the same rule:
// its order is the list taken in the order of a range quiz over 0..n-1.
TEST(RandomOrder, OverAListFollowsTheSameRule)
{
    const std::vector<int> verbs = {7, 3, 366, 12, 90, 1, 200};
    for (const unsigned seed : {1'700'000'000u, 12345u, 0u}) {
        FrozenClockCLibrary draw(static_cast<std::time_t>(seed));
        QuizSelection selection = Selection(1, 366);
        selection.Verbs = verbs;
        RecordingView view;
        QuizEngine engine(selection, "", view, draw);
        view.Engine = &engine;
        engine.StartQuiz();
        const std::vector<int> order = RunToEnd(engine, view);

        std::vector<int> expected;
        for (int position : ReferenceOrder(seed, 0, static_cast<int>(verbs.size()) - 1))
            expected.push_back(verbs[static_cast<std::size_t>(position)]);
        EXPECT_EQ(order, expected) << "seed " << seed;
    }
}

// The program's own source: the seed is the clock's second at the start of
// the quiz. Retried when the second changes while the quiz starts.
TEST(RandomOrder, IsSeededWithTheTimeInSecondsWhenTheQuizStarts)
{
    bool compared = false;
    for (int attempt = 0; attempt < 5 && !compared; ++attempt) {
        RecordingView view;
        QuizEngine engine(Selection(1, 60), "", view);
        view.Engine = &engine;
        const std::time_t before = std::time(nullptr);
        engine.StartQuiz();
        if (std::time(nullptr) != before)
            continue;
        const std::vector<int> order = RunToEnd(engine, view);
        EXPECT_EQ(order, ReferenceOrder(static_cast<unsigned>(before), 1, 60));
        compared = true;
    }
    EXPECT_TRUE(compared);
}

}  // namespace
