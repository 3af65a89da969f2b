#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"
#include "platform/web/WebModalRun.h"

// A Dialog's window in the page: a modal layer with the template's title as
// its heading, its menu bar and its controls as HTML controls
// (WebControlKinds.h, lexamo-controls.js). See DialogWindow for each call.
//
// Native in the page: the controls, their keyboard and touch handling, the
// access keys, tool tips, accessible names and descriptions, the focus.
// Emulated: the modal run (one event queue, WebModalRun.h), the window
// stacking (layers; the ones below the running window are inert), Enter,
// Escape, F1, F10 and the tab order kept inside the running window, Shift at
// a click. A request of the system to end the program has no counterpart:
// closing the page ends it.
class WebDialogWindow final : public DialogWindow, private PageEventTarget {
public:
    WebDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate);
    ~WebDialogWindow() override;
    WebDialogWindow(const WebDialogWindow&) = delete;
    WebDialogWindow& operator=(const WebDialogWindow&) = delete;

    int PageId() const { return Id_; }
    Dialog& Owner() const { return Dialog_; }
    // The window of the page numbered id, or nullptr.
    static WebDialogWindow* WithPageId(int id);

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
    void HandlePageEvent(const PageEvent& event) override;
    void BuildMenuBar();
    void BuildControls();
    int IndexOf(int id) const;
    int IdAt(int index) const;

    Dialog& Dialog_;
    const DialogTemplate& Template_;
    const int Id_;
    BaseUnits Units_;
    std::map<int, int> IndexById_;
    std::vector<std::string> Pictures_;
    bool ExitRequested_ = false;
    std::shared_ptr<bool> Alive_ = std::make_shared<bool>(true);
};

// The base units of the page's dialog font, measured once in the page.
BaseUnits PageBaseUnits();
