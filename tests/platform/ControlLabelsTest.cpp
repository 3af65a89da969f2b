// The label a screen reader names a control by: the static text in front
// of it on its row, as the template shows it.

#include <gtest/gtest.h>
#include <optional>
#include <string>

#include "platform/ControlLabels.h"

namespace {

TEST(ControlLabels, SpokenLabelDropsTheMnemonicAndTheColon)
{
    struct Case {
        const char* Shown;
        const char* Spoken;
    };
    for (const Case& c : {Case{"Zeit:", "Zeit"}, Case{"&von", "von"}, Case{"je/j'", "je/j'"},
                          Case{"Fragen && Antworten:", "Fragen & Antworten"}, Case{" bis : ", "bis"}})
        EXPECT_EQ(SpokenLabel(c.Shown), c.Spoken) << c.Shown;
}

constexpr ControlKind Text = ControlKind::Text;
constexpr ControlKind Edit = ControlKind::Edit;
constexpr ControlKind List = ControlKind::DropDownList;

// Id, kind, text, x, y, width, height.
constexpr ControlTemplate Row[] = {
    {NoControlId, Text, "Zeit:", 10, 10, 20, 12},  // 0
    {100, List, "", 35, 10, 40, 80},  // 1: a list, 80 high when dropped down
    {NoControlId, Text, "von", 80, 10, 15, 12},  // 2
    {101, List, "", 100, 10, 40, 80},  // 3: "von", the nearer label
    {NoControlId, Text, "je/j'", 10, 40, 15, 8},  // 4
    {102, Edit, "", 30, 38, 50, 12},  // 5: "je/j'"
    {103, Text, "[Krg]", 85, 40, 10, 8},  // 6: behind the input: no label
    {104, Edit, "", 60, 60, 50, 12},  // 7: "tief"
    {NoControlId, Text, "tief", 32, 62, 10, 8},  // 8: within the dropped-down part of list 1 only
    {105, Edit, "", 30, 90, 50, 12},  // 9: nothing on its row to the left
};

TEST(ControlLabels, TheLabelIsTheNearestStaticTextOnTheRowWithNothingBetween)
{
    struct Case {
        std::size_t Target;
        std::optional<std::size_t> Label;
    };
    for (const Case& c : {Case{1, 0}, Case{3, 2}, Case{5, 4}, Case{6, std::nullopt}, Case{7, 8}, Case{9, std::nullopt}})
        EXPECT_EQ(RowLabelIndex(Row, c.Target), c.Label) << "control " << c.Target;
}

}  // namespace
