// The installed tree: `cmake --install` into a temporary prefix, then the installed programs run
// from another working folder, in an empty home, the main program through the link in bin/.

#include "converters/migrator/old_project_builder.h"
#include "platform/files.h"
#include "support/old_column_builder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <unistd.h>

#include <chrono>
#include <memory>
#include <vector>

namespace kv {
namespace {

const QString kBuildFolder = QStringLiteral(KV_BUILD_DIR);
const QString kBuiltProgramFolder = QStringLiteral(KV_BIN_DIR);
/// What build/bin/ holds for the developers only.
const QStringList kNotInstalled{QStringLiteral("kelvora-bench")};
/// The main window once a project has opened: it shows the project's coordinates list.
const QString kOpenedProjectTitle =
    QStringLiteral("Kelvora 2019 - Инженерная геология - [Ведомость координат]");

struct Finished
{
    int code = -1;
    QString output;
};

/// Runs `program` to its end in `folder` with `environment`, its two outputs merged.
Finished run(const QString& program, const QStringList& arguments, const QString& folder = QString(),
             const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(folder);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Finished finished;
    if (process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit)
        finished.code = process.exitCode();
    finished.output = QString::fromLocal8Bit(process.readAll());
    return finished;
}

/// Every file, link and folder below `folder`, as paths relative to it, in order.
QStringList entriesBelow(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << QDir(folder).relativeFilePath(it.next());
    entries.sort();
    return entries;
}

bool isElf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArray("\x7f"
                                                                        "ELF",
                                                                        4);
}

/// An empty home and another working folder, the environment pointing into the home alone.
class UserPlace
{
public:
    UserPlace()
    {
        QDir(home_.path()).mkpath(QStringLiteral("elsewhere"));
        environment_.insert(QStringLiteral("HOME"), home_.path());
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "KV_TEST_SOURCE_DIR"})
            environment_.remove(QString::fromLatin1(name));
    }

    QString home() const { return home_.path(); }
    QString elsewhere() const { return home_.filePath(QStringLiteral("elsewhere")); }
    QProcessEnvironment environment() const { return environment_; }

private:
    QTemporaryDir home_;
    QProcessEnvironment environment_ = QProcessEnvironment::systemEnvironment();
};

class InstalledTree : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(prefix_.isValid());
        const Finished installed =
            run(QStringLiteral(KV_CMAKE),
                {QStringLiteral("--install"), kBuildFolder, QStringLiteral("--prefix"), prefix_.path()});
        ASSERT_EQ(installed.code, 0) << installed.output.toStdString();
    }

    QString prefixed(const QString& path) const { return prefix_.filePath(path); }
    QString programFolder() const { return prefixed(QStringLiteral("lib/kelvora")); }

    QTemporaryDir prefix_;
};

TEST_F(InstalledTree, MirrorsTheBuiltProgramFolderWithoutTheDevelopersTools)
{
    QStringList expected = entriesBelow(kBuiltProgramFolder);
    for (const QString& entry : kNotInstalled)
        expected.removeAll(entry);
    ASSERT_EQ(entriesBelow(programFolder()), expected);
    // The data is installed as it was built; the programs only get their search path rewritten.
    for (const QString& entry : expected) {
        const QString built = kBuiltProgramFolder + QLatin1Char('/') + entry;
        if (QFileInfo(built).isFile() && !isElf(built)) {
            EXPECT_EQ(readFile(programFolder() + QLatin1Char('/') + entry), readFile(built))
                << entry.toStdString();
        }
    }
    const QString link = prefixed(QStringLiteral("bin/kelvora"));
    ASSERT_TRUE(QFileInfo(link).isSymLink());
    char target[256] = {};
    ASSERT_GT(readlink(QFile::encodeName(link).constData(), target, sizeof target - 1), 0);
    EXPECT_STREQ(target, "../lib/kelvora/kelvora") << "relative, so that the tree can move";
}

