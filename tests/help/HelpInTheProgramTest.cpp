// The help as the running program asks for it: the real start-up
// (LexamoApp::InitInstance) on the course the build made, with a stand-in
// for Assistant that records what it is asked.

#include <QApplication>
#include <QWindow>
#include <QtTest/QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/Application.h"
#include "platform/qt/QtDialogWindow.h"
#include "resources/ResourceIds.h"
#include "shell/EndeAbfrage.h"
#include "shell/Hauptmenue.h"
#include "shell/LexamoApp.h"
#include "shell/LexamoInfo.h"
#include "shell/Verbenabfrage.h"
#include "tests/help/HelpTestSupport.h"
#include "tests/quizdialog/QuizDialogTesting.h"

using namespace quizdialogtest;

namespace {

using Q = Verbenabfrage;

Hauptmenue& Menu()
{
    auto* menu = dynamic_cast<Hauptmenue*>(Application::Instance().MainWindow());
    EXPECT_NE(menu, nullptr);
    return *menu;
}

// The dialog whose modal run is innermost, if it is a T.
template <class T>
T* Innermost()
{
    const auto& runs = Application::Instance().ModalRuns();
    return runs.empty() ? nullptr : dynamic_cast<T*>(runs.back());
}

// A key as the window system delivers it: to the window, which QApplication
// hands on to the control that has the focus there.
void PressKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(control->window()->windowHandle(), key, modifiers);
}

// The context identifier of each request the viewer received, in order.
QStringList RequestedIdentifiers(const ViewerStandIn& viewer)
{
    QStringList identifiers;
    for (const QString& command : viewer.Commands()) {
        if (command.startsWith(QStringLiteral("activateIdentifier ")))
            identifiers.push_back(command.mid(QStringLiteral("activateIdentifier ").size()));
    }
    return identifiers;
}

class HelpInTheProgram : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Viewer.IsReady()); }

    // F1 to a control that has the focus; waits until the viewer has the
    // request and checks that it asks for identifier.
    void F1To(QWidget* control, const char* identifier)
    {
        ASSERT_TRUE(WaitProcessingEvents([&] { return QApplication::focusWidget() == control; }))
            << "the focus is not on " << control->objectName().toStdString();
        PressKey(control, Qt::Key_F1);
        Expected.push_back(QString::fromLatin1(identifier));
        ASSERT_TRUE(WaitProcessingEvents([&] { return RequestedIdentifiers(Viewer).size() >= Expected.size(); }))
            << "F1 in " << control->window()->windowTitle().toStdString() << " asked the viewer for nothing";
        EXPECT_EQ(RequestedIdentifiers(Viewer).back().toStdString(), identifier)
            << "F1 in " << control->window()->windowTitle().toStdString();
    }

    ViewerStandIn Viewer;
    LexamoApp App;  // the program's application object, as main() makes it
    Watchdog Guard;
    QStringList Expected;
};

// F1 travels from the window system through QApplication to the control
// with the focus, and the topic is that of the dialog the control is in:
// the about box and the results dialog over the quiz, which is then the
// program's main window, have topics of their own. Shift+F1 asks nothing.
TEST_F(HelpInTheProgram, F1AsksForTheTopicOfTheDialogWithTheFocus)
{
    Later([&] {
        Hauptmenue& menu = Menu();
        F1To(QtWindowOf(menu).Control(Hauptmenue::TenseList), "0x20066");

        Later([&] {
            auto* about = Innermost<LexamoInfo>();
            ASSERT_NE(about, nullptr);
            ASSERT_TRUE(WaitProcessingEvents(
                [&] { return QApplication::focusWidget() == QtWindowOf(*about).Control(IdCancel); }));
            PressKey(QtWindowOf(*about).Control(IdCancel), Qt::Key_F1, Qt::ShiftModifier);
            F1To(QtWindowOf(*about).Control(IdCancel), "0x20078");
            about->SendCommand(IdCancel);
        });
        menu.SendCommand(Command::About);

        Later([&] {
            Q* quiz = RunningQuiz();
            ASSERT_NE(quiz, nullptr);
            QWidget* row3 = QtWindowOf(*quiz).Control(Q::InputId(3));
            QTest::mouseClick(row3, Qt::LeftButton);
            F1To(row3, "0x20067");

            Later([&] {
                auto* about = Innermost<LexamoInfo>();
                ASSERT_NE(about, nullptr);
                EXPECT_EQ(QtWindowOf(*about).parentWidget(), &QtWindowOf(*quiz));
                F1To(QtWindowOf(*about).Control(IdCancel), "0x20078");
                about->SendCommand(IdCancel);
            });
            quiz->SendCommand(Command::About);

            // Both verbs of "Leçon 1" revealed at their first check (nothing
            // typed), then the results.
            for (int verb = 0; verb < 2; ++verb) {
                quiz->SendCommand(Q::ActionButton);
                ASSERT_TRUE(quiz->Engine()->AwaitingNext());
                if (verb == 0)
                    quiz->SendCommand(Q::ActionButton);
            }
            Later([&] {
                auto* results = Innermost<EndeAbfrage>();
                ASSERT_NE(results, nullptr);
                F1To(QtWindowOf(*results).Control(IdCancel), "0x20068");
                results->SendCommand(IdCancel);
            });
            quiz->SendCommand(Q::ActionButton);
        });
        menu.SendCommand(Command::StartQuiz);

        EXPECT_EQ(RequestedIdentifiers(Viewer).join(' ').toStdString(), Expected.join(' ').toStdString())
            << "one request for each F1, none for Shift+F1";
        EXPECT_EQ(Viewer.Starts().size(), 1);
        menu.SendCommand(Hauptmenue::QuitButton);
    });
    EXPECT_FALSE(App.InitInstance());
}

