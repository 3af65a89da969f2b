// The installed tree as a user meets it: this build installed with
// `cmake --install` into a temporary prefix, which also shows that the tree
// works under a prefix other than the configured one. The launcher is
// started from an unrelated folder in a private X server (Xvfb, driven with
// xdotool) and must bring up the main menu, a quiz with its course found,
// and the help viewer on the installed collection. Without Xvfb or xdotool
// those tests are skipped and say why.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

#include <csignal>
#include <sys/types.h>

#include "catalog/LessonCatalog.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/XServer.h"

namespace {

constexpr int StepTimeoutMs = 15000;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct Finished {
    bool Done = false;
    int ExitCode = -1;
    QString Out;
    QString Err;
};

Finished RunToEnd(const QString& program, const QStringList& args, const QString& workingDirectory = {})
{
    QProcess process;
    if (!workingDirectory.isEmpty())
        process.setWorkingDirectory(workingDirectory);
    process.start(program, args);
    Finished result;
    result.Done = process.waitForFinished(StepTimeoutMs) && process.exitStatus() == QProcess::NormalExit;
    if (!result.Done) {
        process.kill();
        process.waitForFinished();
    }
    result.ExitCode = process.exitCode();
    result.Out = QString::fromUtf8(process.readAllStandardOutput());
    result.Err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

// Sets or clears write permission on a folder and everything in it.
void SetWritable(const QString& folder, bool writable)
{
    const auto apply = [&](const QString& path) {
        QFile::Permissions p = QFile::permissions(path);
        const QFile::Permissions write = QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup | QFile::WriteOther;
        QFile::setPermissions(path, writable ? (p | QFile::WriteOwner | QFile::WriteUser) : (p & ~write));
    };
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    QStringList paths{folder};
    while (it.hasNext())
        paths.append(it.next());
    // Folders last when closing, first when opening.
    if (writable) {
        for (const QString& path : paths)
            apply(path);
    } else {
        for (auto p = paths.crbegin(); p != paths.crend(); ++p)
            apply(*p);
    }
}

// This build installed once into a temporary prefix for all tests here.
class InstalledTree : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Root = std::make_unique<QTemporaryDir>();
        if (!Root->isValid()) {
            InstallLog = "no temporary folder";
            return;
        }
        const Finished install =
            RunToEnd(QStringLiteral(LEXAMO_CMAKE), {"--install", LEXAMO_BUILD_DIR, "--prefix", PrefixFolder()});
        Installed = install.Done && install.ExitCode == 0;
        InstallLog = (install.Out + install.Err).toStdString();
    }

    static void TearDownTestSuite()
    {
        if (Root && Root->isValid())
            SetWritable(Root->path(), true);
        Root.reset();
    }

    void SetUp() override { ASSERT_TRUE(Installed) << "cmake --install failed:\n" << InstallLog; }

    // A space in the prefix catches unquoted paths in the launcher.
    static QString PrefixFolder() { return Root->filePath("the prefix"); }
    static QString InPrefix(const QString& relative) { return QDir(PrefixFolder()).filePath(relative); }
    static QString Launcher() { return InPrefix(LEXAMO_INSTALL_BIN_DIR "/lexamo"); }
    static QString DataFolder() { return InPrefix(LEXAMO_INSTALL_DATA_DIR); }
    static QString ShareFolder() { return InPrefix(LEXAMO_INSTALL_SHARE_DIR); }

    static std::unique_ptr<QTemporaryDir> Root;
    static bool Installed;
    static std::string InstallLog;
};

std::unique_ptr<QTemporaryDir> InstalledTree::Root;
bool InstalledTree::Installed = false;
std::string InstalledTree::InstallLog;

// The file name of a catalogue path such as ".\Verben\present.dat".
QString FileNameOf(const std::string& catalogPath)
{
    const QString path = QString::fromStdString(catalogPath);
    return path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
}

