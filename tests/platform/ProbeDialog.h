/*
 * Defines a test dialog built from a fixed template of eight controls, whose public fields are
 * bound to those controls through data exchange. Its counters and vectors record each framework
 * callback it receives. Tests set the fields before the dialog runs, then read back the counters,
 * the selection changes and commands delivered through the message map, and the combo box the list
 * is shown as. MapOther decides, when the message map is built, whether the Other button gets a
 * handler at all. OnOther lets a test run code inside that handler.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QColor>
#include <QComboBox>
#include <functional>

#include "platform/Dialog.h"
#include "platform/qt/QtDialogWindow.h"

// A small dialog that shows what the framework does with it.
namespace probe {

inline constexpr int TemplateId = 900;
// Control ids used both in the template below and in the message map and data exchange, so each
// one must match in all three places.
enum : int { List = 100, Edit = 101, Value = 102, Number = 103, Other = 104 };

inline constexpr std::string_view Entries[] = {"Leçon 1", "Leçon 2", "leçon 10", "Zeit"};

// Each entry gives id, kind, text and position and size in dialog units; the drop-down list takes
// its items from Entries.
inline constexpr ControlTemplate Controls[] = {
    {NoControlId, ControlKind::Text, "Wahl:", 5, 5, 40, 8},
    {List, ControlKind::DropDownList, "", 50, 5, 60, 60, ControlStyle::TabStop, {}, Entries},
    {Edit, ControlKind::Edit, "", 50, 20, 60, 12, ControlStyle::TabStop},
    {Value, ControlKind::Text, "[Wert]", 5, 40, 40, 8},
    {Number, ControlKind::Text, "[anz]", 50, 40, 20, 8, ControlStyle::AlignRight},
    {Other, ControlKind::PushButton, "&Anderes", 70, 40, 50, 14, ControlStyle::TabStop},
    {IdOk, ControlKind::DefaultPushButton, "&OK", 10, 60, 50, 14, ControlStyle::TabStop},
    {IdCancel, ControlKind::PushButton, "&Abbrechen", 70, 60, 50, 14, ControlStyle::TabStop},
};

inline constexpr DialogTemplate ProbeTemplate = {
    TemplateId, "Probe", 130, 80, "MS Shell Dlg", 8, nullptr, WindowStyle::None, Controls,
};

class Dialog : public ::Dialog {
public:
    Dialog() : ::Dialog(ProbeTemplate) {}

    // Differs from the list entry "Leçon 1" only in case, while "leçon 10" begins with it, so data
    // exchange on the list meets a near match.
    std::string Choice = "leçon 1";
    std::string Text;
    std::string ValueText = "Wert";
    int Count = 7;
    // Set anew by every data exchange from the widget registered under the list's id.
    QComboBox* ListControl = nullptr;  // the bound list, as Qt shows it
    std::optional<QColor> ValueColour;

    int InitCalls = 0;
    int CloseCalls = 0;
    int DestroyCalls = 0;
    std::vector<int> SelChanges;
    std::vector<int> Commands;
    // Read only by BuildMessageMap: when it is false, the Other button has no command handler, so
    // its clicks reach neither Commands nor OnOther.
    bool MapOther = true;
    std::function<void()> OnOther;

protected:
    void BuildMessageMap(MessageMap& map) override
    {
        map.SelChange(List, [this] { SelChanges.push_back(List); });
        if (MapOther)
            map.Command(Other, [this] {
                Commands.push_back(Other);
                if (OnOther)
                    OnOther();
            });
    }
    void DoDataExchange(DataExchange& dx) override
    {
        // Binds the list's text, the edit, the Value label and the Number label to the fields
        // above, in both directions of the exchange.
        dx.Text(List, Choice);
        dx.Text(Edit, Text);
        dx.Text(Value, ValueText);
        dx.Int(Number, Count);
        ::ListControl list;
        dx.Control(List, list);
        // Looks up the Qt widget behind the bound list's id as a QComboBox, so tests can inspect
        // what the list actually shows.
        ListControl = QtWindowOf(*this).ControlAs<QComboBox>(list.Id());
    }
    bool OnInitDialog() override
    {
        // Counts the call, then leaves the initialisation and the return value to the base class.
        ++InitCalls;
        return ::Dialog::OnInitDialog();
    }
    std::optional<Colour> ControlColour(int id) const override
    {
        // Colours only the Value label, and only while ValueColour is set; every other control
        // gets no colour of its own.
        if (id != Value || !ValueColour)
            return std::nullopt;
        // Takes the red, green and blue channels, each 0 to 255 in QColor, and drops alpha.
        return Colour{static_cast<std::uint8_t>(ValueColour->red()), static_cast<std::uint8_t>(ValueColour->green()),
                      static_cast<std::uint8_t>(ValueColour->blue())};
    }
    void OnClose() override
    {
        ++CloseCalls;
        ::Dialog::OnClose();
    }
    // Only counts the call; unlike OnClose and OnInitDialog, it does not call the base version.
    void OnDestroy() override { ++DestroyCalls; }
};

}  // namespace probe
