// F1 and the help menu as the program answers them (LexamoApp), with
// stand-ins for the HTML Help viewer and the shell that record every request. The keys
// come as the keyboard sends them (SendInput), so the system also makes its
// WM_HELP of each F1, as it does for a real press.
#include <windows.h>

#include <htmlhelp.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogWindow.h"
#include "platform/HelpViewer.h"
#include "platform/win32/ExecutablePath.h"
#include "platform/win32/ProgramMessages.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32HelpViewer.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "shell/LexamoApp.h"
#include "shell/Website.h"
#include "verbdata/Utf16.h"

namespace {

struct HelpRequest {
    UINT Command;
    DWORD_PTR Data;
    bool operator==(const HelpRequest&) const = default;
};

void PrintTo(const HelpRequest& request, std::ostream* out)
{
    *out << "{command " << request.Command << ", data 0x" << std::hex << request.Data << std::dec << "}";
}

std::vector<HelpRequest>& Requests()
{
    static std::vector<HelpRequest> requests;
    return requests;
}

// Shows every topic it is asked for, as the viewer does with a help file
// that holds them.
HWND WINAPI RecordingHtmlHelp(HWND /*caller*/, LPCWSTR file, UINT command, DWORD_PTR data)
{
    if (command != HH_CLOSE_ALL && file)
        Requests().push_back({command, data});
    return command == HH_CLOSE_ALL ? nullptr : GetDesktopWindow();
}

struct ShellRequest {
    HWND Owner;
    std::wstring Verb;
    std::wstring File;
    INT Show;
    bool operator==(const ShellRequest&) const = default;
};

std::vector<ShellRequest>& ShellRequests()
{
    static std::vector<ShellRequest> requests;
    return requests;
}

HINSTANCE WINAPI RecordingShellExecute(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT show)
{
    ShellRequests().push_back({owner, verb ? verb : L"", file ? file : L"", show});
    return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(33));  // above 32: done
}

// A dialog of the program's template and nothing else: what F1 asks for
// depends on the template alone.
class TemplateDialog : public Dialog {
public:
    explicit TemplateDialog(const DialogTemplate& dialogTemplate) : Dialog(dialogTemplate) {}
};

void SendKeys(std::initializer_list<std::pair<WORD, bool>> keys)  // key, released
{
    std::vector<INPUT> inputs;
    for (const auto& [key, released] : keys) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = key;
        input.ki.dwFlags = released ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void Press(WORD key)
{
    SendKeys({{key, false}, {key, true}});
}

// Handles the program's messages for a while, as its modal loop does.
void HandleMessagesFor(std::chrono::milliseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        DispatchWaitingMessages();
    }
}

// Handles messages until there are count requests, and then a while longer,
// so that a request too many would be there too.
void WaitForRequests(std::size_t count)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Requests().size() < count && std::chrono::steady_clock::now() < end)
        HandleMessagesFor(std::chrono::milliseconds(50));
    HandleMessagesFor(std::chrono::milliseconds(500));
}

