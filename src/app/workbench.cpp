/*
 * Brings the program up in two stages. The first prepares texts, fonts, the CAD host, the splash
 * screen and a main window that stays hidden; the second loads the module libraries and, if that
 * succeeds, shows the window with the project list. The second stage uses the splash screen and
 * window made by the first, so the order is fixed. The free functions set the visual style and the
 * default surface format and turn loading errors into a message.
 */
#include "app/workbench.h"

#include "app/main_controller.h"
#include "app/main_window.h"
#include "app/plugin_loader.h"
#include "app/session/project_session.h"
#include "app/small_widgets.h"
#include "base/mexception.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "model/host/kelvora_controller.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/fonts/font_families.h"
#include "platform/text.h"
#include "ui/index_font.h"
#include "ui/qt_russian_texts.h"

#include <QApplication>
#include <QDir>
#include <QLibrary>
#include <QMessageBox>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QStyle>
#include <QStyleFactory>
#include <QSurfaceFormat>

#include <exception>

namespace kv {

namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr int kWantedSamples = 16;

QSurfaceFormat canvasFormat(int samples)
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setDepthBufferSize(kDepthBits);
    format.setStencilBufferSize(kStencilBits);
    format.setSamples(samples);
    return format;
}

} // namespace

void applyVisualStyle(const QString& name)
{
    QStyle* style = QStyleFactory::create(name);
    if (!style)
        return;
    // The application takes ownership of the style, so it is not deleted here.
    QApplication::setStyle(style);
    QApplication::setPalette(style->standardPalette());
}

void setDefaultSurfaceFormat()
{
    // The display picks the nearest configuration it has; what it gave is what the canvases ask for.
    QOpenGLContext probe;
    probe.setFormat(canvasFormat(kWantedSamples));
    QOffscreenSurface surface;
    surface.setFormat(probe.format());
    surface.create();
    int samples = kWantedSamples;
    if (probe.create() && probe.makeCurrent(&surface)) {
        // A format without a sample count reports -1, which becomes 0 here. If 16 samples were
        // requested and the context got 4, the default format asks for 4.
        samples = std::max(0, probe.format().samples());
        probe.doneCurrent();
    }
    QSurfaceFormat::setDefaultFormat(canvasFormat(samples));
}

QString startupFailureText(const std::wstring& errors)
{
    // Each error text from loadModules ends with a line break, which puts the closing sentence on
    // its own line.
    return QString::fromStdWString(errors) + QStringLiteral("Critical error. Application will be closed!");
}

int loadModules(KelvoraController* controller, SplashScreen* splash, const QString& folder)
{
    std::wstring errors;
    try {
        // An exception ends the loading at once, so the message names the first failure only.
        loadModuleLibraries(
            folder,
            [controller](const QString& fileName, QLibrary* library) {
                // The controller takes ownership of the library here.
                controller->registerLibrary(fileName, std::unique_ptr<QLibrary>(library));
            },
            [splash](const QString& message) {
                if (splash)
                    splash->showMessage(message, Qt::AlignHCenter | Qt::AlignBottom, Qt::black);
                // Loading runs outside the event loop, so pending events are handled here to let
                // the splash screen repaint.
                QCoreApplication::processEvents();
            });
    } catch (const MException& error) {
        errors = error.getMessage() + kLineBreak;
    } catch (const std::exception& error) {
        errors = fromNarrowString(error.what()) + kLineBreak;
    } catch (...) {
        errors = L"Unknown ... error" + kLineBreak;
    }
    // The line break added in each handler keeps this text non-empty even when an exception
    // carries no message, so a failure is not taken for success.
    if (errors.empty())
        return 1;
    QMessageBox::critical(nullptr, QStringLiteral("Kelvora"), startupFailureText(errors), QMessageBox::Ok);
    return -1;
}

// The central controller is built from the main controller's project object, so the main
// controller must exist first.
Workbench::Workbench(Settings* settings, const StoreFiles& files)
    : main_(makeRef<MainController>()),
      controller_(std::make_unique<KelvoraController>(settings, main_->getProjectObject(), files))
{}

Workbench::~Workbench()
{
    // The window was built on the main controller, so it goes while both controllers still exist.
    window_.reset();
    splash_.reset();
    controller_.reset();
    main_.reset();
}

bool Workbench::start(const QString& moduleFolder)
{
    prepare();
    return loadAndShow(moduleFolder);
}

void Workbench::prepare()
{
    installQtRussianTexts();
    registerIndexFont();
    resolveFontFamilies();
    // The drawings are made by the program's own CAD host, which answers as the CAD program.
    registerCadHost();
    splash_ = std::make_unique<SplashScreen>(QPixmap(QStringLiteral(":/images/logo.png")),
                                             controller_->getBuildText());
    splash_->show();
    // The main controller gets its settings and the central controller before the window and its
    // interface are built on it.
    main_->setSettings(controller_->getSettingsObject());
    main_->setController(controller_.get());
    window_ = std::make_unique<MainWindow>(main_.get());
    main_->createUserInterface();
    // Lets the splash screen and the new window handle their pending events before the long
    // loading starts.
    QCoreApplication::processEvents();
}

bool Workbench::loadAndShow(const QString& moduleFolder)
{
    // The loader has already shown its message, so the caller only needs the result.
    if (loadModules(controller_.get(), splash_.get(), moduleFolder) < 0)
        return false;
    // The main window shows before the splash screen finishes against it: finishing first would
    // wait for a window that is not there yet.
    main_->updateMenus(); // the module entries follow the libraries that loaded
    window_->showMaximized();
    splash_->finish(window_.get());
    // An empty message clears the last progress text.
    splash_->showMessage(QString(), Qt::AlignBottom | Qt::AlignHCenter, Qt::black);
    QCoreApplication::processEvents();
    // On a first start the projects folder does not exist yet.
    const QString projects =
        QString::fromStdWString(main_->getSettings()->get(kProjectPath)) + kProjectsFolderPath;
    QDir().mkpath(projects);
    main_->createModuleWindow(KV_Modes::Projects);
    main_->connectProjectList();
    // Warnings collected by the controller wait until the main window and the project list are up.
    for (const std::wstring& warning : controller_->startupWarnings())
        main_->showWarning(warning);
    return true;
}

void Workbench::openProject(const std::wstring& path)
{
    // The opening call takes no path, so the path is set beforehand; the signal follows once that
    // call has returned.
    main_->setProjectFilePath(path);
    main_->openProject();
    main_->emitShowOpenProject();
}

} // namespace kv
