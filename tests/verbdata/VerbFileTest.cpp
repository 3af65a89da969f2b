#include "verbdata/VerbFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "verbdata/VerbCipher.h"

namespace fs = std::filesystem;

namespace {

// Windows-1252 as the files hold it: verbs 1 and 2 complete, verb 3 with
// only four field lines before the end of the text.
const std::string FileText = "#1#\r\nsein\r\n\xEAtre\r\nsuis\r\nes\r\nest\r\nsommes\r\n\xEAtes\r\nsont\r\n"
                             "#2#\r\nhaben\r\navoir\r\nai\r\nas\r\na\r\navons\r\navez\r\nont\r\n"
                             "#3#\r\ngehen\r\naller\r\nvais\r\nvas\r\n";

class VerbFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        Folder = fs::temp_directory_path() /
            ("lexamo-verbfile-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    std::string Write(const std::string& name, std::string_view bytes) const
    {
        const fs::path path = Folder / name;
        std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    std::string WriteEncrypted(const std::string& name, std::string_view text) const
    {
        return Write(name, VerbCipher::Encrypt(text));
    }

    fs::path Folder;
};

TEST_F(VerbFileTest, DecryptsAndConvertsToUtf8)
{
    const std::string path = WriteEncrypted("present.dat", FileText);
    const LoadedVerbText loaded = LoadVerbFile(path);
    ASSERT_FALSE(loaded.Failure);
    EXPECT_EQ(loaded.Text.substr(0, 16), "#1#\r\nsein\r\nêtre");
    EXPECT_EQ(loaded.Text.size(), FileText.size() + 2) << "two bytes ê become four";
}

TEST_F(VerbFileTest, ReaderFailuresPassThrough)
{
    const std::string missing = (Folder / "missing.dat").string();
    const std::string damaged = Write("damaged.dat", "1234567");
    for (const auto& [first, last] : {std::pair{0, -1}, std::pair{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "verbs " << first << ".." << last);
        for (const LoadedVerbText& loaded : {LoadVerbFile(missing), LoadVerbFile(missing, first, last)}) {
            ASSERT_TRUE(loaded.Failure);
            EXPECT_EQ(loaded.Failure->Kind, FatalErrorKind::FileNotLoadable);
            EXPECT_EQ(loaded.Failure->Path, missing);
            EXPECT_EQ(loaded.Text, "");
        }
        for (const LoadedVerbText& loaded : {LoadVerbFile(damaged), LoadVerbFile(damaged, first, last)}) {
            ASSERT_TRUE(loaded.Failure);
            EXPECT_EQ(loaded.Failure->Kind, FatalErrorKind::UnexpectedError);
            EXPECT_EQ(loaded.Failure->Path, "");
        }
    }
}

// A file serves a range only when every verb of it has its whole record;
// otherwise it is a file that cannot be loaded, named by its path.
TEST_F(VerbFileTest, EveryVerbOfTheRangeNeedsItsWholeRecord)
{
    const std::string path = WriteEncrypted("present.dat", FileText);
    struct Case {
        int first;
        int last;
        bool serves;
    };
    const Case cases[] = {
        {1, 2, true},  {2, 2, true},   {1, 1, true}, {2, 1, true},  // an empty range asks for nothing
        {1, 3, false}, {3, 3, false},  // verb 3 is short
        {4, 4, false},  // and verb 4 missing
        {0, 2, false}, {-5, 1, false},
    };
    for (const Case& c : cases) {
        const LoadedVerbText loaded = LoadVerbFile(path, c.first, c.last);
        EXPECT_EQ(!loaded.Failure, c.serves) << "verbs " << c.first << ".." << c.last;
        if (c.serves) {
            EXPECT_EQ(loaded.Text, LoadVerbFile(path).Text);
        } else if (loaded.Failure) {
            EXPECT_EQ(loaded.Failure->Kind, FatalErrorKind::FileNotLoadable);
            EXPECT_EQ(loaded.Failure->Path, path);
            EXPECT_EQ(loaded.Text, "");
        }
    }
}

}  // namespace
