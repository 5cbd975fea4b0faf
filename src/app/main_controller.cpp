/*
 * Opens, reuses and closes the sub-windows that hold the module widgets, and answers the project
 * session's questions about them. A change of module runs through showModule: the old module's
 * edits are flushed, the new mode's window is found or created, the controller's mode is set, and
 * the widget is refreshed by signals. Widgets are found by the mode stored in their window, and a
 * module that is not open yields null. Project files, saving and autosave are passed on to the
 * session that setSettings creates. Settings, controller, area and main window are bare pointers
 * handed in at start-up, and they have to be set before a module is opened.
 */
#include "app/main_controller.h"

#include "app/application.h"
#include "app/plugin_loader.h"
#include "app/small_widgets.h"
#include "base/mexception.h"
#include "constants/modules.h"
#include "model/host/kelvora_controller.h"
#include "model/host/settings.h"
#include "model/project/idb_project.h"
#include "model/stores/db_igk_preset.h"
#include "ui/kv_widget.h"
#include "ui/open_cell_editors.h"
#include "ui/preset_saving.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QSplashScreen>
#include <QStatusBar>

namespace kv {

namespace {

const QString kTitleSeparator = QStringLiteral(" - ");

QString productName()
{
    return QStringLiteral("Kelvora");
}

bool isOneOf(KV_Modes mode, std::initializer_list<KV_Modes> modes)
{
    for (KV_Modes candidate : modes)
        if (candidate == mode)
            return true;
    return false;
}

// The title is looked up under windowModeOf(mode), so a mode shown in another mode's window gets
// that window's title. A mode without an entry gives an empty string rather than an error.
QString moduleTitle(KV_Modes mode)
{
    const auto found = kModuleWindowTitles.find(windowModeOf(mode));
    return found == kModuleWindowTitles.end() ? QString() : found->second;
}

/// Modes whose windows report their record commands and status messages.
bool reportsRecords(KV_Modes mode)
{
    using M = KV_Modes;
    return isOneOf(mode, {M::Coordinates, M::Lithology, M::Samples, M::GroundWater, M::Consistency,
                          M::StaticProbing, M::Section, M::Igk, M::StratigraphicColumns});
}

} // namespace

QString productTitle()
{
    return QStringLiteral("Kelvora ") + QString::number(2019) + QStringLiteral(" - Инженерная геология");
}

MainController::MainController() = default;

MainController::~MainController() = default;

void MainController::setSettings(Settings* settings)
{
    settings_ = settings;
    // This object goes in twice, once as SessionHost and once as SessionPrompts. A second call
    // would replace the session and destroy the previous one.
    session_ = std::make_unique<ProjectSession>(*settings, *this, *this);
}

void MainController::setController(KelvoraController* controller)
{
    controller_ = controller;
}

void MainController::setMdiArea(QMdiArea* area)
{
    area_ = area;
}

void MainController::initAutosave(QMainWindow* mainWindow)
{
    mainWindow_ = mainWindow;
    // Without a session the window is only remembered and autosave is not started, so setSettings
    // has to come first.
    if (session_)
        session_->initAutosave(mainWindow);
}

QMainWindow* MainController::getMainWindow()
{
    return mainWindow_;
}

const std::wstring& MainController::getProjectFilePath() const
{
    // Unlike getProject, this and the other calls passed straight to the session do not test
    // session_: they require setSettings to have run.
    return session_->getProjectFilePath();
}

void MainController::setProjectFilePath(const std::wstring& path)
{
    session_->setProjectFilePath(path);
}

IDBProject* MainController::getProject()
{
    // Null until setSettings has made the session. Callers also use a null result to learn that no
    // project is open.
    return session_ ? session_->getProject() : nullptr;
}

DBProject* MainController::getProjectObject() const
{
    return session_ ? session_->getProjectObject() : nullptr;
}

ISettings* MainController::getSettings()
{
    return settings_;
}

IKelvoraController* MainController::getController()
{
    return controller_;
}

bool MainController::openProject()
{
    return session_->openProject();
}

std::wstring MainController::readProjectCode(const std::wstring& path)
{
    return session_->readProjectCode(path);
}

void MainController::writeProjectCode(const std::wstring& path, const std::wstring& code)
{
    session_->writeProjectCode(path, code);
}

QWidget* MainController::createWidget(const KV_Modes& mode)
{
    ModuleArguments arguments;
    // This is the mode being left, not the one the widget is made for: openModuleWindow calls
    // setMode only after the widget exists.
    arguments.currentMode = controller_->getMode();
    arguments.controller = controller_;
    arguments.mainController = this;
    arguments.widgetFactory = this;
    // Null until createStatusBar has run, so modules created earlier would get no progress bar.
    arguments.progressBar = progressBar_;
    QWidget* widget = callCreateWidget(controller_->getLibrary(mode), mode, arguments);
    // SectionEditor is not among the modes of reportsRecords, so its status messages are connected
    // here, and connectModuleWindow does not connect them a second time.
    if (mode == KV_Modes::SectionEditor)
        if (auto* module = qobject_cast<KVWidget*>(widget))
            QObject::connect(module, &KVWidget::signalShowStatusMessage, module,
                             [this](const std::wstring& text) {
                                 mainWindow_->statusBar()->showMessage(QString::fromStdWString(text));
                             });
    return widget;
}

void MainController::showModule(KV_Modes mode)
{
    using M = KV_Modes;
    // Has to run before the mode changes, because the widget to flush is found through the
    // controller's current mode.
    flushCurrentModule();
    // Kept now because openModuleWindow overwrites the controller's mode, and the default case
    // needs to know which module is being left.
    const M current = controller_->getMode();
    bool reused = false;
    bool refreshAlways = false;
    bool resetLabMode = true;
    switch (mode) {
    // The only case that keeps the laboratory mode, so returning to an open laboratory window
    // leaves its sub-mode as it was.
    case M::Laboratory:
        setHintVisible(false);
        reused = openModuleWindow(mode);
        resetLabMode = false;
        break;
    case M::StratigraphicColumns:
    case M::StratigraphicColumn:
        setHintVisible(mode == M::StratigraphicColumns);
        reused = openModuleWindow(mode);
        break;
    // The result of openModuleWindow is not needed here: with refreshAlways a window that was just
    // created is refreshed like a reused one.
    case M::StaticProbing:
        setHintVisible(true);
        openModuleWindow(mode);
        refreshAlways = true;
        break;
    case M::Ige:
    case M::Section:
    case M::Igk:
    case M::Subsidence:
    case M::Chemistry:
    case M::Consolidation:
        setHintVisible(false);
        openModuleWindow(mode);
        refreshAlways = true;
        break;
    default:
        // The hint is hidden in one case only: going to Coordinates from a module other than
        // Laboratory or Ige. Samples to Coordinates gives false || false, so it is hidden; Ige to
        // Coordinates gives true || false, so it is shown.
        setHintVisible(isOneOf(current, {M::Laboratory, M::Ige}) || mode != M::Coordinates);
        reused = openModuleWindow(mode);
        break;
    }
    // A new window gets no refresh signals unless its mode asked for them. In that case the
    // laboratory mode is not reset either.
    if (reused || refreshAlways) {
        if (resetLabMode)
            controller_->setLabMode(KV_Lab_Modes::None);
        refreshModule(mode);
    }
    // Comes after setMode and setLabMode because the menu state is computed from both.
    updateMenus();
    KVWidget* active = activeModuleWidget();
    if (!active)
        return;
    emit active->signalUpdateMode();
    // A cell editor that the module opened before its window was shown shows open but would take
    // no key until clicked.
    focusOpenCellEditor(active);
}

void MainController::flushCurrentModule()
{
    using M = KV_Modes;
    const M current = controller_->getMode();
    // These modes are left without a request to update the database. For the others the signal's
    // result is not used, so the answer does not hold up the change of module.
    if (isOneOf(current, {M::Ige, M::Igk, M::Consolidation, M::Projects}))
        return;
    if (KVWidget* widget = currentModuleWidget())
        emit widget->signalUpdateDB();
}

bool MainController::openModuleWindow(KV_Modes mode)
{
    // Open cell editors are closed in all module windows first, before another window becomes the
    // active one.
    closeAllEditCells();
    QMdiSubWindow* window = findModuleWindow(mode);
    const bool reused = window != nullptr;
    if (!reused) {
        IDBProject* project = getProject();
        std::unique_ptr<QSplashScreen> wait;
        // The wait picture is shown only when StaticProbing is about to be created for a project
        // that has no sounding soil types yet.
        if (mode == KV_Modes::StaticProbing && project && project->getSoundingSoilTypes().empty()) {
            wait = std::make_unique<QSplashScreen>(QPixmap(QStringLiteral(":/images/static.png")));
            wait->show();
            wait->showMessage(
                QStringLiteral("Определение типа грунта для каждого ИГЭ\nПодождите пожалуйста..."),
                Qt::AlignCenter, Qt::black);
            // Lets the picture be painted now, since creating the module keeps the event loop from
            // running.
            QCoreApplication::processEvents();
        }
        window = createModuleWindow(mode);
        if (wait)
            wait->close();
        // Only a new window is connected. A reused one still has its connections, and connecting
        // again would run each handler twice.
        if (window)
            connectModuleWindow(mode, window->widget());
    }
    updateTitle(mode);
    QCoreApplication::processEvents();
    if (window)
        area_->setActiveSubWindow(window);
    // Set last, so that the widget's creation still sees the previous mode. The mode changes even
    // when no window could be made, and callers then find no module widget for it.
    controller_->setMode(mode);
    return reused;
}

QMdiSubWindow* MainController::createModuleWindow(KV_Modes mode)
{
    QWidget* widget = createWidget(mode);
    if (!widget)
        return nullptr;
    // The mode given here is what findModuleWindow later compares, so it ties the window to its
    // module.
    auto* window = new MdiChild(area_, mode, widget);
    // A sub-window made with the area as its parent may already be the area's.
    if (!area_->subWindowList().contains(window))
        area_->addSubWindow(window);
    return window;
}

MdiChild* MainController::findModuleWindow(KV_Modes mode) const
{
    if (!area_)
        return nullptr;
    // Sub-windows that are not MdiChild are skipped. The comparison is exact, without
    // windowModeOf, and if two windows had the same mode the older one would be returned.
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<MdiChild*>(window); child && child->getMode() == mode)
            return child;
    return nullptr;
}

