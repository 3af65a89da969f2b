#include "platform/win32/Win32Desktop.h"

#include "platform/Application.h"
#include "platform/Desktop.h"
#include "platform/Dialog.h"
#include "platform/win32/ProgramThread.h"
#include "platform/win32/SystemLibrary.h"
#include "platform/win32/Win32DialogWindow.h"
#include "verbdata/Utf16.h"

namespace Desktop {
namespace {

ShellExecuteFunction& EntryOverride()
{
    static ShellExecuteFunction entry = nullptr;
    return entry;
}

}  // namespace

void PrepareProgram()
{
    PrepareProgramThread();
}

void OpenUrl(std::string_view url)
{
    const ShellExecuteFunction shellExecute =
        EntryOverride() ? EntryOverride() : SystemFunctionAs<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute || !EnterComApartment())
        return;
    // The browser comes up maximised, for the current main window: the shell
    // shows what it has to say (a missing association, say) over it.
    const Dialog* mainWindow = Application::Instance().MainWindow();
    const HWND owner = mainWindow ? static_cast<Win32DialogWindow&>(mainWindow->Window()).Handle() : nullptr;
    shellExecute(owner, L"open", Utf16::FromUtf8(url).c_str(), nullptr, nullptr, SW_SHOWMAXIMIZED);
}

void SetShellExecuteEntry(ShellExecuteFunction entry)
{
    EntryOverride() = entry;
}

}  // namespace Desktop
