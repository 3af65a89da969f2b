// A message box in the page: a modal layer (role alertdialog) with the
// caption as its heading, the icon, the text and one OK button, run like any
// dialog's modal run, over whatever runs now.
#include "platform/MessageBox.h"

#include "platform/web/WebModalRun.h"
#include "platform/web/WebPage.h"

namespace {

class PageMessageBox final : public PageEventTarget {
public:
    bool Done = false;

    // OK, Enter, Escape and the close box end it; F1 has no topic here.
    void HandlePageEvent(const PageEvent& event) override
    {
        if (event.Kind == PageEvent::Command || event.Kind == PageEvent::Close)
            Done = true;
    }
};

int IconNumber(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::None:
        break;
    case MessageIcon::Information:
        return 1;
    case MessageIcon::Warning:
        return 2;
    case MessageIcon::Error:
        return 3;
    }
    return 0;
}

}  // namespace

void ShowMessageBox(Dialog* /*owner*/, const std::string& caption, const std::string& text, MessageIcon icon)
{
    // Whatever window is open now is below the box and inert while it runs.
    const int id = NewPageWindowId();
    lexamo_message_box_create(id, caption.c_str(), text.c_str(), IconNumber(icon));
    PageMessageBox box;
    lexamo_run_begin(id);
    RunPageEvents(id, box, box.Done);
    lexamo_run_end(id);
    lexamo_window_destroy(id);
}
