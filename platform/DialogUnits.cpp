/*
 * Converts dialog-unit positions and sizes to pixels from a font's base units, rounding each value
 * on its own.
 */
#include "platform/DialogUnits.h"

namespace {

// Rounds a * b / c to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c)
{
    // Widened to 64 bits so the product cannot overflow int.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    // Adding or subtracting half of c before the truncating division rounds halves away from zero:
    // MulDiv(3, 6, 4) is (18 + 2) / 4 = 5, and MulDiv(-3, 6, 4) is (-18 - 2) / 4 = -5.
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

}  // namespace

int HorizontalPixels(int dlu, BaseUnits units)
{
    return MulDiv(dlu, units.X, 4);
}

int VerticalPixels(int dlu, BaseUnits units)
{
    return MulDiv(dlu, units.Y, 8);
}

PixelRect DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits units)
{
    return {HorizontalPixels(x, units), VerticalPixels(y, units), HorizontalPixels(width, units),
            VerticalPixels(height, units)};
}