// Opens the help from a dialog's "&Hilfe" menu and waits for the viewer.
void OpenHelpIn(Dialog& dialog, const ViewerStandIn& viewer)
{
    QtWindowOf(dialog).MenuCommand(Command::Help)->trigger();
    ASSERT_TRUE(viewer.WaitForCommand(QStringLiteral("show contents")));
}

// The help window belongs to the help, not to a dialog: the viewer that the
// program started ends when the main menu goes, on every way the program
// ends, and not before, whichever dialog asked for it.
TEST(HelpWithTheMainMenu, TheViewerEndsWhenTheMainMenuGoes)
{
    struct WayOut {
        const char* Name;
        std::function<void(Hauptmenue&, const ViewerStandIn&)> OpenHelpAndLeave;
    };
    // In a quiz: open the help there, then leave.
    const auto fromQuiz = [](std::function<void(Q&)> leave) {
        return [leave](Hauptmenue& menu, const ViewerStandIn& viewer) {
            Later([&viewer, leave] {
                Q* quiz = RunningQuiz();
                ASSERT_NE(quiz, nullptr);
                OpenHelpIn(*quiz, viewer);
                leave(*quiz);
            });
            menu.SendCommand(Command::StartQuiz);
        };
    };
    const WayOut ways[] = {
        {"menu &Beenden",
         [](Hauptmenue& menu, const ViewerStandIn& viewer) {
             OpenHelpIn(menu, viewer);
             menu.SendCommand(Hauptmenue::QuitButton);
         }},
        {"menu Escape",
         [](Hauptmenue& menu, const ViewerStandIn& viewer) {
             OpenHelpIn(menu, viewer);
             PressKey(QtWindowOf(menu).Control(Hauptmenue::TenseList), Qt::Key_Escape);
         }},
        {"menu close box",
         [](Hauptmenue& menu, const ViewerStandIn& viewer) {
             OpenHelpIn(menu, viewer);
             QtWindowOf(menu).close();
         }},
        {"quiz &Beenden", fromQuiz([](Q& quiz) { quiz.SendCommand(Q::QuitButton); })},
        {"quiz close box", fromQuiz([](Q& quiz) { QtWindowOf(quiz).close(); })},
        {"quiz H&auptmenü, then menu &Beenden",
         [fromQuiz](Hauptmenue& menu, const ViewerStandIn& viewer) {
             fromQuiz([](Q& quiz) { quiz.SendCommand(Q::MainMenuButton); })(menu, viewer);
             ASSERT_EQ(Application::Instance().MainWindow(), &menu);
             // The quiz has gone; its help stays.
             EXPECT_TRUE(ProcessExists(viewer.LastPid())) << "the help closed with the quiz";
             menu.SendCommand(Hauptmenue::QuitButton);
         }},
    };

    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.Name);
        ViewerStandIn viewer;
        ASSERT_TRUE(viewer.IsReady());
        LexamoApp app;
        Watchdog guard;

        Later([&] { way.OpenHelpAndLeave(Menu(), viewer); });
        EXPECT_FALSE(app.InitInstance());

        ASSERT_EQ(viewer.Starts().size(), 1);
        EXPECT_FALSE(ProcessExists(viewer.LastPid())) << "the viewer outlived the main menu";
    }
}

}  // namespace
