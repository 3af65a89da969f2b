#pragma once

class Application;

// The program's entry, written once for every system: the backend starts the
// toolkit, then runs app's start-up (Application::InitInstance), which
// returns when the program's main window has closed. A request of the
// system to end the program (a termination signal, the session ending) ends
// the modal runs as the program's own quit command does. Returns the exit
// status, 0.
int RunProgram(Application& app);