KVWidget* MainController::moduleWidget(KV_Modes mode) const
{
    MdiChild* window = findModuleWindow(mode);
    // Also null when the window holds a widget that is not a KVWidget.
    return window ? qobject_cast<KVWidget*>(window->widget()) : nullptr;
}

KVWidget* MainController::currentModuleWidget() const
{
    // Maps the mode first, because moduleWidget compares modes exactly and the current mode may be
    // shown in the window of another.
    return moduleWidget(windowModeOf(controller_->getMode()));
}

KVWidget* MainController::activeModuleWidget() const
{
    // The current sub-window, which the area keeps also while another window of the program (a
    // dialog, the guide) holds the focus; the active one is then none.
    auto* window = area_ ? qobject_cast<MdiChild*>(area_->currentSubWindow()) : nullptr;
    return window ? qobject_cast<KVWidget*>(window->widget()) : nullptr;
}

void MainController::closeModuleWindows()
{
    // subWindowList returns a list of its own, so deleting windows inside the loop does not
    // disturb it. A window that refuses to close is kept.
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<MdiChild*>(window); child && child->getMode() != KV_Modes::Projects)
            // A closed window goes at once, not later: the project it shows is freed next, and an
            // event still waiting for one of its views would reach into it.
            if (child->close())
                delete child;
}

