/*
 * Backs each dialog window with a layer in the web page, which it drives through the page's
 * lexamo_ functions by a page window id. Construction registers the window in a map from page id
 * to window, then creates the layer, its menu bar and its controls from the template. The page
 * addresses controls by their index in the template, and IndexById_ maps each control id to that
 * index. ExitModalLoop sets the flag that RunModalLoop passes to RunPageEvents, and hides the
 * layer. Strings that the page returns become the program's, and Taken frees them.
 */
#include "platform/web/WebDialogWindow.h"

#include <cstdlib>
#include <memory>

#include "platform/Application.h"
#include "platform/Dialog.h"
#include "platform/web/WebControlKinds.h"
#include "platform/web/WebPage.h"

namespace {

// Every live window by its page id. The constructor adds an entry and the destructor removes it,
// so a lookup never finds a destroyed window.
std::map<int, WebDialogWindow*>& Windows()
{
    static std::map<int, WebDialogWindow*> windows;
    return windows;
}

// A string the page has made for the program.
std::string Taken(char* text)
{
    // Takes ownership of the page's string and releases it with std::free on every path. A null
    // pointer gives an empty string.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

BaseUnits PageBaseUnits()
{
    // Measured from the page once, on the first call, and then shared by every window. measured
    // starts at zero, so any value the page does not write stays zero.
    static const BaseUnits units = [] {
        int measured[2] = {};
        lexamo_base_units(measured);
        return BaseUnits{measured[0], measured[1]};
    }();
    return units;
}

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
{
    return std::make_unique<WebDialogWindow>(dialog, dialogTemplate);
}

Dialog* DialogHoldingInput(Dialog* receiver)
{
    // The page's focused window decides. An id that names no live window falls back to the
    // receiver.
    WebDialogWindow* window = WebDialogWindow::WithPageId(lexamo_focused_window());
    return window ? &window->Owner() : receiver;
}

WebDialogWindow* WebDialogWindow::WithPageId(int id)
{
    const auto it = Windows().find(id);
    return it == Windows().end() ? nullptr : it->second;
}

WebDialogWindow::WebDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate)
    : Dialog_(dialog), Template_(dialogTemplate), Id_(NewPageWindowId()), Units_(PageBaseUnits())
{
    Windows()[Id_] = this;
    lexamo_window_create(Id_, Template_.Id, HorizontalPixels(Template_.Width, Units_),
                         VerticalPixels(Template_.Height, Units_));
    // The menu bar and the controls go into the layer, so they can only be built after
    // lexamo_window_create has made it.
    BuildMenuBar();
    BuildControls();
}

WebDialogWindow::~WebDialogWindow()
{
    *Alive_ = false;
    // The window leaves the map before its layer is destroyed, so WithPageId and
    // DialogHoldingInput can no longer reach it.
    Windows().erase(Id_);
    lexamo_window_destroy(Id_);
}

void WebDialogWindow::BuildMenuBar()
{
    if (!Template_.Menu)
        return;
    // Each popup gets a page handle from lexamo_menu_popup and receives its items in template
    // order.
    for (const MenuPopupTemplate& popupTemplate : Template_.Menu->Popups) {
        const int popup = lexamo_menu_popup(Id_, std::string(popupTemplate.Text).c_str());
        for (const MenuItemTemplate& item : popupTemplate.Items)
            lexamo_menu_item(Id_, popup, item.Command, std::string(item.Text).c_str());
    }
}

// A control's parent is the first earlier control that holds its controls and wholly contains it,
// and its rect then becomes relative to that group. For example, a group at pixel (10, 20) and an
// edit at (30, 50) place the edit at (20, 30) inside the group.
void WebDialogWindow::BuildControls()
{
    const std::span<const ControlTemplate> controls = Template_.Controls;
    // One picture slot per template control, indexed the same way as the page's controls, so that
    // pictures can be stored by index.
    Pictures_.resize(controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& item = controls[i];
        PixelRect rect = PageRectOf(item, Units_);
        int parent = -1;
        for (std::size_t g = 0; g < i; ++g) {
            if (HoldsItsControls(controls[g]) && LiesInside(item, controls[g])) {
                const PixelRect group = PageRectOf(controls[g], Units_);
                rect.X -= group.X;
                rect.Y -= group.Y;
                parent = static_cast<int>(g);
                break;
            }
        }
        const int index = static_cast<int>(i);
        lexamo_control_create(Id_, index, item.Id, static_cast<int>(PageKindOf(item.Kind)), item.Style, rect.X, rect.Y,
                              rect.Width, rect.Height, parent);
        if (item.Kind == ControlKind::DefaultPushButton)
            lexamo_control_set_default(Id_, index);
        // Every control in the template is tried as the input. A text that lies below more than
        // one input is marked once for each match.
        for (const ControlTemplate& input : controls) {
            if (IsFrenchText(item, input))
                lexamo_control_set_lang(Id_, index, "fr");
        }
        // Controls without an id get no entry here, so IndexOf cannot reach them; the page still
        // knows them by their index.
        if (item.Id != NoControlId)
            IndexById_[item.Id] = index;
    }
}

int WebDialogWindow::IndexOf(int id) const
{
    // at throws std::out_of_range for an id the template lacks, so callers check HasControl first.
    return IndexById_.at(id);
}

int WebDialogWindow::IdAt(int index) const
{
    // An index outside the template yields NoControlId, the same result as a control without an
    // id.
    return index >= 0 && index < static_cast<int>(Template_.Controls.size()) ? Template_.Controls[index].Id
                                                                             : NoControlId;
}

void WebDialogWindow::HandlePageEvent(const PageEvent& event)
{
    switch (event.Kind) {
    case PageEvent::Command:
        Dialog_.SendCommand(event.Value);
        break;
    case PageEvent::SelectionChange:
        // Events from controls without an id are dropped, because the dialog only hears ids.
        if (IdAt(event.Value) != NoControlId)
            Dialog_.SelectionChanged(IdAt(event.Value));
        break;
    case PageEvent::Close:
        Dialog_.CloseRequested();
        break;
    case PageEvent::Focus:
        if (IdAt(event.Value) != NoControlId)
            Dialog_.ControlFocused(IdAt(event.Value));
        break;
    case PageEvent::Help:
        // Help goes to the application, with this dialog as the requester, rather than to the
        // dialog itself.
        Application::Instance().HelpKeyPressed(&Dialog_);
        break;
    default:
        break;
    }
}

void WebDialogWindow::SetTitle(std::string_view title)
{
    lexamo_window_set_title(Id_, std::string(title).c_str());
}

std::string WebDialogWindow::Title() const
{
    return Taken(lexamo_window_title(Id_));
}

void WebDialogWindow::SetIcon(std::string_view picture)
{
    lexamo_window_set_icon(Id_, std::string(picture).c_str());
}

void WebDialogWindow::SetMenuText(int command, std::string_view text)
{
    lexamo_menu_set_text(Id_, command, std::string(text).c_str());
}

void WebDialogWindow::ResetToTemplate()
{
    SetTitle(Template_.Caption);
    const std::span<const ControlTemplate> controls = Template_.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& item = controls[i];
        const int index = static_cast<int>(i);
        // The template's text is handed to lexamo_control_reset for each control. List entries
        // from the template are then added again.
        lexamo_control_reset(Id_, index, std::string(item.Text).c_str());
        for (std::string_view entry : item.Items)
            lexamo_list_add(Id_, index, std::string(entry).c_str());
        if (PageKindOf(item.Kind) == PageControlKind::Picture) {
            // Stored first, so that Picture returns a view into the window's own copy of the
            // string.
            Pictures_[i] = item.Picture;
            lexamo_control_set_picture(Id_, index, Pictures_[i].c_str());
        }
    }
}