TEST_F(InstalledTree, CourseIsTheEightBuiltFilesAndPassesTheInstalledDataToolsCheck)
{
    const QDir verben(QDir(DataFolder()).filePath("Verben"));
    QStringList expected;
    for (const std::string& tense : LessonCatalog::TenseLabels()) {
        const QString name = FileNameOf(LessonCatalog::DataFileOfTense(tense));
        SCOPED_TRACE(name.toStdString());
        expected.append(name);
        const QByteArray built = ReadAll(QStringLiteral(LEXAMO_BUILD_DIR "/Verben/") + name);
        ASSERT_FALSE(built.isEmpty());
        EXPECT_TRUE(ReadAll(verben.filePath(name)) == built) << "the installed file differs from the built one";
    }
    expected.sort();
    EXPECT_EQ(
        verben.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name).join(' ').toStdString(),
        expected.join(' ').toStdString());

    const Finished check = RunToEnd(InPrefix(LEXAMO_INSTALL_BIN_DIR "/lexamo-data"), {"check", verben.path()});
    ASSERT_TRUE(check.Done);
    EXPECT_EQ(check.ExitCode, 0) << check.Out.toStdString() << check.Err.toStdString();
    EXPECT_TRUE(check.Out.contains("8 of 8 files read")) << check.Out.toStdString();
}

// The installed collection opens its own pages (the lexamo.qch beside it,
// not the build tree's) and keeps its users' copies apart from those of the
// build tree's collection, which Assistant would otherwise take for the same.
TEST_F(InstalledTree, HelpCollectionOpensThePagesBesideItAndHasAUserCacheOfItsOwn)
{
    const auto open = [](const QString& file) {
        auto engine = std::make_unique<QHelpEngineCore>(file);
        engine->setReadOnly(true);
        return engine->setupData() ? std::move(engine) : nullptr;
    };
    const auto installed = open(QDir(DataFolder()).filePath("lexamo.qhc"));
    ASSERT_TRUE(installed);
    const auto built = open(QStringLiteral(LEXAMO_BUILD_DIR "/lexamo.qhc"));
    ASSERT_TRUE(built);

    const QStringList namespaces = installed->registeredDocumentations();
    ASSERT_EQ(namespaces.join(' ').toStdString(), built->registeredDocumentations().join(' ').toStdString());
    for (const QString& name : namespaces) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(QFileInfo(installed->documentationFileName(name)).canonicalFilePath().toStdString(),
                  QFileInfo(QDir(DataFolder()).filePath("lexamo.qch")).canonicalFilePath().toStdString());
    }
    const QString installedCache = installed->customValue("CacheDirectory").toString();
    EXPECT_FALSE(installedCache.isEmpty());
    EXPECT_NE(installedCache.toStdString(), built->customValue("CacheDirectory").toString().toStdString());
}

// A launcher whose tree is incomplete says what is missing, in German, and
// fails, instead of starting a program that cannot find its course.
TEST_F(InstalledTree, LauncherOfAnIncompleteTreeSaysWhatIsMissingAndFails)
{
    struct Case {
        const char* Label;
        bool WithDataFolder;
        const char* Message;
    };
    const Case cases[] = {
        {"no data folder", false, "Der Datenordner"},
        {"no program", true, "Das Programm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        const QDir tree(Root->filePath(QStringLiteral("incomplete-%1").arg(c.WithDataFolder)));
        const QString launcher = tree.filePath(LEXAMO_INSTALL_BIN_DIR "/lexamo");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(launcher).path()));
        ASSERT_TRUE(QFile::copy(Launcher(), launcher));
        if (c.WithDataFolder) {
            ASSERT_TRUE(QDir().mkpath(tree.filePath(LEXAMO_INSTALL_DATA_DIR)));
        }

        const Finished run = RunToEnd(launcher, {}, Root->path());
        ASSERT_TRUE(run.Done);
        EXPECT_EQ(run.ExitCode, 1);
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8(c.Message))) << run.Err.toStdString();
        EXPECT_TRUE(run.Err.contains(QString::fromUtf8("nicht vollständig installiert"))) << run.Err.toStdString();
    }
}

