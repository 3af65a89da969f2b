// The results of a quiz: tense, lessons, counts, rate and a face; when a verb
// was wrong, "&Fehler üben" and "Fehler &anzeigen" on either side of "&OK".
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

using namespace ControlStyle;
using namespace ResultsControl;

// Id, kind, text, x, y, width, height (dialog units), style, picture.
constexpr ControlTemplate Controls[] = {
    {IdCancel, ControlKind::DefaultPushButton, "&OK", 85, 141, 50, 14, TabStop},
    {MistakesRoundButton, ControlKind::PushButton, "&Fehler üben", 143, 141, 58, 14, TabStop},
    {ShowMistakesButton, ControlKind::PushButton, "Fehler &anzeigen", 19, 141, 58, 14, TabStop},
    {NoControlId, ControlKind::GroupBox, "", 7, 4, 208, 125},
    {NoControlId, ControlKind::Text, "Zeit:", 17, 16, 83, 8},
    {NoControlId, ControlKind::Text, "Lektion(en):", 17, 29, 83, 8},
    {NoControlId, ControlKind::Text, "Anzahl Verben:", 17, 44, 83, 8},
    {NoControlId, ControlKind::Text, "Anzahl richtig konjugierte:", 17, 57, 83, 8},
    {NoControlId, ControlKind::Text, "Anzahl falsch konjugierte:", 17, 70, 83, 8},
    {NoControlId, ControlKind::Text, "Erfolgsquote:", 18, 86, 82, 8},
    {TenseText, ControlKind::Text, "[Zeit]", 108, 16, 103, 8},
    {LessonsText, ControlKind::Text, "[Lektion(en)]", 108, 29, 103, 8},
    {VerbCountText, ControlKind::Text, "[anz]", 107, 44, 23, 8, AlignRight},
    {RightCountText, ControlKind::Text, "[anz]", 107, 57, 23, 8, AlignRight},
    {WrongCountText, ControlKind::Text, "[anz]", 107, 70, 23, 8, AlignRight},
    {RateText, ControlKind::Text, "[x%]", 107, 86, 23, 8, AlignRight},
    {Face, ControlKind::Icon, "", 100, 103, 21, 20, None, Resource::SmilingFace},
};

}  // namespace

const DialogTemplate ResultsTemplate104 = {
    Resource::ResultsTemplate,
    "Ende der Verbenabfrage",
    222,
    162,
    "MS Shell Dlg",
    8,
    nullptr,
    WindowStyle::None,
    Controls,
};
