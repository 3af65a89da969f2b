#pragma once

#include "platform/DialogTemplate.h"
#include "platform/win32/UniqueHandle.h"

// A menu bar from its table: one popup per entry, a separator for command 0.
// The popups belong to the bar and go with it.
UniqueMenu BuildMenuBar(const MenuTemplate& menu);
