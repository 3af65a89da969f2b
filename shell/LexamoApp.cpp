#include "shell/LexamoApp.h"

#include <QApplication>

#include "resources/ResourceIds.h"
#include "shell/GermanTranslation.h"
#include "shell/Hauptmenue.h"
#include "shell/LexamoHelp.h"
#include "shell/LexamoInfo.h"
#include "shell/ProgramStyle.h"
#include "shell/Website.h"

bool LexamoApp::InitInstance()
{
    Application::InitInstance();
    // The dialogs keep their menu bars in their windows; asking the desktop
    // for a global menu bar first would cost a round trip at each start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    InstallProgramStyle();
    InstallGermanTranslation();
    Hauptmenue menu;
    SetMainWindow(&menu);
    menu.DoModal();
    return false;
}

void LexamoApp::OnHelp(int templateId)
{
    LexamoHelp::ShowContextHelp(MainWindow(), templateId);
}

void LexamoApp::OnCommand(Dialog& from, int id)
{
    switch (id) {
    case Command::Help:
        LexamoHelp::ShowHelp(&from);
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
