// The Windows backend under the framework: a Dialog of the probe template,
// its window, controls, menu, modal runs and keys, as the program uses them.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/DialogWindow.h"
#include "platform/win32/ProgramMessages.h"
#include "platform/win32/Win32DialogWindow.h"
#include "tests/win32/ProbeTemplate.h"
#include "verbdata/Utf16.h"

namespace {

// Records what reaches the application instead of acting on it. Tests read HelpRequests and
// SharedCommands after a run to see what the dialog passed up.
class RecordingApplication : public Application {
public:
    std::vector<int> HelpRequests;
    std::vector<int> SharedCommands;

protected:
    void OnHelp(int templateId) override { HelpRequests.push_back(templateId); }
    void OnCommand(Dialog& /*from*/, int id) override { SharedCommands.push_back(id); }
};

// A dialog of the probe template that records what its handlers receive. DuringInit and
// OnDestroyed let a test act or look at those moments of a run.
class ProbeDialog : public Dialog {
public:
    explicit ProbeDialog(const DialogTemplate& dialogTemplate = Probe::Template) : Dialog(dialogTemplate) {}

    std::vector<int> Commands;
    std::vector<int> SelectionChanges;
    int Closes = 0;
    // Returned from OnInitDialog. When it is false, a focus the test set during init has to
    // survive the window being shown.
    bool FocusFirst = true;
    std::function<void()> DuringInit;
    std::function<void()> OnDestroyed;
    // Read only through ControlColour. After changing it, a test calls RefreshControlColours
    // before asking the window for colours.
    std::map<int, Colour> Colours;

