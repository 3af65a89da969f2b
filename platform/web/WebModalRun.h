#pragma once

// The modal run in the page. Everything the learner does reaches the program
// as an event in one queue; the innermost run takes one event at a time and
// hands it to its window, and drops those of any other window (they are
// inert below it). Between events it runs the calls posted to the program.
// Waiting for the next event suspends the program (ASYNCIFY) and gives the
// browser back its own loop.

struct PageEvent {
    enum Kind : int { Command = 1, SelectionChange = 2, Close = 3, Focus = 4, Help = 5 };
    int Window = 0;
    int Kind = 0;
    int Value = 0;  // Command: the command id; otherwise the control's index
    int Shift = 0;  // Shift held at the input
};

class PageEventTarget {
public:
    virtual void HandlePageEvent(const PageEvent& event) = 0;

protected:
    ~PageEventTarget() = default;
};

// A new number for a window of the page.
int NewPageWindowId();

// Runs until done is true: the posted calls, then the events of window.
void RunPageEvents(int window, PageEventTarget& target, const bool& done);

// Whether Shift was held at the event being handled now.
bool ShiftAtCurrentEvent();
