#include "platform/ControlLabels.h"

#include <algorithm>

#include "platform/QtText.h"

namespace {

// The rows of two controls overlap. A list's row is its closed part only.
bool SameRow(const ControlTemplate& a, const ControlTemplate& b)
{
    static constexpr int ClosedListHeight = 14;
    const auto bottom = [](const ControlTemplate& c) {
        return c.Y + (c.Kind == ControlKind::DropDownList ? std::min(c.Height, ClosedListHeight) : c.Height);
    };
    return a.Y < bottom(b) && b.Y < bottom(a);
}

}  // namespace

QString SpokenLabel(std::string_view text)
{
    QString label;
    const QString shown = ToQString(text);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown[i] == QLatin1Char('&') && i + 1 < shown.size())
            ++i;  // "&&" is a literal '&'; "&x" marks x
        label += shown[i];
    }
    label = label.trimmed();
    if (label.endsWith(QLatin1Char(':')))
        label.chop(1);
    return label.trimmed();
}

std::optional<std::size_t> RowLabelIndex(std::span<const ControlTemplate> controls, std::size_t target)
{
    const ControlTemplate& control = controls[target];
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& label = controls[i];
        if (label.Kind != ControlKind::Text || label.Id != NoControlId || label.X >= control.X ||
            !SameRow(label, control))
            continue;
        if (!best || label.X > controls[*best].X)
            best = i;
    }
    if (!best)
        return std::nullopt;
    const int labelX = controls[*best].X;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& other = controls[i];
        if (i != target && other.Id != NoControlId && other.X > labelX && other.X < control.X &&
            SameRow(other, control))
            return std::nullopt;
    }
    return best;
}
