#pragma once

#include <string>
#include <string_view>

// The one pair of conversions between the program's UTF-8 texts and the
// UTF-16 of the Windows API. Bytes that are not UTF-8 become U+FFFD.
std::wstring Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::wstring_view text);
