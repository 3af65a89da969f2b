#include <cstdlib>

#include "platform/Application.h"
#include "platform/HelpViewer.h"
#include "platform/ProgramMain.h"
#include "platform/web/WebCourseFiles.h"
#include "platform/web/WebPage.h"

namespace {

// However the program ends (its main window closed, or the exit after a
// fatal error's box), the page says so and closes the help window.
void ShowEnded()
{
    HelpViewer::Close();
    lexamo_show_ended();
}

}  // namespace

int RunProgram(Application& app)
{
    std::atexit(&ShowEnded);
    FetchCourseFiles();
    app.InitInstance();
    return 0;
}
