// SIGTERM, SIGINT and SIGHUP end the program's modal runs as "&Beenden"
// does, also from under an open message box, once control is back in the
// event loop.

#include <QTimer>
#include <csignal>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtQuitSignals.h"
#include "tests/platform/ProbeDialog.h"
#include "tests/support/ModalRun.h"

namespace {

TEST(QuitSignals, EachEndsEveryModalRunAlsoUnderAMessageBox)
{
    struct Case {
        const char* Name;
        int Signal;
        bool UnderABox;
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGINT", SIGINT, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGTERM under a box", SIGTERM, true},
        {"SIGHUP under a box", SIGHUP, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Application app;
        // Puts its signal handlers in place for this case only; declared after app, it is
        // destroyed before app at the end of each pass.
        const QuitSignals quitSignals;
        probe::Dialog menu;
        probe::Dialog quiz;
        app.SetMainWindow(&menu);
        int quizResult = 0;
        bool boxReturned = false;
        // Two nested runs, menu outside quiz; the one signal must end both, and each then reports
        // -1.
        const int menuResult = RunModal(menu, [&] {
            quizResult = RunModal(quiz, [&] {
                if (!c.UnderABox) {
                    // The step already runs from the event loop, so the raise is handled there and
                    // the runs end once the loop sees the quit.
                    std::raise(c.Signal);
                    return;
                }
                // ShowMessageBox blocks until its own run ends, so the raise is queued with Later
                // to fire inside the box's loop.
                Later([&] { std::raise(c.Signal); });
                ShowMessageBox(&quiz, "Lexamo", "Failed to launch help.", MessageIcon::Warning);
                // Reached only when the box returns instead of the process leaving through it; the
                // expectation below demands that in the under-a-box cases.
                boxReturned = true;
            });
        });
        EXPECT_EQ(quizResult, -1);
        EXPECT_EQ(menuResult, -1);
        EXPECT_EQ(boxReturned, c.UnderABox);
        // After both runs have returned, none may still be registered.
        EXPECT_TRUE(app.ModalRuns().empty());
    }
}

// The handlers that were there before come back when the object goes.
TEST(QuitSignals, LeaveThePreviousHandlersBehind)
{
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction before {};
    // Installs SIG_IGN and saves what was there before, so the handler restored later can be told
    // apart from the one QuitSignals installs.
    ASSERT_EQ(sigaction(SIGHUP, &ignore, &before), 0);
    {
        const QuitSignals quitSignals;
        struct sigaction during {};
        sigaction(SIGHUP, nullptr, &during);
        EXPECT_NE(during.sa_handler, SIG_IGN);
    }
    struct sigaction after {};
    // Reads back the handler left behind while putting the original one back, so the process
    // leaves the test as it came.
    sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
