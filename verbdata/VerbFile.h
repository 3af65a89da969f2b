#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "verbdata/FatalErrorKind.h"

// A data file's verb text as the program works with it: decrypted
// (LoadEncryptedText), converted to UTF-8 (Windows1252::ToUtf8) and, for a
// quiz, checked for damage and for the records of its verbs.

struct LoadedVerbText {
    std::string Text;  // UTF-8; valid when Failure is empty
    std::optional<LoadFailure> Failure;
    std::size_t KeptPadding = 0;  // as LoadResult::KeptPadding: bytes of padding at the end of Text
};

// Text without the padding a file of whole chunks keeps at its end: what is
// checked for stray characters, since that padding is no damage.
std::string_view TextWithoutKeptPadding(const LoadedVerbText& loaded);

// The UTF-8 text of the data file at path (as LoadEncryptedText takes it).
// Failures as the reader reports them; running out of memory while converting
// is UnexpectedError as well.
LoadedVerbText LoadVerbFile(const std::string& path);

// The same, and the text must hold no stray character (StrayCharacters.h:
// the file is damaged) and every verb from firstVerb to lastVerb must have a
// complete record (HasCompleteRecords); otherwise the file cannot serve a
// quiz of those verbs and is FileNotLoadable with path. An empty range asks
// for no record.
LoadedVerbText LoadVerbFile(const std::string& path, int firstVerb, int lastVerb);
