#include "verbdata/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf16Test, ConvertsBothWays)
{
    struct Case {
        const char* Label;
        std::string Utf8;
        std::wstring Utf16;
    };
    const Case cases[] = {
        {"empty", "", L""},
        {"ASCII", "Lexamo 3.0", L"Lexamo 3.0"},
        {"Latin-1", "Übungen: é, ç, ß", L"\u00DCbungen: \u00E9, \u00E7, \u00DF"},
        {"beyond Latin-1", "„ok“ – €", L"\u201Eok\u201C \u2013 \u20AC"},
        {"CJK", "日本", L"\u65E5\u672C"},
        {"a surrogate pair", "\xF0\x9F\x98\x80", L"\xD83D\xDE00"},
        {"NUL inside", std::string("a\0b", 3), std::wstring(L"a\0b", 3)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        EXPECT_EQ(Utf16::FromUtf8(c.Utf8), c.Utf16);
        EXPECT_EQ(Utf16::ToUtf8(c.Utf16), c.Utf8);
    }
}

// A byte that starts no character, a sequence cut short, a lone surrogate:
// each becomes U+FFFD and the text around it stays.
TEST(Utf16Test, ReplacesWhatCannotBeConverted)
{
    EXPECT_EQ(Utf16::FromUtf8("a\xFF-"), L"a\xFFFD-");
    EXPECT_EQ(Utf16::FromUtf8("ende\xC3"), L"ende\xFFFD");
    EXPECT_EQ(Utf16::ToUtf8(L"a\xD800-"), "a\xEF\xBF\xBD-");
}

}  // namespace
