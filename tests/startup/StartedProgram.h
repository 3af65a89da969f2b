#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

// The built program started from the build folder as a user starts it, with
// Qt's painting log on, so that the moment its main menu is on the screen
// shows.
class StartedProgram {
public:
    StartedProgram(const QProcessEnvironment& environment, const QStringList& arguments = {});
    ~StartedProgram();
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Waits until the main menu has been put on the screen; false when the
    // program ended or did not get there in time.
    bool WaitForMenu();
    // Waits for the end; false when the program still runs after the time.
    bool WaitForEnd();

    QProcess& Process() { return Process_; }
    // Everything the program wrote so far.
    const QByteArray& Log();
    // How the program ended, or that it still runs, and the end of its log.
    std::string Describe();

private:
    QProcess Process_;
    QByteArray Log_;
};