TEST_F(InstalledTree, GivesTheDesktopItsEntryIconsFileTypeAndTheFontLicence)
{
    const QString entry = prefixed(QStringLiteral("share/applications/kelvora.desktop"));
    const Finished validated = run(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(validated.code, 0) << validated.output.toStdString();
    const std::string text = readFile(entry);
    EXPECT_NE(text.find("\nExec=kelvora %f\n"), std::string::npos);
    EXPECT_NE(text.find("\nMimeType=application/x-kelvora-project;\n"), std::string::npos);

    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString icon = prefixed(QStringLiteral("share/icons/hicolor/%1x%1/apps/kelvora.png").arg(size));
        const std::string png = readFile(icon);
        ASSERT_GE(png.size(), 24u) << icon.toStdString();
        // The width and the height of the PNG header, big-endian.
        const auto field = [&png](std::size_t at) {
            return (std::uint8_t(png[at]) << 24) | (std::uint8_t(png[at + 1]) << 16) |
                   (std::uint8_t(png[at + 2]) << 8) | std::uint8_t(png[at + 3]);
        };
        EXPECT_EQ(png.substr(1, 3), "PNG");
        EXPECT_EQ(field(16), size);
        EXPECT_EQ(field(20), size);
    }
    EXPECT_TRUE(
        QFileInfo(prefixed(QStringLiteral("share/icons/hicolor/scalable/apps/kelvora.svg"))).isFile());
    const std::string type = readFile(prefixed(QStringLiteral("share/mime/packages/kelvora.xml")));
    EXPECT_NE(type.find("type=\"application/x-kelvora-project\""), std::string::npos);

    // The shipped index font's licence, whole, in the package's copyright file.
    const std::string copyright = readFile(prefixed(QStringLiteral("share/doc/kelvora/copyright")));
    const std::string licence = readFile(programFolder() + QStringLiteral("/fonts/KVIndex-LICENSE.txt"));
    EXPECT_EQ(
        copyright.rfind("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n", 0),
        0u);
    EXPECT_NE(
        copyright.find("Files: lib/kelvora/fonts/KVIndex.ttf\nCopyright: Copyright (c) 2003 by Bitstream"),
        std::string::npos);
    // In a paragraph's text every line starts with a blank, and an empty line is a lone full stop.
    std::string paragraph;
    for (const QString& line : QString::fromStdString(licence).trimmed().split(QLatin1Char('\n')))
        paragraph += line.trimmed().isEmpty() ? " .\n" : " " + line.toStdString() + "\n";
    EXPECT_NE(copyright.find("License: bitstream-vera\n" + paragraph), std::string::npos);
}

TEST_F(InstalledTree, FindsEveryLibraryOfItsOwnInsideTheTree)
{
    int modules = 0;
    for (const QString& entry : entriesBelow(programFolder())) {
        const QString path = programFolder() + QLatin1Char('/') + entry;
        if (!QFileInfo(path).isFile() || !isElf(path))
            continue;
        modules += entry.endsWith(QStringLiteral("19.so")) ? 1 : 0;
        const Finished listed = run(QStringLiteral("ldd"), {path});
        ASSERT_EQ(listed.code, 0) << entry.toStdString() << listed.output.toStdString();
        EXPECT_FALSE(listed.output.contains(QStringLiteral("not found"))) << listed.output.toStdString();
        const QRegularExpression ownLibrary(QStringLiteral("(libkelvora_\\w+\\.so) => (\\S+)"));
        for (auto it = ownLibrary.globalMatch(listed.output); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            EXPECT_EQ(match.captured(2), programFolder() + QLatin1Char('/') + match.captured(1))
                << entry.toStdString();
        }
    }
    EXPECT_EQ(modules, 11);
}

TEST_F(InstalledTree, ConvertersRunFromAnotherFolderForAUserWithAnEmptyHome)
{
    const test::OldRow sand{"\x41\xC0", "WMF1", 0, 777, 0, 777, "HATCH"};
    struct Case
    {
        const char* program;
        QString file;
        std::string older;
        std::string converted;
    } const cases[] = {
        {"migrator19", QStringLiteral("Участок.KVR"), test::oldProjectFile(103, {}, 2),
         std::string("KelvoraData\0", 12)},
        {"layermigrator19", QStringLiteral("Песок.str"),
         test::oldColumnFile(test::columnVersionStream(100, 1), {test::oldRowStorage(0, sand, false)}),
         std::string("StratigraphicDB\0", 16)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.program);
        const UserPlace user;
        const QString path = user.home() + QLatin1Char('/') + c.file;
        saveFile(path, c.older);
        QProcessEnvironment environment = user.environment();
        environment.remove(QStringLiteral("DISPLAY")); // messages on standard error, not in a box
        const Finished converted = run(programFolder() + QLatin1Char('/') + QLatin1String(c.program),
                                       {QLatin1Char('-') + path}, user.elsewhere(), environment);
        ASSERT_EQ(converted.code, 1) << converted.output.toStdString();
        EXPECT_EQ(readFile(path).substr(0, c.converted.size()), c.converted);
        EXPECT_TRUE(QDir(user.elsewhere()).isEmpty());
    }
}

