#include "tools/lexamo-data/DataFileWriter.h"

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "verbdata/EncryptedTextReader.h"
#include "verbdata/VerbCipher.h"

namespace {

std::string Decrypt(const std::string& bytes)
{
    const TemporaryFolder folder;
    folder.Write("written.dat", bytes);
    const LoadResult result = LoadEncryptedText(folder.PathOf("written.dat"));
    EXPECT_FALSE(result.Failure);
    return result.Text;
}

TEST(DataFileWriterTest, WritesWindows1252WithCrlfLineEnds)
{
    const EncodedDataFile encoded = EncodeDataFile("#1#\nsein\nêtre\r\nsuis\n");
    ASSERT_FALSE(encoded.Error);
    EXPECT_EQ(Decrypt(encoded.Bytes), "#1#\r\nsein\r\n\xEAtre\r\nsuis\r\n");
}

// The controls the course may hold stay text: TAB and DEL, beside a no-break
// space and the euro sign, which Windows-1252 stores in 0xA0 and 0x80.
TEST(DataFileWriterTest, KeepsTabAndDel)
{
    const EncodedDataFile encoded = EncodeDataFile("a\tb\x7F \xC2\xA0€\n");
    ASSERT_FALSE(encoded.Error) << encoded.Error->What;
    EXPECT_EQ(Decrypt(encoded.Bytes), "a\tb\x7F \xA0\x80\r\n");
}

// Sizes whose ciphertext would be a whole number of chunks: such a file is
// read without a final call, so line ends are added until it is not. 992
// bytes needs four of them, since the padding swallows the first three.
TEST(DataFileWriterTest, NeverWritesWholeChunks)
{
    for (std::size_t size : {991u, 992u, 995u, 999u, 1992u, 2999u, 8u, 0u}) {
        SCOPED_TRACE(size);
        const std::string text(size, 'a');
        const EncodedDataFile encoded = EncodeDataFile(text);
        ASSERT_FALSE(encoded.Error);
        EXPECT_NE(encoded.Bytes.size() % EncryptedChunkSize, 0u);
        const std::string back = Decrypt(encoded.Bytes);
        ASSERT_GE(back.size(), text.size());
        EXPECT_EQ(back.substr(0, size), text);
        const std::string tail = back.substr(size);
        EXPECT_EQ(tail.find_first_not_of("\r\n"), std::string::npos);
        EXPECT_LE(tail.size(), 8u);
    }
}

// The first character in the way is named with its offset; the tool turns
// that into a line number.
TEST(DataFileWriterTest, RefusesWhatTheFormatCannotHold)
{
    struct Case {
        std::string Text;
        std::size_t Offset;
        const char* Says;
    };
    const Case cases[] = {
        {"#1#\nsein\nêtre\nzvolit → ě\n", 22, "character '→' (U+2192)"},
        {"a\nb\nc\xC3", 5, "malformed UTF-8"},
        {std::string("a\nb\0c\n", 6), 3, "NUL"},
        // What the program would take for a damaged file, and whichever
        // comes first of two characters in the way.
        {"#1#\nsein\nsu\x07is\n", 11, "control character U+0007 cannot be in a course text"},
        {"#1#\nsein\n\x1B\n", 9, "control character U+001B"},
        {"#1#\nsein\nêtre\xC2\x90\n", 14, "character U+0090 (a byte Windows-1252 leaves undefined)"},
        {"a\x0B → b", 1, "control character U+000B"},
        {"a → \x0B b", 2, "character '→' (U+2192)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Says);
        const EncodedDataFile encoded = EncodeDataFile(c.Text);
        ASSERT_TRUE(encoded.Error);
        EXPECT_EQ(encoded.Error->Offset, c.Offset);
        EXPECT_NE(encoded.Error->What.find(c.Says), std::string::npos) << encoded.Error->What;
        EXPECT_EQ(encoded.Bytes, "");
    }
}

}  // namespace
