#include "verbdata/StrayCharacters.h"

#include <array>

namespace {

// The bytes a scan stops at: the stray C0 controls themselves, and 0xC2, the
// lead byte of U+0080 to U+00BF in UTF-8.
constexpr std::array<bool, 256> StopBytes = [] {
    std::array<bool, 256> stop{};
    for (int byte = 0; byte < 0x20; ++byte)
        stop[byte] = byte != '\t' && byte != '\n' && byte != '\r';
    stop[0xC2] = true;
    return stop;
}();

bool IsUndefinedByte(unsigned char c1Low)
{
    return c1Low == 0x81 || c1Low == 0x8D || c1Low == 0x8F || c1Low == 0x90 || c1Low == 0x9D;
}

}  // namespace

std::optional<StrayCharacter> FindStrayCharacter(std::string_view utf8, std::size_t from)
{
    for (std::size_t at = from; at < utf8.size(); ++at) {
        const auto byte = static_cast<unsigned char>(utf8[at]);
        if (!StopBytes[byte])
            continue;
        if (byte != 0xC2)
            return StrayCharacter{at, byte};
        if (at + 1 < utf8.size() && IsUndefinedByte(static_cast<unsigned char>(utf8[at + 1])))
            return StrayCharacter{at, static_cast<unsigned char>(utf8[at + 1])};
    }
    return std::nullopt;
}
