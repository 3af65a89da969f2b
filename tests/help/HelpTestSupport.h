#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <memory>

#include "platform/Dialog.h"
#include "tests/support/WaitProcessingEvents.h"

class QHelpEngineCore;

// A dialog of the framework with nothing of its own, as a requester of help.
class ProbeDialog : public Dialog {
public:
    ProbeDialog();
};
class QLineEdit;
class QWidget;

// The help collection the build made beside the executable, opened read-only.
std::unique_ptr<QHelpEngineCore> OpenBuiltCollection();

// Whether a process of this id still exists (a zombie counts).
bool ProcessExists(qint64 pid);

// A stand-in for Assistant, the help's viewer while the object lives:
// a script that notes each start, its arguments and every remote-control
// line it receives, and otherwise waits for input.
class ViewerStandIn {
public:
    ViewerStandIn();
    ~ViewerStandIn();
    ViewerStandIn(const ViewerStandIn&) = delete;
    ViewerStandIn& operator=(const ViewerStandIn&) = delete;

    bool IsReady() const { return Ready_; }
    // The process id of each start, the last one last.
    QStringList Starts() const;
    qint64 LastPid() const;
    QStringList Arguments() const;
    // LANGUAGE, LC_ALL and LC_MESSAGES as the viewer saw them, "NAME=value".
    QStringList Environment() const;
    // One line per request as the viewer received it, and the commands in them.
    QStringList Requests() const;
    QStringList Commands() const;
    // Runs the event loop until the viewer has received command.
    bool WaitForCommand(const QString& command) const;

private:
    QString File(const char* name) const;

    QTemporaryDir Dir_;
    bool Ready_ = false;
};

// A dialog with some state of its own, to see that a failed help request
// leaves it as it was.
class Requester {
public:
    Requester();
    ProbeDialog probe;  // a dialog of the framework, shown, with an input
    QDialog& dialog;  // its window
    QLineEdit* edit = nullptr;
};

// What a message box showed, read while it was open.
struct SeenBox {
    bool shown = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString caption;
    QString text;
    QWidget* parent = nullptr;
    qsizetype buttonCount = 0;
    bool okButton = false;
};

// Runs request() and answers the message box it is expected to open with OK.
SeenBox RunExpectingBox(const std::function<void()>& request);
