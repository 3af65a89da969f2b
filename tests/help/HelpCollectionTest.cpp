/*
 * Checks the built help collection lexamo.qhc in the build folder. Each dialog's context
 * identifier must lead to exactly one page with the right heading. Every link must reach an
 * existing page and anchor, whether it comes from the contents, the index or another page. Every
 * page must be reachable from the contents. No page may mention the Windows help or its passage
 * markers. OpenBuiltCollection and WaitUntil come from the test support header.
 */
#include "platform/HelpViewer.h"
#include "tests/help/HelpTestSupport.h"

#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpEngineCore>
#include <QHelpIndexModel>
#include <QHelpLink>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// F1 in a dialog asks for the identifier of its template; the collection must
// lead each of them to the page about that dialog.
TEST(HelpCollection, EachDialogsContextTopicOpensThePageAboutIt)
{
    // TemplateId is the dialog's template number, Page the expected file name, and Heading the
    // exact text of its h1.
    struct Case {
        int TemplateId;
        const char* Page;
        const char* Heading;
    };
    const Case cases[] = {
        {102, "hauptmenue.html", "Zeit und Lektionen wählen"},
        {103, "abfrage.html", "Die Verbenabfrage"},
        {104, "ergebnis.html", "Das Ergebnis"},
        {120, "info.html", "Info über Lexamo"},
        {121, "fehlerliste.html", "Die Fehlerliste"},
    };
    const auto engine = OpenBuiltCollection();
    ASSERT_TRUE(engine) << "cannot open " LEXAMO_BUILD_DIR "/lexamo.qhc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.TemplateId);
        const QList<QHelpLink> links =
            engine->documentsForIdentifier(QString::fromStdString(HelpViewer::ContextIdentifier(c.TemplateId)));
        ASSERT_EQ(links.size(), 1);
        EXPECT_EQ(links.front().url.fileName(), QString::fromUtf8(c.Page));
        const QString text = QString::fromUtf8(engine->fileData(links.front().url));
        // The heading must be an exact "<h1>text</h1>", so an h1 with attributes or extra spaces
        // fails.
        EXPECT_TRUE(text.contains(QStringLiteral("<h1>%1</h1>").arg(QString::fromUtf8(c.Heading))));
    }
}

// A link is sound when its page is in the collection and, if it names an
// anchor, the page has that anchor.
void ExpectLinkResolves(const QHelpEngineCore& engine, const QUrl& link, const QString& from)
{
    SCOPED_TRACE(from.toStdString() + " -> " + link.toString().toStdString());
    // fileData looks pages up without the fragment, and an empty result means the page is not in
    // the collection.
    QUrl page = link;
    page.setFragment(QString());
    const QByteArray data = engine.fileData(page);
    ASSERT_FALSE(data.isEmpty());
    if (link.hasFragment()) {
        // An anchor counts only when written as name="…"; an id attribute alone does not satisfy
        // this check.
        EXPECT_TRUE(data.contains(QStringLiteral("name=\"%1\"").arg(link.fragment()).toUtf8()));
    }
}

// Collects the item and its descendants depth-first, parents before children.
void CollectContents(const QHelpContentItem* item, QList<QHelpContentItem const*>& out)
{
    out.append(item);
    for (int i = 0; i < item->childCount(); ++i)
        CollectContents(item->child(i), out);
}

