// The menu bars of the main menu (105) and of the quiz (106); both end in the
// same "&Hilfe" popup.
#include "quiz/QuizEngine.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"

namespace {

// Both menu bars below share this popup. LexamoApp::OnCommand answers its three ids for whichever
// dialog sent them, so "&Hilfe" behaves the same in both.
constexpr MenuItemTemplate HelpItems[] = {
    {Command::Help, "&Lexamo Hilfe"},
    {Command::Website, "&Vandrel Website"},
    {0, ""},
    {Command::About, "&Info über Lexamo..."},
};

constexpr MenuItemTemplate MainMenuItems[] = {
    {Command::StartQuiz, "&OK"},
    {0, ""},
    {Command::Quit, "&Beenden"},
};

// The first item carries CheckActionText, the same text the quiz's action button starts with in
// template 103.
constexpr MenuItemTemplate QuizItems[] = {
    {Command::Action, CheckActionText},
    {Command::BackToMenu, "&Hauptmenü"},
    {0, ""},
    {Command::Quit, "&Beenden"},
};

constexpr MenuPopupTemplate MainMenuPopups[] = {
    {"&Lexamo", MainMenuItems},
    {"&Hilfe", HelpItems},
};

constexpr MenuPopupTemplate QuizPopups[] = {
    {"&Lexamo", QuizItems},
    {"&Hilfe", HelpItems},
};

}  // namespace

// Template 102 points at this object as its menu, and template 103 points at the one below.
const MenuTemplate MainMenuMenu105 = {Resource::MainMenuMenu, MainMenuPopups};
const MenuTemplate QuizMenu106 = {Resource::QuizMenu, QuizPopups};
