#include "shell/Verbenabfrage.h"

#include <array>
#include <span>

#include "platform/Application.h"
#include "quiz/AccentLetters.h"
#include "quiz/TenseText.h"
#include "resources/QuizRowLabels.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "shell/EndeAbfrage.h"
#include "shell/MarkColour.h"
#include "shell/ShowFatalError.h"
#include "verbdata/VerbRecord.h"

namespace {

// What the controls show, taken from the engine for one data exchange. Before
// the engine exists the counts are 0 and the texts empty.
struct ShownFields {
    int VerbCount = 0;
    std::string CurrentLesson;
    int RightCount = 0;
    int WrongCount = 0;
    std::string TenseLabel;
    std::string GermanInfinitive;
    std::array<std::string, QuizRowCount> Mark;
    std::array<std::string, QuizRowCount> Solution;
    std::array<std::string, QuizRowCount> Input;
};

ShownFields FieldsOf(const QuizEngine* engine, const QuizSelection& selection)
{
    ShownFields fields;
    fields.TenseLabel = selection.TenseLabel;
    if (!engine)
        return fields;
    fields.VerbCount = engine->VerbCount();
    fields.CurrentLesson = engine->CurrentLesson();
    fields.RightCount = engine->RightCount();
    fields.WrongCount = engine->WrongCount();
    fields.GermanInfinitive = engine->GermanInfinitive();
    for (int row = 0; row < QuizRowCount; ++row) {
        fields.Mark[row] = engine->RowMark(row);
        fields.Solution[row] = engine->RowSolution(row);
        fields.Input[row] = engine->RowInput(row);
    }
    return fields;
}

// The bold controls besides every mark and solution: the counts and the current lesson.
constexpr std::array BoldControls = {
    Verbenabfrage::VerbCountText,
    Verbenabfrage::LessonText,
    Verbenabfrage::RightCountText,
    Verbenabfrage::WrongCountText,
};

}  // namespace

Verbenabfrage::Verbenabfrage() : Dialog(QuizTemplate103)
{
    // What a screen reader calls the controls that have no label in front of
    // them on their row, or only a sign ("+", "-").
    SetControlLabel(InputId(0), QuizRowLabels[0]);
    SetControlLabel(RightCountText, "richtig");
    SetControlLabel(WrongCountText, "falsch");
    SetControlLabel(TenseText, "Zeit");
    SetControlLabel(GermanInfinitiveText, "Deutsch");

    // The buttons show the letters; a screen reader says their names.
    const std::span<const AccentLetter> letters = AccentLetters();
    for (std::size_t i = 0; i < letters.size(); ++i) {
        ButtonControl button = ButtonItem(AccentButtonId(static_cast<int>(i)));
        button.SetAccessibleName(letters[i].Name);
        button.SetToolTip(std::string(letters[i].Lower) + " einfügen, mit Umschalt " + std::string(letters[i].Upper));
    }
}

Verbenabfrage::~Verbenabfrage() = default;

void Verbenabfrage::BuildMessageMap(MessageMap& map)
{
    map.Command(Command::Action, this, &Verbenabfrage::OnAction)
        .Command(Command::BackToMenu, this, &Verbenabfrage::OnMainMenu)
        .Command(Command::Quit, this, &Verbenabfrage::OnQuit)
        .Command(MainMenuButton, this, &Verbenabfrage::OnMainMenu)
        .Command(QuitButton, this, &Verbenabfrage::OnQuit)
        .Command(ActionButton, this, &Verbenabfrage::OnAction)
        // Escape: the quiz is the program's main window while it runs, and
        // Escape neither ends it nor throws the quiz away.
        .Command(IdCancel, [] {});
    for (int index = 0; index < static_cast<int>(AccentLetters().size()); ++index)
        map.Command(AccentButtonId(index), [this, index] { OnAccent(index); });
    for (int row = 0; row < QuizRowCount; ++row)
        map.FocusIn(InputId(row), [this, row] { LastInputRow_ = row; });
}

void Verbenabfrage::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    ShownFields fields = FieldsOf(Engine_.get(), Selection_);
    dx.Int(VerbCountText, fields.VerbCount);
    dx.Text(LessonText, fields.CurrentLesson);
    dx.Int(RightCountText, fields.RightCount);
    dx.Int(WrongCountText, fields.WrongCount);
    dx.Text(TenseText, fields.TenseLabel);
    dx.Text(GermanInfinitiveText, fields.GermanInfinitive);
    for (int row = 0; row < QuizRowCount; ++row)
        dx.Text(MarkId(row), fields.Mark[row]);
    for (int row = 0; row < QuizRowCount; ++row)
        dx.Text(SolutionId(row), fields.Solution[row]);
    for (int row = 0; row < QuizRowCount; ++row)
        dx.Text(InputId(row), fields.Input[row]);
    dx.Control(ActionButton, ActionButton_);
    dx.Control(FirstInputField, FirstInput_);

    // Only the inputs can hold anything but what was last shown.
    if (dx.SaveAndValidate() && Engine_) {
        for (int row = 0; row < QuizRowCount; ++row)
            Engine_->SetRowInput(row, std::move(fields.Input[row]));
    }
}

