#include "shell/Website.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/QtText.h"

void OpenWebsite()
{
    QDesktopServices::openUrl(QUrl(ToQString(WebsiteAddress)));
}
