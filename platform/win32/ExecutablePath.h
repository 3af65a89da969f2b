#pragma once

#include <string>

// Where the running program lies.

// The executable's folder, with a trailing backslash.
std::wstring ExecutableFolder();

// The executable's file name without its ".exe", as UTF-8: "lexamo".
std::string ExecutableBaseName();