void MainController::connectModuleWindow(KV_Modes mode, QWidget* widget)
{
    // The widget is the context object of the connections below, so Qt removes them when the
    // widget is destroyed and no handler outlives its module.
    auto* module = qobject_cast<KVWidget*>(widget);
    if (!module)
        return;
    QObject::connect(module, &KVWidget::signalUpdateMenus, module, [this] { updateMenus(); });
    QObject::connect(module, &KVWidget::signalUpdateShowLabel, module,
                     [this](bool on) { setHintVisible(on); });
    // Shared by the record modes and by Laboratory. Laboratory is not in reportsRecords, so it is
    // connected only once.
    const auto onDelete = [this](const KV_Modes& m, bool on) {
        controller_->setDeleteRecordEnabled(m, on);
        updateMenus();
    };
    const auto onStatus = [this](const std::wstring& text) {
        mainWindow_->statusBar()->showMessage(QString::fromStdWString(text));
    };
    if (reportsRecords(mode)) {
        QObject::connect(module, &KVWidget::signalDeleteRecord, module, onDelete);
        QObject::connect(module, &KVWidget::signalAddRecord, module, [this](const KV_Modes& m, bool on) {
            controller_->setAddRecordEnabled(m, on);
            updateMenus();
        });
        QObject::connect(module, &KVWidget::signalShowStatusMessage, module, onStatus);
    }
    // Everything below concerns the laboratory alone.
    if (mode != KV_Modes::Laboratory)
        return;
    QObject::connect(module, &KVWidget::signalSetDefProp, module, [this](const KV_Lab_Modes& labMode) {
        controller_->markDefaultProperties(labMode);
        updateMenus();
    });
    QObject::connect(module, &KVWidget::signalDropDefProp, module, [this](const KV_Lab_Modes& labMode) {
        controller_->dropDefaultProperties(labMode);
        updateMenus();
    });
    QObject::connect(module, &KVWidget::signalDeleteRecord, module, onDelete);
    // A laboratory mode without a title throws; the title then stays as it was.
    QObject::connect(
        module, &KVWidget::signalChangeLaboratoryTitle, module,
        [this, module](const KV_Lab_Modes& m) { runHandler(module, [this, m] { setLaboratoryTitle(m); }); });
    // Only stores the flag. The menus take it into account at the next updateMenus.
    QObject::connect(module, &KVWidget::signalSetAccessAllModes, module,
                     [this](bool on) { accessAllModes_ = on; });
    QObject::connect(module, &KVWidget::signalChangeTitle, module,
                     [this](const KV_Modes& m) { updateTitle(m); });
}

