#pragma once

#include <string>

// The two kinds of fatal error the program knows; the program shows each
// with a message of its own (shell/ShowFatalError.h).
enum class FatalErrorKind : int {
    UnexpectedError = 0,
    FileNotLoadable = 1,
};

// Why a data file cannot serve: the core's reader returns it (VerbFile.h);
// the program shows it and ends, and lexamo-data says it in its own words.
// FileNotLoadable: the file cannot be opened, or its text is damaged or lacks
// a record the quiz needs. UnexpectedError: the cipher cannot be set up, the
// file does not decrypt or cannot be read to its end, or memory runs out.
struct LoadFailure {
    FatalErrorKind Kind = FatalErrorKind::UnexpectedError;
    std::string Path;  // the path as the caller passed it; empty for UnexpectedError and for an unknown tense
};
