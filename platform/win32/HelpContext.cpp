/*
 * Derives help context numbers and their hex identifiers from template ids.
 */
#include <cstdio>

#include "platform/HelpViewer.h"

namespace HelpViewer {

int ContextNumber(int templateId)
{
    return 0x20000 + templateId;
}

std::string ContextIdentifier(int templateId)
{
    char identifier[16];
    // Template 5 gives 0x20005, written "0x20005".
    std::snprintf(identifier, sizeof(identifier), "0x%x", static_cast<unsigned>(ContextNumber(templateId)));
    return identifier;
}

}  // namespace HelpViewer
