#pragma once

#include <string>

#include "platform/Dialog.h"
#include "quiz/QuizResult.h"
#include "resources/ControlIds.h"

// The verbs a quiz counted wrong, as a text to read, select and copy into
// one's notes: for each verb the German and the French infinitive, and for
// each row that was wrong what was typed and the right form (MistakesText).
// The focus starts in the text; "&OK" (the Cancel id), Enter, Escape and
// the close box end it alike.
class FehlerListe : public Dialog {
public:
    using enum MistakesControl::Id;

    FehlerListe();

    // Set before DoModal.
    void SetResult(const QuizResult& result) { Result_ = result; }

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    QuizResult Result_;
    std::string Text_;
};

// The list's text: the tense, then each missed verb in asking order as
// "German – French" with one indented line per wrong row,
// "<row>: <typed> – Lösung: <solution>", the row named as the quiz names it
// and the typed text without the white space the judgement ignores, or
// "(leer)" when nothing was typed. A blank line between verbs; "\n" ends
// each line.
std::string MistakesText(const QuizResult& result);
