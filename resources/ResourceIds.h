#pragma once

#include <string_view>

// Numbers of the program's dialog templates and menus, its pictures, and the
// command ids that both dialog menus share.
namespace Resource {

inline constexpr int MainMenuTemplate = 102;
inline constexpr int QuizTemplate = 103;
inline constexpr int ResultsTemplate = 104;
inline constexpr int AboutTemplate = 120;

inline constexpr int MainMenuMenu = 105;
inline constexpr int QuizMenu = 106;

// The pictures, named after their SVG drawings in resources/art; each
// system's build turns the drawings into what its windows show.
inline constexpr std::string_view AppIcon = "app-icon";  // the French tricolour
inline constexpr std::string_view SmilingFace = "face-smiling";
inline constexpr std::string_view NeutralFace = "face-neutral";
inline constexpr std::string_view SadFace = "face-sad";
inline constexpr std::string_view Logo = "logo";  // Eiffel Tower, flag, "Lexamo 3.0", "Verbentrainer"

}  // namespace Resource

namespace Command {

inline constexpr int StartQuiz = 111;  // main menu "&OK"
inline constexpr int Action = 112;  // quiz "&Fertig!" / "&Weiter >"
inline constexpr int BackToMenu = 113;  // quiz "&Hauptmenü"
inline constexpr int Quit = 114;  // "&Beenden"
inline constexpr int Help = 115;  // "&Lexamo Hilfe"
inline constexpr int Website = 116;  // "&Vandrel Website"
inline constexpr int About = 117;  // "&Info über Lexamo..."

}  // namespace Command
