// The record index against the plain lookup: for a range of verb numbers,
// VerbRecordIndex must give exactly what a plain search of the text gives,
// record by record: the first and second marker, whether the record is
// complete, and its fields. Any difference aborts.
//
// Input: two bytes of the first number (little-endian, signed), one byte
// whose low four bits are the count of numbers (0: an empty range) and whose
// next two bits put the range near 0 (0 or 3), at the top of int (1) or at
// its bottom (2); the rest is the text.

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "verbdata/VerbRecord.h"

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// True when line holds a marker of any number: '#', digits with an optional
// minus, '#', exactly as VerbMarker writes some int.
bool HoldsMarker(std::string_view line)
{
    for (std::size_t at = 0; at < line.size(); ++at) {
        if (line[at] != '#')
            continue;
        std::size_t end = at + 1;
        if (end < line.size() && line[end] == '-')
            ++end;
        const std::size_t digits = end;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9')
            ++end;
        if (end == digits || end == line.size() || line[end] != '#')
            continue;
        int number = 0;
        const std::from_chars_result parsed = std::from_chars(line.data() + at + 1, line.data() + end, number);
        if (parsed.ec == std::errc() && parsed.ptr == line.data() + end &&
            VerbMarker(number) == line.substr(at, end - at + 1))
            return true;
    }
    return false;
}

// The lines after the one that holds offset, as the format counts them:
// runs of CR and LF separate lines.
std::vector<std::string_view> LinesAfter(std::string_view text, std::size_t offset, std::size_t count)
{
    std::vector<std::string_view> lines;
    std::size_t at = offset;
    while (at < text.size() && !IsLineEnd(text[at]))
        ++at;
    while (lines.size() < count) {
        while (at < text.size() && IsLineEnd(text[at]))
            ++at;
        if (at == text.size())
            break;
        const std::size_t start = at;
        while (at < text.size() && !IsLineEnd(text[at]))
            ++at;
        lines.push_back(text.substr(start, at - start));
    }
    return lines;
}

std::string_view WithoutHashes(std::string_view field)
{
    const std::size_t first = field.find_first_not_of('#');
    if (first == std::string_view::npos)
        return {};
    return field.substr(first, field.find_last_not_of('#') - first + 1);
}

struct PlainLookup {
    std::optional<std::size_t> First;
    std::optional<std::size_t> Repeat;
    bool Complete = false;
    VerbRecord Record;
};

PlainLookup Lookup(std::string_view text, int number)
{
    PlainLookup found;
    const std::string marker = VerbMarker(number);
    const std::size_t first = text.find(marker);
    if (first == std::string_view::npos)
        return found;
    found.First = first;
    if (const std::size_t again = text.find(marker, first + 1); again != std::string_view::npos)
        found.Repeat = again;
    const std::vector<std::string_view> lines = LinesAfter(text, first, RecordFieldCount);
    for (std::size_t field = 0; field < lines.size(); ++field) {
        std::string value(WithoutHashes(lines[field]));
        if (field == 0)
            found.Record.GermanInfinitive = std::move(value);
        else
            found.Record.Solutions[field - 1] = std::move(value);
    }
    found.Complete = lines.size() == RecordFieldCount && std::none_of(lines.begin(), lines.end(), HoldsMarker);
    return found;
}

bool SameRecord(const VerbRecord& a, const VerbRecord& b)
{
    return a.GermanInfinitive == b.GermanInfinitive && a.Solutions == b.Solutions;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto base = static_cast<std::int16_t>(data[0] | data[1] << 8);
    const int count = data[2] & 0x0F;
    const int place = (data[2] >> 4) & 3;
    long long first = base;
    if (place == 1)
        first = INT_MAX - 15 + (base & 15);
    else if (place == 2)
        first = INT_MIN + (base & 15);
    if (count == 0 && first == INT_MIN)
        ++first;  // so that the empty range ends at INT_MIN
    const long long last = std::min<long long>(first + count - 1, INT_MAX);
    const std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

    const VerbRecordIndex index(text, static_cast<int>(first), static_cast<int>(last));
    bool allComplete = true;
    // Every number of the range, and one on either side, which the index
    // leaves to the plain lookup.
    for (long long n = std::max<long long>(first - 1, INT_MIN); n <= std::min<long long>(last + 1, INT_MAX); ++n) {
        const int number = static_cast<int>(n);
        const bool inRange = n >= first && n <= last;
        const PlainLookup plain = Lookup(text, number);
        FUZZ_CHECK(SameRecord(index.Find(number), plain.Record));
        FUZZ_CHECK(SameRecord(FindVerbRecord(text, number), plain.Record));
        FUZZ_CHECK(index.MarkerOffset(number) == (inRange ? plain.First : std::nullopt));
        FUZZ_CHECK(index.RepeatedMarkerOffset(number) == (inRange ? plain.Repeat : std::nullopt));
        FUZZ_CHECK(index.IsComplete(number) == (inRange && plain.Complete));
        if (inRange)
            allComplete = allComplete && plain.Complete;
    }
    FUZZ_CHECK(index.AllComplete() == allComplete);
    FUZZ_CHECK(HasCompleteRecords(text, static_cast<int>(first), static_cast<int>(last)) == allComplete);
    return 0;
}
