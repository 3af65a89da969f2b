// Qt's own texts in Lexamo's windows are German, and a missing translation
// leaves them English without any fuss.

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/GermanTranslation.h"

namespace {

// The items' texts without their shortcuts.
std::vector<std::string> ContextMenuTexts()
{
    // A fresh line edit builds its standard context menu with whatever translators are installed
    // at that moment.
    QLineEdit edit;
    // The menu from createStandardContextMenu belongs to the caller; the unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    std::vector<std::string> texts;
    // Separators are skipped, and the part before a tab drops the shortcut text, so
    // "&Undo\tCtrl+Z" gives "&Undo".
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.push_back(action->text().section(QLatin1Char('\t'), 0, 0).toStdString());
    }
    return texts;
}

const std::vector<std::string> English = {"&Undo", "&Redo", "Cu&t", "&Copy", "&Paste", "Delete", "Select All"};

TEST(GermanTranslation, TheContextMenuOfAnInputIsGerman)
{
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + QStringLiteral("/qtbase_de.qm")))
        GTEST_SKIP() << "Qt's German translation is not installed (package qt6-translations-l10n)";
    // English is checked first, so a translator left over from elsewhere cannot make the German
    // comparison pass.
    ASSERT_EQ(ContextMenuTexts(), English) << "English before";

    QTranslator* translator = InstallGermanTranslation();
    ASSERT_NE(translator, nullptr);
    const std::vector<std::string> german = ContextMenuTexts();
    // Removed and deleted before the comparison, so the next test sees Qt's English again.
    QCoreApplication::removeTranslator(translator);
    delete translator;

    EXPECT_EQ(german,
              (std::vector<std::string>{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                                        "Löschen", "Alles auswählen"}));
}

TEST(GermanTranslation, AMissingTranslationLeavesQtsEnglish)
{
    // A directory without the file gives nullptr and installs nothing.
    EXPECT_EQ(InstallGermanTranslation(QStringLiteral("/nonexistent")), nullptr);
    EXPECT_EQ(ContextMenuTexts(), English);
}

}  // namespace
