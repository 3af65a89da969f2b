#pragma once

#include <string>
#include <string_view>

// Inside the program every text is UTF-8; the W functions of Windows take
// and give UTF-16. These two convert at that edge, for the core and the
// dialog backend alike.
namespace Utf16 {

// Malformed UTF-8 becomes U+FFFD. NUL characters are kept.
std::wstring FromUtf8(std::string_view utf8);

// An unpaired surrogate becomes U+FFFD. NUL characters are kept.
std::string ToUtf8(std::wstring_view utf16);

}  // namespace Utf16
