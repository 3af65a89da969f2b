/*
 * Opens the home page address in the default browser.
 */
#include "shell/Website.h"

#include "platform/Desktop.h"

void OpenWebsite()
{
    Desktop::OpenUrl(WebsiteAddress);
}
