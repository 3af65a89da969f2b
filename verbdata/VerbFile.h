#pragma once

#include <optional>
#include <string>

#include "verbdata/FatalErrorKind.h"

// A data file's verb text as the program works with it: decrypted
// (LoadEncryptedText), converted to UTF-8 (Windows1252::ToUtf8) and, for a
// quiz, checked for the records of its verbs (VerbRecordIndex).

struct LoadedVerbText {
    std::string Text;  // UTF-8; valid when Failure is empty
    std::optional<LoadFailure> Failure;
};

// The UTF-8 text of the data file at path (as LoadEncryptedText takes it).
// Failures as the reader reports them; running out of memory while converting
// is UnexpectedError as well.
LoadedVerbText LoadVerbFile(const std::string& path);

// The same, and every verb from firstVerb to lastVerb must have a complete
// record (HasCompleteRecords); otherwise the file cannot serve a quiz of those
// verbs and is FileNotLoadable with path. An empty range asks for no record.
LoadedVerbText LoadVerbFile(const std::string& path, int firstVerb, int lastVerb);
