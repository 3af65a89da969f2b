#pragma once

#include <string>
#include <string_view>

// Whole files in and out for the command-line tools. Both return an error
// text, empty on success, for the caller to put after the file's name.

// Reads the whole file at path into contents. A file that opens but cannot be
// read (a folder, a device that fails) is an error, not an empty file;
// contents is left as it was then.
std::string ReadWholeFile(const std::string& path, std::string& contents);

// Writes bytes to path through a temporary file beside it (path + ".tmp")
// that then replaces path, so that a failure never leaves a half-written file
// behind and a reader never sees one.
std::string WriteFileAtomically(const std::string& path, std::string_view bytes);
