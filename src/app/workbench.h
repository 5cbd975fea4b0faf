#pragma once

#include "base/mobject.h"
#include "model/host/kelvora_controller.h"

#include <QString>

#include <memory>
#include <string>

namespace kv {

class KelvoraController;
class MainController;
class MainWindow;
class Settings;
class SplashScreen;

/// Applies the visual style of that name with its standard palette; an unknown name changes nothing.
void applyVisualStyle(const QString& name);

/// Chooses the default surface format of the canvases: depth 24, stencil 8 and as many samples of
/// 16 as the display offers (4 under a virtual display). Without OpenGL nothing is required.
void setDefaultSurfaceFormat();

/// The running program's objects from the controllers to the main window, built in the order of
/// start-up and destroyed in the reverse order.
class Workbench
{
public:
    /// Creates the main controller, then the central controller, which loads the hatch library and
    /// the presets; their failures are MExceptions.
    explicit Workbench(Settings* settings, const StoreFiles& files = {});
    ~Workbench();

    /// Shows the splash screen, builds the main window, loads the module libraries from the folder
    /// and shows the main window with the project list. False, after the message, when a required
    /// module did not load; the main window was then never shown.
    bool start(const QString& moduleFolder);
    /// The first half of start: the splash screen and the main window with its menus.
    void prepare();
    /// The second half: the module libraries, then the main window with the project list.
    bool loadAndShow(const QString& moduleFolder);

    /// Opens a project named on the command line, as the project list does.
    void openProject(const std::wstring& path);

    MainController& mainController() const { return *main_; }
    KelvoraController& controller() const { return *controller_; }
    MainWindow* mainWindow() const { return window_.get(); }
    SplashScreen* splash() const { return splash_.get(); }

private:
    Ref<MainController> main_;
    std::unique_ptr<KelvoraController> controller_;
    std::unique_ptr<SplashScreen> splash_;
    std::unique_ptr<MainWindow> window_;
};

/// Loads the module libraries into the controller, showing the progress on the splash screen.
/// 1 when every required library loaded; -1 after a failure was shown in a message box.
int loadModules(KelvoraController* controller, SplashScreen* splash, const QString& folder);

/// The text of a start-up failure's message box.
QString startupFailureText(const std::wstring& errors);

} // namespace kv
