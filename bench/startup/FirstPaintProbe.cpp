// Preloaded into a Qt program (LD_PRELOAD) by lexamo_bench_startup: ends the
// program once its first window has painted itself and handed the frame on,
// and first writes to the descriptor named in LEXAMO_STARTUP_PROBE_FD
//     <CLOCK_MONOTONIC nanoseconds> <VmHWM in kB>
// that is, when the window was on the screen and the process's peak resident
// memory up to then. The program itself is not changed: the probe hooks in
// through QCoreApplication's start-up routines.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <unistd.h>

namespace {

long PeakResidentKb()
{
    FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            kb = std::strtol(line + 6, nullptr, 10);
    std::fclose(status);
    return kb;
}

[[noreturn]] void ReportAndExit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long ns = static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
    const long kb = PeakResidentKb();
    if (const char* fd = std::getenv("LEXAMO_STARTUP_PROBE_FD")) {
        char report[64];
        const int length = std::snprintf(report, sizeof report, "%lld %ld\n", ns, kb);
        if (write(std::atoi(fd), report, static_cast<size_t>(length)) != length)
            std::_Exit(4);
    }
    std::_Exit(0);
}

class FirstPaintWatcher : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!Seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            Seen_ = true;
            // Queued, so that the rest of the frame (the children) is painted
            // and flushed before the clock is read.
            QMetaObject::invokeMethod(QCoreApplication::instance(), &ReportAndExit, Qt::QueuedConnection);
        }
        return false;
    }

private:
    bool Seen_ = false;
};

void InstallWatcher()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintWatcher);
}

struct Registration {
    Registration() { qAddPreRoutine(&InstallWatcher); }
} TheRegistration;

}  // namespace
