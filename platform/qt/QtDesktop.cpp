#include <QApplication>
#include <QDesktopServices>
#include <QUrl>

#include "platform/Desktop.h"
#include "platform/qt/GermanTranslation.h"
#include "platform/qt/ProgramStyle.h"
#include "platform/qt/QtText.h"

namespace Desktop {

void PrepareProgram()
{
    // The dialogs keep their menu bars in their windows; asking the desktop
    // for a global menu bar first would cost a round trip at each start.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    InstallProgramStyle();
    InstallGermanTranslation();
}

void OpenUrl(std::string_view url)
{
    QDesktopServices::openUrl(QUrl(ToQString(url)));
}

}  // namespace Desktop
