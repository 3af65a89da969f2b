/*
 * Converts between UTF-8 and UTF-16 with the Windows conversion functions, each in two calls: the
 * first measures the result, the second fills a string of that size.
 */
#include "verbdata/Utf16.h"

#include <climits>
#include <stdexcept>

#include <windows.h>

namespace Utf16 {
namespace {

// The conversion functions count in int.
int LengthAsInt(std::size_t length)
{
    // Lengths above INT_MAX throw std::length_error instead of being cut when narrowed to int.
    if (length > static_cast<std::size_t>(INT_MAX))
        throw std::length_error("text too long to convert");
    return static_cast<int>(length);
}

}  // namespace

std::wstring FromUtf8(std::string_view utf8)
{
    // Empty input returns before the calls, since the functions take a zero length as failure.
    if (utf8.empty())
        return {};
    const int length = LengthAsInt(utf8.size());
    const int needed = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), length, text.data(), needed);
    return text;
}

std::string ToUtf8(std::wstring_view utf16)
{
    if (utf16.empty())
        return {};
    const int length = LengthAsInt(utf16.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), length, text.data(), needed, nullptr, nullptr);
    return text;
}

}  // namespace Utf16