void MainController::refreshModule(KV_Modes mode)
{
    emitOnModule(mode, &KVWidget::signalUpdateComplexPoints);
    emitOnModule(mode, &KVWidget::signalUpdateInfo);
}

void MainController::emitOnModule(KV_Modes mode, void (KVWidget::*signal)())
{
    // A signal is an ordinary member function, so calling it through the pointer emits it. Only
    // signals without arguments and result fit this type; signalUpdateDB, whose answer is used, is
    // emitted directly.
    if (KVWidget* widget = moduleWidget(mode))
        (widget->*signal)();
}

void MainController::emitOnActive(void (KVWidget::*signal)(), bool thenUpdateMenus)
{
    // The receiver is the area's current sub-window, not the window of the controller's mode.
    // Without one nothing happens, and the menus are not updated either.
    KVWidget* widget = activeModuleWidget();
    if (!widget)
        return;
    (widget->*signal)();
    if (thenUpdateMenus)
        updateMenus();
}

void MainController::connectProjectList()
{
    // The project list's window must already be open. Each call adds another connection to the
    // list, so one call per list window is enough.
    KVWidget* list = moduleWidget(KV_Modes::Projects);
    if (!list)
        throw MException(L"Internal Error...");
    emit list->signalLoadProjects();
    QObject::connect(list, &KVWidget::signalShowOpenProject, list,
                     [this, list] { runHandler(list, [this] { session_->onShowOpenProject(); }); });
}

void MainController::emitShowOpenProject()
{
    KVWidget* list = moduleWidget(KV_Modes::Projects);
    if (!list)
        throw MException(L"Internal Error...");
    // Reaches the session through the connection made in connectProjectList, which therefore has
    // to run before this.
    emit list->signalShowOpenProject();
}

void MainController::updateTitle(KV_Modes mode)
{
    if (!mainWindow_)
        return;
    if (mode == KV_Modes::Projects)
        mainWindow_->setWindowTitle(productTitle());
    else
        mainWindow_->setWindowTitle(productTitle() + kTitleSeparator + moduleTitle(mode));
}

void MainController::setLaboratoryTitle(KV_Lab_Modes mode)
{
    const QString& labTitle = kLabPropertySetTitles.at(mode);
    // For a laboratory title X and a module title Y the parts after the product title read
    // "(Редактирование пробы <X>) - Y".
    mainWindow_->setWindowTitle(productTitle() + kTitleSeparator + QStringLiteral("(Редактирование пробы <") +
                                labTitle + QStringLiteral(">)") + kTitleSeparator +
                                moduleTitle(KV_Modes::Laboratory));
}