class HelpKeyTest : public ::testing::Test {
protected:
    // The viewer needs a help file beside the executable; the stand-in reads
    // nothing of it.
    void SetUp() override
    {
        Requests().clear();
        HelpFile_ = ExecutableFolder() + Utf16::FromUtf8(ExecutableBaseName()) + L".chm";
        const HANDLE file = CreateFileW(HelpFile_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
        HelpViewer::SetHtmlHelpEntry(&RecordingHtmlHelp);
        ShellRequests().clear();
        Desktop::SetShellExecuteEntry(&RecordingShellExecute);
    }
    void TearDown() override
    {
        HelpViewer::Close();
        HelpViewer::SetHtmlHelpEntry(nullptr);
        Desktop::SetShellExecuteEntry(nullptr);
        DeleteFileW(HelpFile_.c_str());
    }

    // Runs a dialog of the template as the current main window; during runs
    // once its window shows and has the focus.
    int Run(TemplateDialog& dialog, std::function<void()> during)
    {
        App.SetMainWindow(&dialog);
        PostToProgram([&dialog, during = std::move(during)] {
            during();
            dialog.EndDialog(1);
        });
        return dialog.DoModal();
    }

    LexamoApp App;
    std::wstring HelpFile_;
};

TEST_F(HelpKeyTest, EachF1InEveryDialogAsksOnceForItsTemplatesTopic)
{
    struct Case {
        const DialogTemplate& Template;
        DWORD_PTR Context;
    };
    for (const Case& c :
         {Case{MainMenuTemplate102, 0x20066}, Case{QuizTemplate103, 0x20067}, Case{ResultsTemplate104, 0x20068},
          Case{AboutTemplate120, 0x20078}, Case{MistakesTemplate121, 0x20079}}) {
        SCOPED_TRACE(c.Template.Id);
        Requests().clear();
        TemplateDialog dialog(c.Template);
        Run(dialog, [] {
            Press(VK_F1);
            WaitForRequests(1);
            Press(VK_F1);
            WaitForRequests(2);
        });
        EXPECT_EQ(Requests(), (std::vector<HelpRequest>{{HH_HELP_CONTEXT, c.Context}, {HH_HELP_CONTEXT, c.Context}}));
    }
}

TEST_F(HelpKeyTest, F1WithShiftOrCtrlAsksForNothing)
{
    TemplateDialog dialog(MainMenuTemplate102);
    Run(dialog, [] {
        SendKeys({{VK_SHIFT, false}, {VK_F1, false}, {VK_F1, true}, {VK_SHIFT, true}});
        SendKeys({{VK_CONTROL, false}, {VK_F1, false}, {VK_F1, true}, {VK_CONTROL, true}});
        HandleMessagesFor(std::chrono::milliseconds(1000));
    });
    EXPECT_TRUE(Requests().empty());
}

TEST_F(HelpKeyTest, F1InAnOpenMenuAsksOnceForTheDialogsTopic)
{
    TemplateDialog dialog(QuizTemplate103);
    Run(dialog, [] {
        Press(VK_MENU);  // the menu bar
        Press(VK_DOWN);  // its first menu, open
        Press(VK_F1);
        WaitForRequests(1);
        Press(VK_ESCAPE);
        Press(VK_ESCAPE);
        HandleMessagesFor(std::chrono::milliseconds(300));
    });
    EXPECT_EQ(Requests(), (std::vector<HelpRequest>{{HH_HELP_CONTEXT, 0x20067}}));
}

TEST_F(HelpKeyTest, TheHelpMenusContentsCommandOpensTheContents)
{
    TemplateDialog dialog(MainMenuTemplate102);
    Run(dialog, [] {
        // Alt+H opens "&Hilfe", L is its "&Lexamo Hilfe".
        SendKeys({{VK_MENU, false}, {'H', false}, {'H', true}, {VK_MENU, true}});
        Press('L');
        WaitForRequests(1);
    });
    EXPECT_EQ(Requests(), (std::vector<HelpRequest>{{HH_DISPLAY_TOC, 0}}));
}

TEST_F(HelpKeyTest, TheWebSiteOpensMaximisedForTheCurrentMainWindow)
{
    TemplateDialog dialog(QuizTemplate103);
    HWND window = nullptr;
    Run(dialog, [&] {
        window = static_cast<Win32DialogWindow&>(dialog.Window()).Handle();
        // Alt+H opens "&Hilfe", V is its "&Vandrel Website".
        SendKeys({{VK_MENU, false}, {'H', false}, {'H', true}, {VK_MENU, true}});
        Press('V');
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ShellRequests().empty() && std::chrono::steady_clock::now() < end)
            HandleMessagesFor(std::chrono::milliseconds(50));
    });
    const std::string address(WebsiteAddress);
    EXPECT_EQ(
        ShellRequests(),
        (std::vector<ShellRequest>{{window, L"open", std::wstring(address.begin(), address.end()), SW_SHOWMAXIMIZED}}));
    EXPECT_TRUE(Requests().empty());
}

}  // namespace
