#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Turns a UTF-8 course text into the bytes of an encrypted data file:
// Windows-1252, CRLF line ends, PKCS#5-padded RC2-CBC.

// Why a text cannot be stored, and where: the byte offset in the UTF-8 text
// of the first character that stands in the way (NUL, a character
// Windows-1252 cannot hold, malformed UTF-8, or a stray character that would
// make the program take the file for damaged: verbdata/StrayCharacters.h).
struct EncodeError {
    std::size_t Offset = 0;
    std::string What;
};

struct EncodedDataFile {
    std::string Bytes;
    std::optional<EncodeError> Error;  // set when the text cannot be stored
};

EncodedDataFile EncodeDataFile(std::string_view utf8Text);
