// The help as static HTML pages in help/ beside the page, shown in a second
// window (or tab) of the browser that the program reuses and closes.
#include <string>

#include "platform/Dialog.h"
#include "platform/HelpViewer.h"
#include "platform/MessageBox.h"
#include "platform/web/WebPage.h"

namespace HelpViewer {
namespace {

struct Topic {
    int Context;
    const char* Page;
};

// The context topics of the help project (resources/help/lexamo.qhp), as
// the build reads them from there.
constexpr Topic Topics[] = {
#include "WebHelpTopics.inc"
};

constexpr char ContentsPage[] = "index.html";

// A browser that keeps the window from opening (a pop-up blocker) is a
// viewer that cannot be started.
void Show(Dialog* requester, const std::string& page)
{
    if (!lexamo_help_open(("help/" + page).c_str()))
        ShowMessageBox(requester, "lexamo", "Failed to launch help.", MessageIcon::Warning);
}

}  // namespace

void ShowContents(Dialog* requester)
{
    Show(requester, ContentsPage);
}

void ShowTopic(Dialog* requester, int templateId)
{
    for (const Topic& topic : Topics) {
        if (topic.Context == ContextNumber(templateId)) {
            Show(requester, topic.Page);
            return;
        }
    }
    Show(requester, ContentsPage);
}

void Close()
{
    lexamo_help_close();
}

}  // namespace HelpViewer
