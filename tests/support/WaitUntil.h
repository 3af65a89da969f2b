#pragma once

#include <functional>

// Runs the event loop until done holds or timeoutMs have passed
// (QTest::qWaitFor); whether it held. For tests that wait on their own
// windows or on processes they talk to.
bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000);
