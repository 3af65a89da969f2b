#pragma once

#include <span>
#include <string_view>

// A letter that a German keyboard has no key for and a French form of the
// course uses: what a row of letter buttons next to the answers offers.
struct AccentLetter {
    std::string_view Lower;  // UTF-8, one character: "é"
    std::string_view Upper;  // its capital: "É"
    std::string_view Name;  // German, for a screen reader: "e mit Akut"
};

// Every non-ASCII letter of the French forms (answer rows 0 to 6) of the eight
// course texts, each once, in the order of data/accent-letters.tsv (à â ç è é
// ê ë î ï ô û ù ü ÿ œ æ, as far as the course uses them). The build collects
// them from data/*.txt (tools/course/make-accent-letters.py, CMake target
// lexamo_accents); a letter without a name there stops the build.
std::span<const AccentLetter> AccentLetters();
