/*
 * Maps the font names in templates to fonts found here, and measures a font's dialog base units.
 */
#include "platform/qt/QtDialogFont.h"

#include <QFontMetrics>
#include <QString>

#include "platform/qt/QtText.h"

QFont DialogFont(std::string_view name, int pointSize)
{
    QString family = ToQString(name);
    if (family == QLatin1String("MS Shell Dlg") || family == QLatin1String("MS Shell Dlg 2") ||
        family == QLatin1String("MS Sans Serif"))
        family = QStringLiteral("DejaVu Sans");
    QFont font(family, pointSize);
    // The hint lets Qt fall back to some sans-serif font when the family is missing.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

BaseUnits BaseUnitsOf(const QFont& font, const QPaintDevice* device)
{
    const QFontMetrics metrics = device ? QFontMetrics(font, device) : QFontMetrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Half the average width of a letter, rounded: a width of 364 gives 364 / 26 = 14, then (14 +
    // 1) / 2 = 7. The height is the font's line height.
    return {(width / 26 + 1) / 2, metrics.height()};
}
