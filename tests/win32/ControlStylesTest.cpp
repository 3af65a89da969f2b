// Controls that help the typing in another control, on Windows: buttons that
// never take the focus, an unframed group, the focus reports, the Shift state
// of a click, tool tips, controls shown and hidden, and a read-only text to
// copy from.
#include <windows.h>

#include <commctrl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/win32/Win32DialogWindow.h"
#include "tests/support/InputHelperDialog.h"
#include "verbdata/Utf16.h"

namespace {

using namespace InputHelper;

// The helper dialog with the windows the system made for it.
class HelperDialog : public InputHelperDialog {
public:
    // Each accessor reaches through the framework's window to a handle the system made for it. The
    // static_cast only holds because the dialog runs on the Win32 window class.
    HWND Handle() const { return static_cast<Win32DialogWindow&>(Window()).Handle(); }
    HWND Control(int id) const { return static_cast<Win32DialogWindow&>(Window()).ControlWindow(id); }
    HWND ToolTips() const { return static_cast<Win32DialogWindow&>(Window()).ToolTipWindow(); }
};

// A test body runs after the fixture's members are built, so each test's Application exists before
// any dialog the test declares and outlives them all.
class ControlStylesTest : public ::testing::Test {
protected:
    Application App;
};

// during is queued before the modal loop starts, so it runs from inside DoModal once that loop
// dispatches posted work. The return is what DoModal gives back, which is the result the dialog
// was ended with.
int RunWith(Dialog& dialog, std::function<void()> during)
{
    PostToProgram(std::move(during));
    return dialog.DoModal();
}

// Posted as the window system would post them to the control under the
// mouse, at a point inside it.
void PostClick(HWND control, int x = 3, int y = 3)
{
    // The down message carries MK_LBUTTON as held and the up message carries no buttons. Both
    // points are in the control's client coordinates, which is what a button checks to decide
    // whether the release landed on it.
    PostMessageW(control, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageW(control, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void PostKey(HWND window, UINT key)
{
    // An lParam of 1 is a repeat count of one. The up message's value also sets the previous-state
    // and transition bits that a real key release carries.
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

// The thread's key state, as the input being handled would leave it.
void SetKeyHeld(int key, bool held)
{
    // The whole 256-entry table is read first so that every other key keeps its state. Only the
    // high bit 0x80 means held, and that is what GetKeyState then reports on this thread.
    BYTE state[256];
    GetKeyboardState(state);
    state[key] = held ? 0x80 : 0;
    SetKeyboardState(state);
}

std::wstring WindowTextOf(HWND window)
{
    // The buffer has room for the length plus the terminating null. It is then cut back to the
    // count GetWindowTextW actually copied, so an empty window or a failed read gives an empty
    // string.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClipboardText(HWND owner)
{
    std::wstring text;
    // Returns an empty string when the clipboard cannot be opened or holds no Unicode text. The
    // lock is released before the clipboard is closed.
    if (!OpenClipboard(owner))
        return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

TEST_F(ControlStylesTest, NoFocusButtonsAreClickedWithoutTakingTheFocusAndTabPassesThemBy)
{
    HelperDialog dialog;
    HWND focusAfterClick = nullptr;
    HWND focusAfterSetFocus = nullptr;
    DWORD caretStart = 0, caretEnd = 0;
    RunWith(dialog, [&] {
        dialog.EditItem(First).SetText("abcd");
        dialog.EditItem(First).SetFocus();
        // The caret sits between b and c. If it still reads 2 to 2 after the click, the edit's
        // selection was not disturbed.
        SendMessageW(dialog.Control(First), EM_SETSEL, 2, 2);
        PostClick(dialog.Control(LetterE));
        // Pressed, then released outside: no click.
        PostMessageW(dialog.Control(LetterC), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
        PostMessageW(dialog.Control(LetterC), WM_LBUTTONUP, 0, MAKELPARAM(-50, -50));
        // Nested so that it runs only after the click messages queued ahead of it have been
        // dispatched.
        PostToProgram([&] {
            focusAfterClick = GetFocus();
            SendMessageW(dialog.Control(First), EM_GETSEL, reinterpret_cast<WPARAM>(&caretStart),
                         reinterpret_cast<LPARAM>(&caretEnd));
            // The focus put on it some other way goes back at once.
            SetFocus(dialog.Control(LetterC));
            focusAfterSetFocus = GetFocus();
            dialog.EndDialog(IdCancel);
        });
    });
    // Only the click on LetterE counts, and false means Shift was not held. The press on LetterC
    // that was released outside it leaves no entry.
    EXPECT_EQ(dialog.Clicks, (std::vector<std::pair<int, bool>>{{LetterE, false}}));
    EXPECT_EQ(focusAfterClick, dialog.Control(First));
    EXPECT_EQ(caretStart, 2u);
    EXPECT_EQ(caretEnd, 2u);
    EXPECT_EQ(focusAfterSetFocus, dialog.Control(First));
    // A button that never takes the focus carries no WS_TABSTOP.
    EXPECT_FALSE(GetWindowLongW(dialog.Control(LetterE), GWL_STYLE) & WS_TABSTOP);
    // From Second, the next tab item passes over the letters and the group and lands on Notes.
    EXPECT_EQ(GetNextDlgTabItem(dialog.Handle(), dialog.Control(Second), FALSE), dialog.Control(Notes));
}

TEST_F(ControlStylesTest, TheCommandOfAClickTellsWhetherShiftWasHeld)
{
    HelperDialog dialog;
    RunWith(dialog, [&] {
        // The flag is set before the click is dispatched, so handling it sees Shift held. It is
        // cleared in a later posted step, after LetterC's messages have gone through.
        SetKeyHeld(VK_SHIFT, true);
        PostClick(dialog.Control(LetterC));
        PostToProgram([&] {
            SetKeyHeld(VK_SHIFT, false);
            PostClick(dialog.Control(LetterE));
            PostToProgram([&] { dialog.EndDialog(IdCancel); });
        });
    });
    EXPECT_EQ(dialog.Clicks, (std::vector<std::pair<int, bool>>{{LetterC, true}, {LetterE, false}}));
}

TEST_F(ControlStylesTest, EveryMoveOfTheFocusToABoundControlIsReported)
{
    HelperDialog dialog;
    RunWith(dialog, [&] {
        // The run's first tab stop, then the framework's SetFocus, then Tab,
        // which passes the letters by.
        dialog.EditItem(Second).SetFocus();
        PostKey(dialog.Control(Second), VK_TAB);
        PostToProgram([&] {
            SetFocus(dialog.Control(First));  // the window system's own
            dialog.EndDialog(IdCancel);
        });
    });
    // First comes from the start of the run, Second from the framework's SetFocus, Notes from Tab,
    // and First again from the raw SetFocus. The last one shows that focus moved outside the
    // framework is reported as well.
    EXPECT_EQ(dialog.Focused, (std::vector<int>{First, Second, Notes, First}));
}

TEST_F(ControlStylesTest, TheUnframedGroupHoldsItsPlaceAndTextButNeitherPaintsNorTakesClicks)
{
    HelperDialog dialog;
    HWND underLetter = nullptr;
    RunWith(dialog, [&] {
        RECT letter;
        GetWindowRect(dialog.Control(LetterE), &letter);
        // The topmost window at the letter's corner is looked up while the dialog still exists.
        underLetter = WindowFromPoint(POINT{letter.left + 3, letter.top + 3});
        dialog.EndDialog(IdCancel);
    });
    // The group is the window right after Second in z-order, which is template order.
    const HWND group = GetWindow(dialog.Control(Second), GW_HWNDNEXT);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(WindowTextOf(group), L"Buchstaben");
    EXPECT_EQ(GetWindowLongW(group, GWL_STYLE) & BS_TYPEMASK, BS_GROUPBOX);
    EXPECT_TRUE(GetWindowLongW(group, GWL_STYLE) & WS_VISIBLE);
    // GetWindowRgn copies the window's region into region. NULLREGION means that region is empty,
    // so nothing of the group is drawn even though its style says visible.
    HRGN region = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(GetWindowRgn(group, region), NULLREGION);
    DeleteObject(region);
    // The letter is found at its own corner, not the group, so the group takes no hits there.
    EXPECT_EQ(underLetter, dialog.Control(LetterE));
}

TEST_F(ControlStylesTest, ToolTipsAreKeptAcrossRunsAndRemovedByAnEmptyText)
{
    HelperDialog dialog;
    dialog.ButtonItem(LetterE).SetToolTip("é einfügen");
    dialog.ButtonItem(LetterC).SetToolTip("c");
    // Setting a tip a second time must replace the first text, not register a second tool.
    dialog.ButtonItem(LetterC).SetToolTip("ç einfügen");
    // Asks the tool tip control for the text of the tool keyed by the dialog's handle and the
    // control's handle as uId. The buffer starts zeroed, so a tool that is missing reads as an
    // empty string.
    auto tipOf = [&](int id) {
        wchar_t text[80] = {};
        TOOLINFOW tool{};
        tool.cbSize = TTTOOLINFOW_V2_SIZE;
        tool.hwnd = dialog.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(dialog.Control(id));
        tool.lpszText = text;
        SendMessageW(dialog.ToolTips(), TTM_GETTEXTW, 80, reinterpret_cast<LPARAM>(&tool));
        return std::wstring(text);
    };
    // The tips were set before the first run, and they must still be there once the run has made
    // the window.
    RunWith(dialog, [&] { dialog.EndDialog(IdCancel); });
    ASSERT_NE(dialog.ToolTips(), nullptr);
    // There are two tools, one per letter, so replacing LetterC's text did not add an entry.
    EXPECT_EQ(SendMessageW(dialog.ToolTips(), TTM_GETTOOLCOUNT, 0, 0), 2);
    EXPECT_EQ(tipOf(LetterE), L"é einfügen");
    EXPECT_EQ(tipOf(LetterC), L"ç einfügen");
    // An empty text removes LetterE's tool, which leaves one.
    dialog.ButtonItem(LetterE).SetToolTip("");
    EXPECT_EQ(SendMessageW(dialog.ToolTips(), TTM_GETTOOLCOUNT, 0, 0), 1);
}

TEST_F(ControlStylesTest, AHiddenControlIsNoTabStopUntilTheNextRunShowsEveryControl)
{
    HelperDialog dialog;
    // Init is given the dialog on each run while it is set. Here it hides an edit and a letter
    // before the user sees them.
    dialog.Init = [](InputHelperDialog& d) {
        d.EditItem(First).SetVisible(false);
        d.ButtonItem(LetterC).SetVisible(false);
    };
    HWND firstFocus = nullptr, afterHidingFocused = nullptr;
    bool firstShown = true, letterShownAgain = false;
    RunWith(dialog, [&] {
        firstFocus = GetFocus();
        firstShown = IsWindowVisible(dialog.Control(First));
        dialog.ButtonItem(LetterC).SetVisible(true);
        letterShownAgain = IsWindowVisible(dialog.Control(LetterC));
        dialog.EditItem(Second).SetVisible(false);  // the focus goes on
        afterHidingFocused = GetFocus();
        dialog.EndDialog(IdCancel);
    });
    EXPECT_EQ(firstFocus, dialog.Control(Second)) << "the first tab stop that is shown";
    EXPECT_FALSE(firstShown);
    EXPECT_TRUE(letterShownAgain);
    // Hiding the focused Second moves the focus on to the next tab stop that is shown, which is
    // Notes.
    EXPECT_EQ(afterHidingFocused, dialog.Control(Notes));

    // With Init cleared, the second run must show every control again, including those hidden
    // before.
    dialog.Init = nullptr;
    std::vector<int> hidden;
    RunWith(dialog, [&] {
        for (const ControlTemplate& item : Controls) {
            if (item.Id != Letters && !IsWindowVisible(dialog.Control(item.Id)))
                hidden.push_back(item.Id);
        }
        dialog.EndDialog(IdCancel);
    });
    EXPECT_TRUE(hidden.empty());
}

TEST_F(ControlStylesTest, AReadOnlyTextShowsLinesToSelectAndCopyButNotToChange)
{
    // The lines hold non-ASCII dashes and letters and an empty line, so they test both the UTF-8
    // conversion and the line count.
    const std::string lines = "sein – être\n    je/j': (leer) – richtig: suis\n\nhaben – avoir";
    HelperDialog dialog;
    dialog.Init = [&](InputHelperDialog& d) { d.TextItem(Notes).SetText(lines); };
    std::string shown;
    DWORD selectionStart = 1, selectionEnd = 0;
    HWND afterTab = nullptr;
    RunWith(dialog, [&] {
        const HWND notes = dialog.Control(Notes);
        // The count is four lines, because the empty third line counts.
        EXPECT_EQ(SendMessageW(notes, EM_GETLINECOUNT, 0, 0), 4);
        dialog.TextItem(Notes).SetFocus();
        // Typing x, then backspace, then Delete are the edits a read-only text must refuse.
        for (wchar_t typed : {L'x', L'\b'})
            PostMessageW(notes, WM_CHAR, typed, 1);
        PostKey(notes, VK_DELETE);
        // notes is captured by value because the outer lambda has returned by the time this step
        // runs.
        PostToProgram([&, notes] {
            shown = dialog.TextItem(Notes).Text();
            // The clipboard is emptied first, so the text read at the end can only have come from
            // this Ctrl+C.
            OpenClipboard(dialog.Handle());
            EmptyClipboard();
            CloseClipboard();
            // Ctrl is held in the key state while A is pressed and the characters 0x01 and 0x03
            // arrive. That is what typing Ctrl+A and Ctrl+C produces.
            SetKeyHeld(VK_CONTROL, true);
            PostKey(notes, 'A');
            PostMessageW(notes, WM_CHAR, 0x01, 1);
            PostMessageW(notes, WM_CHAR, 0x03, 1);  // Ctrl+C
            PostToProgram([&, notes] {
                SetKeyHeld(VK_CONTROL, false);
                SendMessageW(notes, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart),
                             reinterpret_cast<LPARAM>(&selectionEnd));
                PostKey(notes, VK_TAB);
                PostToProgram([&] {
                    afterTab = GetFocus();
                    dialog.EndDialog(IdCancel);
                });
            });
        });
    });
    EXPECT_EQ(shown, lines) << "the user changed the text";
    // The control shows CRLF line breaks. "sein – être" has 7 UTF-16 units before "être", so the
    // first break follows it at 11.
    EXPECT_EQ(WindowTextOf(dialog.Control(Notes)).find(L"être\r\n"), 7u);
    // A selection running from 0 to the full length shows that Ctrl+A selected all of the text.
    EXPECT_EQ(selectionStart, 0u);
    EXPECT_EQ(selectionEnd, static_cast<DWORD>(GetWindowTextLengthW(dialog.Control(Notes))));
    EXPECT_EQ(Utf16::ToUtf8(ClipboardText(nullptr)),
              "sein – être\r\n    je/j': (leer) – richtig: suis\r\n\r\nhaben – avoir");
    EXPECT_EQ(afterTab, dialog.Control(IdOk)) << "Tab leaves it";
}

TEST_F(ControlStylesTest, EnterAndEscapeInTheReadOnlyTextActForTheDialog)
{
    // Each key gets a fresh dialog. Enter must end it with IdOk and Escape with IdCancel, even
    // though the focus is in a text that shows several lines.
    for (const auto& [key, result] : {std::pair{VK_RETURN, IdOk}, std::pair{VK_ESCAPE, IdCancel}}) {
        HelperDialog dialog;
        const int ended = RunWith(dialog, [&] {
            dialog.TextItem(Notes).SetText("a\nb");
            dialog.TextItem(Notes).SetFocus();
            PostKey(dialog.Control(Notes), static_cast<UINT>(key));
        });
        EXPECT_EQ(ended, result) << key;
        // The text reads back unchanged after the run, so Enter added no line break.
        EXPECT_EQ(dialog.TextItem(Notes).Text(), "a\nb");
    }
}

}  // namespace
