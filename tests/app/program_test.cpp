// The installed program itself, started as a user starts it: every module of ours loads from the
// program's folder, the main window shows, and closing it ends the program; a module missing from
// the folder ends the start with its error box before any window shows.

#include "app/plugin_loader.h"
#include "app/shell_fixture.h"
#include "constants/modules.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace kv::test {
namespace {

const QString kMainWindowTitle = QStringLiteral("Kelvora 2019 - Инженерная геология");
const QString kFailureBoxTitle = QStringLiteral("Kelvora");
constexpr const char* kNormalWindow = "_NET_WM_WINDOW_TYPE_NORMAL";
constexpr const char* kDialog = "_NET_WM_WINDOW_TYPE_DIALOG";
constexpr int kStartTimeoutMs = 90000; // the machine may be loaded by other builds

/// A connection of our own to the display the program shows on, to find its top-level windows and
/// to close them as a window manager does.
class Display
{
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {}
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool connected() const { return !xcb_connection_has_error(connection_); }

    /// The mapped top-level window of this title and window type ("_NET_WM_WINDOW_TYPE_NORMAL",
    /// "_NET_WM_WINDOW_TYPE_DIALOG"): the splash screen carries the program's name too.
    std::optional<xcb_window_t> findWindow(const QString& title, const char* type)
    {
        for (const xcb_window_t window : clientWindows())
            if (isViewable(window) && titleOf(window) == title && hasType(window, atom(type)))
                return window;
        return std::nullopt;
    }

    /// Asks the window to close, as its close button does.
    void close(xcb_window_t window)
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("WM_PROTOCOLS");
        message.data.data32[0] = atom("WM_DELETE_WINDOW");
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

private:
    using PropertyReply = std::unique_ptr<xcb_get_property_reply_t, decltype(&free)>;

    /// The programs' top-level windows. A window manager puts each into a frame of its own and
    /// lists them on the root window; without one they are the root's children.
    std::vector<xcb_window_t> clientWindows()
    {
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        if (const PropertyReply managed = property(root, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
            managed && managed->type == XCB_ATOM_WINDOW) {
            const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(managed.get()));
            return {windows,
                    windows + xcb_get_property_value_length(managed.get()) / int(sizeof(xcb_window_t))};
        }
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&free)> tree(
            xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr), &free);
        if (!tree)
            return {};
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        return {children, children + xcb_query_tree_children_length(tree.get())};
    }

    xcb_atom_t atom(const char* name)
    {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
            xcb_intern_atom_reply(connection_, xcb_intern_atom(connection_, 0, uint16_t(strlen(name)), name),
                                  nullptr),
            &free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    bool isViewable(xcb_window_t window)
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&free)> attributes(
            xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, window),
                                            nullptr),
            &free);
        return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    PropertyReply property(xcb_window_t window, const char* name, xcb_atom_t type)
    {
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(connection_, 0, window, atom(name), type, 0, 1024);
        return PropertyReply(xcb_get_property_reply(connection_, cookie, nullptr), &free);
    }

    QString titleOf(xcb_window_t window)
    {
        const PropertyReply reply = property(window, "_NET_WM_NAME", atom("UTF8_STRING"));
        if (!reply)
            return {};
        return QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply.get())),
                                 xcb_get_property_value_length(reply.get()));
    }

    bool hasType(xcb_window_t window, xcb_atom_t type)
    {
        const PropertyReply reply = property(window, "_NET_WM_WINDOW_TYPE", XCB_ATOM_ATOM);
        if (!reply)
            return false;
        const auto* types = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / int(sizeof(xcb_atom_t));
        return std::find(types, types + count, type) != types + count;
    }

    xcb_connection_t* connection_;
};

/// The file names of the module libraries of the program's folder that the running process has
/// mapped.
std::set<QString> mappedModules(qint64 pid)
{
    std::set<QString> modules;
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return modules;
    const QString prefix = QDir(programFolder()).canonicalPath() + QLatin1Char('/');
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int start = line.indexOf('/');
        if (start < 0)
            continue;
        const QString path = QFileInfo(QString::fromUtf8(line.mid(start))).canonicalFilePath();
        if (path.startsWith(prefix) && kModeByLibraryName.count(QFileInfo(path).fileName()))
            modules.insert(QFileInfo(path).fileName());
    }
    return modules;
}

