#pragma once

// A small dialog with the controls that help the typing in another control
// (buttons that never take the focus, an unframed group, a read-only text)
// beside two inputs, for the tests of each backend: it records the focus
// reports and the letter buttons' clicks with the Shift state.

#include <functional>
#include <utility>
#include <vector>

#include "platform/Dialog.h"

namespace InputHelper {

enum : int { First = 10, Second = 11, Letters = 20, LetterE = 21, LetterC = 22, Notes = 30 };

inline constexpr ControlTemplate Controls[] = {
    {First, ControlKind::Edit, "", 5, 5, 80, 12, ControlStyle::TabStop},
    {Second, ControlKind::Edit, "", 5, 20, 80, 12, ControlStyle::TabStop},
    {Letters, ControlKind::GroupBox, "Buchstaben", 90, 5, 30, 14, ControlStyle::Unframed},
    {LetterE, ControlKind::PushButton, "é", 90, 5, 14, 14, ControlStyle::NoFocus},
    {LetterC, ControlKind::PushButton, "ç", 106, 5, 14, 14, ControlStyle::NoFocus},
    {Notes, ControlKind::ReadOnlyText, "", 5, 40, 115, 30, ControlStyle::TabStop},
    {IdOk, ControlKind::DefaultPushButton, "&OK", 5, 75, 50, 14, ControlStyle::TabStop},
    {IdCancel, ControlKind::PushButton, "&Abbrechen", 70, 75, 50, 14, ControlStyle::TabStop},
};

inline constexpr DialogTemplate Template = {
    902, "Eingabehilfen", 125, 95, "MS Shell Dlg", 8, nullptr, WindowStyle::None, Controls,
};

}  // namespace InputHelper

class InputHelperDialog : public Dialog {
public:
    InputHelperDialog() : Dialog(InputHelper::Template) {}

    std::vector<int> Focused;  // the controls whose FocusIn handler ran, in order
    std::vector<std::pair<int, bool>> Clicks;  // a letter button and whether Shift was held
    std::function<void(InputHelperDialog&)> Init;

protected:
    void BuildMessageMap(MessageMap& map) override
    {
        using namespace InputHelper;
        for (int id : {First, Second, Notes})
            map.FocusIn(id, [this, id] { Focused.push_back(id); });
        for (int id : {LetterE, LetterC})
            map.Command(id, [this, id] { Clicks.emplace_back(id, ShiftHeld()); });
    }
    bool OnInitDialog() override
    {
        Dialog::OnInitDialog();
        if (Init)
            Init(*this);
        return true;
    }
};
