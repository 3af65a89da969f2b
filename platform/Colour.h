#pragma once

#include <cstdint>

// A text colour as the dialogs ask for it: red, green and blue, 0-255.
struct Colour {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const Colour&, const Colour&) = default;
};
