#pragma once

#include <string>

class Dialog;

// The program's help, shown by the help viewer of the system: the help file
// beside the executable (its base name), opened in a window of its own that
// the program starts and ends.
//
// Context topics are numbered "0x20000 + template id", one for each dialog
// template that has a topic:
//   0x20066  main menu (template 102)
//   0x20067  quiz (template 103)
//   0x20068  results (template 104)
//   0x20078  about box (template 120)
//   0x20079  list of mistakes (template 121)
// A viewer that cannot be started or ends with an error at once, or a help
// file that is not there or cannot be read, gives the "Failed to launch
// help." box over requester.
namespace HelpViewer {

// The contents of the help.
void ShowContents(Dialog* requester);

// The context topic of a dialog template. A template without a topic of its
// own lands on the contents page.
void ShowTopic(Dialog* requester, int templateId);

// Ends the viewer this program started, if it still runs.
void Close();

// The context number of a template's topic, 0x20000 + templateId, and its
// identifier as the help's sources write it, e.g. "0x20066" for 102.
int ContextNumber(int templateId);
std::string ContextIdentifier(int templateId);

}  // namespace HelpViewer
