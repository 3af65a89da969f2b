/*
 * Works out what a screen reader should call a dialog control from the template alone. SpokenLabel
 * turns a static text into the words to say. RowLabelIndex picks, for a control, the static text
 * that labels it on the same row.
 */
#include "platform/ControlLabels.h"

#include <algorithm>


namespace {

// The rows of two controls overlap. A list's row is its closed part only.
bool SameRow(const ControlTemplate& a, const ControlTemplate& b)
{
    // A drop-down list counts only its closed height, so a tall list does not claim the rows below
    // it. For example, a list at Y=10 with Height 100 has a bottom of 24.
    static constexpr int ClosedListHeight = 14;
    const auto bottom = [](const ControlTemplate& c) {
        return c.Y + (c.Kind == ControlKind::DropDownList ? std::min(c.Height, ClosedListHeight) : c.Height);
    };
    // The rows overlap when their vertical ranges [Y, bottom) intersect; controls that only touch
    // do not count.
    return a.Y < bottom(b) && b.Y < bottom(a);
}

}  // namespace

std::string SpokenLabel(std::string_view text)
{
    std::string label;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '&' as the last character has nothing after it, so it is kept as it is.
        if (text[i] == '&' && i + 1 < text.size())
            ++i;  // "&&" is a literal '&'; "&x" marks x
        label += text[i];
    }
    const auto trim = [](std::string& s) {
        const auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
        while (!s.empty() && space(s.back()))
            s.pop_back();
        std::size_t begin = 0;
        while (begin < s.size() && space(s[begin]))
            ++begin;
        s.erase(0, begin);
    };
    trim(label);
    // Only one trailing colon is removed; the second trim handles text like "Name :", which
    // becomes "Name".
    if (!label.empty() && label.back() == ':')
        label.pop_back();
    trim(label);
    return label;
}

std::optional<std::size_t> RowLabelIndex(std::span<const ControlTemplate> controls, std::size_t target)
{
    const ControlTemplate& control = controls[target];
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& label = controls[i];
        // A candidate label is a Text control without an id, starting left of the target and on
        // its row. Of these, the one with the largest X, the nearest, wins.
        if (label.Kind != ControlKind::Text || label.Id != NoControlId || label.X >= control.X ||
            !SameRow(label, control))
            continue;
        if (!best || label.X > controls[*best].X)
            best = i;
    }
    if (!best)
        return std::nullopt;
    const int labelX = controls[*best].X;
    // Any addressed control other than the target that starts strictly between the label and the
    // target breaks the link. In that case there is no label.
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlTemplate& other = controls[i];
        if (i != target && other.Id != NoControlId && other.X > labelX && other.X < control.X &&
            SameRow(other, control))
            return std::nullopt;
    }
    return best;
}
