#include "platform/Desktop.h"

#include <windows.h>

#include "platform/win32/ProgramThread.h"
#include "platform/win32/SystemLibrary.h"
#include "verbdata/Utf16.h"

namespace Desktop {

void PrepareProgram()
{
    PrepareProgramThread();
}

void OpenUrl(std::string_view url)
{
    using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    const auto shellExecute = SystemFunctionAs<ShellExecuteFunction>(L"shell32.dll", "ShellExecuteW");
    if (!shellExecute || !EnterComApartment())
        return;
    shellExecute(nullptr, L"open", Utf16::FromUtf8(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace Desktop