// Contents, index and the links between pages all lead somewhere, and every
// page can be reached from the contents.
TEST(HelpCollection, ContentsIndexAndPageLinksAllLeadToExistingPages)
{
    // A full QHelpEngine is used here because the contents and index models are needed. Read-only
    // mode keeps the test from writing to the built collection.
    QHelpEngine engine(QStringLiteral(LEXAMO_BUILD_DIR "/lexamo.qhc"));
    engine.setReadOnly(true);
    // The spies are set up before createContents and createIndex, which finish asynchronously. A
    // signal sent early is still caught.
    QSignalSpy contentsDone(engine.contentModel(), &QHelpContentModel::contentsCreated);
    QSignalSpy indexDone(engine.indexModel(), &QHelpIndexModel::indexCreated);
    ASSERT_TRUE(engine.setupData());
    engine.contentModel()->createContents(QString());
    engine.indexModel()->createIndex(QString());
    ASSERT_TRUE(WaitUntil([&] { return !contentsDone.isEmpty() && !indexDone.isEmpty(); }));

    const QStringList namespaces = engine.registeredDocumentations();
    ASSERT_EQ(namespaces.size(), 1);
    // Only the .html files of the single registered namespace count as pages.
    const QList<QUrl> pages = engine.files(namespaces.front(), QString(), QStringLiteral("html"));
    ASSERT_GE(pages.size(), 8);

    QSet<QString> pagesInContents;
    QList<QHelpContentItem const*> contents;
    QHelpContentModel* model = engine.contentModel();
    for (int row = 0; row < model->rowCount(); ++row)
        CollectContents(model->contentItemAt(model->index(row, 0)), contents);
    for (const QHelpContentItem* item : contents) {
        ExpectLinkResolves(engine, item->url(), QStringLiteral("contents: ") + item->title());
        // The fragment is dropped so a page reached through several anchors counts once.
        pagesInContents.insert(item->url().adjusted(QUrl::RemoveFragment).toString());
    }
    for (const QUrl& page : pages)
        EXPECT_TRUE(pagesInContents.contains(page.toString()))
            << page.toString().toStdString() << " is not in the contents";

    const QStringList keywords = engine.indexModel()->stringList();
    EXPECT_GE(keywords.size(), 4);
    for (const QString& keyword : keywords) {
        const QList<QHelpLink> links = engine.documentsForKeyword(keyword);
        EXPECT_FALSE(links.isEmpty()) << keyword.toStdString();
        for (const QHelpLink& link : links)
            ExpectLinkResolves(engine, link.url, QStringLiteral("index: ") + keyword);
    }

    // Only links without a scheme are followed, resolved against the page's own URL. External
    // links such as http or mailto are skipped.
    static const QRegularExpression href(QStringLiteral("href=\"([^\"]+)\""));
    for (const QUrl& page : pages) {
        const QString text = QString::fromUtf8(engine.fileData(page));
        for (const QRegularExpressionMatch& m : href.globalMatch(text)) {
            const QUrl target(m.captured(1));
            if (target.scheme().isEmpty())
                ExpectLinkResolves(engine, page.resolved(target), page.fileName());
        }
    }
}

// The pages are one source for every help system; the Qt help keeps only its
// own passages and says nothing of the Windows help's viewer and file.
TEST(HelpCollection, SpeaksOfNoOtherSystemsHelp)
{
    const auto engine = OpenBuiltCollection();
    ASSERT_TRUE(engine) << "cannot open " LEXAMO_BUILD_DIR "/lexamo.qhc";
    const QStringList namespaces = engine->registeredDocumentations();
    ASSERT_EQ(namespaces.size(), 1);
    const QList<QUrl> pages = engine->files(namespaces.front(), QString(), QStringLiteral("html"));
    ASSERT_GE(pages.size(), 8);
    // What the Windows help names, and the marker of a passage.
    const char* const otherWords[] = {
        ".chm", "lexamo.exe", "HTML Help", "HTML-Hilfe", "Hilfefenster von Windows", "<!-- passage",
    };
    // At least one page must name assistant-qt6, the package of the Qt help viewer.
    bool namesItsViewer = false;
    for (const QUrl& page : pages) {
        const QString text = QString::fromUtf8(engine->fileData(page));
        for (const char* word : otherWords)
            EXPECT_FALSE(text.contains(QString::fromUtf8(word), Qt::CaseInsensitive))
                << page.fileName().toStdString() << " speaks of " << word;
        namesItsViewer = namesItsViewer || text.contains(QStringLiteral("assistant-qt6"));
    }
    EXPECT_TRUE(namesItsViewer) << "no page names the package of the help viewer";
}

}  // namespace
