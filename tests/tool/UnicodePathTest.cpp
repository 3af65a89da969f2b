// Paths are UTF-8 inside the program. On Windows the files are opened
// through the UTF-16 functions, so that names beyond the ANSI code page work
// as well as on Linux.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "tools/common/ToolFiles.h"
#include "tools/lexamo-data/DataFileWriter.h"
#include "verbdata/EncryptedTextReader.h"
#include "verbdata/Utf8Path.h"

namespace fs = std::filesystem;

namespace {

// path::u8string returns char8_t text, which does not convert to std::string, so the bytes are
// copied across.
std::string Utf8Of(const fs::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

class UnicodePathTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep parallel runs and different tests apart; remove_all
        // first clears anything an earlier run with the same name left behind.
        Root = fs::temp_directory_path() /
            ("lexamo-unicode-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Root);
        // Folder is kept as a UTF-8 string and turned into a path only through PathFromUtf8, the
        // route the code under test takes.
        Folder = Utf8Of(Root) + "/Übungen 日本 ✓";
        fs::create_directories(PathFromUtf8(Folder));
    }
    // Removing Root takes Folder with it, even when a test stops part way through.
    void TearDown() override { fs::remove_all(Root); }

    fs::path Root;
    std::string Folder;  // UTF-8, with characters of no single ANSI code page
};

TEST_F(UnicodePathTest, ToolFilesWriteReplaceAndReadThem)
{
    const std::string file = Folder + "/présent.txt";
    EXPECT_EQ(WriteFileAtomically(file, "eins"), "");
    // The second write replaces an existing file, which is the case where the temporary file is
    // renamed over the old one.
    EXPECT_EQ(WriteFileAtomically(file, "zwei"), "");
    std::string contents;
    EXPECT_EQ(ReadWholeFile(file, contents), "");
    EXPECT_EQ(contents, "zwei");
    EXPECT_TRUE(fs::exists(PathFromUtf8(file)));
    EXPECT_FALSE(fs::exists(PathFromUtf8(file + ".tmp")));
}

TEST_F(UnicodePathTest, TheReaderOpensThem)
{
    const EncodedDataFile encoded = EncodeDataFile("#1#\nsein\nêtre\n");
    ASSERT_FALSE(encoded.Error);
    const std::string file = Folder + "/présent.dat";
    ASSERT_EQ(WriteFileAtomically(file, encoded.Bytes), "");
    const LoadResult loaded = LoadEncryptedText(file);
    ASSERT_FALSE(loaded.Failure);
    // LF became CR LF and ê became the single Windows-1252 byte 0xEA, so the reader gives back
    // those bytes, not UTF-8.
    EXPECT_EQ(loaded.Text, "#1#\r\nsein\r\n\xEAtre\r\n");

    const LoadResult missing = LoadEncryptedText(Folder + "/passé.dat");
    ASSERT_TRUE(missing.Failure);
    // A missing file gives FileNotLoadable, with the UTF-8 path exactly as it was passed in.
    EXPECT_EQ(missing.Failure->Kind, FatalErrorKind::FileNotLoadable);
    EXPECT_EQ(missing.Failure->Path, Folder + "/passé.dat");
}

}  // namespace
