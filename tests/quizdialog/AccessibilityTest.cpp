// What a screen reader learns of each dialog through Qt's accessibility:
// the role, name and description of every control that it reads, and the
// events that announce the marks of a check.

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/qt/GroupBoxWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "quiz/QuizSelection.h"
#include "shell/EndeAbfrage.h"
#include "shell/Hauptmenue.h"
#include "shell/LexamoInfo.h"
#include "shell/Verbenabfrage.h"
#include "tests/quizdialog/QuizDialogTesting.h"

using namespace quizdialogtest;

namespace {

using Q = Verbenabfrage;

// The interface Qt's accessibility gives a screen reader for the widget. The helpers below
// dereference it without a check, so each widget passed to them must have one.
QAccessibleInterface* Accessible(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

// Name and Description read the two texts Qt exposes for the widget and turn them into UTF-8, so
// they compare directly with the literals in the expectations.
std::string Name(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Name).toStdString();
}

std::string Description(QWidget* widget)
{
    return Accessible(widget)->text(QAccessible::Description).toStdString();
}

// The texts of the controls that label this one (a screen reader on Linux
// sees them as the labelled-by relation).
std::vector<std::string> LabelledBy(QWidget* widget)
{
    std::vector<std::string> labels;
    // Only Label relations are asked for, so the relation flags that come with each labelling
    // interface are not needed.
    for (const auto& [label, relation] : Accessible(widget)->relations(QAccessible::Label)) {
        (void)relation;
        labels.push_back(label->text(QAccessible::Name).toStdString());
    }
    return labels;
}

// One control's expected view, found by its dialog id. Leaving out Description means the control
// must report an empty description.
struct Expected {
    int Id;
    QAccessible::Role Role;
    std::string Name;
    std::string Description = {};
};

// Looks up each id in the dialog's Qt window and compares role, name and description. The `when`
// text tells apart the same ids checked at different moments. A missing control makes ASSERT_NE
// return from this function only, which skips the remaining cases but not the caller.
void ExpectControls(Dialog& dialog, const std::vector<Expected>& cases, const char* when)
{
    for (const Expected& c : cases) {
        QWidget* control = QtWindowOf(dialog).Control(c.Id);
        ASSERT_NE(control, nullptr) << c.Id;
        EXPECT_EQ(Accessible(control)->role(), c.Role) << when << ", control " << c.Id;
        EXPECT_EQ(Name(control), c.Name) << when << ", control " << c.Id;
        EXPECT_EQ(Description(control), c.Description) << when << ", control " << c.Id;
    }
}

TEST(Accessibility, MainMenuListsAreNamedByTheirLabels)
{
    Application app;
    Hauptmenue menu;
    app.SetMainWindow(&menu);
    // RunModal posts the step before the modal run starts. The step then ends the dialog itself
    // with EndDialog at its close.
    RunModal(menu, [&] {
        struct List {
            int Id;
            const char* Name;
            const char* Label;
        };
        // Each combo box has an accessible name of its own and also a labelled-by relation to a
        // label. For the tense list the two differ: "Zeit" against "Zeit:".
        for (const List& list : {List{Hauptmenue::TenseList, "Zeit", "Zeit:"}, List{Hauptmenue::FromList, "von", "von"},
                                 List{Hauptmenue::ToList, "bis", "bis"}}) {
            QWidget* control = QtWindowOf(menu).Control(list.Id);
            EXPECT_EQ(Accessible(control)->role(), QAccessible::ComboBox) << list.Name;
            EXPECT_EQ(control->accessibleName().toStdString(), list.Name);
            EXPECT_EQ(LabelledBy(control), std::vector<std::string>{list.Label}) << list.Name;
        }
        ExpectControls(menu,
                       {
                           {Hauptmenue::OkButton, QAccessible::Button, "OK"},
                           {Hauptmenue::QuitButton, QAccessible::Button, "Beenden"},
                       },
                       "main menu");

        // The logo and the two captioned frames; nothing else is a picture
        // or a grouping.
        std::vector<std::string> pictures;
        std::vector<std::string> groups;
        // Every control is scanned, so an extra picture or grouping fails the test as well as a
        // missing one.
        for (QWidget* control : QtWindowOf(menu).Controls()) {
            const QAccessible::Role role = Accessible(control)->role();
            if (role == QAccessible::Graphic)
                pictures.push_back(Name(control));
            if (role == QAccessible::Grouping)
                groups.push_back(Name(control));
        }
        // This is an ASSERT because pictures[0] is read next and would be out of range if there
        // were no picture.
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_NE(pictures[0].find("Logo"), std::string::npos) << pictures[0];
        EXPECT_EQ(groups, (std::vector<std::string>{"Zeit wählen", "Lektion(en) wählen"}));
        menu.EndDialog(IdCancel);
    });
}

// Each test gets a fresh application and quiz, plus the Watchdog, which fails the test if modal
// runs outlast its timer.
class QuizAccessibility : public testing::Test {
protected:
    Application App;
    Q Quiz;
    Watchdog Guard;

