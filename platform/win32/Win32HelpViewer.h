#pragma once

#include <windows.h>

// The help on Windows (platform/HelpViewer.h): <executable base name>.chm
// beside the executable, shown by the system's HTML Help viewer. Context
// topics are the help file's context numbers (0x20066 ...).
namespace HelpViewer {

// The HTML Help entry, HtmlHelpW's signature.
using HtmlHelpFunction = HWND(WINAPI*)(HWND caller, LPCWSTR file, UINT command, DWORD_PTR data);

// The entry every help request goes to. nullptr (the default) means the
// system viewer's HtmlHelpW (hhctrl.ocx), loaded when help is first asked
// for; tests put a stand-in here.
void SetHtmlHelpEntry(HtmlHelpFunction entry);

}  // namespace HelpViewer
