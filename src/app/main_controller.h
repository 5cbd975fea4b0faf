#pragma once

#include "app/menu_state.h"
#include "app/session/project_session.h"
#include "base/mobject.h"
#include "constants/codes.h"
#include "model/host/icreate_widget.h"
#include "model/host/imain_controller.h"

#include <QString>

#include <map>
#include <memory>

class QAction;
class QCloseEvent;
class QContextMenuEvent;
class QKeyEvent;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;
class QProgressBar;
class QToolBar;
class QWidget;

namespace kv {

class HelpWindow;
class KelvoraController;
class KVWidget;
class MdiChild;
class Settings;
class ShowLabel;

/// "Kelvora 2019 - Инженерная геология", the main window's title outside any module.
QString productTitle();

/// The user interface around the modules: the module windows of the main window's area, the
/// plug-in entry, menus, tool bars and their state. Opening, saving and closing projects are the
/// session's, which reaches the windows and the central controller through this object.
class MainController : public MObject,
                       public IMainController,
                       public ICreateWidget,
                       public SessionHost,
                       public SessionPrompts
{
public:
    MainController();
    ~MainController() override;

    // Start-up wiring, in the order `main` calls it.
    void setSettings(Settings* settings);
    void setController(KelvoraController* controller);
    void setMdiArea(QMdiArea* area);
    void initAutosave(QMainWindow* mainWindow);
    void createUserInterface();

    // IMainController
    QMainWindow* getMainWindow() override;
    const std::wstring& getProjectFilePath() const override;
    void setProjectFilePath(const std::wstring& path) override;
    IDBProject* getProject() override;
    DBProject* getProjectObject() const;
    ISettings* getSettings() override;
    IKelvoraController* getController() override;
    bool openProject() override;
    std::wstring readProjectCode(const std::wstring& path) override;
    void writeProjectCode(const std::wstring& path, const std::wstring& code) override;

    // ICreateWidget
    QWidget* createWidget(const KV_Modes& mode) override;

    KelvoraController* controller() const { return controller_; }
    Settings* getSettingsObject() const { return settings_; }
    /// Exists once the settings are set.
    ProjectSession* session() const { return session_.get(); }

    // SessionHost
    void lendProject(DBProject* project) override;
    void detachObservers() override;
    KV_Modes currentMode() const override;
    int labPage() const override;
    bool isColumnModified() const override;
    bool isModuleOpen(KV_Modes mode) const override;
    bool updateModuleData(KV_Modes mode) override;
    bool saveColumn() override;
    bool hasUnsavedPresets() override;
    bool savePresets() override;
    void showCoordinates() override;
    void showProjectList() override;
    void hideHint() override;

    // SessionPrompts
    void showWarning(const std::wstring& text) override;
    void showStatus(const QString& text, int timeoutMs) override;
    SaveAnswer askSave(const QString& title, const QString& text) override;

    // Module windows
    /// The user's way into a module: leaves the current one, opens or reuses its window, refreshes it.
    void showModule(KV_Modes mode);
    /// Opens or reuses the mode's window and makes the mode current; true when a window was reused.
    bool openModuleWindow(KV_Modes mode);
    /// Creates the widget and its sub-window, without connections or title; null without a widget.
    QMdiSubWindow* createModuleWindow(KV_Modes mode);
    /// The open window of the mode, in creation order; null when none.
    MdiChild* findModuleWindow(KV_Modes mode) const;
    /// The module widget of the mode's open window; null when none.
    KVWidget* moduleWidget(KV_Modes mode) const;
    /// The widget of the window that stands for the current mode (see windowModeOf).
    KVWidget* currentModuleWidget() const;
    /// The widget of the area's active sub-window.
    KVWidget* activeModuleWidget() const;
    /// Closes every module window but the project list's, in creation order.
    void closeModuleWindows() override;
    /// Tells the project list to load its projects and listens for the project it opens.
    void connectProjectList();
    void emitShowOpenProject();
    void updateTitle(KV_Modes mode);
    void setLaboratoryTitle(KV_Lab_Modes mode);
    void setHintVisible(bool visible);
    bool isHintVisible() const;
    QProgressBar* progressBar() const { return progressBar_; }

    // Menus
    void updateMenus() override;
    void closeAllEditCells() override;
    void commitOpenEditors() override;
    bool hasUncommittedEdits() override;
    void showContextMenu(QContextMenuEvent* event);
    void handleKeyPress(QKeyEvent* event);
    void handleClose(QCloseEvent* event);
    void sendChangeLanguage();
    void sendUpdateSetup();
    /// The action of an entry; null for an entry that does not exist ("Синхронизация" without the
    /// section editor).
    QAction* action(MenuEntry entry) const;
    HelpWindow* helpWindow() const { return help_; }
    bool isAccessAllModes() const { return accessAllModes_; }

private:
    QAction* addAction(MenuEntry entry, const QString& text, const QString& icon, const QString& theme = {});
    void createMenus();
    void createToolBars();
    void createStatusBar();
    void connectEntries();
    void connectModuleWindow(KV_Modes mode, QWidget* widget);
    void refreshModule(KV_Modes mode);
    void emitOnModule(KV_Modes mode, void (KVWidget::*signal)());
    void emitOnActive(void (KVWidget::*signal)(), bool thenUpdateMenus);
    void showAbout();
    void showHelp();
    void showSettingsDialog();
    void showStudies();
    void showStamps();
    void applyLabPropertySet(bool common);
    void applyVisualStyle(const QString& name);
    void flushCurrentModule();
    MenuFacts menuFacts() const;
    bool hasModuleWindow() const;

    QMdiArea* area_ = nullptr;
    QMainWindow* mainWindow_ = nullptr;
    QToolBar* moduleToolBar_ = nullptr;
    std::map<MenuEntry, QAction*> actions_;
    bool accessAllModes_ = true;
    ShowLabel* hintLabel_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    KelvoraController* controller_ = nullptr;
    Settings* settings_ = nullptr;
    std::unique_ptr<ProjectSession> session_;
    HelpWindow* help_ = nullptr;
};

} // namespace kv
