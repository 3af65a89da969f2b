#include "platform/ProgramMain.h"

#include <windows.h>

#include "platform/Application.h"
#include "platform/HelpViewer.h"
#include "platform/win32/ProgramThread.h"

namespace {

// Set once the program's start-up has returned.
HANDLE ProgramEnded()
{
    static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    return event;
}

// On a thread of its own. For a console's close, the user's log-off and the
// shutdown, the system ends the process as soon as this returns: it waits a
// little for the program to have ended its runs.
BOOL WINAPI OnConsoleEvent(DWORD event)
{
    RequestProgramEnd();
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT)
        WaitForSingleObject(ProgramEnded(), 5000);
    return TRUE;
}

// Where the system lets the program say so, its windows are drawn for the DPI
// of the screen they are on (the manifest says the same; this call only
// acts where the manifest is not read).
void BecomeDpiAware()
{
    using SetContextFunction = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto setContext = reinterpret_cast<SetContextFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (setContext)
        setContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}

}  // namespace

int RunProgram(Application& app)
{
    BecomeDpiAware();
    PrepareProgramThread();
    ProgramEnded();
    SetConsoleCtrlHandler(&OnConsoleEvent, TRUE);
    app.InitInstance();
    HelpViewer::Close();
    SetEvent(ProgramEnded());
    return 0;
}
