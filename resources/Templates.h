#pragma once

#include "platform/DialogTemplate.h"

// The program's dialog templates and menus, one table per file. A dialog is
// constructed from its table; the number in each table is its template or
// menu number (resources/ResourceIds.h).
extern const DialogTemplate MainMenuTemplate102;
extern const DialogTemplate QuizTemplate103;
extern const DialogTemplate ResultsTemplate104;
extern const DialogTemplate AboutTemplate120;
extern const DialogTemplate MistakesTemplate121;
extern const MenuTemplate MainMenuMenu105;
extern const MenuTemplate QuizMenu106;
