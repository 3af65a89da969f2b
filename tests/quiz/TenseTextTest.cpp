/*
 * Tests that `LoadTenseText` reads a tense's encrypted catalogue from the Verben folder of the
 * current directory and returns its text in UTF-8. Each test writes its own files in a temporary
 * directory, works inside it, and then restores the previous directory. Failures are checked for
 * their kind and for the catalogue path they report.
 */
#include "quiz/TenseText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "verbdata/VerbCipher.h"
#include "verbdata/VerbRecord.h"

namespace fs = std::filesystem;

namespace {

std::string Record(int verb, const std::string& german, const std::string& infinitive, const std::string& je)
{
    // Only the infinitive and the "je" form vary; the other five persons are fixed placeholder
    // lines.
    return VerbMarker(verb) + "\r\n" + german + "\r\n" + infinitive + "\r\n" + je +
        "\r\ntu\r\nil\r\nnous\r\nvous\r\nils\r\n";
}

// Runs each test in a fresh current directory with a Verben folder that holds
// present.dat (verbs 1 and 2) and passecompose.dat (verb 1 only), as the
// program finds its data.
class TenseTextTest : public testing::Test {
protected:
    void SetUp() override
    {
        Previous = fs::current_path();
        // The process id and the test name keep parallel runs and separate tests out of each
        // other's folders; `remove_all` clears anything left by an aborted run.
        Folder = fs::temp_directory_path() /
            ("lexamo-tensetext-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder / "Verben");
        // The loader looks for Verben relative to the current directory, hence the switch.
        fs::current_path(Folder);
        // The files hold Windows-1252 bytes, and the test below expects "être" back, so the loader
        // must convert them to UTF-8.
        Write("present.dat", Record(1, "sein", "\xEAtre", "suis") + Record(2, "haben", "avoir", "ai"));
        Write("passecompose.dat", Record(1, "sein", "\xEAtre", "ai \xE9t\xE9"));
    }
    void TearDown() override
    {
        // The previous directory is restored before the folder is removed, because the folder is
        // still the current directory until then.
        fs::current_path(Previous);
        fs::remove_all(Folder);
    }

    static void Write(const std::string& name, std::string_view windows1252)
    {
        const std::string bytes = VerbCipher::Encrypt(windows1252);
        std::ofstream(fs::path("Verben") / name, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path Previous;
    fs::path Folder;
};

TEST_F(TenseTextTest, ReadsTheTensesFileInUtf8)
{
    const LoadedVerbText present = LoadTenseText("présent", 1, 2);
    ASSERT_FALSE(present.Failure);
    EXPECT_EQ(FindVerbRecord(present.Text, 1).Solutions[1], "suis");
    EXPECT_EQ(FindVerbRecord(present.Text, 1).Solutions[0], "être");
    EXPECT_EQ(FindVerbRecord(present.Text, 2).GermanInfinitive, "haben");

    const LoadedVerbText passeCompose = LoadTenseText("passé composé", 1, 1);
    ASSERT_FALSE(passeCompose.Failure);
    EXPECT_EQ(FindVerbRecord(passeCompose.Text, 1).Solutions[1], "ai été");
}

// Every failure names the catalogue's path, as the fatal error shows it.
TEST_F(TenseTextTest, FailuresNameTheCataloguePath)
{
    struct Case {
        const char* tense;
        int first;
        int last;
        const char* path;
    };
    // The cases are a verb missing from an existing file, a range reaching past the file's verbs,
    // a tense whose file is absent, and an unknown tense, which reports an empty path.
    const Case cases[] = {
        {"passé composé", 1, 2, ".\\Verben\\passecompose.dat"},  // verb 2 missing
        {"présent", 2, 3, ".\\Verben\\present.dat"},
        {"imparfait", 1, 1, ".\\Verben\\imparfait.dat"},  // no such file
        {"plus-que-parfait", 1, 1, ""},  // no such tense
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tense << " " << c.first << ".." << c.last);
        const LoadedVerbText loaded = LoadTenseText(c.tense, c.first, c.last);
        ASSERT_TRUE(loaded.Failure);
        EXPECT_EQ(loaded.Failure->Kind, FatalErrorKind::FileNotLoadable);
        EXPECT_EQ(loaded.Failure->Path, c.path);
    }
}

}  // namespace
