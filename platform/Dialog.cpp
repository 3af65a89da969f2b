// A dialog's life: construction from the template, the modal run, and the
// routing of commands. What it shows between (colours, names, bold) is in
// DialogPresentation.cpp; the window itself is the backend's.
#include "platform/Dialog.h"

#include <cstdio>
#include <cstdlib>

#include "platform/Application.h"
#include "platform/DialogWindow.h"

Dialog::Dialog(const DialogTemplate& dialogTemplate)
    : Template_(dialogTemplate), Window_(CreateDialogWindow(*this, dialogTemplate))
{
    // Row labels are assigned once, when the window is built, before the controls are put into
    // their template state.
    AssignRowLabels();
    Window_->ResetToTemplate();
}

Dialog::~Dialog()
{
    // Stops the application from pointing at this dialog as its main window once the dialog is
    // gone.
    Application::Instance().DialogDestroyed(this);
}

void Dialog::CheckItem(int id, bool (*accepts)(ControlKind)) const
{
    if (!Window_->HasControl(id)) {
        std::fprintf(stderr, "Dialog %d: control %d does not exist in the template\n", Template_.Id, id);
        std::abort();
    }
    if (!accepts(Window_->KindOf(id))) {
        std::fprintf(stderr, "Dialog %d: control %d has no control of the bound kind\n", Template_.Id, id);
        std::abort();
    }
}

void Dialog::EnsureMessageMap()
{
    // The map is built on first use, not in the constructor, because a virtual call from the base
    // constructor would not reach a derived class's BuildMessageMap.
    if (MapBuilt_)
        return;
    MapBuilt_ = true;
    BuildMessageMap(Map_);
}

int Dialog::DoModal()
{
    Application& app = Application::Instance();
    // A run started while a quit is pending ends at once with -1, without opening the window.
    if (app.QuitPending())
        return -1;
    EnsureMessageMap();

    Dialog* main = app.MainWindow();
    // The dialog is owned by the main window only when that window is open and is not the dialog
    // itself; centring uses the main window even when it is not open.
    const bool owned = main && main != this && main->IsWindowOpen();
    Window_->BeginModal(owned ? &main->Window() : nullptr);

    // These are reset on every run, so a dialog can be run more than once.
    Ended_ = false;
    Result_ = 0;
    WindowOpen_ = true;
    Window_->ResetToTemplate();
    if (Template_.Style & WindowStyle::CenterScreen)
        Window_->CenterOnScreen(main && main != this ? &main->Window() : nullptr);
    app.RunStarted(this);

    const bool focusFirst = OnInitDialog();
    RefreshControlColours();
    RefreshAccessibleNames();
    // If OnInitDialog called EndDialog, InLoop_ was still false, so only Ended_ was set; the loop
    // is skipped and the window never shows.
    if (!Ended_) {
        if (focusFirst)
            Window_->FocusFirstTabStop();
        InLoop_ = true;
        Window_->RunModalLoop();
        InLoop_ = false;
    }
    // Always called, whether or not the loop ran.
    Window_->EndModal();

    app.RunEnded(this);
    OnDestroy();
    WindowOpen_ = false;
    // When the main window's own run ends, it stops being the main window and every remaining run
    // is asked to end, which ends the program.
    if (app.MainWindow() == this) {
        app.SetMainWindow(nullptr);
        app.PostQuit();
    }
    return Result_;
}

void Dialog::EndDialog(int code)
{
    Result_ = code;
    Ended_ = true;
    // Outside the loop, setting Ended_ is enough, because DoModal checks it before entering the
    // loop.
    if (InLoop_)
        Window_->ExitModalLoop();
}

bool Dialog::UpdateData(bool saveAndValidate)
{
    DataExchange dx(*this, saveAndValidate);
    DoDataExchange(dx);
    // Only writing refreshes the colours and names, since those follow what the controls show.
    if (!saveAndValidate) {
        RefreshControlColours();
        RefreshAccessibleNames();
    }
    return dx.Succeeded();
}

void Dialog::SendCommand(int id)
{
    EnsureMessageMap();
    // A handler in the map takes precedence even for IdOk and IdCancel, replacing the defaults
    // below.
    if (const MessageMap::Handler* handler = Map_.FindCommand(id)) {
        (*handler)();
        return;
    }
    if (id == IdOk) {
        // When reading fails, the dialog stays open so that the input can be corrected.
        if (UpdateData(true))
            EndDialog(IdOk);
    } else if (id == IdCancel) {
        EndDialog(IdCancel);
    } else {
        Application::Instance().OnCommand(*this, id);
    }
}

void Dialog::PostClose()
{
    // A close posted to a window that has gone by the time it is handled is
    // lost, as a posted message would be.
    Window_->Post([this] {
        if (WindowOpen_)
            OnClose();
    });
}

void Dialog::CloseRequested()
{
    // A close that arrives while no run is going on is ignored.
    if (WindowOpen_)
        OnClose();
}

void Dialog::SelectionChanged(int controlId)
{
    EnsureMessageMap();
    if (const MessageMap::Handler* handler = Map_.FindSelChange(controlId))
        (*handler)();
}

void Dialog::SetTitle(std::string_view title)
{
    Window_->SetTitle(title);
}

std::string Dialog::Title() const
{
    return Window_->Title();
}

void Dialog::SetIcon(std::string_view picture)
{
    Window_->SetIcon(picture);
}

void Dialog::SetMenuText(int commandId, std::string_view text)
{
    Window_->SetMenuText(commandId, text);
}

void Dialog::HideWindow()
{
    Window_->HideKeepingPlace();
}

void Dialog::RestoreWindow()
{
    Window_->Restore();
}

void Dialog::BuildMessageMap(MessageMap& /*map*/)
{
}

void Dialog::DoDataExchange(DataExchange& /*dx*/)
{
}

bool Dialog::OnInitDialog()
{
    // Fills the controls from the fields before the first show.
    UpdateData(false);
    return true;
}

std::optional<Colour> Dialog::ControlColour(int /*id*/) const
{
    return std::nullopt;
}

void Dialog::OnClose()
{
    SendCommand(IdCancel);
}

void Dialog::OnDestroy()
{
}
