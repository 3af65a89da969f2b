// How a Win32DialogWindow looks: the colours of its texts, bold fonts,
// pictures and the window's icon at the screen's DPI, and tool tips.
#include "platform/win32/Win32Presentation.h"

#include <commctrl.h>

#include "platform/win32/AccessibleAnnotation.h"
#include "platform/win32/Pictures.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/WindowDpi.h"
#include "verbdata/Utf16.h"

// Loads the control's picture at the DPI of its top-level window. An empty picture sends a null
// handle, which clears the image. The new handle is stored in the control only after the control
// has been given it.
void ShowPicture(Win32Control& control)
{
    const UINT dpi = DpiOfWindow(GetAncestor(control.Window, GA_ROOT));
    if (control.Template->Kind == ControlKind::Icon) {
        UniqueIcon icon;
        if (!control.Picture.empty())
            icon = LoadPictureIcon(control.Picture, dpi);
        SendMessageW(control.Window, STM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(icon.Get()));
        control.Icon = std::move(icon);
        return;
    }
    UniqueBitmap bitmap;
    if (!control.Picture.empty())
        bitmap = LoadPictureBitmap(control.Picture, dpi);
    auto previous = reinterpret_cast<HBITMAP>(
        SendMessageW(control.Window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap.Get())));
    // A control that draws a bitmap with an alpha channel makes a copy of it,
    // and hands that copy back here when it is replaced.
    if (previous && previous != control.Bitmap.Get())
        DeleteObject(previous);
    // Keeping the loaded bitmap here keeps the handle the control draws alive for as long as it
    // shows it.
    control.Bitmap = std::move(bitmap);
}

// Returning 0 leaves WM_CTLCOLORSTATIC to the dialog manager, since HandleMessage then reports it
// unhandled. Only controls with a text colour get the colour and a transparent text background.
// The brush has the button-face colour and is made on first use; WM_SYSCOLORCHANGE drops it, so
// the next request picks up the new system colour.
INT_PTR Win32DialogWindow::OnControlColour(HDC dc, HWND window)
{
    const Win32Control* control = ByWindow(window);
    if (!control || !control->TextColour)
        return 0;
    const Colour colour = *control->TextColour;
    SetTextColor(dc, RGB(colour.R, colour.G, colour.B));
    SetBkMode(dc, TRANSPARENT);
    if (!Background_)
        Background_.Reset(CreateSolidBrush(GetSysColor(COLOR_BTNFACE)));
    return reinterpret_cast<INT_PTR>(Background_.Get());
}

void Win32DialogWindow::SetTextColour(int id, std::optional<Colour> colour)
{
    Win32Control& control = At(id);
    // The same colour again changes nothing: no repaint, and Changed keeps its value.
    if (control.TextColour == colour)
        return;
    control.TextColour = colour;
    control.Changed = true;
    // Repainting with an erase sends the control through WM_CTLCOLORSTATIC again, so it picks up
    // the new colour.
    InvalidateRect(control.Window, nullptr, TRUE);
}

// Makes one bold font for each distinct font the controls use, keyed by that font's handle, so two
// labels in the dialog font share one bold copy. A control with no font set (null) takes its
// description from DEFAULT_GUI_FONT. A second call for the same control does nothing.
void Win32DialogWindow::SetBold(int id)
{
    Win32Control& control = At(id);
    if (control.Bold)
        return;
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control.Window, WM_GETFONT, 0, 0));
    UniqueFont& bold = BoldFonts_[font];
    if (!bold) {
        LOGFONTW description{};
        GetObjectW(font ? static_cast<HGDIOBJ>(font) : GetStockObject(DEFAULT_GUI_FONT), sizeof(description),
                   &description);
        description.lfWeight = FW_BOLD;
        bold.Reset(CreateFontIndirectW(&description));
    }
    SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(bold.Get()), TRUE);
    control.Bold = true;
    control.Changed = true;
}

