#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The code under test may end the process in the middle of a test (a fatal
// error ends it with exit(0) once its box is dismissed, as a bound on a
// modal run dismisses it): a test that has failed by then must not end with
// the status of success.
void EndAFailedTestWithFailure()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    if (test && test->result()->Failed()) {
        std::fflush(stdout);
        std::_Exit(1);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Death tests fork; "threadsafe" re-runs the test binary instead, which
    // is the safe choice once Qt has started threads of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // CTest sets the offscreen platform for the runs, but the build also runs
    // each test binary to list its tests, without that setting and perhaps
    // without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    std::atexit(&EndAFailedTestWithFailure);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
