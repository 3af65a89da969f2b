#include "verbdata/StrayCharacters.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// On UTF-8: the C0 controls are themselves, the five C1 code points two bytes
// each (0xC2 and the byte they stand for); the other C1 code points, which
// no Windows-1252 byte maps to, are no concern of the check.
TEST(StrayCharactersTest, FindsTheFirstFromAnOffset)
{
    struct Case {
        std::string Text;
        std::size_t From;
        std::optional<std::size_t> Offset;
        char32_t CodePoint;
    };
    const Case cases[] = {
        {"#1#\r\nsein\r\n\têtre\r\n", 0, std::nullopt, 0},
        {"", 0, std::nullopt, 0},
        {"su\x07is", 0, 2, 0x07},
        {"su\x07is\x1B", 3, 5, 0x1B},
        {"su\x07is", 3, std::nullopt, 0},
        {"ab\xC2\x81", 0, 2, 0x81},
        {"€ \xC2\x9D", 0, 4, 0x9D},
        {"\xC2\x80\xC2\x8E\xC2\xA0\xC3\x81", 0, std::nullopt, 0},  // U+0080, U+008E, nbsp, Á
        {"ab\xC2", 0, std::nullopt, 0},  // a cut sequence at the end is read no further
        {std::string("a\0b", 3), 0, 1, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.Text));
        const std::optional<StrayCharacter> found = FindStrayCharacter(c.Text, c.From);
        ASSERT_EQ(found.has_value(), c.Offset.has_value());
        if (found) {
            EXPECT_EQ(found->Offset, *c.Offset);
            EXPECT_EQ(found->CodePoint, c.CodePoint);
        }
    }
}

}  // namespace
