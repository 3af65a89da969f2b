#pragma once

#include <string>

class QTimer;

// The bound on a test's modal runs: a test whose dialog or message box waits
// for a click that never comes fails within seconds, saying what is on the
// screen, instead of sitting until CTest's time-out.
inline constexpr int ModalBoundMs = 10000;

// The visible windows (class, title, a message box's text) and the modal
// runs that are going on, one per line.
std::string DescribeScreen();

// Fails the running test with reason and what is on the screen, then ends
// what waits: every message box is dismissed and every modal run is asked to
// end.
void FailAndEndModalRuns(const std::string& reason);

// Fails and ends the modal runs (FailAndEndModalRuns) when the object still
// lives after milliseconds; for the tests that run the whole program.
class ModalBound {
public:
    explicit ModalBound(int milliseconds = ModalBoundMs);
    ~ModalBound();
    ModalBound(const ModalBound&) = delete;
    ModalBound& operator=(const ModalBound&) = delete;

private:
    QTimer* Timer_;
};