// "Key=value" of a desktop entry's main group; empty when absent.
QString DesktopValue(const QString& entry, const QString& key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(entry).captured(1).trimmed();
}

// All captures of one group of pattern in text.
QStringList AllMatches(const QString& text, const QString& pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.append(it.next().captured(1));
    return found;
}

// The menu entry and the AppStream data point at each other and at files
// that are installed: a renamed icon, desktop file or program shows here.
TEST_F(InstalledTree, DesktopEntryAndAppStreamDataNameWhatIsInstalled)
{
    const QDir share(ShareFolder());
    const QString desktopName = QStringLiteral(LEXAMO_APP_ID ".desktop");
    const QString entry = QString::fromUtf8(ReadAll(share.filePath("applications/" + desktopName)));
    ASSERT_FALSE(entry.isEmpty()) << "no desktop entry " << desktopName.toStdString();
    const QString metainfo = QString::fromUtf8(ReadAll(share.filePath("metainfo/" LEXAMO_APP_ID ".metainfo.xml")));
    ASSERT_FALSE(metainfo.isEmpty());

    const QString exec = DesktopValue(entry, "Exec");
    ASSERT_FALSE(exec.isEmpty());
    EXPECT_TRUE(QFileInfo(InPrefix(LEXAMO_INSTALL_BIN_DIR "/" + exec.section(' ', 0, 0))).isExecutable())
        << "Exec=" << exec.toStdString();
    const QString icon = DesktopValue(entry, "Icon");
    EXPECT_TRUE(QFileInfo::exists(share.filePath("icons/hicolor/scalable/apps/" + icon + ".svg")))
        << "Icon=" << icon.toStdString();

    EXPECT_EQ(AllMatches(metainfo, "<id>([^<]*)</id>").join(' ').toStdString(), LEXAMO_APP_ID);
    EXPECT_EQ(AllMatches(metainfo, "<launchable type=\"desktop-id\">([^<]*)</launchable>").join(' ').toStdString(),
              desktopName.toStdString());
    const QStringList binaries = AllMatches(metainfo, "<binary>([^<]*)</binary>");
    EXPECT_TRUE(binaries.contains(exec.section(' ', 0, 0)));
    for (const QString& binary : binaries) {
        SCOPED_TRACE(binary.toStdString());
        EXPECT_TRUE(QFileInfo(InPrefix(LEXAMO_INSTALL_BIN_DIR "/" + binary)).isExecutable());
        EXPECT_TRUE(QFileInfo::exists(share.filePath("man/man1/" + binary + ".1")));
    }
    EXPECT_EQ(AllMatches(metainfo, "<release version=\"([^\"]*)\"").join(' ').toStdString(), LEXAMO_VERSION);
}

TEST_F(InstalledTree, DesktopEntryAndAppStreamDataPassTheirValidators)
{
    for (const char* tool : {"desktop-file-validate", "appstreamcli"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            GTEST_SKIP() << tool
                         << " not found (Debian packages desktop-file-utils, appstream; scripts/deps installs them)";
    }
    const QDir share(ShareFolder());
    const Finished desktop =
        RunToEnd("desktop-file-validate", {share.filePath("applications/" LEXAMO_APP_ID ".desktop")});
    ASSERT_TRUE(desktop.Done);
    EXPECT_EQ(desktop.ExitCode, 0) << desktop.Out.toStdString() << desktop.Err.toStdString();
    EXPECT_EQ((desktop.Out + desktop.Err).toStdString(), "") << "desktop-file-validate has remarks";

    const Finished appstream =
        RunToEnd("appstreamcli", {"validate", "--no-net", share.filePath("metainfo/" LEXAMO_APP_ID ".metainfo.xml")});
    ASSERT_TRUE(appstream.Done);
    EXPECT_EQ(appstream.ExitCode, 0) << appstream.Out.toStdString() << appstream.Err.toStdString();
}

// The process ids whose parent is pid.
QList<qint64> ChildrenOf(qint64 pid)
{
    QList<qint64> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isPid = false;
        const qint64 child = entry.toLongLong(&isPid);
        if (!isPid)
            continue;
        // "pid (command) state ppid ...": the command may hold spaces and parentheses.
        const QByteArray stat = ReadAll("/proc/" + entry + "/stat");
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1].toLongLong() == pid)
            children.append(child);
    }
    return children;
}

