// The main menu: tense, "von" and "bis" lessons, "&OK" and "&Beenden".
#include "catalog/LessonCatalog.h"
#include "quiz/ProgramName.h"
#include "resources/ControlIds.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

using namespace ControlStyle;
using namespace MainMenuControl;

// Joined appends this to ProgramName to make the caption of the dialog below.
constexpr std::string_view DialogName = " - Hauptmenü";

// The three drop-down lists get only a tab stop. Their entries come from LessonCatalog's tense and
// lesson lists, given in the table.
constexpr unsigned ListStyle = TabStop;
// Each label is 13 dialog units tall at the same y as its list, and it is centred vertically so
// that it sits level with the list.
constexpr unsigned LabelStyle = CenterVertically;

// Id, kind, text, x, y, width, height (dialog units), style, picture, entries.
constexpr ControlTemplate Controls[] = {
    {NoControlId, ControlKind::GroupBox, "Zeit wählen", 110, 12, 154, 41},
    {NoControlId, ControlKind::Text, "Zeit:", 123, 28, 17, 13, LabelStyle},
    {TenseList, ControlKind::DropDownList, "", 140, 28, 65, 86, ListStyle, {}, LessonCatalog::TenseList},
    {NoControlId, ControlKind::GroupBox, "Lektion(en) wählen", 110, 63, 154, 41},
    {NoControlId, ControlKind::Text, "von", 122, 79, 15, 13, LabelStyle},
    {FromList, ControlKind::DropDownList, "", 137, 79, 45, 73, ListStyle, {}, LessonCatalog::LessonList},
    {NoControlId, ControlKind::Text, "bis", 193, 79, 13, 13, LabelStyle},
    {ToList, ControlKind::DropDownList, "", 205, 79, 45, 73, ListStyle, {}, LessonCatalog::LessonList},
    {OkButton, ControlKind::DefaultPushButton, "&OK", 84, 115, 50, 14, TabStop},
    {QuitButton, ControlKind::PushButton, "&Beenden", 144, 115, 50, 14, TabStop},
    {NoControlId, ControlKind::Bitmap, "Logo: Eiffelturm, französische Flagge, Lexamo 3.0, Verbentrainer", 14, 15, 87,
     89, None, Resource::Logo},
};

}  // namespace

// The dialog is 279 by 138 dialog units. The logo fills x 14 to 101 on the left, the two groups
// fill x 110 to 264, and the buttons end at y 129, inside that height.
const DialogTemplate MainMenuTemplate102 = {
    Resource::MainMenuTemplate,
    Joined<ProgramName, DialogName>,
    279,
    138,
    "MS Shell Dlg",
    8,
    &MainMenuMenu105,
    WindowStyle::MinimizeBox | WindowStyle::AppWindow | WindowStyle::CenterScreen,
    Controls,
};
