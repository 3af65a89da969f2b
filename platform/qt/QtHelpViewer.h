#pragma once

class QString;

// The help on Linux (platform/HelpViewer.h): a Qt Help collection,
// <executable base name>.qhc beside the executable or in the installed data
// folder, shown in Qt Assistant, which the program starts and ends. Context
// topics are Qt Help identifiers in the collection ("0x20066" ...).
namespace HelpViewer {

// The program started as the viewer. Empty (the default) means Qt Assistant
// from Qt's binaries folder; tests put a stand-in here.
void SetViewerProgram(const QString& program);

}  // namespace HelpViewer