/// The program started in an empty home of its own, as on a user's first start.
class Program
{
public:
    explicit Program(const QString& executable)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home_.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("share")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        // The program unloads its modules and the graphics driver before a sanitizer's leak check
        // runs, so what they leave cannot be told from ours; the start-up tests of this program
        // check the same start for leaks in their own process, with the driver kept loaded.
        if (environment.contains(QStringLiteral("ASAN_OPTIONS")))
            environment.insert(QStringLiteral("ASAN_OPTIONS"),
                               environment.value(QStringLiteral("ASAN_OPTIONS")) +
                                   QStringLiteral(":detect_leaks=0"));
        process_.setProcessEnvironment(environment);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.start(executable, QStringList());
        static_cast<void>(process_.waitForStarted());
    }
    ~Program()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    qint64 pid() const { return process_.processId(); }
    bool running() const { return process_.state() != QProcess::NotRunning; }
    QString projectsFolder() const { return home_.filePath(QStringLiteral("Documents/Kelvora/Проекты")); }

    /// The window with this title, once the program shows it; none when the program ended first.
    std::optional<xcb_window_t> waitForWindow(Display& display, const QString& title, const char* type)
    {
        std::optional<xcb_window_t> window;
        static_cast<void>(QTest::qWaitFor(
            [&] { return (window = display.findWindow(title, type)) || !running(); }, kStartTimeoutMs));
        return window;
    }

    /// The exit code once the program ended by itself; none after a crash or a hang.
    std::optional<int> waitForExit()
    {
        if (!process_.waitForFinished(kStartTimeoutMs) || process_.exitStatus() != QProcess::NormalExit)
            return std::nullopt;
        return process_.exitCode();
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

TEST(Program, LoadsEveryModuleOfOursShowsItsWindowAndEndsWhenTheWindowCloses)
{
    Display display;
    ASSERT_TRUE(display.connected());
    Program program(QStringLiteral(KV_PROGRAM));
    const std::optional<xcb_window_t> window =
        program.waitForWindow(display, kMainWindowTitle, kNormalWindow);
    ASSERT_TRUE(window) << "the main window did not show";

    EXPECT_EQ(mappedModules(program.pid()), requiredModuleLibraries());

    // Closed at once, the window may go before the program has finished its start: it ends all the
    // same, and the start has made the projects folder.
    display.close(*window);
    EXPECT_EQ(program.waitForExit(), 0);
    EXPECT_TRUE(QDir(program.projectsFolder()).exists());
}

TEST(Program, AModuleMissingFromItsFolderEndsTheStartWithTheErrorBox)
{
    // The program finds its modules and data beside its own file: a copy of it in a folder that
    // holds everything else of the program but one module.
    QTemporaryDir folder;
    const QString missing = kIgkLibraryFile;
    for (const QFileInfo& entry :
         QDir(programFolder()).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != missing && entry.fileName() != QStringLiteral("kelvora")) {
            ASSERT_TRUE(QFile::link(entry.absoluteFilePath(), folder.filePath(entry.fileName())));
        }
    }
    const QString executable = folder.filePath(QStringLiteral("kelvora"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(KV_PROGRAM), executable));

    Display display;
    ASSERT_TRUE(display.connected());
    Program program(executable);
    const std::optional<xcb_window_t> box = program.waitForWindow(display, kFailureBoxTitle, kDialog);
    ASSERT_TRUE(box) << "no error box showed";
    EXPECT_FALSE(display.findWindow(kMainWindowTitle, kNormalWindow)) << "the main window never shows";
    const std::set<QString> loaded = mappedModules(program.pid());
    EXPECT_TRUE(loaded.count(kProjectsLibraryFile)) << "the modules before it in the table loaded";
    EXPECT_FALSE(loaded.count(missing));

    display.close(*box);
    EXPECT_EQ(program.waitForExit(), 255) << "the program ends with its failure code";
}

} // namespace
} // namespace kv::test
