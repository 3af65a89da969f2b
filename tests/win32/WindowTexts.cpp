// lexamo_test_window_texts: what a program's window shows, for the flow test
// that drives lexamo.exe from outside.
//
//   lexamo_test_window_texts TITLE_BEGINNING
//
// Finds a visible top-level window whose title begins with TITLE_BEGINNING
// and prints, as UTF-8, one per line: its title, then the text of each of
// its controls in their order. The exit status is 1 when there is no such
// window.
#include <windows.h>

#include <string>

#include "verbdata/Utf16.h"

namespace {

struct Search {
    std::wstring Beginning;
    HWND Found = nullptr;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM context)
{
    auto& search = *reinterpret_cast<Search*>(context);
    wchar_t title[512] = {};
    GetWindowTextW(window, title, 512);
    if (!IsWindowVisible(window) || std::wstring_view(title).substr(0, search.Beginning.size()) != search.Beginning)
        return TRUE;
    search.Found = window;
    return FALSE;
}

// A control of another process gives its text only when asked for it.
std::wstring TextOf(HWND window)
{
    wchar_t text[1024] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

void PrintLine(const std::wstring& text)
{
    const std::string line = Utf16::ToUtf8(text) + "\n";
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    Search search{argv[1]};
    EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (!search.Found)
        return 1;
    PrintLine(TextOf(search.Found));
    for (HWND child = GetWindow(search.Found, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        PrintLine(TextOf(child));
    return 0;
}
