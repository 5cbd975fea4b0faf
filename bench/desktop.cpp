/*
 * Builds the program's surroundings in a temporary home and offers helpers that check for a
 * display, wait on the event loop and time a step. The constructor's order matters: the
 * environment is redirected first, then the settings are created, the application is made with
 * them, and only then are they opened and the visual style read. Workbenches are started from
 * those same settings.
 */
#include "desktop.h"

#include "app/application.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "platform/paths.h"
#include "resources/resources.h"
#include "ui/kv_widget.h"

#include <QStyleFactory>

#include <cstdlib>

namespace kv::bench {

void requireDisplay()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        throw std::runtime_error("this subcommand needs a display; scripts/bench starts a virtual one");
}

Desktop::Desktop()
{
    requireDisplay();
    if (!home_.isValid())
        throw std::runtime_error("no temporary home");
    // The final 1 overwrites values inherited from the shell, so paths looked up from these
    // variables later fall inside the temporary home.
    setenv("HOME", QFile::encodeName(home_.path()).constData(), 1);
    setenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".config"))).constData(), 1);
    setenv("XDG_DATA_HOME", QFile::encodeName(home_.filePath(QStringLiteral(".local/share"))).constData(), 1);
    registerResources();
    QCoreApplication::setApplicationName(QStringLiteral("Kelvora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvora Group"));
    settings_ = makeRef<Settings>(QStyleFactory::keys());
    // Qt keeps references to argc and argv for the application's whole life, which is why they are
    // members and not locals.
    application_ = std::make_unique<KVApplication>(argc_, argv_, settings_.get());
    settings_->open();
    setDefaultSurfaceFormat();
    applyVisualStyle(QString::fromStdWString(settings_->get(kVisualStyleName)));
}

// Defined here because the header only declares KVApplication, and unique_ptr needs the full type
// to delete it. Members go in reverse order: the application, then the settings reference, then
// the temporary home.
Desktop::~Desktop() = default;

QString Desktop::projectsFolder() const
{
    return QString::fromStdWString(settings_->get(kProjectPath)) + kProjectsFolderPath;
}

std::unique_ptr<Workbench> Desktop::start() const
{
    auto workbench = std::make_unique<Workbench>(settings_.get());
    workbench->prepare();
    if (!workbench->loadAndShow(installedDataFolder()))
        throw std::runtime_error("a required module did not load");
    return workbench;
}

void waitUntil(const std::function<bool()>& ready, const char* what)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds returns without running
    // any events. The limit is checked only between passes, so a slow event handler can overrun
    // it.
    while (!ready()) {
        if (clock.elapsed() > 5000)
            throw std::runtime_error(std::string("timed out waiting for ") + what);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

double millisecondsOf(const std::function<void()>& step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    QCoreApplication::processEvents();
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace kv::bench
