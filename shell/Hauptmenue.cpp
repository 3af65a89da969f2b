#include "shell/Hauptmenue.h"

#include <optional>

#include "catalog/LessonCatalog.h"
#include "platform/Application.h"
#include "platform/HelpViewer.h"
#include "quiz/QuizSelection.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "shell/Verbenabfrage.h"

Hauptmenue::Hauptmenue() : Dialog(MainMenuTemplate102)
{
}

void Hauptmenue::BuildMessageMap(MessageMap& map)
{
    map.SelChange(FromList, this, &Hauptmenue::FromLessonChanged)
        .Command(Command::StartQuiz, this, &Hauptmenue::RunQuiz)
        .Command(Command::Quit, this, &Hauptmenue::QuitProgram)
        .Command(OkButton, this, &Hauptmenue::RunQuiz)
        .Command(QuitButton, this, &Hauptmenue::QuitProgram);
}

void Hauptmenue::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    dx.Text(TenseList, TenseLabel_);
    dx.Text(FromList, FromLesson_);
    dx.Text(ToList, ToLesson_);
    dx.Control(ToList, ToLessonList_);
}

bool Hauptmenue::OnInitDialog()
{
    Dialog::OnInitDialog();
    SetIcon(Resource::AppIcon);
    return true;  // the focus goes to the tense list
}

void Hauptmenue::OnDestroy()
{
    HelpViewer::Close();
    Dialog::OnDestroy();
}

void Hauptmenue::RunQuiz()
{
    UpdateData(true);
    Application& app = Application::Instance();

    std::optional<QuizSelection> selection = MakeQuizSelection(TenseLabel_, FromLesson_, ToLesson_);
    bool backToMenu = false;
    while (selection) {
        Verbenabfrage quiz;
        quiz.SetSavedMainWindow(app.MainWindow());
        // Made the main window before its window exists, the quiz has no
        // owner: it stands alone with its own task-bar button, and this menu
        // is hidden by the quiz instead of being disabled.
        app.SetMainWindow(&quiz);
        quiz.SetSelection(*selection);
        quiz.DoModal();
        backToMenu = quiz.BackToMenu();
        selection = backToMenu ? quiz.MistakesRound() : std::nullopt;
    }

    // Otherwise the quiz has posted a close to this menu (or the program is
    // ending anyway): the menu stays hidden.
    if (backToMenu)
        RestoreWindow();
}

void Hauptmenue::QuitProgram()
{
    Application::Instance().PostQuit();
}

void Hauptmenue::FromLessonChanged()
{
    ToLessonList_.Clear();
    // With the "bis" list empty, ToLesson_ reads back empty; RunQuiz reads
    // every choice again before it uses them.
    UpdateData(true);
    for (const LessonCatalog::LessonLabel& label : LessonCatalog::LessonsFrom(FromLesson_))
        ToLessonList_.Add(label);
    ToLessonList_.Select(0);
}
