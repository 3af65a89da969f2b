#pragma once

#include <windows.h>

#include <string_view>

// What a screen reader says for a window, given to the system's
// accessibility annotation (IAccPropServices, oleacc): the name it reads
// instead of the one it would find itself, and the description it adds.
// Nothing happens where the service is not there; the caller keeps the
// texts for itself either way. The service is loaded shortly after the first
// text is given; the texts given until then wait for it.
void AnnotateAccessibleName(HWND window, std::string_view name);
void AnnotateAccessibleDescription(HWND window, std::string_view description);
