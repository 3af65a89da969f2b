#pragma once

#include <string_view>

// The maker's home page.
inline constexpr std::string_view WebsiteAddress = "https://www.vandrel.de/";

// The "&Vandrel Website" command: the home page in the default browser. A
// browser that cannot be started is not reported.
void OpenWebsite();
