#include "shell/FehlerListe.h"

#include "quiz/QuizEngine.h"
#include "resources/QuizRowLabels.h"
#include "resources/Templates.h"

namespace {

std::string RowName(int row)
{
    if (row < 0 || row >= static_cast<int>(QuizRowLabels.size()))
        return "Zeile " + std::to_string(row);  // not a row of the quiz: said as it is
    return std::string(QuizRowLabels[static_cast<std::size_t>(row)]);
}

}  // namespace

std::string MistakesText(const QuizResult& result)
{
    std::string text = "Zeit: " + result.TenseLabel + "\n";
    for (const MissedVerb& verb : result.Missed) {
        text += "\n" + verb.GermanInfinitive + " – " + verb.FrenchInfinitive + "\n";
        for (const MissedRow& row : verb.Rows) {
            std::string typed = QuizEngine::NormalizeAnswer(row.Typed);
            if (typed.empty())
                typed = "(leer)";
            text += "    " + RowName(row.Row) + ": " + typed + " – Lösung: " + row.Solution + "\n";
        }
    }
    return text;
}

FehlerListe::FehlerListe() : Dialog(MistakesTemplate121)
{
    // Its label stands above it, not in front of it on its row.
    SetControlLabel(ListText, "Falsch konjugierte Verben");
}

void FehlerListe::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    dx.Text(ListText, Text_);
}

bool FehlerListe::OnInitDialog()
{
    Text_ = MistakesText(Result_);
    Dialog::OnInitDialog();
    return true;  // the focus goes to the text
}
