#pragma once

#include <QFont>
#include <QRect>
#include <string_view>

#include "platform/DialogUnits.h"

class QPaintDevice;

// The font a template names, mapped to one that exists here: the Windows
// dialog font "MS Shell Dlg" (and "MS Sans Serif") becomes DejaVu Sans.
QFont DialogFont(std::string_view name, int pointSize);

// The base units of font as it is drawn on device (the default screen when
// device is nullptr).
BaseUnits BaseUnitsOf(const QFont& font, const QPaintDevice* device = nullptr);

inline QRect ToQRect(const PixelRect& rect)
{
    return {rect.X, rect.Y, rect.Width, rect.Height};
}
