// The whole way a replaced course file takes into a quiz: the bytes of the
// file are the input, read from a file by the reader (chunks decrypted one by
// one, cut at NUL), converted from Windows-1252 to UTF-8 and checked for
// damage and for the records of verbs 1 to 12.
//
// Besides what the sanitizers find: a text that serves the quiz converts back
// to Windows-1252 and forth unchanged, holds no stray character and has a
// complete record for every verb asked for; a failure is one of the two kinds,
// FileNotLoadable with the file's path.

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzCheck.h"
#include "fuzz/MemoryFile.h"
#include "verbdata/StrayCharacters.h"
#include "verbdata/VerbFile.h"
#include "verbdata/VerbRecord.h"
#include "verbdata/Windows1252.h"

namespace {

constexpr int LastVerb = 12;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const MemoryFile file;
    const std::string& path = file.Hold(data, size);

    const LoadedVerbText loaded = LoadVerbFile(path, 1, LastVerb);
    if (loaded.Failure) {
        // Undecryptable bytes, or a text that cannot serve the quiz; a file
        // that opens is named by its path when it cannot serve.
        const LoadFailure& failure = *loaded.Failure;
        FUZZ_CHECK(failure.Kind == FatalErrorKind::UnexpectedError ? failure.Path.empty() : failure.Path == path);
        return 0;
    }
    FUZZ_CHECK(loaded.KeptPadding <= loaded.Text.size());
    const Windows1252::FromUtf8Result back = Windows1252::FromUtf8(loaded.Text);
    FUZZ_CHECK(!back.Error);
    FUZZ_CHECK(Windows1252::ToUtf8(back.Bytes) == loaded.Text);
    FUZZ_CHECK(!FindStrayCharacter(TextWithoutKeptPadding(loaded)));
    const VerbRecordIndex index(loaded.Text, 1, LastVerb);
    for (int verb = 1; verb <= LastVerb; ++verb)
        FUZZ_CHECK(index.IsComplete(verb));
    return 0;
}
