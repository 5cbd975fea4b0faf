/*
 * Builds the main window's menus, tool bars and status bar, and keeps their entries enabled or
 * disabled to match the program's state. The actions are kept in actions_ under their MenuEntry,
 * and menus, tool bars and the context menu share them, so one change of state shows everywhere.
 * createMenus has to run first, because the later steps of createUserInterface look the actions up
 * in that map. A triggered entry runs its handler through runHandler, which leads to the session,
 * the controller, a dialog or a signal of a module widget. updateMenus collects the current facts,
 * lets menuState work out the state of the entries and applies it.
 */
#include "app/application.h"
#include "app/help_window.h"
#include "app/main_controller.h"
#include "app/session/stamp_dialog.h"
#include "app/session/study_dialog.h"
#include "app/small_widgets.h"
#include "base/mexception.h"
#include "constants/modules.h"
#include "model/host/ikv_undo_redo.h"
#include "model/host/kelvora_controller.h"
#include "model/host/settings.h"
#include "model/project/idb_project.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"
#include "ui/open_cell_editors.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSpacerItem>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QToolBar>

#include <memory>

namespace kv {

namespace {

const QString kReady = QStringLiteral("Готово.");
const QString kHintText = QStringLiteral("Используйте клавишу <Пробел> для выбора записи.");
const QSize kToolBarIconSize{24, 24};
const std::wstring kSettingsNotSaved = L"Не удалось сохранить настройки программы: ";

QString image(const char* name)
{
    // image("save") gives ":/images/save.png", a path in the program's resources. Names have to be
    // Latin-1 and come without the extension.
    return QStringLiteral(":/images/") + QString::fromLatin1(name) + QStringLiteral(".png");
}

/// A settings file that could not be written is said, so that no one takes the new values as kept.
void warnUnlessSaved(MainController& main, bool saved)
{
    if (!saved)
        main.showWarning(kSettingsNotSaved + main.getSettingsObject()->filePath().toStdWString());
}

} // namespace

QAction* MainController::addAction(MenuEntry entry, const QString& text, const QString& icon,
                                   const QString& theme)
{
    auto* action = new QAction(text, mainWindow_);
    // An icon from the desktop theme is preferred and the program's own picture is the fallback.
    // With neither name the action has no icon.
    if (!theme.isEmpty())
        action->setIcon(QIcon::fromTheme(theme, icon.isEmpty() ? QIcon() : QIcon(icon)));
    else if (!icon.isEmpty())
        action->setIcon(QIcon(icon));
    action->setStatusTip(text);
    // Entries start disabled. The caller enables those wanted at once, and updateMenus decides
    // afterwards.
    action->setEnabled(false);
    // Calling this twice for one entry would leave the first action in its menu but out of reach
    // of updateMenus, so each entry is added once.
    actions_[entry] = action;
    return action;
}

QAction* MainController::action(MenuEntry entry) const
{
    // Uses find so that asking for an absent entry does not put a null action into the map.
    const auto found = actions_.find(entry);
    return found == actions_.end() ? nullptr : found->second;
}

void MainController::createUserInterface()
{
    // Requires the main window, controller and settings to be set: the menus and tool bars use all
    // three.
    createMenus();
    createToolBars();
    // The controller gets its own pointers to the record actions. They exist only after
    // createMenus; before it action() would return null here.
    controller_->setDeleteRecordAction(action(MenuEntry::DeleteRecord));
    controller_->setAddRecordAction(action(MenuEntry::AddRecord));
    controller_->setMainPropertySetAction(action(MenuEntry::MainPropertySet));
    controller_->setPropertySetAction(action(MenuEntry::PropertySet));
    controller_->setSamplePropertySetAction(action(MenuEntry::SamplePropertySet));
    controller_->setCalcAction(action(MenuEntry::Calc));
    controller_->setClearDataAction(action(MenuEntry::ClearData));
    controller_->setSortAction(action(MenuEntry::Sort));
    controller_->setEndSampleEditAction(action(MenuEntry::EndSampleEdit));
    controller_->setReportAction(action(MenuEntry::FileReport));
    // Creates the progress bar that createWidget hands to modules and the label that
    // setHintVisible shows, so it has to run before the first module is opened.
    createStatusBar();
    connectEntries();
    mainWindow_->setWindowTitle(productTitle());
    mainWindow_->setWindowIcon(QIcon(QStringLiteral(":/images/kelvora.ico")));
    // Has an effect on macOS only.
    mainWindow_->setUnifiedTitleAndToolBarOnMac(true);
    // Comes last, when all the actions exist, and replaces the enabled states given while they
    // were built.
    updateMenus();
}

void MainController::createMenus()
{
    using E = MenuEntry;
    QMenuBar* bar = mainWindow_->menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&Файл"));
    QAction* save =
        addAction(E::Save, QStringLiteral("Сохранить"), image("save"), QStringLiteral("document-save"));
    // Replaces the tip that addAction copied from the entry's text.
    save->setStatusTip(QStringLiteral("Сохранить текущий проект"));
    save->setShortcut(QKeySequence::Save);
    file->addAction(save);
    file->addAction(addAction(E::CloseProject, QStringLiteral("Закрыть текущий проект"), image("close"),
                              QStringLiteral("document-close")));
    file->addSeparator();
    file->addAction(addAction(E::FileReport, QStringLiteral("Генерация отчетной документации"),
                              image("print"), QStringLiteral("document-print")));
    file->addSeparator();
    file->addAction(addAction(E::ExportOgm, QStringLiteral("Экспорт в ОГМ"), {}));
    file->addSeparator();
    QAction* exit =
        file->addAction(QIcon::fromTheme(QStringLiteral("application-exit")), QStringLiteral("Выход"));
    exit->setShortcut(QKeySequence::Quit);
    exit->setStatusTip(QStringLiteral("Завершить работу Kelvora"));
    // This action is made by the menu itself and not by addAction, so it starts enabled and has to
    // be entered in the map by hand. HelpGuide and HelpAbout below are treated in the same way.
    actions_[E::Exit] = exit;

    // Belongs to no menu: it appears only on the file tool bar, while the help menu has an action
    // of its own for the same dialog.
    QAction* toolBarAbout = addAction(E::ToolBarAbout, QStringLiteral("О Kelvora..."), image("about"));
    toolBarAbout->setEnabled(true);

    QMenu* edit = bar->addMenu(QStringLiteral("&Редактирование"));
    QAction* undo =
        addAction(E::Undo, QStringLiteral("Отменить(Ctrl+Z)"), image("undo"), QStringLiteral("edit-undo"));
    // The entry's text names the keys; the tip leaves them out.
    undo->setStatusTip(QStringLiteral("Отменить"));
    undo->setShortcut(kUndoKeys);
    QAction* redo =
        addAction(E::Redo, QStringLiteral("Вернуть(Ctrl+Y)"), image("redo"), QStringLiteral("edit-redo"));
    redo->setStatusTip(QStringLiteral("Вернуть"));
    redo->setShortcut(kRedoKeys);
    edit->addAction(undo);
    edit->addAction(redo);

    QMenu* modules = bar->addMenu(QStringLiteral("&Комплексная точка"));
    QAction* newProject = addAction(
        E::NewProject, QStringLiteral("Создание нового проекта <Ведомость координат>"), image("listCoord"));
    newProject->setStatusTip(QStringLiteral("Ведомость координат"));
    newProject->setEnabled(true);
    modules->addAction(newProject);
    // Each row is an entry, its text and the name of its picture. The order of the rows is the
    // order in the menu; the tool bar has a list of its own, so a new module has to be added in
    // both places.
    const std::pair<E, std::pair<const char*, const char*>> moduleRows[] = {
        {E::Lithology, {"Литология", "litology"}},
        {E::Samples, {"Пробы", "tests"}},
        {E::WaterLevels, {"Уровни воды", "water"}},
        {E::Consistency, {"Консистенция", "consistent"}},
        {E::Laboratory, {"Лаборатория", "lab"}},
        {E::Ige, {"Инженерно-геологический элемент", "ige"}},
        {E::StaticProbing, {"Статическое зондирование", "staticProbing"}},
        {E::Section, {"Построение разреза", "section"}},
        {E::Igk, {"Инженерно-геологическая колонка", "igk"}},
        {E::StratigraphicColumn, {"Стратиграфическая колонка", "str"}},
        {E::Subsidence, {"Общая просадочность", "subsidence"}},
        {E::Chemistry, {"Химический анализ", "chemistry"}},
        {E::ModuleReport, {"Генерация отчетной документации", "doc"}},
    };
    // The texts are UTF-8 literals, so fromUtf8 is needed to keep the Cyrillic letters intact.
    for (const auto& [entry, row] : moduleRows)
        modules->addAction(addAction(entry, QString::fromUtf8(row.first), image(row.second)));
    // Offered without a project too: the handler in connectEntries then opens the other column
    // mode.
    action(E::StratigraphicColumn)->setEnabled(true);
    modules->addSeparator();
    modules->addAction(
        addAction(E::Studies, QStringLiteral("Список выработок в исследовании"), image("study")));
    // The stamps are the open project's: the entry is offered while one is open.
    modules->addAction(addAction(E::Stamps, QStringLiteral("Установки штампов документов"), image("Database"),
                                 QStringLiteral("document-open")));
    modules->addSeparator();

    QMenu* setup = bar->addMenu(QStringLiteral("&Настройки"));
    QAction* setupEntry = addAction(E::Setup, QStringLiteral("Настройка программы"), image("setup"));
    setupEntry->setEnabled(true);
    setup->addAction(setupEntry);
    // Without the section editor the entry is never created and action() returns null for it,
    // which is why users of this entry test the pointer.
    if (controller_->isSectionEditorAvailable()) {
        QAction* sync = addAction(E::Synchronisation, QStringLiteral("Синхронизация"), image("synchro"));
        // Enabled at the start only when both settings are on.
        sync->setEnabled(settings_->get(kIsSectionEditorActivated) && settings_->get(kIsSectionEditorLocal));
    }

    QMenu* records = bar->addMenu(QStringLiteral("&Доступные режимы"));
    const std::pair<E, std::pair<const char*, const char*>> recordRows[] = {
        {E::DeleteRecord, {"Удалить запись (записи)", "delRecord"}},
        {E::AddRecord, {"Добавить запись (записи)", "addRecord"}},
        {E::MainPropertySet, {"Основной набор свойств", "commonSetProperties"}},
        {E::PropertySet, {"Набор свойств", "setProperties"}},
        {E::SamplePropertySet, {"Набор свойств для пробы", "setPropertiesTest"}},
        {E::Calc, {"Расчет значений", "calc"}},
        {E::ClearData, {"Очистка данных", "clear"}},
        {E::Sort, {"Сортировка данных", "sort"}},
        {E::EndSampleEdit, {"Закончить редактирование данных для пробы", "closeEdit"}},
    };
    for (const auto& [entry, row] : recordRows)
        records->addAction(addAction(entry, QString::fromUtf8(row.first), image(row.second)));
    // Has to be checkable for the toggled signal used in connectEntries to fire and for menuFacts
    // to read its checked state.
    action(E::SamplePropertySet)->setCheckable(true);

    QMenu* help = bar->addMenu(QStringLiteral("Помощь"));
    // The guide has an entry of its own, so that a user who does not know F1 finds it.
    QAction* guide = help->addAction(QIcon(image("help")), QStringLiteral("Руководство пользователя"));
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    guide->setStatusTip(QStringLiteral("Руководство пользователя по текущему модулю"));
    actions_[E::HelpGuide] = guide;
    QAction* about = help->addAction(QIcon(image("about")), QStringLiteral("О Kelvora..."));
    about->setShortcut(QKeySequence());
    about->setStatusTip(about->text());
    actions_[E::HelpAbout] = about;
}

void MainController::createToolBars()
{
    using E = MenuEntry;
    QToolBar* file = mainWindow_->addToolBar(QStringLiteral("Файл"));
    file->setIconSize(kToolBarIconSize);
    // The menus' actions are added, not copies, so their enabled state needs no second update
    // here.
    for (E entry : {E::Save, E::CloseProject, E::FileReport, E::ToolBarAbout})
        file->addAction(action(entry));
    file->addSeparator();
    file->addAction(action(E::Undo));
    file->addAction(action(E::Redo));
    file->addSeparator();
    auto* styleLabel = new QLabel(QStringLiteral("Изменение визуального стиля: "), file);
    auto* styleBox = new ComboBoxVisualStyle(file);
    styleBox->addItems(QStyleFactory::keys());
    // Shows the saved style without applying it: the handler below listens to textActivated, which
    // is emitted only when the user picks a style.
    styleBox->setCurrentText(QString::fromStdWString(settings_->get(kVisualStyleName)));
    styleLabel->setBuddy(styleBox);
    file->addWidget(styleLabel);
    file->addWidget(styleBox);
    QObject::connect(styleBox, &QComboBox::textActivated, styleBox, [this, styleBox](const QString& name) {
        runHandler(styleBox, [this, &name] { applyVisualStyle(name); });
    });

    // Puts the module tool bar on a new row.
    mainWindow_->addToolBarBreak();
    moduleToolBar_ = mainWindow_->addToolBar(QStringLiteral("Ведомость координат"));
    moduleToolBar_->setIconSize(kToolBarIconSize);
    for (E entry : {E::NewProject, E::Lithology, E::Samples, E::WaterLevels, E::Consistency, E::Laboratory,
                    E::Ige, E::StaticProbing, E::Section, E::Igk, E::StratigraphicColumn, E::Subsidence,
                    E::Chemistry, E::ModuleReport})
        moduleToolBar_->addAction(action(entry));
    moduleToolBar_->addSeparator();
    moduleToolBar_->addAction(action(E::Studies));
    moduleToolBar_->addAction(action(E::Stamps));
    moduleToolBar_->addSeparator();
    moduleToolBar_->addAction(action(E::Setup));
    // Null without the section editor; the separator is then left out as well.
    if (QAction* sync = action(E::Synchronisation)) {
        moduleToolBar_->addSeparator();
        moduleToolBar_->addAction(sync);
    }

    QToolBar* records = mainWindow_->addToolBar(QStringLiteral("Доступные режимы"));
    records->setIconSize(kToolBarIconSize);
    for (E entry : {E::DeleteRecord, E::AddRecord, E::MainPropertySet, E::PropertySet, E::SamplePropertySet,
                    E::Calc, E::ClearData, E::Sort, E::EndSampleEdit})
        records->addAction(action(entry));
}

void MainController::createStatusBar()
{
    QStatusBar* bar = mainWindow_->statusBar();
    hintLabel_ = new ShowLabel(kHintText, mainWindow_);
    bar->addPermanentWidget(hintLabel_, 0);
    // Starts hidden; setHintVisible shows it for the modules that use the hint.
    hintLabel_->hide();
    progressBar_ = new QProgressBar(bar);
    progressBar_->setTextVisible(false);
    // Equal minimum and maximum turn the bar into a busy indicator that shows activity without a
    // percentage.
    progressBar_->setRange(0, 0);
    // The holder is what the status bar owns. When the progress bar is hidden the spacer remains
    // in the holder and keeps a place of about the bar's width.
    auto* holder = new QWidget(bar);
    auto* layout = new QHBoxLayout(holder);
    layout->addSpacerItem(
        new QSpacerItem(progressBar_->width(), 2, QSizePolicy::Minimum, QSizePolicy::Minimum));
    layout->addWidget(progressBar_);
    bar->addPermanentWidget(holder, 0);
    // A progress bar 30 pixels high allows a status bar of up to 70.
    bar->setMaximumHeight(progressBar_->height() + 40);
    bar->showMessage(kReady);
}

void MainController::connectEntries()
{
    using E = MenuEntry;
    using M = KV_Modes;
    // Connects an entry to its handler and runs the handler through runHandler. The entry must
    // exist, so this is not meant for Synchronisation, which may be absent.
    const auto on = [this](E entry, auto handler) {
        QAction* entryAction = action(entry);
        QObject::connect(entryAction, &QAction::triggered, mainWindow_,
                         [entryAction, handler] { runHandler(entryAction, handler); });
    };
    on(E::Save, [this] { session_->saveCurrent(); });
    on(E::CloseProject, [this] { session_->closeCurrent(); });
    on(E::FileReport, [this] { emitOnActive(&KVWidget::signalPrint, false); });
    // "Экспорт в ОГМ" offers nothing yet; the entry stays for its place in the menu.
    on(E::Exit, [] { QApplication::closeAllWindows(); });
    on(E::ToolBarAbout, [this] { showAbout(); });
    on(E::HelpGuide, [this] { showHelp(); });
    on(E::HelpAbout, [this] { showAbout(); });
    const auto undoOrRedo = [this](void (IKelvoraController::*step)()) {
        // An open editor is closed before the step changes the data beneath it.
        closeAllEditCells();
        (controller_->*step)();
        // The step changes what can be undone or redone next.
        updateMenus();
    };
    on(E::Undo, [undoOrRedo] { undoOrRedo(&IKelvoraController::undo); });
    on(E::Redo, [undoOrRedo] { undoOrRedo(&IKelvoraController::redo); });
    on(E::NewProject, [this] { session_->onShowOpenProject(); });
    // The mode is copied into the handler under a new name because a structured binding cannot be
    // captured directly in C++17, and the handler outlives the loop.
    for (const auto& [entry, mode] : moduleEntries())
        on(entry, [this, m = mode] { showModule(m); });
    on(E::StratigraphicColumn, [this] {
        setHintVisible(true);
        // With a project the StratigraphicColumn mode opens, without one StratigraphicColumns.
        // showModule then sets the hint again, so it stays visible only in the second case.
        showModule(getProject() ? M::StratigraphicColumn : M::StratigraphicColumns);
    });
    on(E::Studies, [this] { showStudies(); });
    on(E::Stamps, [this] { showStamps(); });
    on(E::Setup, [this] { showSettingsDialog(); });
    on(E::DeleteRecord, [this] { emitOnActive(&KVWidget::signalDelSelectedRecord, true); });
    on(E::AddRecord, [this] { emitOnActive(&KVWidget::signalAddSelectedRecord, true); });
    on(E::MainPropertySet, [this] { applyLabPropertySet(true); });
    on(E::PropertySet, [this] { applyLabPropertySet(false); });
    QAction* samplePropertySet = action(E::SamplePropertySet);
    // toggled, unlike triggered, also fires when code changes the check mark, so the laboratory is
    // told in that case too.
    QObject::connect(samplePropertySet, &QAction::toggled, mainWindow_,
                     [this, samplePropertySet](bool checked) {
                         runHandler(samplePropertySet, [this, checked] {
                             if (KVWidget* lab = moduleWidget(M::Laboratory))
                                 emit lab->signalSetPropertiesTest(checked);
                             // The check mark is itself one of the facts from which the menu state
                             // is computed.
                             updateMenus();
                         });
                     });
    on(E::Calc, [this] { emitOnActive(&KVWidget::signalCalc, false); });
    on(E::ClearData, [this] {
        // Sent to the laboratory by its mode, whether or not its window is the active one. Sort
        // and EndSampleEdit below also address a fixed module, while Calc goes to the active one.
        emitOnModule(M::Laboratory, &KVWidget::signalClearTests);
        updateMenus();
    });
    on(E::Sort, [this] { emitOnModule(M::StratigraphicColumn, &KVWidget::signalSort); });
    on(E::EndSampleEdit, [this] { emitOnModule(M::Laboratory, &KVWidget::signalEndEditLaboratory); });
}

void MainController::applyLabPropertySet(bool common)
{
    using L = KV_Lab_Modes;
    // Read once, before any signal, so that all the steps below apply to the same laboratory mode
    // even if a handler changes the current one.
    const L labMode = controller_->getLabMode();
    if (KVWidget* lab = moduleWidget(KV_Modes::Laboratory)) {
        using Signal = void (KVWidget::*)();
        // The first signal of a pair applies the common set, the second changes the set. The table
        // is built once, on first use.
        static const std::map<L, std::pair<Signal, Signal>> labSignals{
            {L::Physical, {&KVWidget::signalSetCommonDefPhysProp, &KVWidget::signalChangeCommonDefPhysProp}},
            {L::Compression,
             {&KVWidget::signalSetCommonDefCompProp, &KVWidget::signalChangeCommonDefCompProp}},
            {L::Shear, {&KVWidget::signalSetCommonDefShiftProp, &KVWidget::signalChangeCommonDefShiftProp}},
            {L::Swelling,
             {&KVWidget::signalSetCommonDefSwellProp, &KVWidget::signalChangeCommonDefSwellProp}},
        };
        // A laboratory mode outside the table sends no signal, but the controller is still told
        // below. For Shear with common true, signalSetCommonDefShiftProp is emitted, then
        // dropDefaultProperties(Shear) and setCommonDefaultProperties(Shear, true) follow. With
        // common false it is signalChangeCommonDefShiftProp, then markDefaultProperties(Shear) and
        // setCommonDefaultProperties(Shear, false).
        if (const auto found = labSignals.find(labMode); found != labSignals.end())
            (lab->*(common ? found->second.first : found->second.second))();
        if (common)
            controller_->dropDefaultProperties(labMode);
        else
            controller_->markDefaultProperties(labMode);
        updateMenus();
        controller_->setCommonDefaultProperties(labMode, common);
        updateMenus();
    }
    // Runs also when no laboratory window is open, where it is the only effect.
    updateMenus();
}

void MainController::showAbout()
{
    AboutDialog about(controller_->getBuildText());
    about.exec();
}

void MainController::showStudies()
{
    const KV_Modes mode = controller_->getMode();
    // Asks the current module to update the database before the dialog reads the project. The
    // modes left out differ from those of flushCurrentModule: Ige and Consolidation are asked
    // here.
    if (mode != KV_Modes::Projects && mode != KV_Modes::Igk)
        if (KVWidget* widget = currentModuleWidget())
            emit widget->signalUpdateDB();
    StudyDialog studies(getProject(), mainWindow_);
    studies.exec();
}

void MainController::showStamps()
{
    IDBProject* project = getProject();
    if (!project)
        return;
    // The dialog gets the address of the project's own stamp, so the project has to stay open
    // until exec returns.
    StampDialog stamps(&project->getStamp(), settings_);
    stamps.exec();
}

void MainController::showSettingsDialog()
{
    // The widget has no parent here, so the pointer owns it and destroys the dialog on every way
    // out.
    std::unique_ptr<QWidget> widget(createWidget(KV_Modes::Setup));
    // Null as well when no widget was created, so one test covers both cases.
    auto* dialog = qobject_cast<QDialog*>(widget.get());
    if (!dialog)
        return;
    // exec shows the dialog: one already shown would not become modal.
    KVWidget* list = moduleWidget(KV_Modes::Projects);
    // Checked before the dialog is shown, so that a missing project list is reported before the
    // user has changed anything.
    if (!list)
        throw MException(L"Error find ProjectsWidget!");
    // The dialog changes the project's rigs at once and puts them back unless it is accepted: an
    // autosave meanwhile would keep in the file what Cancel undoes.
    session_->stopAutosave();
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Restarted before the answer is looked at, so that autosave goes on after Cancel too.
    session_->restartAutosaveTimer();
    if (!accepted)
        return;
    emit list->signalUpdateProjectsPath();
    if (QAction* sync = action(MenuEntry::Synchronisation))
        sync->setEnabled(settings_->get(kIsSectionEditorLocal));
    sendChangeLanguage();
    sendUpdateSetup();
    updateMenus();
    // Comes last: the modules already work with the new values, and a failed write brings a
    // warning but does not take them back.
    warnUnlessSaved(*this, settings_->save());
}

void MainController::applyVisualStyle(const QString& name)
{
    // The name comes from the box filled with QStyleFactory::keys(), so the factory can create the
    // style. The application takes ownership of it.
    QApplication::setStyle(QStyleFactory::create(name));
    // Takes the colours of the new style; a palette set for the previous one would otherwise
    // remain in force.
    QApplication::setPalette(QApplication::style()->standardPalette());
    warnUnlessSaved(*this, settings_->saveVisualStyleName(name.toStdWString()));
}

void MainController::sendChangeLanguage()
{
    using M = KV_Modes;
    // Modules that are not open are skipped by emitOnModule.
    for (M mode : {M::Laboratory, M::Consolidation, M::Chemistry, M::Subsidence})
        emitOnModule(mode, &KVWidget::signalChangeLanguage);
}

void MainController::sendUpdateSetup()
{
    using M = KV_Modes;
    // A different list from sendChangeLanguage. Laboratory is in both, and after the settings
    // dialog it gets the language signal first.
    for (M mode : {M::Laboratory, M::Ige, M::Igk, M::StaticProbing, M::Section})
        emitOnModule(mode, &KVWidget::signalUpdateSetup);
}

void MainController::closeAllEditCells()
{
    if (!area_)
        return;
    // Reaches all open module windows, the inactive ones and the project list included, and leaves
    // the closing to each module.
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
        if (auto* child = qobject_cast<MdiChild*>(window))
            if (auto* widget = qobject_cast<KVWidget*>(child->widget()))
                emit widget->signalCloseAllEditCell();
}

void MainController::commitOpenEditors()
{
    if (!area_)
        return;
    // Works on the widgets of each sub-window directly instead of through a module signal, so it
    // also covers windows that do not hold a KVWidget.
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
        commitOpenCellEditors(window->widget());
}

bool MainController::hasUncommittedEdits()
{
    // Stops at the first window with such an edit. Before the area is set the answer is false.
    if (area_)
        for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder))
            if (hasUncommittedCellEdit(window->widget()))
                return true;
    return false;
}