QStringList CommandLineOf(qint64 pid)
{
    QStringList args;
    for (const QByteArray& arg : ReadAll(QStringLiteral("/proc/%1/cmdline").arg(pid)).split('\0'))
        args.append(QString::fromLocal8Bit(arg));
    if (!args.isEmpty() && args.last().isEmpty())
        args.removeLast();
    return args;
}

bool ProcessRuns(qint64 pid)
{
    const QByteArray stat = ReadAll(QStringLiteral("/proc/%1/stat").arg(pid));
    return !stat.isEmpty() && stat.mid(stat.lastIndexOf(')') + 2, 1) != "Z";
}

class InstalledProgram : public InstalledTree {
protected:
    void SetUp() override
    {
        InstalledTree::SetUp();
        for (const char* tool : {"Xvfb", "xdotool"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " not found: starting the installed program needs Xvfb and xdotool "
                             << "(Debian packages xvfb, xdotool; scripts/deps installs them)";
        }
        ASSERT_TRUE(Server.Start()) << "Xvfb did not start";
        // The user's own files (Assistant's copy of the collection) go to a
        // home of the test's own, never to the real one.
        ASSERT_TRUE(Home.isValid());
        Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert("DISPLAY", Server.Display());
        Environment.insert("QT_QPA_PLATFORM", "xcb");
        Environment.remove("WAYLAND_DISPLAY");
        Environment.insert("HOME", Home.path());
        for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
            const QString folder = Home.filePath(QString::fromLatin1(variable));
            QDir().mkpath(folder);
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            Environment.insert(QString::fromLatin1(variable), folder);
        }
    }

    void TearDown() override
    {
        if (Program.state() != QProcess::NotRunning) {
            Program.kill();
            Program.waitForFinished(3000);
        }
        if (Viewer && ProcessRuns(*Viewer))
            ::kill(static_cast<pid_t>(*Viewer), SIGKILL);
    }

