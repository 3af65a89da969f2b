#pragma once

#include <functional>
#include <string>

class Dialog;
class QTimer;

// Driving modal dialogs from inside their runs, with a bound: a test whose
// dialog or message box waits for a click that never comes fails within
// seconds, saying what is on the screen, instead of sitting until CTest's
// time-out.
inline constexpr int ModalBoundMs = 10000;

// Runs step once control is back in the event loop of whatever modal run is
// innermost then. A step that opens a modal dialog schedules the steps for
// that dialog with Later before it opens it.
void Later(const std::function<void()>& step);

// Runs dialog modally and calls step from inside the run, once the window is
// up; returns DoModal's code. A run still going boundMs later fails the test
// (FailAndEndModalRuns).
int RunModal(Dialog& dialog, const std::function<void()>& step, int boundMs = ModalBoundMs);

// The bound for a test that runs modal dialogs some other way (the whole
// program through LexamoApp::InitInstance): if the object still lives after
// milliseconds, FailAndEndModalRuns.
class ModalBound {
public:
    explicit ModalBound(int milliseconds = ModalBoundMs);
    ~ModalBound();
    ModalBound(const ModalBound&) = delete;
    ModalBound& operator=(const ModalBound&) = delete;

private:
    QTimer* Timer_;
};

// The visible windows (class, title, a message box's text) and the modal
// runs that are going on, one per line.
std::string DescribeScreen();

// Fails the running test with reason and what is on the screen, then ends
// what waits: every message box is dismissed and every modal run is asked to
// end.
void FailAndEndModalRuns(const std::string& reason);