void MainController::showContextMenu(QContextMenuEvent* event)
{
    // The menu lives only for this call. The actions in it belong to the main window or the file
    // menu and remain; they keep the state and handlers they have there.
    QMenu menu(mainWindow_);
    menu.addAction(action(MenuEntry::Stamps));
    menu.addSeparator();
    menu.addAction(action(MenuEntry::StratigraphicColumn));
    menu.addSeparator();
    menu.addAction(action(MenuEntry::NewProject));
    menu.addSeparator();
    menu.addAction(action(MenuEntry::Exit));
    menu.exec(event->globalPos());
}

void MainController::handleKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1)
        showHelp();
}

void MainController::showHelp()
{
    // Created on first use and kept, so later calls turn the same window to the page of the
    // current mode.
    if (!help_)
        help_ = new HelpWindow(mainWindow_);
    help_->showGuide(guidePageOf(controller_->getMode()));
}

void MainController::handleClose(QCloseEvent* event)
{
    // The session decides first. If it answers false the close event is ignored and both the
    // windows and the program stay open.
    if (!session_->handleClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // Done only after the session has agreed, since nothing can be called off from here on.
    area_->closeAllSubWindows();
    // Ends the event loop explicitly, so that another window still open, such as the guide, does
    // not keep the program running.
    QCoreApplication::exit(0);
}

bool MainController::hasModuleWindow() const
{
    if (!area_)
        return false;
    // The project list's window counts too, which is why menuFacts also looks at the mode.
    for (QMdiSubWindow* window : area_->subWindowList())
        if (qobject_cast<MdiChild*>(window))
            return true;
    return false;
}

MenuFacts MainController::menuFacts() const
{
    MenuFacts facts;
    const KV_Modes mode = controller_->getMode();
    // All three have to hold: with only the project list open there is a window, but the mode is
    // Projects and the result is false.
    facts.moduleCurrent = hasModuleWindow() && mode != KV_Modes::Projects && mode != KV_Modes::None;
    facts.projectOpen = session_ && session_->hasProject();
    facts.accessAllModes = accessAllModes_;
    facts.mode = mode;
    facts.labMode = controller_->getLabMode();
    facts.labPage = controller_->getLabPage();
    facts.staticSelection = controller_->getStaticSelection();
    facts.staticSubSelection = controller_->getStaticSubSelection();
    facts.igeSelection = controller_->getIgeSelection();
    facts.columnModified = controller_->isColumnModified();
    // The action has to exist; updateMenus makes sure of it by returning while the map is empty.
    facts.samplePropertySetChecked = action(MenuEntry::SamplePropertySet)->isChecked();
    // Read once, so that undo and redo are judged against the same view state.
    const ViewState state = controller_->getViewState();
    facts.canUndo = controller_->getUndoRedo()->canUndo(state);
    facts.canRedo = controller_->getUndoRedo()->canRedo(state);
    // A question, not a value: menuState chooses the command and sub-key, and the mode is the one
    // captured above. The functions stored here refer to this object, so the facts must not
    // outlive it.
    facts.commandEnabled = [this, mode](RecordCommand command, int subKey) {
        return controller_->isCommandEnabled({mode, command, subKey});
    };
    facts.labDefaultsEmpty = [this](KV_Lab_Modes labMode) {
        const IDBProject* project = session_->getProject();
        // No project counts as having no defaults.
        if (!project)
            return true;
        switch (labMode) {
        case KV_Lab_Modes::Physical:
            return project->getLabDefaultValues().empty();
        case KV_Lab_Modes::Compression:
            return project->getLabDefaultTriples().empty();
        case KV_Lab_Modes::Shear:
            return project->getLabDefaultTexts().empty();
        // Swelling and any other mode without a case of its own are answered from the rows.
        default:
            return project->getLabDefaultRows().empty();
        }
    };
    // A module whose library is not loaded counts as unavailable.
    facts.moduleAvailable = [this](KV_Modes m) { return controller_->getLibrary(m) != nullptr; };
    return facts;
}

void MainController::updateMenus()
{
    // Makes early calls do nothing, such as one that arrives before the controller is set or the
    // menus are built.
    if (!controller_ || actions_.empty())
        return;
    // The state is worked out anew on each call, so callers need not say what changed. Entries
    // without an action are passed over.
    for (const auto& [entry, enabled] : menuState(menuFacts()))
        if (QAction* a = action(entry))
            a->setEnabled(enabled);
}

} // namespace kv
