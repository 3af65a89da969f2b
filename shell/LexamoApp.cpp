/*
 * Runs the program as one modal main menu and answers the shared F1 and "&Hilfe" requests. F1
 * topics open over the current main window, while the help contents open over the dialog whose
 * menu asked.
 */
#include "shell/LexamoApp.h"

#include "platform/Desktop.h"
#include "platform/HelpViewer.h"
#include "resources/ResourceIds.h"
#include "shell/Hauptmenue.h"
#include "shell/LexamoInfo.h"
#include "shell/Website.h"

bool LexamoApp::InitInstance()
{
    Application::InitInstance();
    Desktop::PrepareProgram();
    Hauptmenue menu;
    SetMainWindow(&menu);
    menu.DoModal();
    return false;
}

void LexamoApp::OnHelp(int templateId)
{
    HelpViewer::ShowTopic(MainWindow(), templateId);
}

void LexamoApp::OnCommand(Dialog& from, int id)
{
    switch (id) {
    case Command::Help:
        HelpViewer::ShowContents(&from);
        break;
    case Command::Website:
        OpenWebsite();
        break;
    case Command::About:
        ShowAboutBox();
        break;
    default:
        break;
    }
}