void MainController::setHintVisible(bool visible)
{
    if (hintLabel_)
        hintLabel_->setVisible(visible);
}

bool MainController::isHintVisible() const
{
    // isVisibleTo tells whether the label would show if the main window did, so the answer holds
    // while the main window itself is hidden.
    return hintLabel_ && hintLabel_->isVisibleTo(mainWindow_);
}

void MainController::lendProject(DBProject* project)
{
    // No copy of the pointer is kept here; getProject asks the session each time.
    controller_->setProject(project);
}

void MainController::detachObservers()
{
    controller_->detachAll();
    controller_->resetViewState();
}

KV_Modes MainController::currentMode() const
{
    return controller_->getMode();
}

int MainController::labPage() const
{
    return controller_->getLabPage();
}

bool MainController::isColumnModified() const
{
    return controller_->isColumnModified();
}

bool MainController::isModuleOpen(KV_Modes mode) const
{
    return findModuleWindow(windowModeOf(mode)) != nullptr;
}

bool MainController::updateModuleData(KV_Modes mode)
{
    KVWidget* widget = moduleWidget(windowModeOf(mode));
    // False both when the module is not open and when it answers false, so a caller that must tell
    // these apart asks isModuleOpen first.
    return widget && emit widget->signalUpdateDB();
}

bool MainController::saveColumn()
{
    KVWidget* widget = moduleWidget(KV_Modes::StratigraphicColumns);
    // The opposite of updateModuleData: with no column window there is nothing to save, and that
    // counts as success.
    return !widget || emit widget->signalSaveColumn();
}

namespace {

/// Calls the log-column module's invokable `name`; false when the window or the method is missing.
bool askPresetModule(KVWidget* widget, const char* name)
{
    // The method is looked up by name at run time, so the module's class need not be known here. A
    // direct connection runs it at once, which is what makes the answer available; `answer` is
    // read last, after the call has filled it.
    bool answer = false;
    return widget &&
           QMetaObject::invokeMethod(widget, name, Qt::DirectConnection, Q_RETURN_ARG(bool, answer)) &&
           answer;
}

} // namespace

bool MainController::hasUnsavedPresets()
{
    const IDBIgkPreset* store = controller_->getIgkPreset();
    return store && store->hasUnsavedChanges();
}

bool MainController::savePresets()
{
    // The open editor shows the save and its failure itself.
    if (KVWidget* presetModule = moduleWidget(KV_Modes::Igk))
        return askPresetModule(presetModule, "savePresets");
    // With no editor open the presets are written straight from the controller's store.
    return writeIgkPresets(controller_->getIgkPreset(), mainWindow_);
}

void MainController::showCoordinates()
{
    showModule(KV_Modes::Coordinates);
}

void MainController::showProjectList()
{
    // Reset here because openModuleWindow leaves the laboratory mode alone. showModule is not
    // used, so the module being left is not asked to update the database.
    controller_->setLabMode(KV_Lab_Modes::None);
    openModuleWindow(KV_Modes::Projects);
    // The project just closed may have been saved for the first time, or under a free name.
    emitOnModule(KV_Modes::Projects, &KVWidget::signalLoadProjects);
}

void MainController::hideHint()
{
    setHintVisible(false);
}

void MainController::showWarning(const std::wstring& text)
{
    QMessageBox box(QMessageBox::Warning, productName(), QString::fromStdWString(text), QMessageBox::Ok,
                    mainWindow_, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    // Blocks until the box is closed, while events of the program are still handled.
    box.exec();
}

void MainController::showStatus(const QString& text, int timeoutMs)
{
    // Before the main window is set the message is dropped. A timeout of 0 keeps the text until
    // another message replaces it.
    if (mainWindow_)
        mainWindow_->statusBar()->showMessage(text, timeoutMs);
}

SaveAnswer MainController::askSave(const QString& title, const QString& text)
{
    return askSaveQuestion(mainWindow_, title, text);
}

} // namespace kv