    // The casts hold only on the Windows backend, where Window() is a Win32DialogWindow.
    HWND Handle() const { return static_cast<Win32DialogWindow&>(Window()).Handle(); }
    HWND Control(int id) const { return static_cast<Win32DialogWindow&>(Window()).ControlWindow(id); }

protected:
    void BuildMessageMap(MessageMap& map) override
    {
        // Only GoButton and LessonList have handlers here. Any other command, such as InfoCommand
        // from the menu, goes on to the application.
        map.Command(Probe::GoButton, [this] { Commands.push_back(Probe::GoButton); })
            .SelChange(Probe::LessonList, [this] { SelectionChanges.push_back(Probe::LessonList); });
    }
    bool OnInitDialog() override
    {
        // The base runs first, so DuringInit acts on a dialog that the framework has already set
        // up from its template.
        Dialog::OnInitDialog();
        if (DuringInit)
            DuringInit();
        // True lets the framework focus the first tab stop, NameEdit. False keeps whatever focus
        // DuringInit gave.
        return FocusFirst;
    }
    std::optional<Colour> ControlColour(int id) const override
    {
        const auto it = Colours.find(id);
        // A control without an entry answers nullopt and keeps the system's text colour.
        return it == Colours.end() ? std::nullopt : std::optional<Colour>(it->second);
    }
    void OnClose() override
    {
        ++Closes;
        // Counting comes before the base call. The base call ends the run, so a WM_CLOSE gives one
        // close and a result of IdCancel.
        Dialog::OnClose();
    }
    void OnDestroy() override
    {
        if (OnDestroyed)
            OnDestroyed();
    }
};

// Runs dialog modally; during runs inside its loop, once the window shows.
int RunWith(Dialog& dialog, std::function<void()> during)
{
    // The call is posted before DoModal starts. It waits in the queue until the modal loop
    // dispatches it, which happens after the window has been shown.
    PostToProgram(std::move(during));
    return dialog.DoModal();
}

void PostKey(HWND window, UINT key)
{
    // The keys are posted, not sent, so they pass through the run's message loop the way real
    // keystrokes do. The lParam values give a repeat count of 1, and the key-up value also sets
    // the previous-state and transition bits that WM_KEYUP carries.
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

class Win32DialogWindowTest : public ::testing::Test {
protected:
    RecordingApplication App;
};

// The text colour a static text is drawn with, as its dialog answers it.
COLORREF TextColourOf(const ProbeDialog& dialog, int id)
{
    HDC dc = CreateCompatibleDC(nullptr);
    // A fresh DC draws in black. Starting from RGB(1, 2, 3) means the returned colour is the one
    // the WM_CTLCOLORSTATIC handler set.
    SetTextColor(dc, RGB(1, 2, 3));
    SendMessageW(dialog.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                 reinterpret_cast<LPARAM>(dialog.Control(id)));
    const COLORREF colour = GetTextColor(dc);
    DeleteDC(dc);
    return colour;
}

std::string WindowTextOf(HWND window)
{
    wchar_t text[256] = {};
    // Titles longer than 255 characters are cut off.
    GetWindowTextW(window, text, 256);
    return Utf16::ToUtf8(text);
}

TEST_F(Win32DialogWindowTest, TheWindowExistsHiddenFromConstructionWithTheTemplatesClientArea)
{
    ProbeDialog dialog;
    ASSERT_TRUE(IsWindow(dialog.Handle()));
    EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
    EXPECT_EQ(dialog.Title(), "Probe – ÄÖÜ");
    // The menu bar sits above the template's client area.
    RECT client;
    GetClientRect(dialog.Handle(), &client);
    // The template gives 170 by 90 in dialog units. MapDialogRect turns them into pixels with the
    // dialog's own font, so the check holds at any DPI.
    RECT expected{0, 0, 170, 90};
    MapDialogRect(dialog.Handle(), &expected);
    EXPECT_EQ(client.right, expected.right);
    EXPECT_EQ(client.bottom, expected.bottom);
}

TEST_F(Win32DialogWindowTest, TheMenuBarIsBuiltFromItsTable)
{
    ProbeDialog dialog;
    const HMENU bar = GetMenu(dialog.Handle());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(GetMenuItemCount(bar), 2);
    auto textOf = [](HMENU menu, UINT position) {
        wchar_t text[64] = {};
        GetMenuStringW(menu, position, text, 64, MF_BYPOSITION);
        return Utf16::ToUtf8(text);
    };
    EXPECT_EQ(textOf(bar, 0), "&Datei");
    EXPECT_EQ(textOf(bar, 1), "&Hilfe");
    const HMENU file = GetSubMenu(bar, 0);
    ASSERT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetMenuItemID(file, 0), static_cast<UINT>(Probe::OpenCommand));
    EXPECT_EQ(textOf(file, 0), "&Öffnen");
    EXPECT_TRUE(GetMenuState(file, 1, MF_BYPOSITION) & MF_SEPARATOR);
    EXPECT_EQ(GetMenuItemID(file, 2), static_cast<UINT>(Probe::EndCommand));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(bar, 1), 0), static_cast<UINT>(Probe::InfoCommand));

    // Only the item's text changes. ResetToTemplate then brings back the menu text along with
    // everything else.
    dialog.SetMenuText(Probe::OpenCommand, "&Weiter >");
    EXPECT_EQ(textOf(file, 0), "&Weiter >");
    dialog.Window().ResetToTemplate();
    EXPECT_EQ(textOf(file, 0), "&Öffnen");
}

TEST_F(Win32DialogWindowTest, TextsRoundTripAsUtf8AndBadBytesBecomeReplacementCharacters)
{
    ProbeDialog dialog;
    dialog.TextItem(Probe::RightText).SetText("Leçon 12 – être");
    EXPECT_EQ(dialog.TextItem(Probe::RightText).Text(), "Leçon 12 – être");
    // The byte 0xFF is not valid UTF-8, so it reads back as U+FFFD, which is EF BF BD. The literal
    // is split so that "b" is not taken as part of the hex escape.
    dialog.EditItem(Probe::NameEdit)
        .SetText("a\xff"
                 "b");
    EXPECT_EQ(dialog.EditItem(Probe::NameEdit).Text(),
              "a\xEF\xBF\xBD"
              "b");
    dialog.SetTitle("Lexamo 3.0 - Verbenabfrage - présent");
    EXPECT_EQ(WindowTextOf(dialog.Handle()), "Lexamo 3.0 - Verbenabfrage - présent");
}

