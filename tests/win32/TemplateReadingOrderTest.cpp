// A screen reader on Windows names an edit or a list by the static text
// right before it in the dialog's order, which is the template's order: in
// every template of the program, each input follows its label.
#include <gtest/gtest.h>

#include <string>

#include "resources/Templates.h"

namespace {

struct NamedTemplate {
    const char* Name;
    const DialogTemplate* Template;
};

const NamedTemplate ProgramTemplates[] = {
    {"main menu", &MainMenuTemplate102},        {"quiz", &QuizTemplate103},
    {"results", &ResultsTemplate104},           {"about box", &AboutTemplate120},
    {"list of mistakes", &MistakesTemplate121},
};

TEST(TemplateReadingOrder, EveryInputFollowsAStaticText)
{
    for (const NamedTemplate& named : ProgramTemplates) {
        SCOPED_TRACE(named.Name);
        const auto controls = named.Template->Controls;
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const ControlKind kind = controls[i].Kind;
            if (kind != ControlKind::Edit && kind != ControlKind::DropDownList && kind != ControlKind::ReadOnlyText)
                continue;
            SCOPED_TRACE("control " + std::to_string(controls[i].Id));
            ASSERT_GT(i, 0u);
            EXPECT_EQ(controls[i - 1].Kind, ControlKind::Text);
        }
    }
}

}  // namespace
