#include "platform/win32/DialogTemplateBuilder.h"

#include <string>

#include "verbdata/Utf16.h"

namespace {

// The dialog manager's atoms of its predefined control classes.
constexpr WORD ButtonClass = 0x0080;
constexpr WORD EditClass = 0x0081;
constexpr WORD StaticClass = 0x0082;
constexpr WORD ComboBoxClass = 0x0085;

// Writes 16-bit words; DWORDs go in two of them, low word first.
class TemplateWriter {
public:
    void Word(WORD value) { Words_.push_back(value); }
    void DoubleWord(DWORD value)
    {
        Word(LOWORD(value));
        Word(HIWORD(value));
    }
    void Coordinate(int value) { Word(static_cast<WORD>(static_cast<short>(value))); }
    // A zero-terminated UTF-16 string.
    void Text(std::string_view text)
    {
        for (wchar_t c : Utf16::FromUtf8(text))
            Word(static_cast<WORD>(c));
        Word(0);
    }
    void AlignToDoubleWord()
    {
        if (Words_.size() % 2 != 0)
            Word(0);
    }
    std::vector<DWORD> Finish()
    {
        AlignToDoubleWord();
        std::vector<DWORD> result(Words_.size() / 2);
        for (std::size_t i = 0; i < result.size(); ++i)
            result[i] = MAKELONG(Words_[2 * i], Words_[2 * i + 1]);
        return result;
    }

private:
    std::vector<WORD> Words_;
};

bool HasTabStop(const ControlTemplate& control)
{
    return (control.Style & ControlStyle::TabStop) != 0;
}

DWORD TextStyle(const ControlTemplate& control)
{
    // A text stays on its line as the template lays it out: a word that does
    // not fit is cut rather than moved to a line below the control's height.
    DWORD style = SS_LEFTNOWORDWRAP;
    if (control.Style & ControlStyle::AlignRight)
        style = SS_RIGHT;
    else if (control.Style & ControlStyle::AlignCenter)
        style = SS_CENTER;
    if (control.Style & ControlStyle::CenterVertically)
        style |= SS_CENTERIMAGE;
    // A text the program writes shows an "&" as it is; a label keeps its
    // mnemonic, which moves the focus to the control behind it.
    if (control.Id != NoControlId)
        style |= SS_NOPREFIX;
    return style | WS_GROUP;
}

}  // namespace

ControlWindowClass ControlWindowClassOf(const ControlTemplate& control)
{
    ControlWindowClass result{StaticClass, 0};
    switch (control.Kind) {
    case ControlKind::GroupBox:
        // An unframed group is a group box too, as a screen reader groups
        // the controls inside its rectangle; the window keeps it from
        // painting.
        result = {ButtonClass, BS_GROUPBOX};
        break;
    case ControlKind::Text:
        result = {StaticClass, TextStyle(control)};
        break;
    case ControlKind::Icon:
        result = {StaticClass, SS_ICON};
        break;
    case ControlKind::Bitmap:
        result = {StaticClass, SS_BITMAP};
        break;
    case ControlKind::Edit:
        result = {EditClass, ES_LEFT | ES_AUTOHSCROLL | WS_BORDER};
        break;
    case ControlKind::ReadOnlyText:
        // Enter, Escape and Tab stay with the dialog: the window answers
        // WM_GETDLGCODE for it.
        result = {EditClass, ES_LEFT | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER};
        break;
    case ControlKind::DropDownList:
        result = {ComboBoxClass, CBS_DROPDOWNLIST | WS_VSCROLL};
        break;
    case ControlKind::PushButton:
        result = {ButtonClass, BS_PUSHBUTTON};
        break;
    case ControlKind::DefaultPushButton:
        result = {ButtonClass, BS_DEFPUSHBUTTON};
        break;
    }
    // Each control with a tab stop is a group of its own: the arrow keys do
    // not wander from one button to the next.
    if (HasTabStop(control))
        result.Style |= WS_TABSTOP | WS_GROUP;
    result.Style |= WS_CHILD | WS_VISIBLE;
    return result;
}

DWORD DialogStyleOf(const DialogTemplate& dialogTemplate)
{
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT;
    if (dialogTemplate.Style & WindowStyle::MinimizeBox)
        style |= WS_MINIMIZEBOX;
    if (dialogTemplate.Style & WindowStyle::CenterScreen)
        style |= DS_CENTER;
    return style;
}

DWORD DialogExStyleOf(const DialogTemplate& dialogTemplate)
{
    return (dialogTemplate.Style & WindowStyle::AppWindow) ? WS_EX_APPWINDOW : 0;
}

std::vector<DWORD> BuildDialogTemplate(const DialogTemplate& dialogTemplate)
{
    TemplateWriter out;
    // DLGTEMPLATEEX
    out.Word(1);  // version
    out.Word(0xFFFF);  // extended template
    out.DoubleWord(0);  // help id
    out.DoubleWord(DialogExStyleOf(dialogTemplate));
    out.DoubleWord(DialogStyleOf(dialogTemplate));
    out.Word(static_cast<WORD>(dialogTemplate.Controls.size()));
    out.Coordinate(0);
    out.Coordinate(0);
    out.Coordinate(dialogTemplate.Width);
    out.Coordinate(dialogTemplate.Height);
    out.Word(0);  // no menu resource
    out.Word(0);  // the dialog manager's own window class
    out.Text(dialogTemplate.Caption);
    out.Word(static_cast<WORD>(dialogTemplate.FontPointSize));
    out.Word(FW_NORMAL);
    out.Word(MAKEWORD(FALSE, DEFAULT_CHARSET));  // italic, character set
    out.Text(dialogTemplate.FontName);

    for (const ControlTemplate& control : dialogTemplate.Controls) {
        // DLGITEMTEMPLATEEX
        out.AlignToDoubleWord();
        const ControlWindowClass windowClass = ControlWindowClassOf(control);
        out.DoubleWord(0);  // help id
        out.DoubleWord(0);  // extended style
        out.DoubleWord(windowClass.Style);
        out.Coordinate(control.X);
        out.Coordinate(control.Y);
        out.Coordinate(control.Width);
        out.Coordinate(control.Height);
        out.DoubleWord(static_cast<DWORD>(control.Id));
        out.Word(0xFFFF);
        out.Word(windowClass.ClassAtom);
        const bool picture = control.Kind == ControlKind::Icon || control.Kind == ControlKind::Bitmap;
        // A picture's text names it for screen readers; as a window text it
        // would be looked up as a resource.
        out.Text(picture ? std::string_view() : control.Text);
        out.Word(0);  // no creation data
    }
    return out.Finish();
}
