#pragma once

// Dialog units follow the dialog font: a horizontal unit is a quarter of the
// font's average character width, a vertical unit an eighth of its height.

struct BaseUnits {
    int X = 0;  // average width of the 52 letters A-Z a-z, rounded
    int Y = 0;  // the font's height
};

struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

// x px = dlu * X / 4 and y px = dlu * Y / 8, rounded to the nearest pixel.
int HorizontalPixels(int dlu, BaseUnits units);
int VerticalPixels(int dlu, BaseUnits units);
PixelRect DialogUnitsToPixels(int x, int y, int width, int height, BaseUnits units);
