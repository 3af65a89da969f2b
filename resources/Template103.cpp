// The quiz: counts, tense, the German infinitive and seven answer rows.
#include "quiz/ProgramName.h"
#include "quiz/QuizEngine.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

using namespace ControlStyle;
using namespace QuizControl;

// These are short names for the kinds in the table below. Each of rows 1 to 6 there is a label, an
// input, a mark and a solution. Row 0 has no label of its own, because the German infinitive text
// stands in front of its input. The labels repeat the texts of QuizRowLabels, which names the rows
// in the mistakes list, so a change to one belongs in both.
constexpr ControlKind Text = ControlKind::Text;
// Inputs are 117 units wide in rows 1 to 6 and 142 in row 0, and each mark sits 5 units past the
// end of its input. On the left, 52 + 117 = 169 puts the mark at 174. On the right, 242 + 117 =
// 359 puts it at 364, and 217 + 142 = 359 lands row 0's mark at 364 as well.
constexpr ControlKind Edit = ControlKind::Edit;
// Each solution lies 14 units below the top of its input, for example 113 to 127. The groups end
// at the dialog's right edge of content, 15 + 379 = 394, and the right-aligned counts at x 375
// with width 19 end there too.
constexpr ControlKind Group = ControlKind::GroupBox;

// Id, kind, text, x, y, width, height (dialog units), style.
constexpr ControlTemplate Controls[] = {
    {NoControlId, Text, "Anzahl Verben:", 15, 15, 60, 8},
    {VerbCountText, Text, "[anz]", 73, 15, 22, 8},
    {NoControlId, Text, "+", 370, 15, 10, 8},
    {RightCountText, Text, "[anz]", 375, 15, 19, 8, AlignRight},
    {NoControlId, Text, "Aktuelle Lektion:", 15, 26, 60, 8},
    {LessonText, Text, "[Lektion]", 73, 26, 39, 8},
    {NoControlId, Text, "-", 371, 25, 8, 8},
    {WrongCountText, Text, "[anz]", 375, 25, 19, 8, AlignRight},
    {NoControlId, Group, "", 15, 39, 379, 24},
    {TenseText, Text, "[Zeit]", 27, 44, 355, 17, AlignCenter | CenterVertically},
    {NoControlId, Group, "", 15, 59, 379, 42},
    {GermanInfinitiveText, Text, "[Infinitiv deutsch]", 27, 78, 177, 8},
    {InputId(0), Edit, "", 217, 76, 142, 12, TabStop},
    {MarkId(0), Text, "[Krg]", 364, 78, 18, 8},
    {SolutionId(0), Text, "[Lösung]", 219, 90, 131, 8},
    {NoControlId, Group, "", 15, 97, 189, 99},
    {NoControlId, Group, "", 203, 97, 191, 99},
    {NoControlId, Text, "je/j'", 27, 115, 17, 8},
    {InputId(1), Edit, "", 52, 113, 117, 12, TabStop},
    {MarkId(1), Text, "[Krg]", 174, 115, 18, 8},
    {SolutionId(1), Text, "[Lösung]", 54, 127, 131, 8},
    {NoControlId, Text, "tu", 27, 144, 17, 8},
    {InputId(2), Edit, "", 52, 142, 117, 12, TabStop},
    {MarkId(2), Text, "[Krg]", 174, 144, 18, 8},
    {SolutionId(2), Text, "[Lösung]", 54, 156, 131, 8},
    {NoControlId, Text, "il", 27, 174, 17, 8},
    {InputId(3), Edit, "", 52, 172, 117, 12, TabStop},
    {MarkId(3), Text, "[Krg]", 174, 174, 18, 8},
    {SolutionId(3), Text, "[Lösung]", 54, 186, 131, 8},
    {NoControlId, Text, "nous", 217, 115, 17, 8},
    {InputId(4), Edit, "", 242, 113, 117, 12, TabStop},
    {MarkId(4), Text, "[Krg]", 364, 115, 18, 8},
    {SolutionId(4), Text, "[Lösung]", 244, 127, 131, 8},
    {NoControlId, Text, "vous", 217, 144, 17, 8},
    {InputId(5), Edit, "", 242, 142, 117, 12, TabStop},
    {MarkId(5), Text, "[Krg]", 364, 144, 18, 8},
    {SolutionId(5), Text, "[Lösung]", 244, 156, 131, 8},
    {NoControlId, Text, "ils", 217, 174, 17, 8},
    {InputId(6), Edit, "", 242, 172, 117, 12, TabStop},
    {MarkId(6), Text, "[Krg]", 364, 174, 18, 8},
    {SolutionId(6), Text, "[Lösung]", 244, 186, 131, 8},
    {MainMenuButton, ControlKind::PushButton, "H&auptmenü", 15, 208, 50, 14, TabStop},
    {QuitButton, ControlKind::PushButton, "&Beenden", 75, 208, 50, 14, TabStop},
    {ActionButton, ControlKind::DefaultPushButton, CheckActionText, 344, 208, 50, 14, TabStop},
};

}  // namespace

// The caption is replaced when the quiz initialises.
const DialogTemplate QuizTemplate103 = {
    Resource::QuizTemplate,
    ProgramName,
    409,
    231,
    "MS Shell Dlg",
    8,
    &QuizMenu106,
    WindowStyle::MinimizeBox | WindowStyle::AppWindow | WindowStyle::CenterScreen,
    Controls,
};
