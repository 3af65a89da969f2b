#pragma once

#include <QString>
#include <string_view>

#include "platform/qt/QtText.h"

// Where a picture of the program's art lies in the Qt resources: the SVG
// drawing of its name (resources/art).
inline QString ArtPath(std::string_view picture)
{
    return QStringLiteral(":/art/") + ToQString(picture) + QStringLiteral(".svg");
}
