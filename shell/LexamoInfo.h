#pragma once

#include <string>

#include "platform/Dialog.h"
#include "resources/ControlIds.h"

// The about box: the application icon and "Lexamo Version 3.0.x".
class LexamoInfo : public Dialog {
public:
    using enum AboutControl::Id;

    LexamoInfo();

protected:
    void DoDataExchange(DataExchange& dx) override;
    bool OnInitDialog() override;

private:
    std::string VersionText_;
};

// The about box, modal over the current main window.
void ShowAboutBox();
