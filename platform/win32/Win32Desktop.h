#pragma once

#include <windows.h>

// The desktop on Windows (platform/Desktop.h): the web site opens through
// the shell's ShellExecuteW.
namespace Desktop {

// ShellExecuteW's signature.
using ShellExecuteFunction = HINSTANCE(WINAPI*)(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR parameters,
                                                LPCWSTR folder, INT show);

// The entry OpenUrl goes to. nullptr (the default) means the shell's
// ShellExecuteW, loaded when it is first needed; tests put a stand-in here.
void SetShellExecuteEntry(ShellExecuteFunction entry);

}  // namespace Desktop
