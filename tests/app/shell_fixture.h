#pragma once

#include "app/main_controller.h"
#include "app/workbench.h"
#include "model/host/kelvora_controller.h"
#include "model/host/settings.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>
#include <set>

namespace kv::test {

/// The settings store of the test program, in the temporary home.
Settings& testSettings();

/// The folder of the built program, with its installed data and the real modules.
QString programFolder();

/// The folder that the project list shows by the settings, created when it is missing.
QString projectsFolder(const ISettings& settings = testSettings());

/// Which modules a module folder links.
enum class Modules {
    RealWhereBuilt, ///< the real modules that are built, probes for the others
    ProbesOnly
};

/// A module folder made of links to the modules. `absent` names library files left out.
class ModuleFolder
{
public:
    explicit ModuleFolder(const std::set<QString>& absent = {}, Modules modules = Modules::RealWhereBuilt);
    QString path() const { return folder_.path(); }
    /// Whether the library is the real module rather than a probe.
    static bool isReal(const QString& fileName);

private:
    QTemporaryDir folder_;
};

/// A settings file and a projects path of the test's own, so that it sees only its own projects.
class OwnSettings
{
public:
    OwnSettings();
    Settings& store() const { return *store_; }
    /// A new store over the same file, as the next start of the program reads it.
    Settings& restart();

private:
    QTemporaryDir folder_;
    Ref<Settings> store_;
};

/// The stores as installed beside the program; the user's presets in the temporary home.
StoreFiles installedStores();

/// The object name of the waiting answers of `whenModalShows`, children of the application.
inline const QString kModalAnswerName = QStringLiteral("modalAnswer");

/// Answers the next modal box or dialog once it shows: hands it to `answer`, which must close it.
/// An answer still waiting when the test ends is dropped.
void whenModalShows(const std::function<void(QWidget*)>& answer);

/// The text of the next message box, which is closed with its default button.
QString captureNextMessage(const std::function<void()>& action);

/// The real main window with its modules, started as the program starts it.
class ShellFixture
{
public:
    /// `settings` is the store the program runs with; a restart hands the next one the same file.
    explicit ShellFixture(const std::set<QString>& absent = {}, Modules modules = Modules::RealWhereBuilt,
                          Settings& settings = testSettings());
    explicit ShellFixture(Settings& settings) : ShellFixture({}, Modules::RealWhereBuilt, settings) {}
    ~ShellFixture();

    bool started() const { return started_; }
    MainController& main() const { return workbench_->mainController(); }
    KelvoraController& controller() const { return workbench_->controller(); }
    MainWindow* window() const { return workbench_->mainWindow(); }
    Workbench& workbench() const { return *workbench_; }
    /// The folder the project list shows, by the settings.
    QString projectsFolder() const;
    /// Makes the main window the active one, so that its keys reach their entries.
    void activate() const;

private:
    ModuleFolder modules_;
    std::unique_ptr<Workbench> workbench_;
    bool started_ = false;
};

} // namespace kv::test
