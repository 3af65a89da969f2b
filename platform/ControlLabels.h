#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/DialogTemplate.h"

// How a screen reader learns what a control is for, as a reader of the
// template does: from the static text in front of it on its row.

// A label as a screen reader says it: no mnemonic marker, no trailing colon.
std::string SpokenLabel(std::string_view text);

// The static text (kind Text, no id) in front of controls[target] on its
// row: the nearest one to its left, unless an addressed control stands
// between them. A list's row is its closed part only.
std::optional<std::size_t> RowLabelIndex(std::span<const ControlTemplate> controls, std::size_t target);
