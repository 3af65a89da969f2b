#include "platform/web/WebControlKinds.h"

#include <algorithm>

namespace {

// A closed drop-down list is as tall as the labels beside it on its row.
constexpr int ClosedListHeight = 13;
// How far below an input its solution may stand, in dialog units.
constexpr int SolutionGap = 4;

}  // namespace

PageControlKind PageKindOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
        return PageControlKind::Group;
    case ControlKind::Text:
        return PageControlKind::Text;
    case ControlKind::Icon:
    case ControlKind::Bitmap:
        return PageControlKind::Picture;
    case ControlKind::Edit:
        return PageControlKind::Edit;
    case ControlKind::DropDownList:
        return PageControlKind::List;
    case ControlKind::PushButton:
    case ControlKind::DefaultPushButton:
        return PageControlKind::Button;
    case ControlKind::ReadOnlyText:
        return PageControlKind::ReadOnly;
    }
    return PageControlKind::Text;
}

PixelRect PageRectOf(const ControlTemplate& control, BaseUnits units)
{
    const int height =
        control.Kind == ControlKind::DropDownList ? std::min(control.Height, ClosedListHeight) : control.Height;
    return DialogUnitsToPixels(control.X, control.Y, control.Width, height, units);
}

bool HoldsItsControls(const ControlTemplate& group)
{
    return group.Kind == ControlKind::GroupBox && !group.Text.empty();
}

// Compared in dialog units, so that rounding to pixels cannot push a control
// that touches the group's edge out of it.
bool LiesInside(const ControlTemplate& control, const ControlTemplate& group)
{
    return control.X >= group.X && control.Y >= group.Y && control.X + control.Width <= group.X + group.Width &&
        control.Y + control.Height <= group.Y + group.Height;
}

bool IsFrenchText(const ControlTemplate& text, const ControlTemplate& input)
{
    if (text.Kind != ControlKind::Text || input.Kind != ControlKind::Edit)
        return false;
    const int below = text.Y - (input.Y + input.Height);
    return below >= 0 && below <= SolutionGap && text.X >= input.X - SolutionGap && text.X < input.X + input.Width;
}