// Only clears the exit flag, so a window whose earlier run has ended can run modally again.
void WebDialogWindow::BeginModal(DialogWindow* /*owner*/)
{
    // Every window is a layer over the page, centred in it; the one of the
    // innermost run is the one that is not inert.
    ExitRequested_ = false;
}

void WebDialogWindow::CenterOnScreen(const DialogWindow* /*sameScreenAs*/)
{
}

void WebDialogWindow::FocusFirstTabStop()
{
    const std::span<const ControlTemplate> controls = Template_.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The first control in template order that has TabStop takes the focus. If no control has
        // it, nothing is called.
        if (controls[i].Style & ControlStyle::TabStop) {
            lexamo_control_focus(Id_, static_cast<int>(i));
            return;
        }
    }
}

void WebDialogWindow::RunModalLoop()
{
    lexamo_run_begin(Id_);
    RunPageEvents(Id_, *this, ExitRequested_);
}

void WebDialogWindow::ExitModalLoop()
{
    ExitRequested_ = true;
    lexamo_window_hide(Id_);
}

void WebDialogWindow::EndModal()
{
    lexamo_run_end(Id_);
}

void WebDialogWindow::HideKeepingPlace()
{
    lexamo_window_hide(Id_);
}

void WebDialogWindow::Restore()
{
    lexamo_window_show(Id_);
}

