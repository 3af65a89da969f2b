// What a dialog shows besides its fields: the colours of its static texts,
// bold fonts, and the names a screen reader gives its controls.
#include <span>

#include "platform/ControlLabels.h"
#include "platform/Dialog.h"
#include "platform/DialogWindow.h"

// Keeps a spoken label per control id in Labels_ and pushes it, with colours and bold fonts, onto
// the dialog's DialogWindow. AssignRowLabels and SetControlLabel fill the map; only
// RefreshAccessibleNames writes it to the window, so labels taken from the template reach screen
// readers at the next refresh. RefreshControlColours asks ControlColour for each static text's
// colour.
void Dialog::AssignRowLabels()
{
    const std::span<const ControlTemplate> controls = Template_.Controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& item = controls[i];
        const bool input = item.Kind == ControlKind::Edit || item.Kind == ControlKind::DropDownList;
        // Only edits, drop-down lists and static texts with an id get a label; group boxes,
        // pictures and buttons are skipped.
        if (item.Id == NoControlId || !(input || item.Kind == ControlKind::Text))
            continue;
        // Without a labelling control, any label already in Labels_ for this id stays.
        if (const std::optional<std::size_t> label = RowLabelIndex(controls, i))
            Labels_[item.Id] = SpokenLabel(controls[*label].Text);
    }
}

void Dialog::SetControlLabel(int id, std::string_view label)
{
    Labels_[id] = SpokenLabel(label);
    RefreshAccessibleNames();
}

void Dialog::RefreshAccessibleNames()
{
    for (const auto& [id, label] : Labels_) {
        if (!Window_->HasControl(id))
            continue;
        std::string name = label;
        // A static text is named by its label and what it shows: label "Score" and text "7" give
        // "Score: 7"; an empty label gives just the text.
        if (Window_->KindOf(id) == ControlKind::Text) {
            const std::string shown = Window_->ControlText(id);
            if (!shown.empty())
                name = label.empty() ? shown : label + ": " + shown;
        }
        // The name is written only when it differs from what the window already holds.
        if (Window_->AccessibleName(id) != name)
            Window_->SetAccessibleName(id, name);
    }
}

void Dialog::MakeBold(int id)
{
    // An id the window lacks is ignored.
    if (Window_->HasControl(id))
        Window_->SetBold(id);
}

void Dialog::RefreshControlColours()
{
    for (const ControlTemplate& item : Template_.Controls) {
        // An empty optional from ControlColour puts the text back to its default colour.
        if (item.Id != NoControlId && item.Kind == ControlKind::Text)
            Window_->SetTextColour(item.Id, ControlColour(item.Id));
    }
}
