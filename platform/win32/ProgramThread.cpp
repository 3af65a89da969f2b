#include "platform/win32/ProgramThread.h"

#include <windows.h>

#include <commctrl.h>

#include <deque>
#include <functional>

#include "platform/Application.h"
#include "platform/DialogWindow.h"
#include "platform/HelpViewer.h"

namespace {

constexpr wchar_t ProgramWindowClass[] = L"LexamoProgram";
// Runs the oldest call that PostToProgram queued.
constexpr UINT PostedCallMessage = WM_APP + 1;
// The system asks the program to end.
constexpr UINT EndRequestMessage = WM_APP + 2;

std::deque<std::function<void()>>& PostedCalls()
{
    static std::deque<std::function<void()>> calls;
    return calls;
}

LRESULT CALLBACK ProgramWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PostedCallMessage: {
        if (PostedCalls().empty())
            return 0;
        std::function<void()> call = std::move(PostedCalls().front());
        PostedCalls().pop_front();
        call();
        return 0;
    }
    case EndRequestMessage:
        Application::Instance().PostQuit();
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

// A message-only window of the program's thread: posted calls reach it from
// any message loop (a message box's, a menu's). Unlike a hidden top-level
// window it costs the start-up nearly nothing (Wine makes an X window for
// every top-level one); the session's end reaches the dialogs instead
// (EndSession).
HWND ProgramWindow()
{
    static const HWND window = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = &ProgramWindowProcedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = ProgramWindowClass;
        RegisterClassExW(&windowClass);
        return CreateWindowExW(0, ProgramWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    }();
    return window;
}

}  // namespace

void PrepareProgramThread()
{
    static const bool prepared = [] {
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof(controls);
        controls.dwICC = ICC_STANDARD_CLASSES | ICC_BAR_CLASSES;  // the latter: tool tips
        InitCommonControlsEx(&controls);
        // The edit fields' context menu and the message boxes' buttons
        // speak German whatever the system's language, where the system
        // has those texts.
        SetThreadUILanguage(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
        ProgramWindow();
        return true;
    }();
    (void)prepared;
}

void EndSession()
{
    static bool ended = false;
    if (ended)
        return;
    ended = true;
    Application::Instance().PostQuit();
    HelpViewer::Close();
}

void RequestProgramEnd()
{
    PostMessageW(ProgramWindow(), EndRequestMessage, 0, 0);
}

void PostToProgram(std::function<void()> call)
{
    PostedCalls().push_back(std::move(call));
    PostMessageW(ProgramWindow(), PostedCallMessage, 0, 0);
}
