/*
 * Fills the results dialog from a QuizResult that is set before DoModal. OnInitDialog derives the
 * lessons line, the rounded success rate and the matching face, then pushes all of them to the
 * controls through DoDataExchange. The two mistake buttons show only when the result missed a
 * verb. One opens a FehlerListe over the results; the other ends the dialog with
 * MistakesRoundAsked set for the caller to read. The right and wrong counts are drawn in the
 * engine's mark colours.
 */
#include "shell/EndeAbfrage.h"

#include <cmath>

#include "quiz/QuizEngine.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "shell/FehlerListe.h"
#include "shell/MarkColour.h"

int SuccessRate(int rightCount, int verbCount)
{
    if (verbCount <= 0)
        return 0;
    const double rate = static_cast<double>(rightCount) * 100.0 / static_cast<double>(verbCount);
    // Adding 0.5 before floor rounds halves up: 1 right of 8 gives 12.5 and so 13, and 2 of 3
    // gives 66.67 and so 67.
    return static_cast<int>(std::floor(rate + 0.5));
}

std::string_view FaceForRate(int rate)
{
    if (rate >= 90)
        return Resource::SmilingFace;
    if (rate >= 50)
        return Resource::NeutralFace;
    return Resource::SadFace;
}

std::string_view FaceMeaning(std::string_view face)
{
    if (face == Resource::SmilingFace)
        return "zufriedenes Gesicht";
    if (face == Resource::NeutralFace)
        return "neutrales Gesicht";
    return "trauriges Gesicht";
}

EndeAbfrage::EndeAbfrage() : Dialog(ResultsTemplate104)
{
}

void EndeAbfrage::BuildMessageMap(MessageMap& map)
{
    map.Command(MistakesRoundButton, this, &EndeAbfrage::OnMistakesRound)
        .Command(ShowMistakesButton, this, &EndeAbfrage::OnShowMistakes);
}

void EndeAbfrage::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    dx.Text(TenseText, Result_.TenseLabel);
    dx.Text(LessonsText, LessonsText_);
    dx.Int(VerbCountText, Result_.VerbCount);
    dx.Int(RightCountText, Result_.RightCount);
    dx.Int(WrongCountText, Result_.WrongCount);
    dx.Text(RateText, RateText_);
    dx.Control(Face, FaceIcon_);
}

bool EndeAbfrage::OnInitDialog()
{
    Dialog::OnInitDialog();
    // This is cleared on each opening, so a dialog shown again does not keep an earlier request.
    MistakesRoundAsked_ = false;
    const bool missed = !Result_.Missed.empty();
    ButtonItem(MistakesRoundButton).SetVisible(missed);
    ButtonItem(ShowMistakesButton).SetVisible(missed);
    for (int id = TenseText; id <= RateText; ++id)
        MakeBold(id);
    LessonsText_ = "von " + Result_.FromLesson + " bis " + Result_.ToLesson;
    const int rate = SuccessRate(Result_.RightCount, Result_.VerbCount);
    RateText_ = std::to_string(rate) + "%";
    const std::string_view face = FaceForRate(rate);
    FaceIcon_.SetPicture(face);
    FaceIcon_.SetAccessibleName(FaceMeaning(face));
    // LessonsText_, RateText_ and the face are set after the base initialisation has run, so the
    // controls are filled again here.
    UpdateData(false);
    return true;  // the focus goes to "&OK"
}

void EndeAbfrage::OnMistakesRound()
{
    if (Result_.Missed.empty())
        return;  // a round of nothing is no quiz
    MistakesRoundAsked_ = true;
    // This ends with the same id as "&OK", so only MistakesRoundAsked tells the caller the two
    // apart.
    EndDialog(IdCancel);
}

void EndeAbfrage::OnShowMistakes()
{
    // Owned by the current main window, the quiz, like these results.
    FehlerListe list;
    list.SetResult(Result_);
    list.DoModal();
}

std::optional<Colour> EndeAbfrage::ControlColour(int id) const
{
    if (id == RightCountText)
        return ToColour(RightColour);
    if (id == WrongCountText)
        return ToColour(WrongColour);
    return std::nullopt;
}
