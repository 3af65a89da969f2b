/*
 * Tests the conversion of dialog units to pixels from a font's base units, the mapping of the
 * Windows dialog font name to a font Qt can use, and that the probe dialog's controls and client
 * area are placed and sized from its template in the units of the dialog's own font.
 */
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "platform/DialogUnits.h"
#include "platform/qt/QtDialogFont.h"
#include "platform/qt/QtDialogWindow.h"
#include "tests/platform/ProbeDialog.h"

namespace {

TEST(DialogUnits, ConvertWithRoundingToTheNearestPixel)
{
    struct Case {
        int DluX, DluY;
        BaseUnits Units;
        int X, Y;
    };
    // Horizontal units are multiplied by X and divided by 4, vertical ones by Y and divided by 8:
    // 279*7/4 = 488.25 gives 488, and 138*13/8 = 224.25 gives 224.
    const Case cases[] = {
        {279, 138, {7, 13}, 488, 224},  // 488.25 and 224.25 round down
        {1, 1, {6, 13}, 2, 2},  // 1.5 and 1.625 round up
        {2, 2, {6, 13}, 3, 3},  // 3.0 and 3.25
        {14, 4, {7, 13}, 25, 7},  // halves round up: 24.5 and 6.5
        {0, 0, {7, 13}, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HorizontalPixels(c.DluX, c.Units), c.X) << c.DluX << " dlu at " << c.Units.X;
        EXPECT_EQ(VerticalPixels(c.DluY, c.Units), c.Y) << c.DluY << " dlu at " << c.Units.Y;
    }
}

TEST(DialogUnits, TheWindowsDialogFontBecomesARealFont)
{
    const QFont font = DialogFont("MS Shell Dlg", 8);
    // QFontInfo gives the family actually resolved, not the requested name; the point size is
    // kept.
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(font.pointSize(), 8);
    const BaseUnits units = BaseUnitsOf(font);
    // Only lower bounds are checked, since the exact base units follow the resolved font's
    // metrics.
    EXPECT_GT(units.X, 3);
    EXPECT_GT(units.Y, 8);
}

// Controls sit where their template says, in the units of the dialog's own
// font; the client area has the template's size and the menu bar sits above.
TEST(DialogUnits, ControlsAreLaidOutFromTheTemplate)
{
    probe::Dialog dialog;
    const BaseUnits units = QtWindowOf(dialog).DialogBaseUnits();
    // The window's base units must equal those measured from its own font on that window.
    EXPECT_EQ(units.X, BaseUnitsOf(QtWindowOf(dialog).font(), &QtWindowOf(dialog)).X);
    EXPECT_EQ(units.Y, BaseUnitsOf(QtWindowOf(dialog).font(), &QtWindowOf(dialog)).Y);

    auto* ok = QtWindowOf(dialog).ControlAs<QPushButton>(IdOk);
    ASSERT_NE(ok, nullptr);
    // The OK button's template rectangle, 10,60 with size 50x14 in dialog units, converted with
    // the window's units.
    EXPECT_EQ(ok->geometry(), ToQRect(DialogUnitsToPixels(10, 60, 50, 14, units)));
    auto* value = QtWindowOf(dialog).ControlAs<QLabel>(probe::Value);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->geometry(), ToQRect(DialogUnitsToPixels(5, 40, 40, 8, units)));
    // With no menu bar, the window's size is exactly the template's 130x80 client area in pixels.
    EXPECT_EQ(QtWindowOf(dialog).size(), QSize(HorizontalPixels(130, units), VerticalPixels(80, units)));
    EXPECT_EQ(QtWindowOf(dialog).MenuBar(), nullptr);
}

}  // namespace
