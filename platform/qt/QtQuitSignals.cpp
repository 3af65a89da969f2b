/*
 * Turns SIGTERM, SIGINT and SIGHUP into a call on the Qt event loop. The constructor opens a
 * nonblocking socket pair, watches its read end with a socket notifier, and installs a handler
 * that only writes the signal number to the write end. The notifier then runs Quit, which drains
 * the pair, rejects every visible message box and posts the application's quit. The destructor
 * puts the saved handlers back before it closes both ends.
 */
#include "platform/qt/QtQuitSignals.h"

#include <QApplication>
#include <QMessageBox>
#include <QSocketNotifier>
#include <QWidget>
#include <array>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/Application.h"

namespace {

constexpr std::array<int, 3> Signals = {SIGTERM, SIGINT, SIGHUP};

// The write end of the pipe, for the handler.
volatile sig_atomic_t SignalWriteEnd = -1;

std::array<struct sigaction, Signals.size()> PreviousActions{};

extern "C" void NoteSignal(int signalNumber)
{
    // write can change errno while the interrupted code may still be about to read it, so the
    // value is restored before the handler returns.
    const int savedErrno = errno;
    const char byte = static_cast<char>(signalNumber);
    // A full pipe already holds a quit request.
    [[maybe_unused]] const ssize_t written = write(SignalWriteEnd, &byte, 1);
    errno = savedErrno;
}

}  // namespace

QuitSignals::QuitSignals()
{
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, Pipe_) != 0)
        return;
    fcntl(Pipe_[0], F_SETFL, O_NONBLOCK);
    fcntl(Pipe_[1], F_SETFL, O_NONBLOCK);
    SignalWriteEnd = Pipe_[1];
    Notifier_ = new QSocketNotifier(Pipe_[0], QSocketNotifier::Read);
    QObject::connect(Notifier_, &QSocketNotifier::activated, [this] { Quit(); });

    struct sigaction action {};
    action.sa_handler = &NoteSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &action, &PreviousActions[i]);
}

QuitSignals::~QuitSignals()
{
    if (!Notifier_)
        return;
    for (std::size_t i = 0; i < Signals.size(); ++i)
        sigaction(Signals[i], &PreviousActions[i], nullptr);
    SignalWriteEnd = -1;
    delete Notifier_;
    close(Pipe_[0]);
    close(Pipe_[1]);
}

void QuitSignals::Quit()
{
    char bytes[16];
    // Reads until the nonblocking end is empty, so that several signals lead to one quit and no
    // bytes are left behind to fire the notifier again.
    while (read(Pipe_[0], bytes, sizeof bytes) > 0)
        continue;
    // A message box waits for its OK; the runs under it end only after it.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
            box->reject();
    }
    Application::Instance().PostQuit();
}
