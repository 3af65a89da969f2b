/*
 * Derives a dialog template's help context number and its hexadecimal identifier.
 */
#include "platform/HelpViewer.h"

#include <cstdio>

namespace HelpViewer {

int ContextNumber(int templateId)
{
    return 0x20000 + templateId;
}

std::string ContextIdentifier(int templateId)
{
    char text[16];
    // Template 102 gives "0x20066"; sixteen bytes hold "0x", eight hex digits and the terminator.
    std::snprintf(text, sizeof text, "0x%x", ContextNumber(templateId));
    return text;
}

}  // namespace HelpViewer