// Restores DialogFont_ rather than whatever font the control had before. The bold fonts stay in
// BoldFonts_ for later use.
void Win32DialogWindow::ResetPresentation(Win32Control& control)
{
    if (control.TextColour) {
        control.TextColour.reset();
        InvalidateRect(control.Window, nullptr, TRUE);
    }
    if (control.Bold) {
        SendMessageW(control.Window, WM_SETFONT, reinterpret_cast<WPARAM>(DialogFont_), TRUE);
        control.Bold = false;
    }
}

// Loads the big and the small icon at the sizes the system metrics give for the window's DPI now.
// The picture is kept so that ShowPicturesForDpi can load both again after a DPI change.
void Win32DialogWindow::SetIcon(std::string_view picture)
{
    IconPicture_ = picture;
    const UINT dpi = DpiOfWindow(Window_);
    UniqueIcon big = LoadPictureIcon(picture, dpi, SystemMetricForDpi(SM_CXICON, dpi));
    UniqueIcon small = LoadPictureIcon(picture, dpi, SystemMetricForDpi(SM_CXSMICON, dpi));
    SendMessageW(Window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big.Get()));
    SendMessageW(Window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small.Get()));
    // The window has let go of the old icons now.
    BigIcon_ = std::move(big);
    SmallIcon_ = std::move(small);
}

// Runs on WM_DPICHANGED and reloads only Icon and Bitmap controls. It reloads the window icon only
// once SetIcon has been given a non-empty picture.
void Win32DialogWindow::ShowPicturesForDpi()
{
    for (Win32Control& control : Controls_) {
        if (control.Template->Kind == ControlKind::Icon || control.Template->Kind == ControlKind::Bitmap)
            ShowPicture(control);
    }
    if (!IconPicture_.empty())
        SetIcon(std::string(IconPicture_));
}

void Win32DialogWindow::SetPicture(int id, std::string_view picture)
{
    Win32Control& control = At(id);
    // The same picture again causes no reload and leaves Changed as it was.
    if (control.Picture == picture)
        return;
    control.Picture = picture;
    control.Changed = true;
    ShowPicture(control);
}

std::string_view Win32DialogWindow::Picture(int id) const
{
    return At(id).Picture;
}

// Let go of before the window goes: the control would keep drawing a copy
// of its bitmap that it made itself.
void Win32DialogWindow::ReleasePictureCopies()
{
    // Sending a null image makes each bitmap control hand back what it shows. A handle other than
    // the stored bitmap is the control's own copy, so it is deleted here.
    for (Win32Control& control : Controls_) {
        if (control.Template->Kind == ControlKind::Bitmap) {
            auto shown = reinterpret_cast<HBITMAP>(SendMessageW(control.Window, STM_SETIMAGE, IMAGE_BITMAP, 0));
            if (shown && shown != control.Bitmap.Get())
                DeleteObject(shown);
        }
    }
}

// Creates the tool tip window on first use, owned by the dialog window. It then adds, updates or
// removes the control's tool according to the old and new text: "" to "Save" adds, "Save" to "Save
// all" updates, "Save all" to "" removes. The tool is identified by the control's window, and
// TTF_SUBCLASS lets the tool tip see the control's mouse messages. If creating the window fails,
// the text is still stored and still annotated.
void Win32DialogWindow::SetToolTip(int id, std::string_view text)
{
    Win32Control& control = At(id);
    if (control.ToolTip == text)
        return;
    const bool had = !control.ToolTip.empty();
    control.ToolTip = text;
    if (!ToolTips_) {
        ToolTips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Window_, nullptr,
                                    GetModuleHandleW(nullptr), nullptr);
    }
    if (ToolTips_) {
        std::wstring wide = Utf16::FromUtf8(text);
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Window_;
        tool.uId = reinterpret_cast<UINT_PTR>(control.Window);
        tool.lpszText = wide.data();
        const UINT request = text.empty() ? TTM_DELTOOLW : had ? TTM_UPDATETIPTEXTW : TTM_ADDTOOLW;
        SendMessageW(ToolTips_, request, 0, reinterpret_cast<LPARAM>(&tool));
    }
    // A screen reader reads the tip after the name, where no description
    // says more.
    if (control.AccessibleDescription.empty())
        AnnotateAccessibleDescription(control.Window, text);
}
