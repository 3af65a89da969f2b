/*
 * Turns UTF-8 path strings into system paths and opens files by them, through UTF-16 on Windows
 * and unchanged elsewhere.
 */
#include "verbdata/Utf8Path.h"

#ifdef _WIN32
#include <string>

#include "verbdata/Utf16.h"
#endif

std::filesystem::path PathFromUtf8(std::string_view utf8)
{
#ifdef _WIN32
    return std::filesystem::path(Utf16::FromUtf8(utf8));
#else
    return std::filesystem::path(utf8);
#endif
}

std::FILE* OpenFile(const std::filesystem::path& path, const char* mode)
{
#ifdef _WIN32
    const std::string narrow(mode);
    // Widens mode byte by byte, which holds for ASCII modes such as "rb".
    return _wfopen(path.c_str(), std::wstring(narrow.begin(), narrow.end()).c_str());
#else
    return std::fopen(path.c_str(), mode);
#endif
}
