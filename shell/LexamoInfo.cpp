/*
 * Shows the about box modally and fills its version line when it opens.
 */
#include "shell/LexamoInfo.h"

#include "resources/Templates.h"
#include "shell/LexamoVersion.h"

LexamoInfo::LexamoInfo() : Dialog(AboutTemplate120)
{
}

void LexamoInfo::DoDataExchange(DataExchange& dx)
{
    Dialog::DoDataExchange(dx);
    dx.Text(VersionLabel, VersionText_);
}

bool LexamoInfo::OnInitDialog()
{
    Dialog::OnInitDialog();
    // This replaces the "[Version]" placeholder text from the template with the program's version.
    VersionText_ = "Lexamo Version " + LexamoVersionText();
    UpdateData(false);
    return true;  // the focus goes to "&OK"
}

void ShowAboutBox()
{
    LexamoInfo box;
    box.DoModal();
}
