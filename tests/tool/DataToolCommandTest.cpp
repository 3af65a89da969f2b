// Runs the lexamo-data command as its users do: exit status, messages and
// the files it leaves behind.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

#include "tests/support/TemporaryFolder.h"
#include "tools/common/ToolFiles.h"
#include "tools/lexamo-data/DataFileWriter.h"
#include "verbdata/EncryptedTextReader.h"
#include "verbdata/VerbCipher.h"
#include "verbdata/VerbRecord.h"

namespace fs = std::filesystem;

namespace {

struct ToolRun {
    int Status;
    std::string Output;  // standard output and standard error together
};

ToolRun RunTool(const std::string& arguments)
{
    const std::string command = std::string(LEXAMO_DATA_TOOL) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    ToolRun run{-1, {}};
    if (!pipe)
        return run;
    std::array<char, 4096> buffer;
    std::size_t n;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.Output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class DataToolCommandTest : public testing::Test {
protected:
    std::string PathOf(const std::string& name) const { return Temporary.PathOf(name); }
    void WriteText(const std::string& name, const std::string& text) const { Temporary.Write(name, text); }
    // A full, valid tense text of count verbs.
    static std::string CourseText(int count)
    {
        std::ostringstream text;
        for (int verb = 1; verb <= count; ++verb)
            text << VerbMarker(verb) << "\nVerb " << verb
                 << "\nparler\nparle\nparles\nparle\nparlons\nparlez\nparlent\n";
        return text.str();
    }
    void WriteCourse(const std::string& folder, const std::string& changedFile, const std::string& changedText)
    {
        fs::create_directories(Folder / folder);
        const char* files[] = {"present",   "futurcompose", "passerecent", "passecompose",
                               "imparfait", "conditionnel", "subjonctif",  "futursimple"};
        for (const std::string file : files) {
            const std::string text = file == changedFile ? changedText : CourseText(file == "passecompose" ? 368 : 366);
            if (text.empty())
                continue;
            const EncodedDataFile encoded = EncodeDataFile(text);
            ASSERT_FALSE(encoded.Error);
            ASSERT_EQ(WriteFileAtomically((Folder / folder / (file + ".dat")).string(), encoded.Bytes), "");
        }
    }

    TemporaryFolder Temporary;
    const fs::path Folder = Temporary.Path();
};

TEST_F(DataToolCommandTest, EncryptThenDecryptGivesTheTextBack)
{
    WriteText("in.txt", "#1#\nsein\nêtre\n");
    const ToolRun encrypt = RunTool("encrypt " + PathOf("in.txt") + " " + PathOf("out.dat"));
    ASSERT_EQ(encrypt.Status, 0) << encrypt.Output;

    const ToolRun raw = RunTool("decrypt " + PathOf("out.dat"));
    EXPECT_EQ(raw.Status, 0);
    EXPECT_EQ(raw.Output, "#1#\r\nsein\r\n\xEAtre\r\n");
    const ToolRun utf8 = RunTool("decrypt --utf8 " + PathOf("out.dat"));
    EXPECT_EQ(utf8.Status, 0);
    EXPECT_EQ(utf8.Output, "#1#\r\nsein\r\nêtre\r\n");
}

TEST_F(DataToolCommandTest, ErrorsNameTheFileAndLeaveNothingBehind)
{
    WriteText("bad.txt", "#1#\nsein\nêtre → x\n");
    WriteText("cr.txt", "#1#\r\nsein\rêtre → x\r\n");  // a lone CR ends a line too
    WriteText("garbage.dat", std::string(25, 'x'));
    WriteText("control.txt", "#1#\nsein\nêtre\nsuis\nes\nes\x07t\n");  // a form with a control character
    WriteText("kept.dat", "the file as it was");
    struct Case {
        std::string Arguments;
        std::string Says;
    };
    const Case cases[] = {
        {"encrypt " + PathOf("bad.txt") + " " + PathOf("bad.dat"), PathOf("bad.txt") + ":3: character '→'"},
        {"encrypt " + PathOf("missing.txt") + " " + PathOf("x.dat"), PathOf("missing.txt") + ": cannot be opened"},
        // A folder opens like a file; it must not come out as an empty course file.
        {"encrypt " + Folder.string() + " " + PathOf("x.dat"), Folder.string() + ": cannot be read: Is a directory"},
        {"encrypt " + PathOf("bad.txt") + " " + PathOf("no/such/folder.dat"), PathOf("bad.txt") + ":3"},
        {"encrypt " + PathOf("cr.txt") + " " + PathOf("cr.dat"), PathOf("cr.txt") + ":3: character '→'"},
        {"encrypt " + PathOf("control.txt") + " " + PathOf("control.dat"),
         PathOf("control.txt") + ":6: control character U+0007"},
        {"encrypt " + PathOf("control.txt") + " " + PathOf("kept.dat"), PathOf("control.txt") + ":6"},
        {"decrypt " + PathOf("missing.dat"), PathOf("missing.dat") + ": cannot be opened"},
        {"decrypt " + PathOf("garbage.dat"), PathOf("garbage.dat") + ": cannot be decrypted"},
        {"frobnicate", "usage:"},
        {"", "usage:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Arguments);
        const ToolRun run = RunTool(c.Arguments);
        EXPECT_EQ(run.Status, 1);
        EXPECT_NE(run.Output.find(c.Says), std::string::npos) << run.Output;
    }
    EXPECT_FALSE(fs::exists(Folder / "bad.dat"));
    EXPECT_FALSE(fs::exists(Folder / "bad.dat.tmp"));
    EXPECT_FALSE(fs::exists(Folder / "x.dat"));
    EXPECT_FALSE(fs::exists(Folder / "control.dat"));
    EXPECT_FALSE(fs::exists(Folder / "control.dat.tmp"));
    std::string kept;
    EXPECT_EQ(ReadWholeFile(PathOf("kept.dat"), kept), "");
    EXPECT_EQ(kept, "the file as it was");

    WriteText("good.txt", "#1#\n");
    const ToolRun unwritable = RunTool("encrypt " + PathOf("good.txt") + " " + PathOf("no/such/folder.dat"));
    EXPECT_EQ(unwritable.Status, 1);
    EXPECT_NE(unwritable.Output.find(PathOf("no/such/folder.dat") + ": cannot create"), std::string::npos)
        << unwritable.Output;
}

TEST_F(DataToolCommandTest, CheckAcceptsAWholeCourse)
{
    WriteCourse("Verben", "", "");
    const ToolRun run = RunTool("check " + PathOf("Verben"));
    EXPECT_EQ(run.Status, 0) << run.Output;
    EXPECT_NE(run.Output.find("8 of 8 files read, 2930 records checked, 0 problems"), std::string::npos) << run.Output;
}

TEST_F(DataToolCommandTest, CheckReportsEveryProblemOnItsOwnLine)
{
    std::string present = CourseText(366);
    // Verb 12 loses its marker, verb 20 gets verb 19's prompt, verb 30's
    // French infinitive becomes a line of hashes, verb 50 loses its ils line
    // (verb 51's marker would be its ils form), the last record is cut short.
    present.replace(present.find("#12#"), 4, "#XX#");
    present.replace(present.find("Verb 20\n"), 8, "Verb 19\n");
    present.replace(present.find("Verb 30\nparler"), 14, "Verb 30\n##");
    present.erase(present.find("parlent\n#51#"), 8);
    present.resize(present.find("#366#") + 20);
    WriteCourse("Verben", "present", present);
    fs::remove(Folder / "Verben" / "subjonctif.dat");

    const ToolRun run = RunTool("check " + PathOf("Verben"));
    EXPECT_EQ(run.Status, 1);
    const std::string file = PathOf("Verben/present.dat");
    for (const std::string& line : {
             file + ": verb 12: marker #12# missing",
             file + ":172: verb 20: German prompt \"Verb 19\" is also the prompt of verb 19",
             file + ":262: verb 30: French infinitive is empty",
             file + ":442: verb 50: record has fewer than eight field lines",
             file + ":3285: verb 366: record has fewer than eight field lines",
             PathOf("Verben/subjonctif.dat") + ": cannot be opened",
             std::string("7 of 8 files read, 2564 records checked, 6 problems"),
         }) {
        EXPECT_NE(run.Output.find(line + "\n"), std::string::npos) << line << "\n--- output:\n" << run.Output;
    }
}

// A damaged file can decrypt to a text that still has every record; the
// characters no course holds show most such damage. Each line that holds
// one is reported once, and the check fails.
TEST_F(DataToolCommandTest, CheckReportsEveryLineWithACharacterNoCourseHolds)
{
    WriteCourse("Verben", "", "");
    // Verb 5's il form with a control character, verb 7's tu form with two,
    // verb 300's prompt with a byte Windows-1252 leaves undefined.
    std::string present = CourseText(366);
    present.replace(present.find("parle\nparlons", present.find("#5#")), 5, "pa\x07rle");
    present.replace(present.find("parles", present.find("#7#")), 6, "\x01parles\x1F");
    present.replace(present.find("Verb 300"), 5, "Verb \x81");
    const std::string bytes = VerbCipher::Encrypt(present);
    ASSERT_NE(bytes.size() % EncryptedChunkSize, 0u);
    ASSERT_EQ(WriteFileAtomically((Folder / "Verben" / "present.dat").string(), bytes), "");

    const ToolRun run = RunTool("check " + PathOf("Verben"));
    EXPECT_EQ(run.Status, 1);
    const std::string file = PathOf("Verben/present.dat");
    const std::string expected = file +
        ":42: control character U+0007, which no course text holds: the file is damaged\n" + file +
        ":59: control character U+0001, which no course text holds: the file is damaged\n" + file +
        ":2693: character U+0081 (a byte Windows-1252 leaves undefined), which no course text holds: the file is "
        "damaged\n"
        "8 of 8 files read, 2930 records checked, 3 problems\n";
    EXPECT_EQ(run.Output, expected);
}

// A record without its German prompt (a line of hashes) is reported as such;
// two of them are not duplicates of each other's empty prompt.
TEST_F(DataToolCommandTest, CheckReportsEmptyPromptsButNotAsDuplicates)
{
    std::string present = CourseText(366);
    present.replace(present.find("Verb 1\n"), 7, "##\n");
    present.replace(present.find("Verb 2\n"), 7, "#\n");
    WriteCourse("Verben", "present", present);

    const ToolRun run = RunTool("check " + PathOf("Verben"));
    EXPECT_EQ(run.Status, 1);
    const std::string file = PathOf("Verben/present.dat");
    const std::string expected = file + ":1: verb 1: German infinitive is empty\n" + file +
        ":10: verb 2: German infinitive is empty\n"
        "8 of 8 files read, 2930 records checked, 2 problems\n";
    EXPECT_EQ(run.Output, expected);
    EXPECT_EQ(run.Output.find("German prompt \"\""), std::string::npos) << run.Output;
}

// The first record of a number is the one the program uses; a second one
// is reported at its own line, and the first one is still checked.
TEST_F(DataToolCommandTest, CheckReportsARepeatedMarkerWhereItRepeats)
{
    std::string passeCompose = CourseText(368);
    const std::string again = "#40#\nVerb 40 again\nparler\nparle\nparles\nparle\nparlons\nparlez\nparlent\n";
    passeCompose.insert(passeCompose.find("#100#"), again);
    WriteCourse("Verben", "passecompose", passeCompose);

    const ToolRun run = RunTool("check " + PathOf("Verben"));
    EXPECT_EQ(run.Status, 1);
    const std::string expected = PathOf("Verben/passecompose.dat") +
        ":892: verb 40: marker #40# occurs again; only the first record is used\n"
        "8 of 8 files read, 2930 records checked, 1 problem\n";
    EXPECT_EQ(run.Output, expected);
}

}  // namespace
