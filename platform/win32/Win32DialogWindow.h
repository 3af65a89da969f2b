#pragma once

#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/DialogWindow.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/Win32ControlKinds.h"

// The Windows window of a Dialog: a dialog box that the dialog manager
// makes from the template table (CreateDialogIndirectParamW), hidden until
// its modal run shows it, with one Win32Control per template line
// (Win32ControlKinds.h). See DialogWindow for what each call does.
// Win32DialogWindow.cpp makes it and reads and writes its controls;
// Win32ModalRun.cpp holds its window procedure and its modal run, and
// Win32Presentation.cpp its colours, fonts, pictures and tool tips.
class Win32DialogWindow final : public DialogWindow {
public:
    Win32DialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate);
    ~Win32DialogWindow() override;
    Win32DialogWindow(const Win32DialogWindow&) = delete;
    Win32DialogWindow& operator=(const Win32DialogWindow&) = delete;

    HWND Handle() const { return Window_; }
    HWND ControlWindow(int id) const;
    // The tool tips of the controls; nullptr until the first one is given.
    HWND ToolTipWindow() const { return ToolTips_; }
    Dialog& OwnerDialog() const { return Dialog_; }

    // The dialog window a window belongs to (the window itself, or one of its
    // controls); nullptr for any other window.
    static Win32DialogWindow* Containing(HWND window);
    // The dialog window whose drop-down list shows its entries in window.
    static Win32DialogWindow* WithOpenList(HWND window);

    void SetTitle(std::string_view title) override;
    std::string Title() const override;
    void SetIcon(std::string_view picture) override;
    void SetMenuText(int command, std::string_view text) override;
    void ResetToTemplate() override;

    void BeginModal(DialogWindow* owner) override;
    void CenterOnScreen(const DialogWindow* sameScreenAs) override;
    void FocusFirstTabStop() override;
    void RunModalLoop() override;
    void ExitModalLoop() override;
    void EndModal() override;
    void HideKeepingPlace() override;
    void Restore() override;
    void Post(std::function<void()> call) override;

    bool HasControl(int id) const override;
    ControlKind KindOf(int id) const override;
    std::string ControlText(int id) const override;
    void SetControlText(int id, std::string_view text) override;
    void SetTextColour(int id, std::optional<Colour> colour) override;
    void SetBold(int id) override;
    void SetFocus(int id) override;
    bool HasFocus(int id) const override;
    void SetAccessibleName(int id, std::string_view name) override;
    std::string AccessibleName(int id) const override;
    void SetAccessibleDescription(int id, std::string_view description) override;
    std::string AccessibleDescription(int id) const override;
    void ReplaceSelection(int id, std::string_view text) override;
    void SetToolTip(int id, std::string_view text) override;
    void SetControlVisible(int id, bool visible) override;
    bool ShiftHeld() const override;
    void ListClear(int id) override;
    void ListAdd(int id, std::string_view entry) override;
    int ListCount(int id) const override;
    std::string ListEntry(int id, int index) const override;
    int ListSelection(int id) const override;
    void ListSelect(int id, int index) override;
    void SetPicture(int id, std::string_view picture) override;
    std::string_view Picture(int id) const override;

private:
    static std::vector<Win32DialogWindow*>& LiveWindows();

    static INT_PTR CALLBACK DialogProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // True when the message was handled; result is what the dialog
    // procedure returns then.
    bool HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result);
    // Every control is subclassed: index is its place in Controls_.
    static LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR index,
                                             DWORD_PTR self);
    LRESULT HandleControlMessage(std::size_t index, UINT message, WPARAM wParam, LPARAM lParam);
    bool PressWithoutFocus(const Win32Control& control, UINT message, LPARAM lParam);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    INT_PTR OnControlColour(HDC dc, HWND control);
    void RunPostedCall();

    void CollectControls();
    void SubclassControls();
    void RemoveSubclasses();
    void AttachMenu();
    bool ReplaceMenuText(int command, std::string_view text);
    void ResetControl(Win32Control& control);
    // The template's colour and font again.
    void ResetPresentation(Win32Control& control);
    // The pictures and the icon again, for the window's DPI now.
    void ShowPicturesForDpi();
    // Before the window goes: the copies of bitmaps the controls made.
    void ReleasePictureCopies();
    void CenterOver(HWND owner);
    void ApplyPendingFocus();
    void Activate();

    Win32Control& At(int id);
    const Win32Control& At(int id) const;
    Win32Control* ByWindow(HWND window);

    Dialog& Dialog_;
    const DialogTemplate& Template_;
    HWND Window_ = nullptr;
    HFONT DialogFont_ = nullptr;  // the dialog manager's, gone with the window
    std::vector<Win32Control> Controls_;
    std::map<int, std::size_t> IndexOfId_;
    UniqueMenu Menu_;
    std::set<int> ChangedMenuCommands_;
    bool TitleChanged_ = false;

    UniqueBrush Background_;
    std::map<HFONT, UniqueFont> BoldFonts_;
    UniqueIcon BigIcon_;
    UniqueIcon SmallIcon_;
    std::string IconPicture_;

    std::deque<std::function<void()>> PostedCalls_;

    bool ExitRequested_ = false;
    std::vector<HWND> BlockedWindows_;
    HWND Owner_ = nullptr;
    HWND PendingFocus_ = nullptr;
    HWND ToolTips_ = nullptr;  // owned by the window, gone with it
    // The button without focus that the mouse is pressing now.
    HWND PressedButton_ = nullptr;
};
