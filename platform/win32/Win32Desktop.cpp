#include "platform/Desktop.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/win32/ProgramThread.h"
#include "windows/Utf16.h"

namespace Desktop {

void PrepareProgram()
{
    PrepareProgramThread();
}

void OpenUrl(std::string_view url)
{
    ShellExecuteW(nullptr, L"open", Utf16::FromUtf8(url).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace Desktop
