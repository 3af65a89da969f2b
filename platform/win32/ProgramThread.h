#pragma once

// What the program's one thread needs before its first window, done once:
// the common controls (version 6, through the manifest), COM for the shell,
// the help viewer and the accessibility service, and the German texts of
// the system's own controls.
void PrepareProgramThread();

// The request of the system to end the program (the session ending, a
// console's close), on whichever thread it comes: the modal runs end as by
// the program's own quit command.
void RequestProgramEnd();
