#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// A private X server (Xvfb) on a display number of its own choosing, ended
// with the object. -noreset: the server keeps its state (keyboard map
// included) when its last client leaves, so that it serves the next one.
class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // Starts the server with extraArguments besides the usual ones; false
    // when it does not come up within timeoutMs.
    bool Start(const QStringList& extraArguments = {}, int timeoutMs = 15000);
    QString Display() const { return Display_; }
    // The system environment with this display, for a Qt program on xcb.
    QProcessEnvironment Environment() const;

private:
    QProcess Server_;
    QString Display_;
};
