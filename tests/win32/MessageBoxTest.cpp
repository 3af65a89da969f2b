// Message boxes, and the box of a help file that is not there: read from
// inside the box's own loop, then closed with OK.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/DialogWindow.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/win32/Win32DialogWindow.h"
#include "tests/win32/ProbeTemplate.h"
#include "verbdata/Utf16.h"

namespace {

// Filled in by ReadBox from the box on screen. Found stays false when no box was seen.
struct ShownBox {
    bool Found = false;
    std::string Caption;
    std::vector<std::string> Texts;
    HWND Owner = nullptr;
    HICON Icon = nullptr;
};

std::string TextOf(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return Utf16::ToUtf8(text);
}

// Only Static children are read. One that answers STM_GETICON with an icon is the box's icon, and
// every other Static adds its text in enumeration order, so the buttons are left out.
BOOL CALLBACK ReadChild(HWND child, LPARAM parameter)
{
    auto& box = *reinterpret_cast<ShownBox*>(parameter);
    wchar_t className[32] = {};
    GetClassNameW(child, className, 32);
    if (CompareStringOrdinal(className, -1, L"Static", -1, TRUE) != CSTR_EQUAL)
        return TRUE;
    if (const auto icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0)))
        box.Icon = icon;
    else
        box.Texts.push_back(TextOf(child));
    return TRUE;
}

// Takes the first visible window of the system dialog class that belongs to no framework dialog,
// so the owner dialog is passed over.
BOOL CALLBACK ReadBox(HWND window, LPARAM parameter)
{
    auto& box = *reinterpret_cast<ShownBox*>(parameter);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    const bool dialogBox = CompareStringOrdinal(className, -1, L"#32770", -1, FALSE) == CSTR_EQUAL;
    if (!dialogBox || !IsWindowVisible(window) || Win32DialogWindow::Containing(window))
        return TRUE;
    box.Found = true;
    box.Caption = TextOf(window);
    box.Owner = GetWindow(window, GW_OWNER);
    EnumChildWindows(window, &ReadChild, parameter);
    // Posting OK ends the box's own loop after the read, so ShowMessageBox can return.
    PostMessageW(window, WM_COMMAND, IDOK, 0);
    // FALSE stops the enumeration after the first box.
    return FALSE;
}

// Reads the message box that shows next, from inside its loop, and presses OK.
void ReadAndCloseNextBox(ShownBox& box)
{
    // Queued before the box exists, so it runs only once a loop dispatches it, and the box's own
    // loop is the one running.
    PostToProgram([&box] { EnumThreadWindows(GetCurrentThreadId(), &ReadBox, reinterpret_cast<LPARAM>(&box)); });
}

class MessageBoxTest : public ::testing::Test {
protected:
    Application App;
    Dialog Owner{Probe::PlainTemplate};
    // The handle the box's owner is compared with.
    HWND OwnerWindow() const { return static_cast<Win32DialogWindow&>(Owner.Window()).Handle(); }
};

TEST_F(MessageBoxTest, ABoxShowsCaptionTextAndIconOverItsOwner)
{
    ShownBox box;
    ReadAndCloseNextBox(box);
    ShowMessageBox(&Owner, "Lexamo 3.0", "Die Datei \".\\Verben\\present.dat\" konnte nicht geladen werden!",
                   MessageIcon::Error);
    ASSERT_TRUE(box.Found);
    EXPECT_EQ(box.Caption, "Lexamo 3.0");
    EXPECT_EQ(box.Texts, std::vector<std::string>{"Die Datei \".\\Verben\\present.dat\" konnte nicht geladen werden!"});
    EXPECT_EQ(box.Owner, OwnerWindow());
    EXPECT_EQ(box.Icon, LoadIconW(nullptr, IDI_ERROR));
}

TEST_F(MessageBoxTest, ABoxWithoutOwnerStandsAlone)
{
    ShownBox box;
    ReadAndCloseNextBox(box);
    ShowMessageBox(nullptr, "Lexamo", "Hinweis", MessageIcon::Information);
    ASSERT_TRUE(box.Found);
    EXPECT_EQ(box.Owner, nullptr);
    EXPECT_EQ(box.Icon, LoadIconW(nullptr, IDI_INFORMATION));
}

TEST_F(MessageBoxTest, HelpWithoutItsFileSaysSoCaptionedByTheProgramsName)
{
    // The tests have no help file beside them.
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name = path;
    // Keeps only what follows the last slash or backslash and then drops the four characters of
    // ".exe". That leaves the program name that must caption the box.
    name = name.substr(name.find_last_of(L"\\/") + 1);
    name.resize(name.size() - 4);  // ".exe"

    // Both help entry points, the contents and a topic, must show the same box.
    for (const bool topic : {false, true}) {
        ShownBox box;
        ReadAndCloseNextBox(box);
        if (topic)
            HelpViewer::ShowTopic(&Owner, Probe::TemplateId);
        else
            HelpViewer::ShowContents(&Owner);
        ASSERT_TRUE(box.Found);
        EXPECT_EQ(box.Caption, Utf16::ToUtf8(name));
        EXPECT_EQ(box.Texts, std::vector<std::string>{"Failed to launch help."});
        EXPECT_EQ(box.Icon, LoadIconW(nullptr, IDI_WARNING));
        EXPECT_EQ(box.Owner, OwnerWindow());
    }
    HelpViewer::Close();  // nothing was started: nothing happens
}

}  // namespace
