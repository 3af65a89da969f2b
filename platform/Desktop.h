#pragma once

#include <string_view>

// What the program asks of the desktop besides its dialogs.
namespace Desktop {

// The toolkit's share of the program's start-up, before the first dialog:
// its style, and its own texts (message box buttons, an input's context
// menu) in German whatever the system's language.
void PrepareProgram();

// Opens url in the default browser. A browser that cannot be started is not
// reported.
void OpenUrl(std::string_view url);

}  // namespace Desktop
