#include "shell/Hauptmenue.h"

#include <QComboBox>

#include "catalog/LessonCatalog.h"
#include "platform/Application.h"
#include "platform/PictureControl.h"
#include "platform/QtText.h"
#include "quiz/QuizSelection.h"
#include "resources/ResourceIds.h"
#include "resources/Templates.h"
#include "shell/LexamoHelp.h"
#include "shell/Verbenabfrage.h"

Hauptmenue::Hauptmenue(QWidget* parent) : Dialog(MainMenuTemplate102, parent), AppIcon_(PictureIcon(Resource::AppIcon))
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
    setWindowIcon(AppIcon_);
    return true;  // the focus goes to the tense list
}

void Hauptmenue::OnDestroy()
{
    LexamoHelp::CloseHelp();
    Dialog::OnDestroy();
}

void Hauptmenue::RunQuiz()
{
    UpdateData(true);
    Application& app = Application::Instance();

    Verbenabfrage quiz;
    quiz.SetSavedMainWindow(app.MainWindow());
    // Made the main window before its window exists, the quiz has no owner:
    // it stands alone with its own task-bar button, and this menu is hidden
    // by the quiz instead of being disabled.
    app.SetMainWindow(&quiz);
    quiz.SetSelection(MakeQuizSelection(TenseLabel_, FromLesson_, ToLesson_));
    quiz.DoModal();

    // Otherwise the quiz has posted a close to this menu (or the program is
    // ending anyway): the menu stays hidden.
    if (quiz.BackToMenu())
        RestoreWindow();
}

void Hauptmenue::QuitProgram()
{
    Application::Instance().PostQuit();
}

void Hauptmenue::FromLessonChanged()
{
    ToLessonList_->clear();
    // With the "bis" list empty, ToLesson_ reads back empty; RunQuiz reads
    // every choice again before it uses them.
    UpdateData(true);
    for (const LessonCatalog::LessonLabel& label : LessonCatalog::LessonsFrom(FromLesson_))
        ToLessonList_->addItem(ToQString(label));
    ToLessonList_->setCurrentIndex(0);
}
