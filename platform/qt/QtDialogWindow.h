#pragma once

#include <QDialog>
#include <QFont>
#include <QPoint>
#include <map>
#include <optional>
#include <vector>

#include "platform/DialogUnits.h"
#include "platform/DialogWindow.h"

class QAction;
class QEventLoop;
class QMenuBar;

// A Dialog's window in Qt: a QDialog of the template's size with the
// template's controls (QtControlKinds.h) on a client widget below its menu
// bar; the controls inside an unframed group box are the group's children,
// which is how a screen reader learns that they belong to it. It reports the
// user's commands, list changes, close requests, F1 and every move of the
// focus to a control to its Dialog; other changes made through the
// DialogWindow interface are not reported. Building and the template's
// state: QtDialogWindow.cpp; the window and its modal run: QtDialogRun.cpp;
// the controls' texts, colours, lists and pictures: QtDialogControls.cpp.
class QtDialogWindow : public QDialog, public DialogWindow {
    Q_OBJECT

public:
    QtDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate);
    ~QtDialogWindow() override;

    Dialog& Owner() const { return Dialog_; }

    // The controls as Qt widgets, for the backend and for tests.
    QWidget* Control(int id) const;
    template <class T>
    T* ControlAs(int id) const
    {
        return qobject_cast<T*>(Control(id));
    }
    // Every control in template order.
    const std::vector<QWidget*>& Controls() const { return ControlList_; }
    // The menu bar's item of a command, or nullptr.
    QAction* MenuCommand(int id) const;
    QMenuBar* MenuBar() const { return MenuBar_; }
    BaseUnits DialogBaseUnits() const { return Units_; }

    // From the controls: a click or menu item, a list's change.
    void ReportCommand(int id);
    void ReportSelectionChanged(int id);
    // From the application: the keyboard focus has moved to widget.
    void ReportFocus(QWidget* widget);

    // DialogWindow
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

    // QDialog's own ways to end a dialog come back as commands.
    void accept() override;
    void reject() override;
    void done(int code) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps the framework's own changes to the controls from reaching the
    // dialog as if the user had made them.
    class QuietScope {
    public:
        explicit QuietScope(int& depth) : Depth_(depth) { ++Depth_; }
        ~QuietScope() { --Depth_; }
        QuietScope(const QuietScope&) = delete;
        QuietScope& operator=(const QuietScope&) = delete;

    private:
        int& Depth_;
    };

    static bool HasTabStop(const ControlTemplate& control);
    void BuildControls();
    int BuildMenuBar(int width);
    void ConnectLabels();
    const ControlTemplate& TemplateOf(int id) const;

    Dialog& Dialog_;
    const DialogTemplate& Template_;
    QFont Font_;
    BaseUnits Units_;
    QWidget* Client_ = nullptr;
    QMenuBar* MenuBar_ = nullptr;
    std::vector<QWidget*> ControlList_;
    std::map<int, std::size_t> IndexById_;
    std::map<int, QAction*> MenuCommands_;
    int Quiet_ = 0;  // > 0 while the framework itself changes controls

    QEventLoop* Loop_ = nullptr;
    bool ExitRequested_ = false;
    bool BorrowedOwner_ = false;
    std::optional<QPoint> SavedPosition_;
};

// The Qt window of a dialog.
QtDialogWindow& QtWindowOf(const Dialog& dialog);

// The dialog whose window object is, or nullptr.
Dialog* DialogOf(const QObject* object);
