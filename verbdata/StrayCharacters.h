#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// Characters no course text holds: the C0 controls other than TAB, LF and CR,
// and U+0081, U+008D, U+008F, U+0090 and U+009D, which stand for the five
// bytes Windows-1252 leaves undefined (Windows1252.h). The files have no
// checksum, so a damaged one can decrypt to a text that still has every
// record; most such texts hold one of these characters, and a text that
// holds one is taken for damaged.

struct StrayCharacter {
    std::size_t Offset;  // byte offset in the UTF-8 text
    char32_t CodePoint;
};

// The first stray character of a UTF-8 text at or after from, or nothing.
std::optional<StrayCharacter> FindStrayCharacter(std::string_view utf8, std::size_t from = 0);
