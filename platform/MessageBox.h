#pragma once

#include <string>

class Dialog;

enum class MessageIcon { None, Information, Warning, Error };

// A modal message box with one OK button, owned by owner's window (centred
// over it and blocking it until OK), or standing alone when owner is
// nullptr. Texts are UTF-8.
void ShowMessageBox(Dialog* owner, const std::string& caption, const std::string& text, MessageIcon icon);
