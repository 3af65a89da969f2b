#pragma once

class QSocketNotifier;

// While the object lives, SIGTERM, SIGINT and SIGHUP end the program as
// "&Beenden" does: an open message box is dismissed, every modal run ends
// (Application::PostQuit), the main menu closes the help on its way out, and
// the program ends with status 0. The signal handler only writes to a pipe;
// the event loop does the rest. One object at a time; the handlers that were
// there before come back when it goes.
class QuitSignals {
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

private:
    void Quit();

    int Pipe_[2] = {-1, -1};
    QSocketNotifier* Notifier_ = nullptr;
};
