// The program in a real X server: Xvfb, the built lexamo started from the
// build folder, xdotool for the keyboard, lexamo_e2e_bindkeys to put the
// accented letters on the keyboard and lexamo_e2e_grab for screenshots. One quiz of "présent" from "Leçon 1" to "Leçon
// 1" is played from the keyboard, accents included, and the marks are read from the screen by their colours. Without
// Xvfb or xdotool the test is skipped and says why.

#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QThread>
#include <array>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "quiz/TenseText.h"
#include "tests/support/XServer.h"
#include "verbdata/VerbRecord.h"

namespace {

constexpr int StepTimeoutMs = 10000;

class EndToEndTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " not found: the end-to-end test in a real X server needs Xvfb and xdotool "
                             << "(Debian packages xvfb, xdotool; scripts/deps installs them)";
        }
        // -r: no key repeat. xdotool presses and releases each key; on a busy
        // machine the release can reach the server later than the repeat
        // delay, and one Return would check and move on, or close the results.
        ASSERT_TRUE(Server.Start({QStringLiteral("-r")})) << "Xvfb did not start";
    }

    void TearDown() override
    {
        if (Program.state() != QProcess::NotRunning) {
            Program.kill();
            Program.waitForFinished(3000);
        }
    }

    // Runs a tool on the X server and returns what it printed.
    QString Tool(const QString& program, const QStringList& args, QByteArray* binaryOut = nullptr)
    {
        QProcess process;
        process.setProcessEnvironment(Server.Environment());
        process.start(program, args);
        if (!process.waitForFinished(StepTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            ADD_FAILURE() << program.toStdString() << " " << args.join(' ').toStdString() << " did not finish";
            return {};
        }
        const QByteArray out = process.readAllStandardOutput();
        if (binaryOut)
            *binaryOut = out;
        return QString::fromUtf8(out).trimmed();
    }

    void Keys(const QStringList& keys) { Tool("xdotool", QStringList{"key", "--delay", "40"} + keys); }

    void Type(const std::string& text) { Tool("xdotool", {"type", "--delay", "40", QString::fromStdString(text)}); }

    // The ids of the visible windows whose title matches pattern.
    QStringList Windows(const QString& pattern)
    {
        return Tool("xdotool", {"search", "--onlyvisible", "--name", pattern}).split('\n', Qt::SkipEmptyParts);
    }

    QString WaitForWindow(const QString& pattern)
    {
        QString id;
        WaitUntil([&] {
            const QStringList found = Windows(pattern);
            id = found.isEmpty() ? QString() : found.first();
            return !id.isEmpty();
        });
        return id;
    }

    // Keys go to the window that has the input focus; the program gives it
    // to a window when that window opens.
    testing::AssertionResult WaitForFocus(const QString& window)
    {
        QString focus;
        if (WaitUntil([&] {
                focus = Tool("xdotool", {"getwindowfocus", "-f"});
                return focus == window;
            }))
            return testing::AssertionSuccess();
        Keep(Screenshot("root"), "e2e-focus-lost.png");
        return testing::AssertionFailure()
            << "the focus stayed on " << focus.toStdString() << " \""
            << Tool("xdotool", {"getwindowname", focus}).toStdString() << "\", not on " << window.toStdString() << " \""
            << Tool("xdotool", {"getwindowname", window}).toStdString() << "\"";
    }

    // A window, or the whole screen for "root".
    QImage Screenshot(const QString& window)
    {
        const QString id = window == "root" ? QStringLiteral("0") : window;
        QByteArray png;
        Tool(QStringLiteral(LEXAMO_GRAB), {id}, &png);
        return QImage::fromData(png, "PNG");
    }

    // Gives every character beyond ASCII in texts a key of its own before
    // the program starts. Otherwise xdotool binds such a character to a key
    // only for the moment it types it, and a program that reads the changed
    // keyboard map late (on a busy machine) gets nothing for that key.
    void BindKeysFor(const std::vector<std::string>& texts)
    {
        QStringList codePoints;
        for (const std::string& text : texts) {
            for (const char32_t c : QString::fromStdString(text).toUcs4()) {
                const QString hex = QString::number(static_cast<uint>(c), 16);
                if (c > 0x7f && !codePoints.contains(hex))
                    codePoints.push_back(hex);
            }
        }
        QProcess process;
        process.setProcessEnvironment(Server.Environment());
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(QStringLiteral(LEXAMO_BINDKEYS), codePoints);
        ASSERT_TRUE(process.waitForFinished(StepTimeoutMs)) << "lexamo_e2e_bindkeys did not finish";
        ASSERT_EQ(process.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(process.exitCode(), 0) << "the keys for " << codePoints.join(' ').toStdString() << " are missing";
    }

    // Starts the built program from the build folder, as a user would.
    void StartProgram(const QStringList& arguments = {})
    {
        Program.setProcessEnvironment(Server.Environment());
        Program.setWorkingDirectory(QStringLiteral(LEXAMO_BUILD_DIR));
        // Qt's warnings (an X error, a focus request refused) belong in the
        // output of a failing run.
        Program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        Program.start(QStringLiteral(LEXAMO_PROGRAM), arguments);
        ASSERT_TRUE(Program.waitForStarted(StepTimeoutMs));
    }

    void Keep(const QImage& image, const char* name)
    {
        image.save(QDir(QStringLiteral(LEXAMO_BUILD_DIR "/tests")).filePath(QString::fromLatin1(name)));
    }

    XServer Server;
    QProcess Program;
};

// The marks of the seven rows, read from a screenshot of the quiz window:
// 'g' green ("ok"), 'r' red ("!!!"). Marks stand in two columns, right of
// the inputs (rows 1 to 3 on the left, 0 and 4 to 6 on the right); a
// column's coloured lines are grouped into one mark per text line. Empty
// when the marks are not all there.
std::string MarksOn(const QImage& quiz)
{
    if (quiz.isNull())
        return {};
    const double perUnit = quiz.width() / 409.0;  // the template is 409 dialog units wide
    const auto column = [&](int fromUnit, int toUnit) {
        std::vector<char> marks;
        int green = 0, red = 0;
        int emptyLines = 0;  // since the last coloured line
        const auto close = [&] {
            if (green + red > 0)
                marks.push_back(green >= red ? 'g' : 'r');
            green = red = 0;
        };
        // Below the tense box; the counts at the top are coloured too.
        for (int y = quiz.height() * 3 / 10; y < quiz.height(); ++y) {
            int lineGreen = 0, lineRed = 0;
            for (int x = static_cast<int>(fromUnit * perUnit); x < static_cast<int>(toUnit * perUnit); ++x) {
                const QColor c = quiz.pixelColor(x, y);
                if (c.green() > 90 && c.red() < 60 && c.blue() < 60)
                    ++lineGreen;
                else if (c.red() > 200 && c.green() < 80 && c.blue() < 80)
                    ++lineRed;
            }
            if (lineGreen + lineRed == 0) {
                // The dots of "!!!" stand a line apart from their strokes.
                if (++emptyLines == 4)
                    close();
                continue;
            }
            emptyLines = 0;
            green += lineGreen;
            red += lineRed;
        }
        close();
        return marks;
    };
    const std::vector<char> left = column(174, 192);
    const std::vector<char> right = column(366, 382);
    if (left.size() != 3 || right.size() != 4)
        return {};
    return {right[0], left[0], left[1], left[2], right[1], right[2], right[3]};
}

VerbRecord PresentRecord(int verb)
{
    const LoadedVerbText loaded = LoadTenseText("présent", verb, verb);
    EXPECT_FALSE(loaded.Failure) << "run the test from the build folder, where Verben is";
    return FindVerbRecord(loaded.Text, verb);
}

TEST_F(EndToEndTest, QuizFromTheKeyboardThenResultsMenuAndQuit)
{
    // The quiz of "Leçon 1" asks verbs 1 and 2 in an order of its own. The
    // first verb gets verb 1's answers with verb 2's je form: verb 1 then
    // shows one red mark in row 1 and stays open, verb 2 shows the other
    // six rows red and reveals. The marks tell which verb came first.
    const VerbRecord verb1 = PresentRecord(1);
    const VerbRecord verb2 = PresentRecord(2);
    for (int row = 0; row < QuizRowCount; ++row)
        ASSERT_NE(verb1.Solutions[row], verb2.Solutions[row])
            << "the plan needs verbs 1 and 2 to differ in row " << row;
    std::array<std::string, QuizRowCount> firstTry = verb1.Solutions;
    firstTry[1] = verb2.Solutions[1];

    const auto typeRows = [&](const std::array<std::string, QuizRowCount>& answers) {
        for (int row = 0; row < QuizRowCount; ++row) {
            if (row > 0)
                Keys({"Tab"});
            Type(answers[row]);
        }
    };
    std::string marks;
    const auto waitForMarks = [&](const QString& quiz, const std::string& expected) {
        WaitUntil([&] {
            marks = MarksOn(Screenshot(quiz));
            return marks == expected;
        });
        return marks;
    };

    std::vector<std::string> typed;
    for (const VerbRecord* verb : {&verb1, &verb2})
        typed.insert(typed.end(), verb->Solutions.begin(), verb->Solutions.end());
    BindKeysFor(typed);

    StartProgram();

    const QString menu = WaitForWindow("^Lexamo 3.0 - Hauptmen");
    ASSERT_FALSE(menu.isEmpty()) << "the main menu did not open";
    ASSERT_TRUE(WaitForFocus(menu));
    Keys({"Return"});  // "&OK" is the default button

    const QString quiz = WaitForWindow("^Lexamo 3.0 - Verbenabfrage - ");
    ASSERT_FALSE(quiz.isEmpty()) << "the quiz did not open";
    EXPECT_TRUE(Windows("Hauptmen").isEmpty()) << "the main menu is still on the screen";
    ASSERT_TRUE(WaitForFocus(quiz));
    EXPECT_EQ(MarksOn(Screenshot(quiz)), "") << "marks before any check";
    Keep(Screenshot("root"), "e2e-quiz-start.png");

    typeRows(firstTry);
    Keys({"Return"});
    WaitUntil([&] {
        marks = MarksOn(Screenshot(quiz));
        return !marks.empty();
    });
    Keep(Screenshot("root"), "e2e-quiz-checked.png");
    const bool verb1First = marks == "grggggg";
    ASSERT_TRUE(verb1First || marks == "rgrrrrr") << "marks " << marks;
    std::printf("first verb asked: %d, marks after the first check: %s\n", verb1First ? 1 : 2, marks.c_str());

    const VerbRecord& second = verb1First ? verb2 : verb1;
    if (verb1First) {
        // Correct the je form in place and check again: all right.
        Keys({"Tab", "ctrl+a"});
        Type(verb1.Solutions[1]);
        Keys({"Return"});
        EXPECT_EQ(waitForMarks(quiz, "ggggggg"), "ggggggg");
    }
    Keys({"Return"});  // "&Weiter >"
    EXPECT_TRUE(WaitUntil([&] { return MarksOn(Screenshot(quiz)).empty(); })) << "the next verb kept its marks";

    typeRows(second.Solutions);
    Keys({"Return"});
    EXPECT_EQ(waitForMarks(quiz, "ggggggg"), "ggggggg");
    Keys({"Return"});  // "&Weiter >" after the last verb: the results

    const QString results = WaitForWindow("^Ende der Verbenabfrage$");
    ASSERT_FALSE(results.isEmpty()) << "the results did not open";
    EXPECT_FALSE(Windows("^Lexamo 3.0 - Verbenabfrage - ").isEmpty()) << "the quiz is not behind the results";
    Keep(Screenshot("root"), "e2e-results.png");
    ASSERT_TRUE(WaitForFocus(results));
    Keys({"Return"});  // "&OK"

    EXPECT_TRUE(WaitUntil([&] { return Windows("^Lexamo 3.0 - Verbenabfrage - ").isEmpty(); }))
        << "the quiz did not close";
    const QString menuAgain = WaitForWindow("^Lexamo 3.0 - Hauptmen");
    ASSERT_FALSE(menuAgain.isEmpty()) << "the main menu did not come back";
    Keep(Screenshot("root"), "e2e-menu-again.png");
    ASSERT_TRUE(WaitForFocus(menuAgain));
    Keys({"alt+b"});  // "&Beenden"

    ASSERT_TRUE(Program.waitForFinished(StepTimeoutMs)) << "the program did not end";
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program.exitCode(), 0);
}

