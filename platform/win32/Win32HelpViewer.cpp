// The help as an HTML Help file (.chm) beside the executable, shown by the
// system's HTML Help viewer (hhctrl.ocx), which runs in this process.
#include "platform/win32/Win32HelpViewer.h"

#include <htmlhelp.h>

#include "platform/Dialog.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/win32/ExecutablePath.h"
#include "platform/win32/SystemLibrary.h"
#include "verbdata/Utf16.h"

namespace HelpViewer {
namespace {

HtmlHelpFunction& EntryOverride()
{
    static HtmlHelpFunction entry = nullptr;
    return entry;
}

// The viewer's entry, loaded when help is first asked for: linking it would
// load the viewer's library at every start. The library stays for the rest
// of the program, as its windows may.
HtmlHelpFunction HtmlHelpEntry()
{
    if (EntryOverride())
        return EntryOverride();
    static const HtmlHelpFunction entry = SystemFunctionAs<HtmlHelpFunction>(L"hhctrl.ocx", "HtmlHelpW");
    return entry;
}

// Whether this program has shown its help, and so may have a viewer to end.
bool& ViewerStarted()
{
    static bool started = false;
    return started;
}

std::wstring HelpFile()
{
    return ExecutableFolder() + Utf16::FromUtf8(ExecutableBaseName()) + L".chm";
}

bool IsFile(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ReportLaunchFailure(Dialog* requester)
{
    ShowMessageBox(requester, ExecutableBaseName(), "Failed to launch help.", MessageIcon::Warning);
}

// An open menu or a mouse capture would otherwise keep the input while the
// viewer comes up.
void CancelTracking()
{
    EndMenu();
    ReleaseCapture();
}

// Each command in turn until the viewer shows one; the box when it shows
// none, the file or the viewer missing included.
void Show(Dialog* requester, std::initializer_list<std::pair<UINT, DWORD_PTR>> commands)
{
    const std::wstring file = HelpFile();
    // The viewer shows its pages in the system's browser control, a COM
    // object.
    const HtmlHelpFunction htmlHelp = IsFile(file) && EnterComApartment() ? HtmlHelpEntry() : nullptr;
    if (htmlHelp) {
        CancelTracking();
        ViewerStarted() = true;
        // The viewer's window has no owner: it stays when the dialog that
        // asked goes, as the viewer of the other systems does.
        for (const auto& [command, data] : commands) {
            if (htmlHelp(nullptr, file.c_str(), command, data))
                return;
        }
    }
    ReportLaunchFailure(requester);
}

}  // namespace

void ShowContents(Dialog* requester)
{
    Show(requester, {{HH_DISPLAY_TOC, 0}});
}

void ShowTopic(Dialog* requester, int templateId)
{
    // A context number that the help file does not map opens no window: the
    // contents page then.
    Show(requester, {{HH_HELP_CONTEXT, static_cast<DWORD_PTR>(ContextNumber(templateId))}, {HH_DISPLAY_TOC, 0}});
}

void Close()
{
    if (!ViewerStarted())
        return;
    if (const HtmlHelpFunction htmlHelp = HtmlHelpEntry())
        htmlHelp(nullptr, nullptr, HH_CLOSE_ALL, 0);
    ViewerStarted() = false;
}

void SetHtmlHelpEntry(HtmlHelpFunction entry)
{
    EntryOverride() = entry;
}

}  // namespace HelpViewer
