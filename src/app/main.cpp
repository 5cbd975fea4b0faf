/*
 * Starts the program, runs its event loop and turns failures into an error box and an exit code.
 * The settings are created first, then the application object, which keeps a plain pointer to
 * them, then the workbench. Start-up runs in two guarded steps, preparing and then loading and
 * showing, and the second is skipped if the first fails. Tear-down goes in the reverse order.
 */
#include "app/application.h"
#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/workbench.h"
#include "base/mexception.h"
#include "constants/modules.h"
#include "model/host/settings.h"
#include "platform/paths.h"
#include "platform/text.h"
#include "resources/resources.h"

#include <QMessageBox>
#include <QStyleFactory>

#include <exception>
#include <memory>

namespace {

/// Ends the start-up with the message of what went wrong.
void showStartupFailure(const std::wstring& errors)
{
    QMessageBox::critical(nullptr, QStringLiteral("Kelvora"), kv::startupFailureText(errors),
                          QMessageBox::Ok);
}

// Runs one step and returns whether it finished without throwing. The message is appended to
// `errors` with a line break, so text already there is kept.
template <class Step>
bool guarded(std::wstring& errors, Step step)
{
    try {
        step();
        return true;
    } catch (const kv::MException& error) {
        errors += error.getMessage() + kv::kLineBreak;
    } catch (const std::exception& error) {
        errors += kv::fromNarrowString(error.what()) + kv::kLineBreak;
    } catch (...) {
        errors += L"Unknown ... error" + kv::kLineBreak;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace kv;
    const QString programFolder = installedDataFolder();
    registerResources();
    QCoreApplication::setApplicationName(QStringLiteral("Kelvora"));
    QCoreApplication::setOrganizationName(QStringLiteral("Kelvora Group"));
    QCoreApplication::setApplicationVersion(kVersionSuffix);
    QStringList libraryPaths = QCoreApplication::libraryPaths();
    libraryPaths.append(programFolder + QStringLiteral("/Qt/plugins"));
    QCoreApplication::setLibraryPaths(libraryPaths);

    Ref<Settings> settings = makeRef<Settings>(QStyleFactory::keys());
    // Qt takes the OpenGL flavour only before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_UseDesktopOpenGL);
    auto application = std::make_unique<KVApplication>(argc, argv, settings.get());
    // openLog reads a setting to decide whether to log, so the settings must be opened before it.
    settings->open();
    application->openLog();
    setDefaultSurfaceFormat();
    applyVisualStyle(QString::fromStdWString(settings->get(kVisualStyleName)));

    int exitCode = 0;
    {
        std::unique_ptr<Workbench> workbench;
        std::wstring errors;
        const bool prepared = guarded(errors, [&] {
            workbench = std::make_unique<Workbench>(settings.get());
            workbench->prepare();
        });
        // Kept apart from `ran` because loadAndShow can decline by returning false without
        // throwing; `errors` is then still empty and no box is shown here.
        bool loaded = false;
        const bool ran = prepared && guarded(errors, [&] {
                             loaded = workbench->loadAndShow(programFolder);
                             if (!loaded)
                                 return;
                             const QStringList arguments = QCoreApplication::arguments();
                             if (arguments.size() > 1)
                                 workbench->openProject(arguments.at(1).toStdWString());
                             // A window closed while the start still ran has ended the program: its
                             // quit came before the event loop, which would otherwise run on unseen.
                             if (workbench->mainWindow()->isVisible())
                                 exitCode = QApplication::exec();
                         });
        // An error in the second step gives 1. A failed preparation, or a load that returned
        // false, gives -1. Otherwise the event loop's code stands, or 0 if the window was no
        // longer visible.
        if (prepared && !ran)
            exitCode = 1; // the start failed on an error, reported below
        else if (!loaded)
            exitCode = -1;
        // The workbench is destroyed before the box appears, while the application object that the
        // box needs still exists.
        workbench.reset();
        if (!errors.empty())
            showStartupFailure(errors);
    }
    application.reset();
    return exitCode;
}
