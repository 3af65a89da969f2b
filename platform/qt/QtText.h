#pragma once

#include <QString>
#include <string_view>

// Texts are UTF-8 everywhere outside Qt; this is the one way into a QString.
inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
