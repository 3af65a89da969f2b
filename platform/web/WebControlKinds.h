#pragma once

#include <optional>

#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"

// What the web backend knows of each kind of control, in one place: which
// HTML control the page makes of it (lexamo-controls.js numbers them the
// same), where it stands in CSS pixels, and how its language is told.
enum class PageControlKind : int {
    Group = 0,  // a grouping with its caption, or a frame that is decoration
    Text = 1,  // static text
    Picture = 2,  // <img> of the SVG art at its own size
    Edit = 3,  // <input>, French
    List = 4,  // <select>
    Button = 5,  // <button>
    ReadOnly = 6,  // <textarea readonly>
};

PageControlKind PageKindOf(ControlKind kind);

// The control's place in the client area. A drop-down list is its closed
// part: the page's own popup opens below it.
PixelRect PageRectOf(const ControlTemplate& control, BaseUnits units);

// Whether the controls after group in the template that lie wholly inside
// it stand inside it in the page, so that a screen reader reads them as its
// members: a group with a caption, framed or not.
bool HoldsItsControls(const ControlTemplate& group);
bool LiesInside(const ControlTemplate& control, const ControlTemplate& group);

// The answers are French; so is a static text right below an input, within
// its width: the solution shown under an answer.
bool IsFrenchText(const ControlTemplate& text, const ControlTemplate& input);
