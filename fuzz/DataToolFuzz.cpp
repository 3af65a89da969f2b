// What lexamo-data reads: a UTF-8 course text, as `encrypt` encodes it and
// `check` checks it (after decrypting) for a numbering of verbs.
//
// Besides what the sanitizers find: every problem names a line of the text;
// a text the check finds nothing in serves a quiz of its verbs; and a text
// that encodes comes back from the reader as it was, with CR LF line ends,
// and never looks damaged to it.
//
// Input: one byte whose value modulo 16 is the number of verbs to check;
// the rest is the text.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFile.h"
#include "tools/common/TextLines.h"
#include "tools/lexamo-data/CourseCheck.h"
#include "tools/lexamo-data/DataFileWriter.h"
#include "verbdata/StrayCharacters.h"
#include "verbdata/VerbFile.h"
#include "verbdata/VerbRecord.h"

namespace {

std::string WithoutCarriageReturns(std::string_view text)
{
    std::string out(text);
    std::erase(out, '\r');
    return out;
}

void CheckTheCheck(std::string_view text, int verbCount)
{
    const std::vector<CourseProblem> problems = CheckVerbText("fuzz.txt", text, verbCount);
    const int lineCount = LineOfOffset(text, text.size());
    for (const CourseProblem& problem : problems) {
        FUZZ_CHECK(problem.Line >= 0 && problem.Line <= lineCount);
        FUZZ_CHECK(problem.Verb >= 0 && problem.Verb <= verbCount);
        FUZZ_CHECK(!FormatProblem(problem).empty());
    }
    if (problems.empty())
        FUZZ_CHECK(!FindStrayCharacter(text) && HasCompleteRecords(text, 1, verbCount));
}

void CheckTheEncoding(std::string_view text)
{
    const EncodedDataFile encoded = EncodeDataFile(text);
    if (encoded.Error) {
        FUZZ_CHECK(encoded.Error->Offset < text.size() && encoded.Bytes.empty());
        FUZZ_CHECK(LineOfOffset(text, encoded.Error->Offset) >= 1);
        return;
    }
    static const MemoryFile file;
    const std::string& path = file.Hold(encoded.Bytes.data(), encoded.Bytes.size());
    const LoadedVerbText loaded = LoadVerbFile(path, 1, 0);  // no records asked for: the damage check alone
    FUZZ_CHECK(!loaded.Failure);
    FUZZ_CHECK(loaded.KeptPadding == 0);
    // The text as written, and then nothing but the line ends the writer adds.
    const std::string written = WithoutCarriageReturns(text);
    const std::string read = WithoutCarriageReturns(loaded.Text);
    FUZZ_CHECK(read.compare(0, written.size(), written) == 0);
    FUZZ_CHECK(std::all_of(read.begin() + static_cast<std::ptrdiff_t>(std::min(written.size(), read.size())),
                           read.end(), [](char c) { return c == '\n'; }));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int verbCount = data[0] % 16;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    CheckTheCheck(text, verbCount);
    CheckTheEncoding(text);
    return 0;
}