void WebDialogWindow::Post(std::function<void()> call)
{
    // lock succeeds only while the window's Alive_ still exists. A call posted by a window that is
    // destroyed before the call runs is therefore dropped.
    PostToProgram([alive = std::weak_ptr<bool>(Alive_), call = std::move(call)] {
        if (alive.lock())
            call();
    });
}

bool WebDialogWindow::HasControl(int id) const
{
    return IndexById_.contains(id);
}

ControlKind WebDialogWindow::KindOf(int id) const
{
    return Template_.Controls[IndexOf(id)].Kind;
}

std::string WebDialogWindow::ControlText(int id) const
{
    return Taken(lexamo_control_text(Id_, IndexOf(id)));
}

void WebDialogWindow::SetControlText(int id, std::string_view text)
{
    lexamo_control_set_text(Id_, IndexOf(id), std::string(text).c_str());
}

void WebDialogWindow::SetTextColour(int id, std::optional<Colour> colour)
{
    // Packs the colour as 0xRRGGBB: R=255, G=128, B=0 gives 16744448. No colour sends -1.
    lexamo_control_set_colour(Id_, IndexOf(id), colour ? (colour->R << 16) | (colour->G << 8) | colour->B : -1);
}

void WebDialogWindow::SetBold(int id)
{
    lexamo_control_set_bold(Id_, IndexOf(id));
}

void WebDialogWindow::SetFocus(int id)
{
    lexamo_control_focus(Id_, IndexOf(id));
}

bool WebDialogWindow::HasFocus(int id) const
{
    return lexamo_control_has_focus(Id_, IndexOf(id)) != 0;
}

void WebDialogWindow::SetAccessibleName(int id, std::string_view name)
{
    lexamo_control_set_name(Id_, IndexOf(id), std::string(name).c_str());
}

std::string WebDialogWindow::AccessibleName(int id) const
{
    return Taken(lexamo_control_name(Id_, IndexOf(id)));
}

void WebDialogWindow::SetAccessibleDescription(int id, std::string_view description)
{
    lexamo_control_set_description(Id_, IndexOf(id), std::string(description).c_str());
}

std::string WebDialogWindow::AccessibleDescription(int id) const
{
    return Taken(lexamo_control_description(Id_, IndexOf(id)));
}

void WebDialogWindow::ReplaceSelection(int id, std::string_view text)
{
    lexamo_control_replace_selection(Id_, IndexOf(id), std::string(text).c_str());
}

void WebDialogWindow::SetToolTip(int id, std::string_view text)
{
    lexamo_control_set_tooltip(Id_, IndexOf(id), std::string(text).c_str());
}

void WebDialogWindow::SetControlVisible(int id, bool visible)
{
    lexamo_control_set_visible(Id_, IndexOf(id), visible ? 1 : 0);
}

bool WebDialogWindow::ShiftHeld() const
{
    return ShiftAtCurrentEvent();
}

void WebDialogWindow::ListClear(int id)
{
    lexamo_list_clear(Id_, IndexOf(id));
}

void WebDialogWindow::ListAdd(int id, std::string_view entry)
{
    lexamo_list_add(Id_, IndexOf(id), std::string(entry).c_str());
}

int WebDialogWindow::ListCount(int id) const
{
    return lexamo_list_count(Id_, IndexOf(id));
}

std::string WebDialogWindow::ListEntry(int id, int index) const
{
    return Taken(lexamo_list_entry(Id_, IndexOf(id), index));
}

int WebDialogWindow::ListSelection(int id) const
{
    return lexamo_list_selection(Id_, IndexOf(id));
}

void WebDialogWindow::ListSelect(int id, int index)
{
    lexamo_list_select(Id_, IndexOf(id), index);
}

void WebDialogWindow::SetPicture(int id, std::string_view picture)
{
    const int index = IndexOf(id);
    // Kept in Pictures_ before the page is told, so Picture returns a view of the window's copy
    // rather than of the caller's text.
    Pictures_[index] = picture;
    lexamo_control_set_picture(Id_, index, Pictures_[index].c_str());
}

std::string_view WebDialogWindow::Picture(int id) const
{
    // The view stays valid until the next SetPicture or ResetToTemplate for that control.
    return Pictures_[IndexOf(id)];
}
