/*
 * Keeps the process-wide application state: which object is current, the stack of running modal
 * dialogs, and the pending-quit flag. Dialog reports each run's start and end through the friend
 * hooks, and that list is what PostQuit ends.
 */
#include "platform/Application.h"

#include <algorithm>

#include "platform/Dialog.h"
#include "platform/DialogWindow.h"

namespace {

Application* CurrentApplication = nullptr;

}  // namespace

Application::Application()
{
    // The object constructed last becomes current, replacing any earlier one.
    CurrentApplication = this;
}

Application::~Application()
{
    // Only clears the pointer when this object is still the current one, so destroying an older
    // instance leaves a newer one current.
    if (CurrentApplication == this)
        CurrentApplication = nullptr;
}

Application& Application::Instance()
{
    if (CurrentApplication)
        return *CurrentApplication;
    // The fallback is created on first use, only when no program object is alive.
    static Application fallback;
    return fallback;
}

bool Application::InitInstance()
{
    return true;
}

void Application::PostQuit()
{
    // With no run going on, the quit is dropped and the flag stays false.
    if (ModalRuns_.empty())
        return;
    // While the flag is set, DoModal refuses new runs and returns -1.
    QuitPending_ = true;
    PostToProgram([this] { EndAllRuns(); });
}

void Application::EndAllRuns()
{
    // A copy: ending a run does not return into this loop before every loop
    // has been told, but RunEnded may still change the list meanwhile.
    const std::vector<Dialog*> runs = ModalRuns_;
    // Reverse order ends the innermost run first; each EndDialog ends its run with -1.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        (*it)->EndDialog(-1);
    if (ModalRuns_.empty())
        QuitPending_ = false;
}

void Application::RunStarted(Dialog* dialog)
{
    ModalRuns_.push_back(dialog);
}

void Application::RunEnded(Dialog* dialog)
{
    // Removes every entry for this dialog, not only the last one.
    ModalRuns_.erase(std::remove(ModalRuns_.begin(), ModalRuns_.end(), dialog), ModalRuns_.end());
    if (ModalRuns_.empty())
        QuitPending_ = false;
}

void Application::DialogDestroyed(Dialog* dialog)
{
    if (MainWindow_ == dialog)
        MainWindow_ = nullptr;
}

void Application::HelpKeyPressed(Dialog* receiver)
{
    // When no dialog holds the capture or the focus, F1 does nothing.
    if (Dialog* dialog = DialogHoldingInput(receiver))
        OnHelp(dialog->TemplateId());
}

void Application::OnHelp(int /*templateId*/)
{
}

void Application::OnCommand(Dialog& /*from*/, int /*id*/)
{
}
