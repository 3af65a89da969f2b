#include "verbdata/VerbRecord.h"

#include <array>
#include <charconv>

namespace {

bool IsLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

// Splits the text from pos into lines; runs of CR and LF separate lines and
// empty lines count for nothing.
class LineReader {
public:
    LineReader(std::string_view text, std::size_t pos) : Text_(text), Pos_(pos) {}

    std::optional<std::string_view> Next()
    {
        while (Pos_ < Text_.size() && IsLineEnd(Text_[Pos_]))
            ++Pos_;
        if (Pos_ >= Text_.size())
            return std::nullopt;
        const std::size_t start = Pos_;
        while (Pos_ < Text_.size() && !IsLineEnd(Text_[Pos_]))
            ++Pos_;
        return Text_.substr(start, Pos_ - start);
    }

private:
    std::string_view Text_;
    std::size_t Pos_;
};

std::string_view TrimHashes(std::string_view field)
{
    const std::size_t first = field.find_first_not_of('#');
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = field.find_last_not_of('#');
    return field.substr(first, last - first + 1);
}

// The record whose marker starts at marker: the marker's own line is passed
// over, the next eight lines are its fields.
VerbRecord RecordAt(std::string_view text, std::size_t marker)
{
    VerbRecord record;
    LineReader lines(text, marker);
    lines.Next();  // the marker's own line
    for (int field = 0; field < RecordFieldCount; ++field) {
        const std::optional<std::string_view> line = lines.Next();
        if (!line)
            break;
        std::string value(TrimHashes(*line));
        if (field == 0)
            record.GermanInfinitive = std::move(value);
        else
            record.Solutions[field - 1] = std::move(value);
    }
    return record;
}

// What the single pass looks at: line ends, digits, everything else.
enum CharClass : unsigned char { Plain, LineEnd, Digit };

constexpr std::array<CharClass, 256> CharClasses = [] {
    std::array<CharClass, 256> classes{};
    classes['\r'] = LineEnd;
    classes['\n'] = LineEnd;
    for (char c = '0'; c <= '9'; ++c)
        classes[static_cast<unsigned char>(c)] = Digit;
    return classes;
}();

CharClass ClassOf(char c)
{
    return CharClasses[static_cast<unsigned char>(c)];
}

struct MarkerAt {
    std::size_t Offset;
    int Number;
};

// The digits of a marker always form a whole run of digits, with "#" or "#-"
// right before it and "#" right after it, so every marker in the text is
// found by looking at the runs of digits. The run text[begin, end) is a
// marker's when it is exactly what VerbMarker writes for some int: no leading
// zero, no "-0", no number beyond the range of int.
std::optional<MarkerAt> MarkerAround(std::string_view text, std::size_t begin, std::size_t end)
{
    if (end >= text.size() || text[end] != '#')
        return std::nullopt;
    std::size_t start;
    if (begin >= 1 && text[begin - 1] == '#')
        start = begin - 1;
    else if (begin >= 2 && text[begin - 1] == '-' && text[begin - 2] == '#')
        start = begin - 2;
    else
        return std::nullopt;
    if (text[begin] == '0' && (end - begin > 1 || start + 2 == begin))
        return std::nullopt;
    int number = 0;
    const char* from = text.data() + start + 1;
    const char* to = text.data() + end;
    const std::from_chars_result parsed = std::from_chars(from, to, number);
    if (parsed.ec != std::errc() || parsed.ptr != to)
        return std::nullopt;
    return MarkerAt{start, number};
}

}  // namespace

std::string VerbMarker(int number)
{
    char buffer[16] = {'#'};
    const std::to_chars_result digits = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, number);
    *digits.ptr = '#';
    return std::string(buffer, digits.ptr + 1);
}

VerbRecord FindVerbRecord(std::string_view text, int number)
{
    // The first occurrence of the marker. The search goes by the character
    // after the opening '#', a digit or '-', since a text can hold '#' at
    // every place but hardly digits: a plain search would try each '#'.
    const std::string marker = VerbMarker(number);
    for (std::size_t from = 1;; ++from) {
        from = text.find(marker[1], from);
        if (from == std::string_view::npos)
            return {};
        if (text[from - 1] == '#' && text.substr(from - 1, marker.size()) == marker)
            return RecordAt(text, from - 1);
    }
}

