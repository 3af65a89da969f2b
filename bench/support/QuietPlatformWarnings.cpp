/*
 * Filters Qt messages through DropRaiseWarning, which drops one exact warning text and passes
 * every other message on to the handler installed before.
 */
#include "support/QuietPlatformWarnings.h"

#include <QString>
#include <QtGlobal>

namespace {

QtMessageHandler PreviousHandler = nullptr;

void DropRaiseWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support raise()"))
        return;
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

}  // namespace

void QuietPlatformWarnings()
{
    QtMessageHandler previous = qInstallMessageHandler(DropRaiseWarning);
    // Skipping our own handler keeps a second call from making the filter forward to itself.
    if (previous != DropRaiseWarning)
        PreviousHandler = previous;
}
