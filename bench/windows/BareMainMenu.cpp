// The bare side of the start-up comparison on Windows: a dialog with the
// main menu's three lists and two buttons (resources/Template102.cpp), made
// from an in-memory DLGTEMPLATEEX with nothing of the program around it.
// lexamo_startup_timer starts it and lexamo.exe side by side.
#include <cstdint>
#include <string_view>
#include <vector>

#include <windows.h>

#include <commctrl.h>

namespace {

constexpr int TenseList = 1001, FromList = 1002, ToList = 1003;

constexpr std::wstring_view Tenses[] = {
    L"présent",   L"futur composé", L"passé récent", L"passé composé",
    L"imparfait", L"conditionnel",  L"subjonctif",   L"futur simple",
};

// Writes a DLGTEMPLATEEX: WORDs, DWORDs and NUL-terminated UTF-16 strings,
// each item on a DWORD boundary.
class TemplateWriter {
public:
    void Word(WORD value) { Words.push_back(value); }
    void Dword(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Text(std::wstring_view text)
    {
        Words.insert(Words.end(), text.begin(), text.end());
        Word(0);
    }
    void AlignToDword()
    {
        if (Words.size() % 2)
            Word(0);
    }
    void Item(DWORD style, short x, short y, short cx, short cy, DWORD id, WORD windowClass, std::wstring_view text)
    {
        AlignToDword();
        Dword(0);  // help id
        Dword(0);  // extended style
        Dword(style | WS_CHILD | WS_VISIBLE);
        for (const short value : {x, y, cx, cy})
            Word(static_cast<WORD>(value));
        Dword(id);
        Word(0xFFFF);  // a predefined class by its atom
        Word(windowClass);
        Text(text);
        Word(0);  // no creation data
    }
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(Words.data()); }

    std::vector<WORD> Words;
};

constexpr WORD Button = 0x0080, ComboBox = 0x0085;

TemplateWriter MainMenuTemplate()
{
    TemplateWriter t;
    t.Word(1);  // version
    t.Word(0xFFFF);  // DLGTEMPLATEEX
    t.Dword(0);  // help id
    t.Dword(0);  // extended style
    t.Dword(DS_SETFONT | DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | WS_POPUP | WS_CAPTION | WS_SYSMENU |
            WS_MINIMIZEBOX);
    t.Word(5);  // items
    for (const short value : {0, 0, 279, 138})
        t.Word(static_cast<WORD>(value));
    t.Word(0);  // no menu
    t.Word(0);  // the dialog class
    t.Text(L"Lexamo 3.0 - Hauptmen\u00FC");
    t.Word(8);  // point size
    t.Word(FW_NORMAL);
    t.Word(0);  // not italic, character set 0
    t.Text(L"MS Shell Dlg");
    constexpr DWORD list = CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    t.Item(list, 140, 28, 65, 86, TenseList, ComboBox, L"");
    t.Item(list, 137, 79, 45, 73, FromList, ComboBox, L"");
    t.Item(list, 205, 79, 45, 73, ToList, ComboBox, L"");
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 84, 115, 50, 14, IDOK, Button, L"&OK");
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 144, 115, 50, 14, IDCANCEL, Button, L"&Beenden");
    return t;
}

void Fill(HWND dialog)
{
    for (const std::wstring_view tense : Tenses)
        SendDlgItemMessageW(dialog, TenseList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(tense.data()));
    for (const int list : {FromList, ToList}) {
        for (int lesson = 1; lesson <= 29; ++lesson) {
            if (lesson == 3)
                continue;  // the course has no lesson 3
            wchar_t label[16];
            wsprintfW(label, L"Le\u00E7on %d", lesson);
            SendDlgItemMessageW(dialog, list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label));
        }
        SendDlgItemMessageW(dialog, list, CB_SETCURSEL, 0, 0);
    }
    SendDlgItemMessageW(dialog, TenseList, CB_SETCURSEL, 0, 0);
}

INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        Fill(dialog);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(dialog, LOWORD(wParam));
            return TRUE;
        }
        return FALSE;
    case WM_CLOSE:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    const TemplateWriter dialog = MainMenuTemplate();
    return static_cast<int>(DialogBoxIndirectParamW(instance, dialog.Get(), nullptr, DialogProc, 0));
}
