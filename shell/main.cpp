#include <QApplication>
#include <dlfcn.h>
#include <system_error>
#include <thread>

#include "shell/LexamoApp.h"

namespace {

LexamoApp TheApp;

// Fontconfig reads its configuration, dozens of XML files, and its font
// caches the first time anyone asks for a font, which the main menu's first
// layout does. None of that needs the display: a second thread has it done
// while Qt connects to the display, and the main menu waits only for what is
// left. Nothing is done where Qt does not use fontconfig, nor on the
// platforms without a display (offscreen, minimal: tests), where Qt has
// nothing to wait for and a second thread would only compete with the first.
std::thread LoadFontConfiguration()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.startsWith("offscreen") || platform.startsWith("minimal"))
        return {};
    using FcInitFunction = int (*)();
    const auto fcInit = reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (!fcInit)
        return {};
    try {
        return std::thread(fcInit);
    } catch (const std::system_error&) {
        return {};  // Qt loads it itself when it needs it
    }
}

}  // namespace

int main(int /*argc*/, char* argv[])
{
    std::thread fontConfiguration = LoadFontConfiguration();
    // The program takes no arguments, and Qt sees none either: its own
    // options (-platform, -reverse, -style, ...) would otherwise act. Qt's
    // environment variables keep working as for every Qt program.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication application(qtArgc, qtArgv);
    if (fontConfiguration.joinable())
        fontConfiguration.join();
    TheApp.InitInstance();
    return 0;
}
