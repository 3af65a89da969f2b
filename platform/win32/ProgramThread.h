#pragma once

// What the program's one thread needs before its first window, done once:
// the common controls (version 6, through the manifest) and the German texts
// of the system's own controls. COM comes when it is first needed
// (SystemLibrary.h).
void PrepareProgramThread();

// The session ends, told to every top-level window: the process ends once
// the message is answered, before the modal runs could unwind. The quit is
// asked for, and the help viewer ends now. Once, whichever window hears it
// first.
void EndSession();

// The request of the system to end the program (the session ending, a
// console's close), on whichever thread it comes: the modal runs end as by
// the program's own quit command.
void RequestProgramEnd();
