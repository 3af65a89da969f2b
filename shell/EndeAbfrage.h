#pragma once

#include <string>
#include <string_view>

#include "platform/Dialog.h"
#include "quiz/QuizResult.h"
#include "resources/ControlIds.h"

// The results of a completed quiz: tense, lessons, the counts, the success
// rate and a face that goes with it. "&OK" (the Cancel id), Enter, Escape
// and the close box all end it alike. When the quiz missed a verb, two more
// buttons show: "Fehler &anzeigen" lists the mistakes (FehlerListe) and
// comes back here, "&Fehler üben" ends the results asking for the mistakes
// round, a quiz of the missed verbs (MistakesRoundAsked), which the main menu starts in place of
// coming back.
class EndeAbfrage : public Dialog {
public:
    using enum ResultsControl::Id;

    EndeAbfrage();

    // Set before DoModal.
    void SetResult(const QuizResult& result) { Result_ = result; }
    const QuizResult& Result() const { return Result_; }

    // Read after DoModal: "&Fehler üben" ended the results.
    bool MistakesRoundAsked() const { return MistakesRoundAsked_; }

    void OnMistakesRound();  // button 1022
    void OnShowMistakes();  // button 1023

protected:
    void BuildMessageMap(MessageMap& map) override;
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;
    std::optional<Colour> ControlColour(int id) const override;

private:
    QuizResult Result_;
    bool MistakesRoundAsked_ = false;
    std::string LessonsText_;
    std::string RateText_;
    PictureControl FaceIcon_;
};

// right * 100 / verbCount with halves rounded up (12.5 % shows as 13 %);
// 0 when there are no verbs.
int SuccessRate(int rightCount, int verbCount);

// The face picture for a rate: sad below 50, neutral below 90, else smiling.
std::string_view FaceForRate(int rate);
// What a face means, as a screen reader names it.
std::string_view FaceMeaning(std::string_view face);
