// The tests' own bound on modal runs: a dialog or message box that waits for
// a click that never comes fails the test, saying what was on the screen,
// and lets it go on instead of hanging.

#include <QApplication>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "tests/platform/ProbeDialog.h"
#include "tests/support/ModalRun.h"

namespace {

constexpr int ShortBoundMs = 300;

TEST(ModalBound, WhatWaitsForAClickFailsTheTestWithWhatIsOnTheScreen)
{
    struct Case {
        const char* Name;
        std::function<void(probe::Dialog& outer)> Wait;
        const char* Screen;  // a line the failure shows
    };
    const Case cases[] = {
        {"a message box nobody answers",
         [](probe::Dialog& outer) {
             ShowMessageBox(&outer, "Lexamo 3.0", "Die Datei \"x.dat\" konnte nicht geladen werden!",
                            MessageIcon::Error);
         },
         "QMessageBox \"Lexamo 3.0\": Die Datei \"x.dat\" konnte nicht geladen werden!"},
        {"a dialog nobody closes",
         [](probe::Dialog&) {
             probe::Dialog inner;
             inner.DoModal();
         },
         "modal runs of templates: 900 900"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Application app;
        probe::Dialog outer;
        testing::TestPartResultArray failures;
        {
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            const auto wait = [&] { c.Wait(outer); };
            RunModal(outer, wait, ShortBoundMs);
        }
        ASSERT_EQ(failures.size(), 1);
        EXPECT_TRUE(failures.GetTestPartResult(0).nonfatally_failed());
        const std::string message = failures.GetTestPartResult(0).message();
        EXPECT_NE(message.find("the modal run of dialog 900 did not end"), std::string::npos) << message;
        EXPECT_NE(message.find(c.Screen), std::string::npos) << message;
        EXPECT_TRUE(app.ModalRuns().empty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The program's own start-up under the bound: its modal runs end, too.
TEST(ModalBound, EndsTheRunsOfAProgramThatWaits)
{
    Application app;
    probe::Dialog menu;
    app.SetMainWindow(&menu);
    testing::TestPartResultArray failures;
    {
        const testing::ScopedFakeTestPartResultReporter reporter(
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        const ModalBound bound(ShortBoundMs);
        EXPECT_EQ(menu.DoModal(), -1);
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("Probe"), std::string::npos)
        << failures.GetTestPartResult(0).message();
}

// Code under test that ends the process once its box has been dismissed
// (a fatal error) does not turn a failed test into a passed one.
TEST(ModalBoundDeathTest, AFailedTestThatEndsTheProcessEndsItWithFailure)
{
    EXPECT_EXIT(
        {
            ADD_FAILURE() << "as a bound reports it";
            std::exit(0);
        },
        testing::ExitedWithCode(1), "");
}

}  // namespace
