/*
 * Checks LoadEncryptedText by writing ciphertext made with the fixture's Encrypted helper and
 * loading it by path. Some cases pass a RecordingObserver, which collects each decrypt call's
 * chunk size and whether that call was final. The cases pin down the 1000-byte chunking, what an
 * empty file, a NUL byte and a file of whole chunks yield, and which failure kind and path each
 * bad input reports.
 */
#include "verbdata/EncryptedTextReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <vector>

#include "EncryptedTextReaderFixture.h"

namespace {

// Repeats the alphabet so that a chunk placed wrongly or cut short changes the text; position i
// holds 'a' + i % 26, so PatternText(28) ends in "ab".
std::string PatternText(std::size_t size)
{
    std::string text(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + i % 26);
    return text;
}

TEST_F(EncryptedTextReaderTest, ReadsThroughTheCataloguePath)
{
    const std::string text = "#1#\r\nsein\r\nêtre\r\n";
    WriteBytes("present.dat", Encrypted(text));
    const LoadResult result = LoadEncryptedText(".\\Verben\\present.dat");
    ASSERT_FALSE(result.Failure);
    EXPECT_EQ(result.Text, text);
}

TEST_F(EncryptedTextReaderTest, DecryptsInChunksOfAThousandBytes)
{
    struct Case {
        const char* Label;
        std::size_t PlainSize;
        std::vector<std::pair<std::size_t, bool>> Calls;
    };
    // The ciphertext is the text padded by one to eight bytes to the next multiple of eight: 1
    // byte gives 8, 991 gives 992, and 2500 gives 2504. That last size splits into calls of 1000,
    // 1000 and 504, and only the last of them is final.
    const Case cases[] = {
        {"one byte of text, one short chunk", 1, {{8, true}}},
        {"just under a chunk", 991, {{992, true}}},
        {"two full chunks and a short one", 2500, {{1000, false}, {1000, false}, {504, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const std::string text = PatternText(c.PlainSize);
        WriteBytes("t.dat", Encrypted(text));
        RecordingObserver observer;
        const LoadResult result = LoadEncryptedText("Verben/t.dat", &observer);
        ASSERT_FALSE(result.Failure);
        EXPECT_EQ(result.Text, text);
        EXPECT_EQ(observer.Calls, c.Calls);
    }
}

TEST_F(EncryptedTextReaderTest, EmptyFileGivesEmptyTextWithoutDecrypting)
{
    // Zero bytes of ciphertext make no chunk, so not even a final call happens.
    WriteBytes("empty.dat", "");
    RecordingObserver observer;
    const LoadResult result = LoadEncryptedText("Verben/empty.dat", &observer);
    EXPECT_FALSE(result.Failure);
    EXPECT_EQ(result.Text, "");
    EXPECT_TRUE(observer.Calls.empty());
}

// A file of whole chunks never gets a final call, so its padding stays in
// the text; the data tool avoids writing such files.
TEST_F(EncryptedTextReaderTest, FileOfWholeChunksKeepsItsPadding)
{
    const std::string text = PatternText(1992);
    const std::string cipher = Encrypted(text);
    ASSERT_EQ(cipher.size(), 2000u);
    WriteBytes("whole.dat", cipher);
    RecordingObserver observer;
    const LoadResult result = LoadEncryptedText("Verben/whole.dat", &observer);
    ASSERT_FALSE(result.Failure);
    EXPECT_EQ(result.Text, text + std::string(8, '\x08'));
    EXPECT_EQ(observer.Calls, (std::vector<std::pair<std::size_t, bool>>{{1000, false}, {1000, false}}));
}

TEST_F(EncryptedTextReaderTest, NulCutsOnlyItsOwnChunk)
{
    std::string text = PatternText(2500);
    text[10] = '\0';  // first chunk: only "abcdefghij" survives
    text[1500] = '\0';  // second chunk: cut in its middle
    // Not "nul.dat": on Windows that name is the null device.
    WriteBytes("cut.dat", Encrypted(text));
    const LoadResult result = LoadEncryptedText("Verben/cut.dat");
    ASSERT_FALSE(result.Failure);
    // Each chunk's text ends at that chunk's first NUL, and the next chunk starts afresh. That
    // keeps 10 bytes of the first chunk, bytes 1000 to 1499 of the second and all 500 bytes of the
    // third.
    EXPECT_EQ(result.Text, text.substr(0, 10) + text.substr(1000, 500) + text.substr(2000));
}

TEST_F(EncryptedTextReaderTest, DamagedFilesAreUnexpectedErrors)
{
    const std::string good = Encrypted(PatternText(1500));
    struct Case {
        const char* Label;
        std::string Bytes;
    };
    // Encrypting eight bytes adds a whole block of padding. Keeping only the first block leaves a
    // final chunk whose last decrypted byte is 9, more than one block holds.
    std::string badPadding = Encrypted(std::string("abcdefg\x09", 8)).substr(0, 8);
    const Case cases[] = {
        {"length no multiple of eight", good.substr(0, good.size() - 3)},
        {"last chunk not whole blocks", good.substr(0, 1007)},
        {"bad padding", badPadding},
        {"a chunk of garbage", std::string(500, 'z')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        WriteBytes("bad.dat", c.Bytes);
        const LoadResult result = LoadEncryptedText(".\\Verben\\bad.dat");
        ASSERT_TRUE(result.Failure);
        EXPECT_EQ(result.Failure->Kind, FatalErrorKind::UnexpectedError);
        // Damage found in a file that did open carries no path.
        EXPECT_EQ(result.Failure->Path, "");
    }
}

TEST_F(EncryptedTextReaderTest, FilesThatCannotBeOpenedNameTheCataloguePath)
{
    // The second path then exists, but it names a directory and not a file.
    fs::create_directory("Verben/folder.dat");
    const char* paths[] = {
        ".\\Verben\\missing.dat",
        ".\\Verben\\folder.dat",
        ".\\Elsewhere\\present.dat",
        "",
    };
    for (const char* path : paths) {
        SCOPED_TRACE(path);
        const LoadResult result = LoadEncryptedText(path);
        ASSERT_TRUE(result.Failure);
        EXPECT_EQ(result.Failure->Kind, FatalErrorKind::FileNotLoadable);
        // The path is reported exactly as it was passed, with its backslashes and even when it is
        // empty.
        EXPECT_EQ(result.Failure->Path, path);
    }
}

}  // namespace
