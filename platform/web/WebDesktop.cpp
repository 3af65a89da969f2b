#include "platform/Desktop.h"

#include <string>

#include "platform/web/WebPage.h"

namespace Desktop {

// The page's own texts are German already (web/index.html, the JavaScript
// library); there is no toolkit to prepare.
void PrepareProgram()
{
}

// A new tab, without a way back to this page.
void OpenUrl(std::string_view url)
{
    lexamo_open_url(std::string(url).c_str());
}

}  // namespace Desktop
