/*
 * Converts text between Windows-1252 bytes and UTF-8. ToUtf8 maps each byte to a code point with
 * CodePointOf and encodes it with AppendUtf8, through a table built once, and copies ASCII runs in
 * bulk. FromUtf8 goes the other way: DecodeUtf8 reads one sequence at a time, and ByteOf maps its
 * code point back to a byte. The first sequence that is malformed or has no byte ends the
 * conversion and is reported with its offset.
 */
#include "verbdata/Windows1252.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace Windows1252 {
namespace {

// Code points of the bytes 0x80 to 0x9F; the five undefined bytes map to the
// C1 control of the same value.
constexpr std::array<char32_t, 32> HighControlRange{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t CodePointOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighControlRange[byte - 0x80];
    return byte;
}

// The inverse of CodePointOf. Code points below 0x80 and from 0xA0 to 0xFF are their own byte; any
// other code point is searched for among the 32 table entries, and one with no entry gives
// nothing.
std::optional<unsigned char> ByteOf(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

// Three bytes at most is enough because every code point CodePointOf returns is below 0x10000; for
// 0xE9 this appends 0xC3 0xA9.
void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one UTF-8 sequence at text[pos]; advances pos. Malformed input
// (bad lead byte, truncated or overlong sequence, surrogate) gives U+FFFD.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos)
{
    constexpr char32_t Invalid = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80)
        return lead;
    int length;
    char32_t cp;
    // length counts the continuation bytes still to read. A continuation byte found in lead
    // position, or a lead of 0xF8 and above, gives Invalid.
    if ((lead & 0xE0) == 0xC0) {
        length = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 3;
        cp = lead & 0x07;
    } else {
        return Invalid;
    }
    for (int i = 0; i < length; ++i) {
        if (pos >= text.size())
            return Invalid;
        const auto next = static_cast<unsigned char>(text[pos]);
        if ((next & 0xC0) != 0x80)
            return Invalid;
        cp = (cp << 6) | (next & 0x3F);
        ++pos;
    }
    // Indexed by the continuation count, this rejects overlong forms: 0xC0 0x80 decodes to 0,
    // which is below 0x80, and so gives U+FFFD.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < Smallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return Invalid;
    return cp;
}

}  // namespace

std::string ToUtf8(std::string_view bytes)
{
    // The UTF-8 form of every byte above ASCII, worked out once.
    struct Encoded {
        char Bytes[3];
        unsigned char Length;
    };
    // Entries below 0x80 stay zero and are never read, because the run loop copies ASCII bytes.
    static const std::array<Encoded, 256> Table = [] {
        std::array<Encoded, 256> table{};
        for (int byte = 0x80; byte < 256; ++byte) {
            std::string utf8;
            AppendUtf8(utf8, CodePointOf(static_cast<unsigned char>(byte)));
            utf8.copy(table[byte].Bytes, utf8.size());
            table[byte].Length = static_cast<unsigned char>(utf8.size());
        }
        return table;
    }();

    // Data files can be large and are nearly all ASCII: runs of ASCII are
    // found eight bytes at a time and copied whole.
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    while (at != end) {
        const char* const run = at;
        // A set high bit in any of the eight bytes stops the stride. The byte loop below then
        // copies up to that byte and also covers a tail shorter than eight.
        for (std::uint64_t word; end - at >= 8; at += 8) {
            std::memcpy(&word, at, 8);
            if (word & 0x8080808080808080u)
                break;
        }
        while (at != end && static_cast<unsigned char>(*at) < 0x80)
            ++at;
        out.append(run, at);
        if (at == end)
            break;
        const Encoded& encoded = Table[static_cast<unsigned char>(*at++)];
        out.append(encoded.Bytes, encoded.Length);
    }
    return out;
}

FromUtf8Result FromUtf8(std::string_view utf8)
{
    FromUtf8Result result;
    result.Bytes.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const std::size_t start = pos;
        const char32_t cp = DecodeUtf8(utf8, pos);
        // Malformed input decodes to U+FFFD and counts as unmappable. The error keeps the
        // sequence's start offset, and Bytes keeps what was converted before it.
        const std::optional<unsigned char> byte = cp == 0xFFFD ? std::nullopt : ByteOf(cp);
        if (!byte) {
            result.Error = Unmappable{start, cp};
            return result;
        }
        result.Bytes += static_cast<char>(*byte);
    }
    return result;
}

}  // namespace Windows1252
