#pragma once

#include <string>

#include "catalog/LessonCatalog.h"
#include "platform/Dialog.h"
#include "resources/ControlIds.h"

// The main menu: a tense and a range of lessons ("von" ... "bis"), then
// "&OK" starts the quiz and "&Beenden" ends the program. Whenever the "von"
// choice changes, the "bis" list offers that lesson and the later ones only.
class Hauptmenue : public Dialog {
public:
    using enum MainMenuControl::Id;

    Hauptmenue();

    // The choices as last exchanged with the lists.
    const std::string& TenseLabel() const { return TenseLabel_; }
    const std::string& FromLesson() const { return FromLesson_; }
    const std::string& ToLesson() const { return ToLesson_; }

    // Hands the program to a quiz over the chosen range and takes it back
    // when the quiz returns to the menu; a mistakes round that the
    // results ask for runs straight after its quiz, with the menu hidden.
    void RunQuiz();
    void QuitProgram();
    void FromLessonChanged();

protected:
    void BuildMessageMap(MessageMap& map) override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    void OnDestroy() override;

private:
    std::string TenseLabel_{LessonCatalog::TenseList.front()};
    std::string FromLesson_{LessonCatalog::LessonList.front()};
    std::string ToLesson_{LessonCatalog::LessonList.front()};
    ListControl ToLessonList_;
};
