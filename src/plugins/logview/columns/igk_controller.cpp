/*
 * Runs the column tab: it keeps the project's column list and the preset marks in step with two
 * item models, handles the plan's view and starts the build of the drawings. List edits go to the
 * project first, and the model is then refilled from it, so the project stays the one source. A
 * build takes the current column or the whole list, checks the preset, calculates, and hands the
 * results to a builder that writes them. The building flag spans that whole run and is also read
 * by the module window before it closes.
 */
#include "plugins/logview/columns/igk_controller.h"

#include "base/mexception.h"
#include "constants/columns.h"
#include "constants/igk_columns.h"
#include "constants/igk_module.h"
#include "constants/modules.h"
#include "constants/section_drawing.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "model/stores/db_igk_preset.h"
#include "platform/automation/ole_log.h"
#include "plugins/logview/logview_utilities.h"
#include "plugins/sheets/column/igk_builder.h"
#include "plugins/sheets/status_sheet_progress.h"
#include "ui/coded_message.h"
#include "ui/excavations/excavation_panels.h"
#include "ui/info_control.h"
#include "ui/input_gate.h"
#include "ui/kv_widget.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListView>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QSplashScreen>
#include <QToolBar>

#include <fstream>

namespace kv {

namespace {

QString toQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

// Makes the key under which the project stores a column; excavationOf reverses it. With the prefix
// "Колонка: ", point "12" gives "Колонка: 12", and that gives "12" again.
std::wstring columnNameOf(const std::wstring& excavation)
{
    return std::wstring(kIgkColumnPrefix) + excavation;
}

/// The excavation of a column name: the name without its prefix.
std::wstring excavationOf(const std::wstring& columnName)
{
    return columnName.starts_with(kIgkColumnPrefix) ? columnName.substr(kIgkColumnPrefix.size()) : columnName;
}

/// A tool bar action with its own picture; its status tip is its text.
QAction* makeAction(const QString& picture, const std::wstring& text, QObject* parent)
{
    auto* action = new QAction(QIcon(picture), toQ(text), parent);
    action->setStatusTip(toQ(text));
    return action;
}

} // namespace

IgkController::IgkController(IKelvoraController* controller)
    : ExcavationModelController(controller, KV_Modes::Igk), CentralControllerContext(controller),
      CommonController(static_cast<CentralControllerContext*>(this)), RollCommonController(controller),
      ColumnCommonController(controller ? controller->getProject() : nullptr), controller_(controller),
      settings_(controller ? controller->getSettings() : nullptr),
      presets_(controller ? controller->getIgkPreset() : nullptr)
{
    // Without a project or settings the calculation object stays null, and hasBuildTarget then
    // refuses a build. It is handed this controller too, and as a member it is destroyed before
    // the base classes.
    if (getProject() && settings_)
        calc_ = std::make_unique<IgkColumnCalcController>(*getProject(), *settings_, presets_, *this);
}

IgkController::~IgkController() = default;

void IgkController::setOwnerWidget(KVWidget* widget)
{
    owner_ = widget;
    setStatusWidget(widget);
}

void IgkController::setColumnListView(QListView* view)
{
    columnListView_ = view;
}

QWidget* IgkController::messageParent() const
{
    // The plan canvas is preferred and the module window is the fallback. The window pointer
    // clears itself when the window goes, so the result may be null and the box then has no
    // parent.
    if (getWidget())
        return getWidget();
    return owner_;
}

void IgkController::warn(const std::wstring& text) const
{
    showCodedMessage(KV_Modes::Igk, text, messageParent(), QMessageBox::Warning);
}

bool IgkController::ask(const std::wstring& question) const
{
    QMessageBox box(QMessageBox::Warning, toQ(kIgkModuleName), toQ(question),
                    QMessageBox::Yes | QMessageBox::No, messageParent());
    // Enter alone must not confirm the loss of list entries. Any result other than Yes counts as a
    // refusal.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void IgkController::repaintPlan()
{
    if (getWidget())
        getWidget()->update();
}

// ---- the plan ----

void IgkController::initializeGL()
{
    ExcavationModelController::initializeGL();
    // The first picture already has the colour from the settings, without waiting for a settings
    // change.
    applyBackgroundColor();
}

void IgkController::setLocationMode(const int& placement)
{
    ExcavationModelController::setLocationMode(placement);
    if (placementLabel_)
        setLabelByFlag(placementLabel_, placement);
}

void IgkController::setCurrentName(const QString& name)
{
    currentPointName_ = name.toStdWString();
    if (controller_)
        controller_->setCurrentPoint(currentPointName_);
    fillComplexPointsAlt();
    repaintPlan();
}

void IgkController::applyBackgroundColor()
{
    // Black remains when there are no settings or the background option is off. Otherwise each
    // channel is scaled from 0..255 to 0..1, so 51 becomes 0.2.
    SpacePoint colour{0, 0, 0};
    if (settings_ && settings_->get(kBackgroundIgk) != 0) {
        const QColor chosen = settings_->get(kChooseBackgroundIgkColor);
        colour = {float(chosen.red()) / 255, float(chosen.green()) / 255, float(chosen.blue()) / 255};
    }
    setBackgroundColor(colour);
    rebuildModel();
    repaintPlan();
}

void IgkController::fitView()
{
    clearOffsets();
    rebuildModel();
    // The canvas has not changed its size, so no resize call comes by itself; it is made here with
    // the present size. Without a canvas only the offsets and the model are renewed.
    if (QOpenGLWidget* widget = getWidget())
        resizeGL(widget->contentsRect().width(), widget->contentsRect().height());
    repaintPlan();
}

void IgkController::createToolBarActions(QToolBar* toolBar)
{
    toolBar->setIconSize({16, 16});
    fitAction_ = makeAction(QStringLiteral(":/images/screen.png"), kZoomExtentsCaption, toolBar);
    frameAction_ = makeAction(QStringLiteral(":/images/zoom.png"), kZoomWindowCaption, toolBar);
    toolBar->addAction(fitAction_);
    toolBar->addAction(frameAction_);
    // These connections have no receiver object and last as long as the actions, which are
    // children of the tool bar. The controller must therefore outlive the tool bar.
    QObject::connect(fitAction_, &QAction::triggered, [this] { fitView(); });
    QObject::connect(frameAction_, &QAction::triggered, [this] { OpenGLController::resetView(); });
}

void IgkController::showContextMenu(QWidget* parent, const QPoint& globalPosition) const
{
    showHostTableMenu(controller_, parent, globalPosition);
}

// ---- the column list ----

void IgkController::addSelectedColumn()
{
    if (!hasPickedView()) {
        warn(kChooseExcavationMessage);
        return;
    }
    const std::wstring name = getPickedPointName();
    if (!name.empty() && getProject()) {
        const std::wstring key = columnNameOf(name);
        // The key decides whether an excavation is already listed, so a second column for the same
        // point is refused with a message.
        if (getProject()->getIgkColumns().contains(key)) {
            warn(kExcavationListedMessage);
        } else {
            getProject()->addIgkColumn(key, name);
            rebuildColumnListModel();
        }
    }
    // Reached also when the column was already listed or the name was empty; only the early return
    // above leaves the pick state alone.
    clearPicked();
}

bool IgkController::mayChangeWholeList(const std::wstring& question) const
{
    // False without a project, so callers may use getProject() unchecked once this has returned
    // true.
    return getProject() && (getProject()->getIgkColumns().empty() || ask(question));
}

void IgkController::addAllColumns()
{
    if (!mayChangeWholeList(kReplaceColumnListQuestion))
        return;
    IDBProject* project = getProject();
    // The old list is dropped first, so entries for names that are not among the current points do
    // not survive.
    project->clearIgkColumns();
    for (const std::wstring& point : getPointNames())
        project->addIgkColumn(columnNameOf(point), point);
    rebuildColumnListModel();
}

void IgkController::deleteSelectedColumn()
{
    IDBProject* project = getProject();
    // The question stands last in the condition, so the user is not asked when there is no project
    // or no current column.
    if (!project || getCurrentColumn().empty() || !ask(kDeleteColumnQuestion))
        return;
    // The edit is made on a copy, which takes effect only when setIgkColumns stores it.
    IgkColumnTable columns = project->getIgkColumns();
    // A deleted column stays current, so a second delete asks again, finds no such key and leaves
    // the project untouched.
    if (columns.erase(columnNameOf(getCurrentColumn())) == 0)
        return;
    project->setIgkColumns(columns);
    rebuildColumnListModel();
}

void IgkController::deleteAllColumns()
{
    if (!mayChangeWholeList(kDeleteColumnListQuestion))
        return;
    getProject()->clearIgkColumns();
    rebuildColumnListModel();
}

void IgkController::selectColumn(const QModelIndex& index)
{
    // Cleared first, so that an index without an item leaves no current column instead of the
    // previous one.
    setCurrentColumn({});
    if (const QStandardItem* item = columnListModel_.itemFromIndex(index))
        setCurrentColumn(excavationOf(item->text().toStdWString()));
}

QStandardItemModel* IgkController::rebuildColumnListModel()
{
    // Only the content is replaced, never the model object, because the list view holds a pointer
    // to it.
    columnListModel_.clear();
    if (getProject()) {
        int row = 0;
        for (const auto& entry : getProject()->getIgkColumns())
            columnListModel_.setItem(row++, 0, newReadOnlyItem(entry.first));
    }
    return &columnListModel_;
}

// ---- the presets ----

QStandardItemModel* IgkController::fillPresetList()
{
    presetListModel_.clear();
    // Clearing the model has just deleted the items these pointers refer to, so both must be
    // emptied together.
    presetItems_.clear();
    if (!presets_)
        return &presetListModel_;
    int row = 0;
    for (const auto& [name, preset] : presets_->getPresets()) {
        QStandardItem* item = newReadOnlyItem(name);
        item->setCheckable(true);
        item->setCheckState(preset.active ? Qt::Checked : Qt::Unchecked);
        presetListModel_.setItem(row++, 0, item);
        presetItems_.push_back(item);
    }
    return &presetListModel_;
}

void IgkController::choosePreset(const QModelIndex& index)
{
    QStandardItem* item = presetListModel_.itemFromIndex(index);
    if (!item || !presets_)
        return;
    chosenPreset_ = item->text().toStdWString();
    if (item->checkState() != Qt::Checked) {
        presets_->setPresetActive(chosenPreset_, false);
        return;
    }
    // The view lets several boxes be checked, so the other rows are unchecked here to leave a
    // single mark.
    for (QStandardItem* other : presetItems_)
        if (other != item)
            other->setCheckState(Qt::Unchecked);
    presets_->setPresetActive(chosenPreset_, true);
}

// ---- "Формировать" ----

bool IgkController::hasBuildTarget() const
{
    // With "Все" the whole list is built; the current column is not touched by it, so that the next
    // build without "Все" still finds the excavation that was chosen.
    if (!calc_)
        return false; // no project open
    // The project is not null here, since the calculation object exists only with one. If the
    // whole list is asked for but is empty, the current column decides.
    if (isAllColumns() && !getProject()->getIgkColumns().empty())
        return true;
    return !getCurrentColumn().empty();
}

void IgkController::buildColumns()
{
    // The calculation step may process events while it runs, so a second command could arrive in
    // the middle of a build; the flag turns it away.
    if (building_ || !hasBuildTarget())
        return;
    building_ = true;
    forgetWrittenDrawings(messageParent());
    std::wstring error;
    {
        // Nothing may change or close the project while the drawings are written.
        const InputGate gate(nullptr);
        std::ofstream log;
        try {
            // The preset is checked before the log is opened, so a build refused for want of a
            // preset creates no log file.
            if (!presets_)
                throw MException(kNoIgkPresetStore);
            if (!presets_->hasActivePreset())
                throw MException(kChooseIgkPresetMessage);
            if (settings_ && settings_->get(kIsLog)) {
                log = openOleLog(toQ(kOleLogFileName));
                if (!log.is_open())
                    throw MException(kOleLogCreateError);
            }
            // The log stays closed when the setting is off, and the builder then gets a null
            // pointer.
            calculateAndDraw(log.is_open() ? &log : nullptr);
        } catch (const MException& e) {
            error = e.getMessage();
        } catch (...) {
            error = kWriteUnknownError;
        }
    }
    // Failures of the calculation and the drawing end as text above, so this line is reached after
    // them too. A flag left set would refuse later builds and keep the window from closing.
    building_ = false;
    // Shown after the input gate's block has ended, because the message box itself needs input.
    if (!error.empty())
        warn(error);
}

void IgkController::calculateAndDraw(std::ostream* oleLog)
{
    std::unique_ptr<QSplashScreen> splash;
    // The calculation decides whether the wait picture is needed by calling this function. Events
    // are processed once so that the picture is painted before the long work holds up the event
    // loop.
    calc_->calcIgkColumns([&splash] {
        splash = std::make_unique<QSplashScreen>(QPixmap(QStringLiteral(":/images/static.png")));
        splash->show();
        splash->showMessage(kSoilTypePerIgeWaitMessage, Qt::AlignCenter, Qt::black);
        QCoreApplication::processEvents();
    });
    // Takes the picture down before the drawing progress starts; nothing happens if it was never
    // shown.
    splash.reset();

    StatusSheetProgress progress(statusPanel_, rollPanel_, getInfoControl());
    ColumnDrawingInput input;
    input.project = getProject();
    input.settings = settings_;
    // Points into the calculation object and is not a copy, so no new calculation may run until
    // write() has returned.
    input.columns = &calc_->getColumns();
    input.allColumns = isAllColumns();
    input.scaleIndex = getScaleIndex();
    input.glyphMetrics = getGlyphMetrics();
    input.progress = &progress;
    input.oleLog = oleLog;
    IgkBuilder builder(std::move(input));
    builder.write();
}

} // namespace kv
