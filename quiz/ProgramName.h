#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

// The program's name as its window captions and error boxes show it.
inline constexpr std::string_view ProgramName = "Lexamo 3.0";

// Texts joined into one constant at compile time, for a caption in a
// template table, which is a constant:
//
//     constexpr std::string_view Dialog = " - Hauptmenü";
//     ... Joined<ProgramName, Dialog> ...   // "Lexamo 3.0 - Hauptmenü"
template <const std::string_view&... Parts>
inline constexpr auto JoinedChars = [] {
    std::array<char, (Parts.size() + ...)> chars{};
    auto out = chars.begin();
    for (std::string_view part : {Parts...}) {
        for (char c : part)
            *out++ = c;
    }
    return chars;
}();

template <const std::string_view&... Parts>
inline constexpr std::string_view Joined{JoinedChars<Parts...>.data(), JoinedChars<Parts...>.size()};
