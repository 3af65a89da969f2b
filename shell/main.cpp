/*
 * Runs the program through its single static application object, returning RunProgram's result.
 */
#include "platform/ProgramMain.h"
#include "shell/LexamoApp.h"

namespace {

LexamoApp TheApp;

}  // namespace

int main()
{
    return RunProgram(TheApp);
}