// Where the text of the main menu's menu bar stands: dark pixels in the
// left and in the right third of the bar, a strip at the window's top.
struct MenuBarText {
    int Left = 0;
    int Right = 0;
};

MenuBarText MenuBarTextOn(const QImage& menu)
{
    MenuBarText text;
    if (menu.isNull())
        return text;
    const int barHeight = menu.height() * 16 / 242;  // the menu bar of the 242 px high main menu
    for (int y = 2; y < barHeight; ++y) {
        for (int x = 0; x < menu.width(); ++x) {
            const QColor c = menu.pixelColor(x, y);
            if (c.red() < 100 && c.green() < 100 && c.blue() < 100) {
                if (x < menu.width() / 3)
                    ++text.Left;
                else if (x >= menu.width() * 2 / 3)
                    ++text.Right;
            }
        }
    }
    return text;
}

// Qt's own options would act if the program handed them on: "-platform
// nosuch" aborts, "-reverse" lays the dialogs out from right to left. The
// program ignores its command line; its menu bar reads "Lexamo Hilfe" from
// the left, and it ends normally.
TEST_F(EndToEndTest, QtOptionsOnTheCommandLineChangeNothing)
{
    StartProgram({"-platform", "nosuch", "-reverse"});

    const QString menu = WaitForWindow("^Lexamo 3.0 - Hauptmen");
    if (menu.isEmpty() && Program.waitForFinished(0)) {
        FAIL() << "the program ended before its main menu opened: "
               << (Program.exitStatus() == QProcess::CrashExit ? "signal " : "status ") << Program.exitCode();
    }
    ASSERT_FALSE(menu.isEmpty()) << "the main menu did not open";
    MenuBarText text;
    WaitUntil([&] {
        text = MenuBarTextOn(Screenshot(menu));
        return text.Left + text.Right > 0;
    });
    Keep(Screenshot(menu), "e2e-command-line.png");
    EXPECT_GT(text.Left, 0) << "no menu titles at the left of the menu bar";
    EXPECT_EQ(text.Right, 0) << "menu titles at the right of the menu bar: laid out from right to left";

    ASSERT_TRUE(WaitForFocus(menu));
    Keys({"alt+b"});  // "&Beenden"
    ASSERT_TRUE(Program.waitForFinished(StepTimeoutMs)) << "the program did not end";
    EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(Program.exitCode(), 0);
}

}  // namespace
