// The list of the verbs a quiz counted wrong, to read and to copy.
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

using namespace ControlStyle;
using namespace MistakesControl;

// Id, kind, text, x, y, width, height (dialog units), style.
constexpr ControlTemplate Controls[] = {
    {NoControlId, ControlKind::Text, "Falsch konjugierte Verben:", 7, 7, 200, 8},
    {ListText, ControlKind::ReadOnlyText, "", 7, 18, 266, 190, TabStop},
    {IdCancel, ControlKind::DefaultPushButton, "&OK", 115, 216, 50, 14, TabStop},
};

}  // namespace

const DialogTemplate MistakesTemplate121 = {
    Resource::MistakesTemplate,
    "Fehler der Verbenabfrage",
    280,
    237,
    "MS Shell Dlg",
    8,
    nullptr,
    WindowStyle::None,
    Controls,
};