VerbRecordIndex::VerbRecordIndex(std::string_view text, int first, int last) : Text_(text), First_(first)
{
    if (first > last)
        return;
    Entries_.resize(static_cast<std::size_t>(static_cast<long long>(last) - first + 1));

    // A record whose marker line has passed counts its field lines until it
    // has eight (complete) or a line with a marker comes first (incomplete).
    // Each record waits for at most eight lines, so the whole pass is linear.
    struct Pending {
        Entry* Record;
        int FieldLines;
    };
    std::vector<Pending> pending;
    std::vector<Entry*> startedOnThisLine;

    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (true) {
        while (pos < size && ClassOf(text[pos]) == LineEnd)
            ++pos;
        if (pos == size)
            break;

        bool lineHasMarker = false;
        while (pos < size) {
            const CharClass c = ClassOf(text[pos]);
            if (c == Plain) {
                ++pos;
                continue;
            }
            if (c == LineEnd)
                break;
            const std::size_t digits = pos;
            while (pos < size && ClassOf(text[pos]) == Digit)
                ++pos;
            const std::optional<MarkerAt> marker = MarkerAround(text, digits, pos);
            if (!marker)
                continue;
            lineHasMarker = true;
            if (const std::optional<std::size_t> at = SlotOf(marker->Number)) {
                Entry* entry = &Entries_[*at];
                if (entry->First == NotFound) {
                    entry->First = marker->Offset;
                    startedOnThisLine.push_back(entry);
                } else if (entry->Repeat == NotFound) {
                    entry->Repeat = marker->Offset;
                }
            }
        }

        // The line has ended: it is a field line of every record waiting.
        std::erase_if(pending, [&](Pending& record) {
            if (lineHasMarker)
                return true;
            if (++record.FieldLines < RecordFieldCount)
                return false;
            record.Record->Complete = true;
            return true;
        });
        for (Entry* entry : startedOnThisLine)
            pending.push_back({entry, 0});
        startedOnThisLine.clear();
    }
    // Records still waiting at the end of the text stay incomplete.
}

std::optional<std::size_t> VerbRecordIndex::SlotOf(int number) const
{
    const long long at = static_cast<long long>(number) - First_;
    if (at < 0 || at >= static_cast<long long>(Entries_.size()))
        return std::nullopt;
    return static_cast<std::size_t>(at);
}

const VerbRecordIndex::Entry* VerbRecordIndex::EntryOf(int number) const
{
    const std::optional<std::size_t> at = SlotOf(number);
    return at ? &Entries_[*at] : nullptr;
}

VerbRecord VerbRecordIndex::Find(int number) const
{
    const Entry* entry = EntryOf(number);
    if (!entry)
        return FindVerbRecord(Text_, number);
    if (entry->First == NotFound)
        return {};
    return RecordAt(Text_, entry->First);
}

std::optional<std::size_t> VerbRecordIndex::MarkerOffset(int number) const
{
    const Entry* entry = EntryOf(number);
    if (!entry || entry->First == NotFound)
        return std::nullopt;
    return entry->First;
}

std::optional<std::size_t> VerbRecordIndex::RepeatedMarkerOffset(int number) const
{
    const Entry* entry = EntryOf(number);
    if (!entry || entry->Repeat == NotFound)
        return std::nullopt;
    return entry->Repeat;
}

bool VerbRecordIndex::IsComplete(int number) const
{
    const Entry* entry = EntryOf(number);
    return entry && entry->Complete;
}

bool VerbRecordIndex::AllComplete() const
{
    for (const Entry& entry : Entries_) {
        if (!entry.Complete)
            return false;
    }
    return true;
}

bool HasCompleteRecords(std::string_view text, int first, int last)
{
    return VerbRecordIndex(text, first, last).AllComplete();
}
