/*
 * Describes the probe dialog as data. Its control table has one control of each kind, and each
 * label comes right before its input. A menu bar has two popups. Two dialog templates share the
 * same control table: one with the menu and window styles, and a plain one with no menu under the
 * next id.
 */
#include "tests/win32/ProbeTemplate.h"

namespace Probe {
namespace {

using namespace ControlStyle;

// "leçon 10" comes after "Leçon 1", so a prefix search for "Leçon 1" must stop at the first match,
// index 0. The lowercase spelling also tests case-insensitive matching beyond ASCII.
constexpr std::string_view Lessons[] = {"Leçon 1", "Leçon 2", "leçon 10", "Zeit"};

constexpr ControlTemplate Controls[] = {
    {NoControlId, ControlKind::GroupBox, "Gruppe", 5, 5, 150, 60},
    {NoControlId, ControlKind::Text, "&Name:", 10, 15, 30, 8},
    {NameEdit, ControlKind::Edit, "Anfang", 45, 14, 60, 12, TabStop},
    {RightText, ControlKind::Text, "rechts", 10, 30, 40, 8, AlignRight},
    {CentredText, ControlKind::Text, "Mitte", 55, 30, 40, 16, AlignCenter | CenterVertically},
    {NoControlId, ControlKind::Text, "Lektion:", 10, 47, 30, 8},
    {LessonList, ControlKind::DropDownList, "", 45, 45, 60, 60, TabStop, {}, Lessons},
    {FaceIcon, ControlKind::Icon, "Gesicht", 120, 15, 20, 20, None, "face-smiling"},
    {LogoBitmap, ControlKind::Bitmap, "Logo", 120, 40, 20, 20},
    {GoButton, ControlKind::PushButton, "&Los", 10, 70, 40, 14, TabStop},
    {IdOk, ControlKind::DefaultPushButton, "OK", 60, 70, 40, 14, TabStop},
};

constexpr MenuItemTemplate FileItems[] = {
    {OpenCommand, "&Öffnen"},
    {0, ""},
    {EndCommand, "&Ende"},
};
constexpr MenuItemTemplate HelpItems[] = {{InfoCommand, "&Info über die Probe..."}};
constexpr MenuPopupTemplate Popups[] = {{"&Datei", FileItems}, {"&Hilfe", HelpItems}};
constexpr MenuTemplate Menu = {905, Popups};

}  // namespace

const DialogTemplate Template = {
    TemplateId,
    "Probe – ÄÖÜ",
    170,
    90,
    "MS Shell Dlg",
    8,
    &Menu,
    WindowStyle::MinimizeBox | WindowStyle::AppWindow | WindowStyle::CenterScreen,
    Controls,
};

// Shares Controls with Template and uses TemplateId + 1, so help and ownership tests can tell the
// two dialogs apart.
const DialogTemplate PlainTemplate = {
    TemplateId + 1, "Ergebnis", 170, 90, "MS Shell Dlg", 8, nullptr, WindowStyle::None, Controls,
};

}  // namespace Probe