    QString Tool(const QStringList& args)
    {
        QProcess process;
        process.setProcessEnvironment(Environment);
        process.start(QStringLiteral("xdotool"), args);
        if (!process.waitForFinished(StepTimeoutMs)) {
            process.kill();
            process.waitForFinished();
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }

    QString WaitForWindow(const QString& pattern)
    {
        QString id;
        WaitUntil(
            [&] {
                id = Tool({"search", "--onlyvisible", "--name", pattern}).section('\n', 0, 0);
                return !id.isEmpty();
            },
            StepTimeoutMs);
        return id;
    }

    // Gives window the keyboard, as a window manager would on a click.
    bool Focus(const QString& window)
    {
        return WaitUntil(
            [&] {
                if (Tool({"getwindowfocus"}) == window)
                    return true;
                Tool({"windowfocus", "--sync", window});
                return false;
            },
            StepTimeoutMs);
    }

    XServer Server;
    QTemporaryDir Home;
    QProcessEnvironment Environment;
    QProcess Program;
    std::optional<qint64> Viewer;
};

TEST_F(InstalledProgram, StartsFromAnUnrelatedFolderWithItsCourseAndItsHelp)
{
    // Installed files belong to root and cannot be written by the user: the
    // course and the help must work so (for root the modes change nothing,
    // and the collection is compared byte for byte afterwards instead).
    SetWritable(DataFolder(), false);
    const QString collection = QDir(DataFolder()).filePath("lexamo.qhc");
    const QByteArray collectionBefore = ReadAll(collection);
    ASSERT_FALSE(collectionBefore.isEmpty());

    const QString elsewhere = Root->filePath("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString link = QDir(elsewhere).filePath("lexamo");
    ASSERT_TRUE(QFile::link(Launcher(), link));
    const QString unrelated = Root->filePath("unrelated");
    ASSERT_TRUE(QDir().mkpath(unrelated));

    struct Case {
        const char* Label;
        QString Command;
        bool Help;
    };
    const Case cases[] = {
        {"the launcher", Launcher(), true},
        {"a symbolic link to the launcher in another folder", link, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label);
        Viewer.reset();
        Program.setProcessEnvironment(Environment);
        Program.setWorkingDirectory(unrelated);
        Program.start(c.Command, {});
        ASSERT_TRUE(Program.waitForStarted(StepTimeoutMs));

        const QString menu = WaitForWindow("^Lexamo 3.0 - Hauptmen");
        ASSERT_FALSE(menu.isEmpty()) << "the main menu did not open"
                                     << (Program.waitForFinished(0) ? "; the program ended: " : "")
                                     << Program.readAllStandardError().toStdString();
        ASSERT_TRUE(Focus(menu));
        Tool({"key", "Return"});  // "&OK": présent, Leçon 1 to Leçon 1

        const QString quiz = WaitForWindow("^Lexamo 3.0 - Verbenabfrage - ");
        ASSERT_FALSE(quiz.isEmpty()) << "the quiz did not open"
                                     << (Tool({"search", "--onlyvisible", "--name", "^Lexamo 3.0$"}).isEmpty()
                                             ? ""
                                             : "; a message box says the course could not be loaded");

        if (c.Help) {
            ASSERT_TRUE(Focus(quiz));
            Tool({"key", "F1"});
            ASSERT_TRUE(WaitUntil(
                [&] {
                    const QList<qint64> children = ChildrenOf(Program.processId());
                    if (!children.isEmpty())
                        Viewer = children.front();
                    return Viewer.has_value();
                },
                StepTimeoutMs))
                << "F1 started no help viewer";
            // The child is there from the fork on; its command line is the
            // viewer's only once it has run exec.
            QStringList args;
            qsizetype at = -1;
            WaitUntil(
                [&] {
                    args = CommandLineOf(*Viewer);
                    at = args.indexOf("-collectionFile");
                    return at >= 0;
                },
                StepTimeoutMs);
            ASSERT_GE(at, 0) << args.join(' ').toStdString();
            ASSERT_LT(at + 1, args.size());
            EXPECT_EQ(QFileInfo(args[at + 1]).canonicalFilePath().toStdString(),
                      QFileInfo(collection).canonicalFilePath().toStdString())
                << "the viewer was given " << args[at + 1].toStdString();
            const QString help = WaitForWindow("^Lexamo Hilfe");
            EXPECT_FALSE(help.isEmpty()) << "the help viewer did not open";
            // The viewer takes the keyboard once it has shown the topic;
            // wait for that before the keys go to the quiz again.
            WaitUntil([&] { return Tool({"getwindowfocus"}) == help; }, 3000);
        }

        ASSERT_TRUE(Focus(quiz));
        Tool({"key", "alt+b"});  // "&Beenden"
        ASSERT_TRUE(Program.waitForFinished(StepTimeoutMs)) << "the program did not end";
        EXPECT_EQ(Program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(Program.exitCode(), 0);
        if (Viewer) {
            EXPECT_TRUE(WaitUntil([&] { return !ProcessRuns(*Viewer); }, StepTimeoutMs))
                << "the help viewer outlived the program";
        }
    }
    EXPECT_TRUE(ReadAll(collection) == collectionBefore) << "the installed help collection was written to";
}

}  // namespace
