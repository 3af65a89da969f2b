/*
 * Runs the page's modal loops over one shared queue of posted calls: each run first drains the
 * posted calls, then waits for one page event, drops those of other windows and hands the rest to
 * its target. It records the event's Shift for ShiftAtCurrentEvent while the target handles it.
 */
#include "platform/web/WebModalRun.h"

#include <deque>
#include <functional>

#include "platform/DialogWindow.h"
#include "platform/web/WebPage.h"

namespace {

std::deque<std::function<void()>>& PostedCalls()
{
    static std::deque<std::function<void()>> calls;
    return calls;
}

int CurrentShift = 0;

}  // namespace

int NewPageWindowId()
{
    static int last = 0;
    return ++last;
}

void PostToProgram(std::function<void()> call)
{
    PostedCalls().push_back(std::move(call));
}

void RunPageEvents(int window, PageEventTarget& target, const bool& done)
{
    while (!done) {
        if (!PostedCalls().empty()) {
            // Moved out and popped before it runs, so a call that posts more calls or starts a
            // nested run finds the queue consistent.
            const std::function<void()> call = std::move(PostedCalls().front());
            PostedCalls().pop_front();
            call();
            continue;
        }
        lexamo_wait_event();
        int fields[4] = {};
        lexamo_take_event(fields);
        const PageEvent event{fields[0], fields[1], fields[2], fields[3]};
        if (event.Window != window)
            continue;
        // Restored afterwards, so a run nested inside the handler does not leave its own Shift
        // behind.
        const int outerShift = CurrentShift;
        CurrentShift = event.Shift;
        target.HandlePageEvent(event);
        CurrentShift = outerShift;
    }
}

bool ShiftAtCurrentEvent()
{
    return CurrentShift != 0;
}