TEST_F(Win32DialogWindowTest, ResetToTemplateBringsBackTextsListsFontsAndColours)
{
    ProbeDialog dialog;
    dialog.SetTitle("anders");
    dialog.TextItem(Probe::RightText).SetText("anders");
    dialog.EditItem(Probe::NameEdit).SetText("anders");
    // Changes every kind of state that ResetToTemplate is expected to undo: title, texts, the
    // list's entries and selection, a colour and a bold font.
    dialog.ListItem(Probe::LessonList).Clear();
    dialog.ListItem(Probe::LessonList).Add("einzig");
    dialog.ListItem(Probe::LessonList).Select(0);
    dialog.Window().SetTextColour(Probe::RightText, Colour{255, 0, 0});
    dialog.MakeBold(Probe::RightText);

    dialog.Window().ResetToTemplate();

    EXPECT_EQ(dialog.Title(), "Probe – ÄÖÜ");
    EXPECT_EQ(dialog.TextItem(Probe::RightText).Text(), "rechts");
    EXPECT_EQ(dialog.EditItem(Probe::NameEdit).Text(), "Anfang");
    const ListControl list = dialog.ListItem(Probe::LessonList);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Entry(0), "Leçon 1");
    EXPECT_EQ(list.Entry(3), "Zeit");
    // The template's list has no selection, so after a reset none is chosen.
    EXPECT_EQ(list.Selection(), -1);
    // Getting the dialog's own font back shows that MakeBold was undone.
    EXPECT_EQ(SendMessageW(dialog.Control(Probe::RightText), WM_GETFONT, 0, 0),
              SendMessageW(dialog.Handle(), WM_GETFONT, 0, 0));
    EXPECT_EQ(TextColourOf(dialog, Probe::RightText), GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(Win32DialogWindowTest, AColouredTextIsDrawnInItsColourOnTheDialogsBackground)
{
    ProbeDialog dialog;
    dialog.Colours[Probe::RightText] = Colour{0, 128, 0};
    // Without this refresh, the window might still answer with the colour it had before the map
    // changed.
    dialog.RefreshControlColours();

    HDC dc = CreateCompatibleDC(nullptr);
    const auto brush =
        reinterpret_cast<HBRUSH>(SendMessageW(dialog.Handle(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                              reinterpret_cast<LPARAM>(dialog.Control(Probe::RightText))));
    ASSERT_NE(brush, nullptr);
    EXPECT_EQ(GetTextColor(dc), RGB(0, 128, 0));
    // Transparent text mode lets the glyphs sit on the COLOR_BTNFACE brush returned for the
    // dialog's background.
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    LOGBRUSH description{};
    GetObjectW(brush, sizeof(description), &description);
    EXPECT_EQ(description.lbColor, GetSysColor(COLOR_BTNFACE));
    DeleteDC(dc);

    // A text without a colour keeps the system's.
    EXPECT_EQ(TextColourOf(dialog, Probe::CentredText), GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(Win32DialogWindowTest, BoldIsABoldCopyOfTheControlsFont)
{
    ProbeDialog dialog;
    const auto normal = reinterpret_cast<HFONT>(SendMessageW(dialog.Control(Probe::RightText), WM_GETFONT, 0, 0));
    dialog.MakeBold(Probe::RightText);
    // CentredText is made bold too, so the check below can show that one bold font is shared.
    dialog.MakeBold(Probe::CentredText);
    const auto bold = reinterpret_cast<HFONT>(SendMessageW(dialog.Control(Probe::RightText), WM_GETFONT, 0, 0));
    ASSERT_NE(bold, normal);
    LOGFONTW normalDescription{}, boldDescription{};
    GetObjectW(normal, sizeof(normalDescription), &normalDescription);
    GetObjectW(bold, sizeof(boldDescription), &boldDescription);
    EXPECT_EQ(boldDescription.lfWeight, FW_BOLD);
    EXPECT_EQ(boldDescription.lfHeight, normalDescription.lfHeight);
    EXPECT_STREQ(boldDescription.lfFaceName, normalDescription.lfFaceName);
    // Controls of the same font share one bold copy.
    EXPECT_EQ(SendMessageW(dialog.Control(Probe::CentredText), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(bold));
}

TEST_F(Win32DialogWindowTest, AListSelectsByPrefixIgnoringCaseAndKeepsItsSelectionOtherwise)
{
    ProbeDialog dialog;
    ListControl list = dialog.ListItem(Probe::LessonList);
    struct Case {
        const char* Written;
        int Selected;
    };
    const Case cases[] = {
        {"leçon 2", 1},  {"Leçon 1", 0},  // the first that begins so, not "leçon 10"
        {"LEÇON 10", 2},  // beyond ASCII too
        {"Zz", 2},  // none begins so: the selection stays
        {"zeit", 3},
    };
    // The selection carries over from one case to the next. "Zz" relies on this: it matches
    // nothing and keeps index 2 from "LEÇON 10".
    for (const Case& c : cases) {
        dialog.Window().SetControlText(Probe::LessonList, c.Written);
        EXPECT_EQ(list.Selection(), c.Selected) << c.Written;
    }
    // The control text is the selected entry as the list spells it ("Zeit"), not the text that was
    // written ("zeit").
    EXPECT_EQ(dialog.Window().ControlText(Probe::LessonList), "Zeit");
    list.Select(-1);
    EXPECT_EQ(dialog.Window().ControlText(Probe::LessonList), "");
    // An entry index past the end reads as an empty string.
    EXPECT_EQ(list.Entry(17), "");
}

TEST_F(Win32DialogWindowTest, ReplaceSelectionPutsTextAtTheCaretAndLeavesTheCaretBehindIt)
{
    ProbeDialog dialog;
    const HWND edit = dialog.Control(Probe::NameEdit);
    // Selects "fa" in "Anfang", characters 2 to 4. Replacing it with "ç" gives "An" + "ç" + "ng" =
    // "Ançng", and the caret ends at 3, just after the one inserted character.
    SendMessageW(edit, EM_SETSEL, 2, 4);
    dialog.EditItem(Probe::NameEdit).ReplaceSelection("ç");
    EXPECT_EQ(dialog.EditItem(Probe::NameEdit).Text(), "Ançng");
    DWORD start = 0, end = 0;
    SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 3u);
    EXPECT_EQ(end, 3u);
}

TEST_F(Win32DialogWindowTest, AccessibleNamesAndDescriptionsAreKept)
{
    ProbeDialog dialog;
    // The names are worked out on request. An edit or a list takes its name from the text before
    // it in template order, and a picture takes its own template text.
    dialog.RefreshAccessibleNames();
    // The row label names the edit, "&" and ":" dropped.
    EXPECT_EQ(dialog.EditItem(Probe::NameEdit).AccessibleName(), "Name");
    EXPECT_EQ(dialog.ListItem(Probe::LessonList).AccessibleName(), "Lektion");
    EXPECT_EQ(dialog.PictureItem(Probe::FaceIcon).AccessibleName(), "Gesicht");
    dialog.EditItem(Probe::NameEdit).SetAccessibleDescription("falsch, Lösung: suis");
    EXPECT_EQ(dialog.EditItem(Probe::NameEdit).AccessibleDescription(), "falsch, Lösung: suis");
}

TEST_F(Win32DialogWindowTest, APictureOfAnUnknownNameShowsNothing)
{
    ProbeDialog dialog;
    dialog.PictureItem(Probe::LogoBitmap).SetPicture("no-such-picture");
    // The name is kept even though no resource was found for it. STM_GETIMAGE returns 0 because no
    // bitmap was set.
    EXPECT_EQ(dialog.PictureItem(Probe::LogoBitmap).Picture(), "no-such-picture");
    EXPECT_EQ(SendMessageW(dialog.Control(Probe::LogoBitmap), STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
}

TEST_F(Win32DialogWindowTest, AModalRunShowsTheWindowFocusesTheFirstTabStopAndEndsWithItsCode)
{
    ProbeDialog dialog;
    bool visible = false;
    bool focused = false;
    const int result = RunWith(dialog, [&] {
        visible = IsWindowVisible(dialog.Handle());
        // Checks the framework's own view of focus and Win32's GetFocus, so both agree.
        focused = dialog.EditItem(Probe::NameEdit).HasFocus() && GetFocus() == dialog.Control(Probe::NameEdit);
        dialog.EndDialog(7);
    });
    EXPECT_EQ(result, 7);
    EXPECT_TRUE(visible);
    EXPECT_TRUE(focused);
    // After the run ends, the window is no longer visible.
    EXPECT_FALSE(IsWindowVisible(dialog.Handle()));
}

TEST_F(Win32DialogWindowTest, AFocusGivenWhileTheWindowIsHiddenIsTakenWhenItShows)
{
    ProbeDialog dialog;
    dialog.FocusFirst = false;
    // The window is still hidden while init runs. The focus set here has to be the one the window
    // has once it shows.
    dialog.DuringInit = [&] { dialog.ListItem(Probe::LessonList).SetFocus(); };
    bool focused = false;
    RunWith(dialog, [&] {
        focused = GetFocus() == dialog.Control(Probe::LessonList);
        dialog.EndDialog(1);
    });
    EXPECT_TRUE(focused);
}

TEST_F(Win32DialogWindowTest, ARunEndedWhileTheDialogInitialisesNeverShowsItsWindow)
{
    ProbeDialog dialog;
    bool everVisible = false;
    // Ending the run during init makes DoModal return 5 at once. OnDestroyed checks whether the
    // window was ever visible before it went away.
    dialog.DuringInit = [&] { dialog.EndDialog(5); };
    dialog.OnDestroyed = [&] { everVisible = everVisible || IsWindowVisible(dialog.Handle()); };
    EXPECT_EQ(dialog.DoModal(), 5);
    EXPECT_FALSE(everVisible);
}

// Keys as the dialog manager sees them, posted to the control that has the
// focus; what each one ends the run with or sends.
TEST_F(Win32DialogWindowTest, KeysReachTheDialogAsCommands)
{
    struct Case {
        const char* Name;
        std::function<void(ProbeDialog&)> Press;
        int Result;
        std::vector<int> Commands;
    };
    const Case cases[] = {
        {"Escape", [](ProbeDialog& d) { PostKey(d.Control(Probe::NameEdit), VK_ESCAPE); }, IdCancel, {}},
        {"Enter presses the default button",
         [](ProbeDialog& d) { PostKey(d.Control(Probe::NameEdit), VK_RETURN); },
         IdOk,
         {}},
        {"Enter on a focused button presses that one",
         [](ProbeDialog& d) {
             // Once GoButton has the focus, Enter presses it. The button's command does not end
             // the run, so a second posted call ends it with 3.
             d.ButtonItem(Probe::GoButton).SetFocus();
             PostKey(d.Control(Probe::GoButton), VK_RETURN);
             // This call is queued after the two key messages, so it runs only after the button
             // has handled the key.
             PostToProgram([&d] { d.EndDialog(3); });
         },
         3,
         {Probe::GoButton}},
        {"Alt and a button's mnemonic",
         [](ProbeDialog& d) {
             // Bit 29 of lParam marks Alt as held. 'l' is the mnemonic of "&Los", so GoButton's
             // command is sent.
             PostMessageW(d.Control(Probe::NameEdit), WM_SYSCHAR, 'l', 1 << 29);
             PostToProgram([&d] { d.EndDialog(3); });
         },
         3,
         {Probe::GoButton}},
        {"the close box", [](ProbeDialog& d) { PostMessageW(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, IdCancel, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new dialog for each case means Commands starts empty every time.
        ProbeDialog dialog;
        const int result = RunWith(dialog, [&] { c.Press(dialog); });
        EXPECT_EQ(result, c.Result);
        EXPECT_EQ(dialog.Commands, c.Commands);
    }
}

TEST_F(Win32DialogWindowTest, TheCloseBoxComesToOnClose)
{
    ProbeDialog dialog;
    const int result = RunWith(dialog, [&] { PostMessageW(dialog.Handle(), WM_CLOSE, 0, 0); });
    EXPECT_EQ(dialog.Closes, 1);
    EXPECT_EQ(result, IdCancel);
}

TEST_F(Win32DialogWindowTest, F1AsksTheApplicationForTheTemplatesHelp)
{
    ProbeDialog dialog;
    RunWith(dialog, [&] {
        PostKey(dialog.Control(Probe::NameEdit), VK_F1);
        PostToProgram([&] { dialog.EndDialog(1); });
    });
    // The help request carries the template id, 900, not the id of the focused control.
    EXPECT_EQ(App.HelpRequests, std::vector<int>{Probe::TemplateId});
}

TEST_F(Win32DialogWindowTest, AMenuCommandWithoutAHandlerGoesToTheApplication)
{
    ProbeDialog dialog;
    RunWith(dialog, [&] {
        // InfoCommand has no entry in the message map, so it reaches
        // RecordingApplication::OnCommand.
        PostMessageW(dialog.Handle(), WM_COMMAND, MAKEWPARAM(Probe::InfoCommand, 0), 0);
        PostToProgram([&] { dialog.EndDialog(1); });
    });
    EXPECT_EQ(App.SharedCommands, std::vector<int>{Probe::InfoCommand});
}

TEST_F(Win32DialogWindowTest, OnlyTheUsersListChangesAreReported)
{
    ProbeDialog dialog;
    RunWith(dialog, [&] {
        // Select(0) comes from the program and is not reported. VK_DOWN then moves the selection
        // from 0 to 1, and that is the one change reported.
        dialog.ListItem(Probe::LessonList).Select(0);  // the framework's own: not reported
        dialog.ListItem(Probe::LessonList).SetFocus();
        PostKey(dialog.Control(Probe::LessonList), VK_DOWN);  // the user's
        PostToProgram([&] { dialog.EndDialog(1); });
    });
    EXPECT_EQ(dialog.SelectionChanges, std::vector<int>{Probe::LessonList});
    EXPECT_EQ(dialog.ListItem(Probe::LessonList).Selection(), 1);
}

TEST_F(Win32DialogWindowTest, ANestedRunIsOwnedByTheMainWindowWhichWaitsForIt)
{
    ProbeDialog outer;
    ProbeDialog inner(Probe::PlainTemplate);
    // With outer as the main window, the inner run is owned by it. Outer is disabled while inner
    // runs and enabled again afterwards.
    App.SetMainWindow(&outer);
    bool outerEnabledDuringInner = true;
    HWND innerOwner = nullptr;
    bool outerEnabledAfter = false;
    RunWith(outer, [&] {
        RunWith(inner, [&] {
            outerEnabledDuringInner = IsWindowEnabled(outer.Handle());
            innerOwner = GetWindow(inner.Handle(), GW_OWNER);
            inner.EndDialog(1);
        });
        outerEnabledAfter = IsWindowEnabled(outer.Handle());
        outer.EndDialog(1);
    });
    EXPECT_FALSE(outerEnabledDuringInner);
    EXPECT_EQ(innerOwner, outer.Handle());
    EXPECT_TRUE(outerEnabledAfter);
    // Once the inner run is over, its window no longer has an owner.
    EXPECT_EQ(GetWindow(inner.Handle(), GW_OWNER), nullptr);
}

TEST_F(Win32DialogWindowTest, TheQuitEndsNestedRunsInnermostFirst)
{
    ProbeDialog outer;
    ProbeDialog inner(Probe::PlainTemplate);
    std::vector<std::string> ended;
    outer.OnDestroyed = [&] { ended.push_back("outer"); };
    inner.OnDestroyed = [&] { ended.push_back("inner"); };
    int innerResult = 0;
    // The quit is posted from inside the inner run. Both runs return -1, inner ends before outer,
    // and the quit is used up, so QuitPending is false afterwards.
    const int outerResult = RunWith(outer, [&] { innerResult = RunWith(inner, [&] { App.PostQuit(); }); });
    EXPECT_EQ(innerResult, -1);
    EXPECT_EQ(outerResult, -1);
    EXPECT_EQ(ended, (std::vector<std::string>{"inner", "outer"}));
    EXPECT_FALSE(App.QuitPending());
}

// Once per process: the session's end is told once.
TEST_F(Win32DialogWindowTest, TheSessionsEndEndsTheModalRunsAsTheQuitDoes)
{
    ProbeDialog dialog;
    LRESULT agreed = FALSE;
    const int result = RunWith(dialog, [&] {
        // Sent, not posted, so both messages are handled right away inside the run. The dialog
        // agrees to end the session, and WM_ENDSESSION ends the run with -1, as a quit does.
        agreed = SendMessageW(dialog.Handle(), WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF);
        SendMessageW(dialog.Handle(), WM_ENDSESSION, TRUE, ENDSESSION_LOGOFF);
    });
    EXPECT_TRUE(agreed);
    EXPECT_EQ(result, -1);
}

TEST_F(Win32DialogWindowTest, APostedCallRunsLaterAndIsLostWithItsWindow)
{
    auto dialog = std::make_unique<ProbeDialog>();
    bool ran = false;
    // Post only queues the call. It runs when waiting messages are dispatched, not during Post
    // itself.
    dialog->Window().Post([&] { ran = true; });
    EXPECT_FALSE(ran);
    DispatchWaitingMessages();
    EXPECT_TRUE(ran);

    ran = false;
    dialog->Window().Post([&] { ran = true; });
    // Destroying the dialog drops the call still queued for its window, so dispatching afterwards
    // runs nothing.
    dialog.reset();
    DispatchWaitingMessages();
    EXPECT_FALSE(ran);
}

TEST_F(Win32DialogWindowTest, HideAndRestoreKeepThePlaceAndActivate)
{
    ProbeDialog dialog;
    RECT before{}, after{};
    bool hidden = false, shown = false;
    RunWith(dialog, [&] {
        GetWindowRect(dialog.Handle(), &before);
        dialog.HideWindow();
        hidden = !IsWindowVisible(dialog.Handle());
        // The window comes back visible, not minimised, and at the same position as before it was
        // hidden.
        dialog.RestoreWindow();
        shown = IsWindowVisible(dialog.Handle()) && !IsIconic(dialog.Handle());
        GetWindowRect(dialog.Handle(), &after);
        dialog.EndDialog(1);
    });
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(shown);
    EXPECT_EQ(before.left, after.left);
    EXPECT_EQ(before.top, after.top);
}

TEST_F(Win32DialogWindowTest, TheDialogHoldingInputIsTheOneWithTheFocus)
{
    ProbeDialog dialog;
    ProbeDialog other(Probe::PlainTemplate);
    Dialog* holder = nullptr;
    RunWith(dialog, [&] {
        // Asked during the run, the answer is the dialog that has the focus, not the argument.
        holder = DialogHoldingInput(&other);
        dialog.EndDialog(1);
    });
    EXPECT_EQ(holder, &dialog);
    SetFocus(nullptr);
    // When no window has the focus, the argument comes back.
    EXPECT_EQ(DialogHoldingInput(&other), &other);
}

}  // namespace