bool Verbenabfrage::OnInitDialog()
{
    Dialog::OnInitDialog();  // binds the action button and the first input
    SetIcon(Resource::AppIcon);
    SetTitle(QuizTitle(Selection_));
    BackToMenu_ = false;
    MistakesRound_.reset();
    LastInputRow_ = 0;
    Engine_.reset();

    // The window has taken its place, centred on the screen, before this
    // runs: the error box of a data file that cannot serve the quiz is
    // centred over that place, in front of the main menu.
    LoadVerbText();  // does not return when the text cannot serve the quiz

    for (int id : BoldControls)
        MakeBold(id);
    for (int row = 0; row < QuizRowCount; ++row) {
        MakeBold(MarkId(row));
        MakeBold(SolutionId(row));
    }

    Engine_ = std::make_unique<QuizEngine>(Selection_, VerbText_, static_cast<QuizView&>(*this));
    Engine_->StartQuiz();
    ShowState();

    // The quiz stands alone on the screen while it runs; the main menu is
    // hidden, not disabled, and comes back from RunQuiz.
    if (SavedMainWindow_)
        SavedMainWindow_->HideWindow();
    return true;  // the focus goes to the first tab stop, the row-0 input
}

void Verbenabfrage::LoadVerbText()
{
    // A file that lacks a verb of the range cannot serve this quiz either: it
    // is FileNotLoadable with the catalogue's path.
    LoadedVerbText loaded = LoadTenseText(Selection_.TenseLabel, Selection_.FirstVerb, Selection_.LastVerb);
    if (loaded.Failure)
        ShowFatalError(this, *loaded.Failure);
    VerbText_ = std::move(loaded.Text);
}

std::optional<Colour> Verbenabfrage::ControlColour(int id) const
{
    if (id == RightCountText)
        return ToColour(RightColour);
    if (id == WrongCountText)
        return ToColour(WrongColour);
    if (const std::optional<QuizControl::RowControl> row = QuizControl::RowOf(id)) {
        if (row->Part == QuizControl::RowPart::Solution)
            return ToColour(RightColour);  // solutions are always green, also beside "!!!"
        if (row->Part == QuizControl::RowPart::Mark)
            return ToColour(Engine_ ? Engine_->RowColour(row->Row) : UnjudgedColour);
    }
    return std::nullopt;
}

void Verbenabfrage::OnAction()
{
    if (!Engine_)
        return;
    if (!Engine_->AwaitingNext())
        Engine_->CheckAnswers();
    else
        Engine_->NextVerb();
}

void Verbenabfrage::OnAccent(int index)
{
    const AccentLetter& letter = AccentLetters()[static_cast<std::size_t>(index)];
    EditControl input = EditItem(InputId(LastInputRow_));
    input.ReplaceSelection(ShiftHeld() ? letter.Upper : letter.Lower);
    input.SetFocus();
}

void Verbenabfrage::OnMainMenu()
{
    BackToMenu_ = true;
    PostClose();
}

void Verbenabfrage::OnQuit()
{
    PostClose();
}

void Verbenabfrage::OnClose()
{
    // The main window goes back first: a run that ends while its dialog is
    // still the current main window ends the program.
    Application& app = Application::Instance();
    app.SetMainWindow(SavedMainWindow_);
    EndDialog(IdCancel);
    if (!BackToMenu_) {
        if (Dialog* main = app.MainWindow())
            main->PostClose();
    }
}

void Verbenabfrage::ReadAnswers()
{
    UpdateData(true);
}

void Verbenabfrage::ShowState()
{
    UpdateData(false);
    DescribeInputs();
}

std::string Verbenabfrage::InputDescription(int row) const
{
    std::string mark;
    if (Engine_) {
        const std::string& solution = Engine_->RowSolution(row);
        switch (Engine_->RowVerdict(row)) {
        case Verdict::Right:
            mark = "richtig";
            break;
        case Verdict::Wrong:
            mark = solution.empty() ? "falsch" : "falsch, Lösung: " + solution;
            break;
        case Verdict::Unjudged:
            break;
        }
    }
    if (row != 0)
        return mark;
    const std::string prompt = Engine_ ? Engine_->GermanInfinitive() : std::string();
    if (mark.empty() || prompt.empty())
        return prompt + mark;
    return prompt + " – " + mark;
}

void Verbenabfrage::DescribeInputs()
{
    for (int row = 0; row < QuizRowCount; ++row)
        EditItem(InputId(row)).SetAccessibleDescription(InputDescription(row));
}

void Verbenabfrage::SetActionText(const std::string& text)
{
    ActionButton_.SetText(text);
    SetMenuText(Command::Action, text);
}

void Verbenabfrage::FocusFirstInput()
{
    FirstInput_.SetFocus();
}

void Verbenabfrage::ShowResults(const QuizResult& result)
{
    // Owned by the current main window, this quiz, which takes no input
    // until the results are closed.
    EndeAbfrage results;
    results.SetResult(result);
    results.DoModal();
    if (results.MistakesRoundAsked())
        MistakesRound_ = MistakesRoundOf(Selection_, result);
}

void Verbenabfrage::CloseToMenu()
{
    OnMainMenu();
}
