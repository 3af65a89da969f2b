/*
 * A thin wrapper: qWaitFor checks done between rounds of event processing.
 */
#include "tests/support/WaitUntil.h"

#include <QTest>

bool WaitUntil(const std::function<bool()>& done, int timeoutMs)
{
    return QTest::qWaitFor(done, timeoutMs);
}
