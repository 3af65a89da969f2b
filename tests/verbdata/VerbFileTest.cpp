#include "verbdata/VerbFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TemporaryFolder.h"
#include "verbdata/VerbCipher.h"
#include "verbdata/Windows1252.h"

namespace fs = std::filesystem;

namespace {

// Windows-1252 as the files hold it: verbs 1 and 2 complete, verb 3 with
// only four field lines before the end of the text.
const std::string FileText = "#1#\r\nsein\r\n\xEAtre\r\nsuis\r\nes\r\nest\r\nsommes\r\n\xEAtes\r\nsont\r\n"
                             "#2#\r\nhaben\r\navoir\r\nai\r\nas\r\na\r\navons\r\navez\r\nont\r\n"
                             "#3#\r\ngehen\r\naller\r\nvais\r\nvas\r\n";

class VerbFileTest : public testing::Test {
protected:
    std::string Write(const std::string& name, std::string_view bytes) const
    {
        Folder.Write(name, bytes);
        return Folder.PathOf(name);
    }
    std::string WriteEncrypted(const std::string& name, std::string_view text) const
    {
        return Write(name, VerbCipher::Encrypt(text));
    }

    TemporaryFolder Folder;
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
    const std::string missing = Folder.PathOf("missing.dat");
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
        int First;
        int Last;
        bool Serves;
    };
    const Case cases[] = {
        {1, 2, true},  {2, 2, true},   {1, 1, true}, {2, 1, true},  // an empty range asks for nothing
        {1, 3, false}, {3, 3, false},  // verb 3 is short
        {4, 4, false},  // and verb 4 missing
        {0, 2, false}, {-5, 1, false},
    };
    for (const Case& c : cases) {
        const LoadedVerbText loaded = LoadVerbFile(path, c.First, c.Last);
        EXPECT_EQ(!loaded.Failure, c.Serves) << "verbs " << c.First << ".." << c.Last;
        if (c.Serves) {
            EXPECT_EQ(loaded.Text, LoadVerbFile(path).Text);
        } else if (loaded.Failure) {
            EXPECT_EQ(loaded.Failure->Kind, FatalErrorKind::FileNotLoadable);
            EXPECT_EQ(loaded.Failure->Path, path);
            EXPECT_EQ(loaded.Text, "");
        }
    }
}

// A damaged file can decrypt to a text that still has every record. A byte
// no course holds (a C0 control other than TAB, LF and CR, or one of the
// five bytes Windows-1252 leaves undefined) shows the damage: such a file
// cannot serve a quiz, whatever range it is asked for. Every other byte is
// text as before.
TEST_F(VerbFileTest, AByteNoCourseHoldsMakesTheFileDamaged)
{
    // Verb 1's il form with the byte in the middle: "es<byte>t".
    const std::string::size_type form = FileText.find("est\r\n");
    struct Case {
        char Byte;
        bool Serves;
    };
    const Case cases[] = {
        {'\x01', false}, {'\x07', false}, {'\x08', false}, {'\x0B', false}, {'\x0C', false}, {'\x1A', false},
        {'\x1B', false}, {'\x1F', false}, {'\x81', false}, {'\x8D', false}, {'\x8F', false}, {'\x90', false},
        {'\x9D', false}, {'\t', true},    {' ', true},     {'\x7F', true},  {'\x80', true},  {'\x82', true},
        {'\x8E', true},  {'\x9C', true},  {'\x9E', true},  {'\xA0', true},  {'\xFF', true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "byte 0x" << std::hex << (static_cast<unsigned>(c.Byte) & 0xFF));
        std::string text = FileText;
        text.insert(form + 2, 1, c.Byte);
        const std::string path = WriteEncrypted("present.dat", text);
        for (const auto& [first, last] : {std::pair{1, 2}, std::pair{2, 2}, std::pair{2, 1}}) {
            const LoadedVerbText loaded = LoadVerbFile(path, first, last);
            EXPECT_EQ(!loaded.Failure, c.Serves) << "verbs " << first << ".." << last;
            if (loaded.Failure) {
                EXPECT_EQ(loaded.Failure->Kind, FatalErrorKind::FileNotLoadable);
                EXPECT_EQ(loaded.Failure->Path, path);
                EXPECT_EQ(loaded.Text, "");
            }
        }
        // Read without a range, the text is there as the file holds it: the
        // data tool shows and checks it.
        const LoadedVerbText whole = LoadVerbFile(path);
        ASSERT_FALSE(whole.Failure);
        EXPECT_EQ(whole.Text, Windows1252::ToUtf8(text));
    }
}

// A file of whole 1000-byte chunks keeps the padding of its last block at
// the end of its text (the data tool never writes one): that padding is no
// damage, but it excuses only itself.
TEST_F(VerbFileTest, ThePaddingAFileOfWholeChunksKeepsIsNoDamage)
{
    struct Case {
        const char* Name;
        std::string Ending;  // the last bytes of the text before encryption
        std::size_t Size;  // the text's size: 992 to 999 make a file of one whole chunk
        bool Serves;
        std::size_t KeptPadding;
    };
    const Case cases[] = {
        {"whole chunk", "\r\n", 995, true, 5},
        {"whole chunk, a control character before the padding", "\x07", 995, false, 5},
        {"whole chunk, what looks like more padding before it", "\x03\x03\x03", 996, false, 4},
        {"short chunk, the padding is removed", "\r\n", 990, true, 0},
        {"short chunk, what looks like padding is text", "\x02\x02", 990, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string text = FileText;
        text.append(c.Size - text.size() - c.Ending.size(), '\n');
        text += c.Ending;
        const std::string path = WriteEncrypted("present.dat", text);
        const LoadedVerbText whole = LoadVerbFile(path);
        ASSERT_FALSE(whole.Failure);
        EXPECT_EQ(whole.KeptPadding, c.KeptPadding);
        EXPECT_EQ(whole.Text, Windows1252::ToUtf8(text) + std::string(c.KeptPadding, static_cast<char>(c.KeptPadding)));
        const LoadedVerbText loaded = LoadVerbFile(path, 1, 2);
        EXPECT_EQ(!loaded.Failure, c.Serves);
    }
}

}  // namespace