    // The selection is set before the quiz becomes the main window and runs. After the step, the
    // main-menu button is sent from inside the run so that the run is ended there.
    void Run(const std::function<void()>& step)
    {
        Quiz.SetSelection(MakeQuizSelection("présent", "Leçon 1", "Leçon 2"));
        App.SetMainWindow(&Quiz);
        RunModal(Quiz, [&] {
            step();
            Quiz.SendCommand(Q::MainMenuButton);
        });
    }

    // The solutions come from the course file, not from the quiz's own state, so a quiz that shows
    // wrong data cannot agree with itself.
    VerbRecord Current() const { return CourseRecord("présent", Quiz.Engine()->CurrentVerb()); }

    // Answers the rows in right (the solution) and the others wrongly, then
    // checks.
    void AnswerAndCheck(const std::set<int>& right)
    {
        const VerbRecord record = Current();
        // Rows outside right get "xyz". For example, right = {0, 1, 2} leaves rows 3 to 6 wrong,
        // which makes four wrong rows.
        for (int row = 0; row < QuizRowCount; ++row)
            TypeInto(QtWindowOf(Quiz).Control(Q::InputId(row)), right.count(row) ? record.Solutions[row] : "xyz");
        Quiz.SendCommand(Q::ActionButton);
    }
};

// Indexed like InputId(row). Row 0 is the infinitive row.
const char* const RowNames[QuizRowCount] = {"Infinitiv", "je/j'", "tu", "il", "nous", "vous", "ils"};

TEST_F(QuizAccessibility, InputsAreNamedByTheirRowsAndDescribedByThePrompt)
{
    Run([&] {
        const VerbRecord record = Current();
        std::vector<Expected> cases;
        // Before a check, only row 0 has a description, the German infinitive as its prompt. The
        // other six must be empty.
        for (int row = 0; row < QuizRowCount; ++row)
            cases.push_back({Q::InputId(row), QAccessible::EditableText, RowNames[row],
                             row == 0 ? record.GermanInfinitive : std::string()});
        // The count is read from the label itself, so the name is checked as prefix plus shown
        // text, whatever count the selection gives.
        const std::string verbs = TextOf(QtWindowOf(Quiz).Control(Q::VerbCountText));
        cases.push_back({Q::VerbCountText, QAccessible::StaticText, "Anzahl Verben: " + verbs});
        cases.push_back(
            {Q::LessonText, QAccessible::StaticText, "Aktuelle Lektion: " + Quiz.Engine()->CurrentLesson()});
        cases.push_back({Q::RightCountText, QAccessible::StaticText, "richtig: 0"});
        cases.push_back({Q::WrongCountText, QAccessible::StaticText, "falsch: 0"});
        cases.push_back({Q::TenseText, QAccessible::StaticText, "Zeit: présent"});
        cases.push_back({Q::GermanInfinitiveText, QAccessible::StaticText, "Deutsch: " + record.GermanInfinitive});
        cases.push_back({Q::ActionButton, QAccessible::Button, "Fertig!"});
        cases.push_back({Q::MainMenuButton, QAccessible::Button, "Hauptmenü"});
        cases.push_back({Q::QuitButton, QAccessible::Button, "Beenden"});
        ExpectControls(Quiz, cases, "before a check");

        // The frames without a caption are decoration: not shown to a
        // screen reader.
        int frames = 0;
        // Only GroupBoxWidget frames are counted. There must be exactly four, and each must report
        // the invisible state.
        for (QWidget* control : QtWindowOf(Quiz).Controls()) {
            if (qobject_cast<GroupBoxWidget*>(control)) {
                ++frames;
                EXPECT_TRUE(Accessible(control)->state().invisible);
            }
        }
        EXPECT_EQ(frames, 4);
    });
}

// The announcement of each change (a DescriptionChanged event) only reaches
// a listening screen reader; the outside-in test (atspi_names.py) hears it.
TEST_F(QuizAccessibility, ACheckPutsEachMarkIntoItsInputsDescription)
{
    struct Case {
        const char* What;
        std::set<int> Right;
        bool Revealed;  // more than three wrong rows show the solutions and finish the verb
    };
    // A trace of the cases: {0..5} leaves only row 6 wrong; {0, 1, 2} leaves rows 3 to 6 wrong,
    // four rows, so the solutions are shown; {0..6} leaves none wrong.
    const Case cases[] = {
        {"one row wrong", {0, 1, 2, 3, 4, 5}, false},
        {"four rows wrong", {0, 1, 2}, true},
        {"all rows right", {0, 1, 2, 3, 4, 5, 6}, false},
    };
    for (const Case& c : cases) {
        // The same Quiz object runs once per case, and Run sets its selection anew each time.
        Run([&] {
            const VerbRecord record = Current();
            AnswerAndCheck(c.Right);
            std::vector<Expected> expected;
            for (int row = 0; row < QuizRowCount; ++row) {
                // The solution suffix is added before the row-0 prefix. A wrong, revealed row 0
                // therefore reads "<infinitive> – falsch, Lösung: <solution>".
                std::string mark = c.Right.count(row) ? "richtig" : "falsch";
                if (!c.Right.count(row) && c.Revealed)
                    mark += ", Lösung: " + record.Solutions[row];
                if (row == 0)
                    mark = record.GermanInfinitive + " – " + mark;
                expected.push_back({Q::InputId(row), QAccessible::EditableText, RowNames[row], mark});
            }
            ExpectControls(Quiz, expected, c.What);
            // The clearing can only be checked when the engine waits for a next verb to move on
            // to.
            if (!Quiz.Engine()->AwaitingNext())
                return;

            // The next verb clears the marks again.
            Quiz.SendCommand(Q::ActionButton);
            // After the move, row 1 has no description. Row 0 has only the new verb's infinitive,
            // taken from Current() after the command.
            EXPECT_EQ(Description(QtWindowOf(Quiz).Control(Q::InputId(1))), "") << c.What;
            EXPECT_EQ(Description(QtWindowOf(Quiz).Control(Q::InputId(0))), Current().GermanInfinitive) << c.What;
        });
    }
}

TEST(Accessibility, ResultsAreReadWithTheirLabelsAndTheFaceByItsMeaning)
{
    struct Case {
        int Right;
        const char* Rate;
        const char* Face;
    };
    // With four verbs, Right 3 gives WrongCount 1 and "Erfolgsquote: 75%". Right 0 gives 0% and
    // Right 4 gives 100%, each with its own face name.
    for (const Case& c : {Case{0, "0%", "trauriges Gesicht"}, Case{3, "75%", "neutrales Gesicht"},
                          Case{4, "100%", "zufriedenes Gesicht"}}) {
        Application app;
        EndeAbfrage results;
        QuizResult result;
        result.TenseLabel = "présent";
        result.FromLesson = "Leçon 1";
        result.ToLesson = "Leçon 2";
        result.VerbCount = 4;
        result.RightCount = c.Right;
        result.WrongCount = 4 - c.Right;
        results.SetResult(result);
        RunModal(results, [&] {
            // The rate text serves as the label in failure messages, so a failure shows which case
            // broke.
            ExpectControls(
                results,
                {
                    {EndeAbfrage::TenseText, QAccessible::StaticText, "Zeit: présent"},
                    {EndeAbfrage::LessonsText, QAccessible::StaticText, "Lektion(en): von Leçon 1 bis Leçon 2"},
                    {EndeAbfrage::VerbCountText, QAccessible::StaticText, "Anzahl Verben: 4"},
                    {EndeAbfrage::RightCountText, QAccessible::StaticText,
                     "Anzahl richtig konjugierte: " + std::to_string(c.Right)},
                    {EndeAbfrage::WrongCountText, QAccessible::StaticText,
                     "Anzahl falsch konjugierte: " + std::to_string(4 - c.Right)},
                    {EndeAbfrage::RateText, QAccessible::StaticText, std::string("Erfolgsquote: ") + c.Rate},
                    {EndeAbfrage::Face, QAccessible::Graphic, c.Face},
                    {IdCancel, QAccessible::Button, "OK"},
                },
                c.Rate);
            results.EndDialog(IdCancel);
        });
    }
}

TEST(Accessibility, AboutBoxNamesItsIcon)
{
    Application app;
    LexamoInfo about;
    RunModal(about, [&] {
        std::vector<std::string> pictures;
        for (QWidget* control : QtWindowOf(about).Controls()) {
            // Exactly one control may be a graphic, and its name only has to contain "Lexamo".
            if (Accessible(control)->role() == QAccessible::Graphic)
                pictures.push_back(Name(control));
        }
        ASSERT_EQ(pictures.size(), 1u);
        EXPECT_NE(pictures[0].find("Lexamo"), std::string::npos) << pictures[0];
        // LEXAMO_VERSION must expand to a string literal, since it is joined to the literal before
        // it.
        EXPECT_EQ(Name(QtWindowOf(about).Control(LexamoInfo::VersionLabel)), "Lexamo Version " LEXAMO_VERSION);
        about.EndDialog(IdCancel);
    });
}

}  // namespace
