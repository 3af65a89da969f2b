#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <gtest/gtest.h>

#include "platform/Application.h"
#include "platform/qt/PictureWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "resources/ResourceIds.h"
#include "shell/LexamoInfo.h"
#include "shell/LexamoVersion.h"
#include "shell/Website.h"
#include "tests/support/ModalRun.h"

namespace {

TEST(LexamoInfo, ShowsTheVersionOfThisBuild)
{
    EXPECT_EQ(LexamoVersionText().rfind("3.0.", 0), 0u) << LexamoVersionText();

    LexamoInfo box;
    RunModal(box, [&] {
        EXPECT_EQ(QtWindowOf(box).ControlAs<QLabel>(LexamoInfo::VersionLabel)->text().toStdString(),
                  "Lexamo Version " + LexamoVersionText());
        EXPECT_EQ(QtWindowOf(box).windowTitle(), QString::fromUtf8("Info über Lexamo..."));
        PictureWidget* icon = nullptr;
        for (QWidget* control : QtWindowOf(box).Controls()) {
            if (!icon)
                icon = qobject_cast<PictureWidget*>(control);
        }
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Picture(), Resource::AppIcon);
        EXPECT_EQ(QtWindowOf(box).focusWidget(), QtWindowOf(box).Control(IdCancel));
        box.EndDialog(IdCancel);
    });
}

class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    void Open(const QUrl& url) { Opened.push_back(url); }
};

TEST(OpenWebsite, OpensTheMakersHomePage)
{
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "Open");
    OpenWebsite();
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(recorder.Opened.size(), 1);
    EXPECT_EQ(recorder.Opened.front(), QUrl(QStringLiteral("https://www.vandrel.de/")));
}

}  // namespace

#include "LexamoInfoTest.moc"
