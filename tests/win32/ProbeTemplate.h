#pragma once

#include "platform/DialogTemplate.h"

// A small template with one control of each kind, a menu bar, odd and even
// text lengths and texts beyond ASCII: what the Windows backend's tests
// build and run.
namespace Probe {

enum Id : int {
    NameEdit = 101,
    RightText = 102,
    CentredText = 103,
    LessonList = 104,
    FaceIcon = 105,
    LogoBitmap = 106,
    GoButton = 107,
    OpenCommand = 201,
    EndCommand = 202,
    InfoCommand = 203,
};

inline constexpr int TemplateId = 900;

extern const DialogTemplate Template;
// Without a menu, standing alone: the results dialog's shape.
extern const DialogTemplate PlainTemplate;

}  // namespace Probe