/// The programs' top-level windows. A window manager puts each into a frame of its own and lists
/// them on the root window; without one they are the root's children.
std::vector<Window> clientWindows(Display* display)
{
    Window root = DefaultRootWindow(display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), 0, 4096, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && type == XA_WINDOW) {
        const auto* windows = reinterpret_cast<const Window*>(data);
        std::vector<Window> managed(windows, windows + count);
        XFree(data);
        return managed;
    }
    if (data)
        XFree(data);
    Window parent = 0;
    Window* children = nullptr;
    unsigned int childCount = 0;
    if (!XQueryTree(display, root, &root, &parent, &children, &childCount))
        return {};
    std::vector<Window> windows(children, children + childCount);
    XFree(children);
    return windows;
}

/// A window listed a moment ago may be gone once it is asked about; Xlib's own handler of that
/// error would end the test program, this one lets the listing skip the window.
int skipGoneWindow(Display*, XErrorEvent*)
{
    return 0;
}

/// The titles of the top-level windows that the display shows.
QStringList shownWindowTitles(Display* display)
{
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler(skipGoneWindow);
    QStringList titles;
    const std::vector<Window> children = clientWindows(display);
    const Atom name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    for (std::size_t i = 0; i < children.size(); ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        Atom type = 0;
        int format = 0;
        unsigned long length = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], name, 0, 1024, False, utf8, &type, &format, &length,
                               &after, &data) == Success &&
            data) {
            titles << QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(length));
            XFree(data);
        }
    }
    XSync(display, False);
    XSetErrorHandler(previous);
    return titles;
}

TEST_F(InstalledTree, ProgramStartsThroughTheLinkAndOpensAnOlderProjectWithItsOwnConverter)
{
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(nullptr), XCloseDisplay);
    ASSERT_TRUE(display) << "the test runs on a display of its own";
    const UserPlace user;
    const QString project = user.home() + QStringLiteral("/Участок.KVR");
    saveFile(project, test::oldProjectFile(103, {}, 2));
    const QStringList treeBefore = entriesBelow(prefix_.path());

    QProcess program;
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.setWorkingDirectory(user.elsewhere());
    program.setProcessEnvironment(user.environment());
    program.start(prefixed(QStringLiteral("bin/kelvora")), {project});
    ASSERT_TRUE(program.waitForStarted());

    // The main window shows once all eleven modules have loaded; an older project given to the
    // program is converted by the converter beside it, and then opens in the coordinates list.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    QStringList titles;
    bool converted = false;
    while (std::chrono::steady_clock::now() < deadline && program.state() == QProcess::Running) {
        titles = shownWindowTitles(display.get());
        converted = readFile(project).rfind(std::string("KelvoraData\0", 12), 0) == 0;
        if (converted && titles.contains(kOpenedProjectTitle))
            break;
        QThread::msleep(200);
    }
    // A box that came up with the window (a failed start, conversion or reading) would show by now.
    QThread::msleep(1000);
    titles = shownWindowTitles(display.get());
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    const std::string output = program.readAll().toStdString();
    ASSERT_TRUE(running) << output;
    EXPECT_TRUE(converted) << output;
    EXPECT_EQ(titles.join(QLatin1Char('|')).toStdString(), kOpenedProjectTitle.toStdString()) << output;
    EXPECT_EQ(entriesBelow(prefix_.path()), treeBefore) << "the installed tree is only ever read";
    EXPECT_TRUE(QDir(user.elsewhere()).isEmpty());
}

} // namespace
} // namespace kv
