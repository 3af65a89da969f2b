#pragma once

// What the program's one thread needs before its first window, done once:
// the common controls (version 6, through the manifest) and the German texts
// of the system's own controls. COM comes when it is first needed
// (SystemLibrary.h).
void PrepareProgramThread();

// The request of the system to end the program (the session ending, a
// console's close), on whichever thread it comes: the modal runs end as by
// the program's own quit command.
void RequestProgramEnd();
