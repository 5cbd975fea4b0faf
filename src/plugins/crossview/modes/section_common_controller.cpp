/*
 * Keeps the sections of a cross-section mode: it adds them from the picked excavations, renames
 * and deletes them, shows their line on the plan, edits their end parameters and prepares what a
 * build needs. The project holds two matching tables, lines and end parameters, both keyed by the
 * section's full name; edits are made on a copy, stored whole, and followed by a refill of the
 * list models. The current short name drives renaming, deleting and showing, while the current
 * full name drives the property grid. Building is handed to SectionBuildFlow, which calls back for
 * the relief, soil codes and calculators.
 */
#include "plugins/crossview/modes/section_common_controller.h"

#include "base/mexception.h"
#include "constants/columns.h"
#include "constants/section_modes.h"
#include "constants/section_texts.h"
#include "constants/settings_keys.h"
#include "geology/section/section_builders.h"
#include "geology/terrain/terrain_relief.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"
#include "plugins/crossview/modes/change_section_dialog.h"
#include "plugins/crossview/modes/section_build_flow.h"
#include "ui/canvas/sketch_renderer.h"
#include "ui/coded_message.h"
#include "ui/kv_widget.h"
#include "ui/views/sketch.h"

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QMessageBox>
#include <QOpenGLWidget>
#include <QProgressBar>
#include <QSplashScreen>
#include <QToolBar>
#include <QTreeView>

#include <algorithm>
#include <cwctype>

namespace kv {

namespace {

constexpr SpacePoint kSectionLineColour{1, 0, 0};
/// Events run and the marker moves at most this often while the relief is read, so that a reading
/// of thousands of samples does not repaint for each.
constexpr qint64 kReliefEventMilliseconds = 25;

QString toQ(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

/// Whether the full name `name` names the section whose short name is `shortName`.
bool containsShortName(const std::wstring& name, const std::wstring& shortName)
{
    // The repeated number and the closing apostrophe keep similar numbers apart: for "1" the text
    // sought is "1 - 1'", which does not occur in "11 - 11'" or "21 - 21'".
    return name.find(shortName + L" - " + shortName + L"'") != std::wstring::npos;
}

/// Renames the entry of `table` matching `shortName` to `newName`; false when none matches. Throws
/// when another entry already carries the new number.
template <class Table>
bool renameIn(Table& table, const std::wstring& shortName, int newNumber, const std::wstring& newName)
{
    const auto found = std::find_if(table.begin(), table.end(), [&](const auto& entry) {
        return containsShortName(entry.first, shortName);
    });
    if (found == table.end())
        return false;
    // Checked before anything is changed, so a throw leaves the table as it was. Numbers are
    // compared rather than whole names, so a differently written name with the same number counts
    // as taken.
    for (const auto& entry : table)
        if (sectionNumberOf(entry.first) == newNumber)
            throw MException(kSectionRenameExistsMessage);
    // Copied out first, because erase() invalidates the iterator. The key of a map entry cannot be
    // changed in place, so the entry is removed and added again.
    auto value = found->second;
    table.erase(found);
    table.emplace(newName, std::move(value));
    return true;
}

} // namespace

// ---- section names ----

std::wstring sectionFullName(const std::wstring& shortName)
{
    // For "7" this gives the prefix followed by "7 - 7'". The result is the key of both section
    // tables, so lookups have to build it here and nowhere else.
    return kSectionPrefix + shortName + L" - " + shortName + L"'";
}

std::optional<int> leadingNumber(const std::wstring& text)
{
    // Only text that starts with a digit is read, so an empty text, a leading blank or a sign as
    // in "-5" gives no number.
    if (text.empty() || !std::iswdigit(text.front()))
        return std::nullopt;
    return readInt(text);
}

std::optional<int> sectionNumberOf(const std::wstring& fullName)
{
    // The number is taken from the last word: a name ending in "7 - 7'" hands "7'" to
    // leadingNumber(). A name without a blank is handed over whole.
    const std::size_t blank = fullName.find_last_of(L' ');
    return leadingNumber(blank == std::wstring::npos ? fullName : fullName.substr(blank + 1));
}

// ---- construction ----

SectionCommonController::SectionCommonController(IKelvoraController* controller, const KV_Modes& mode)
    : ExcavationModelController(controller, mode), CentralControllerContext(controller),
      CommonController(static_cast<CentralControllerContext*>(this)), RollCommonController(controller),
      controller_(controller), settings_(controller ? controller->getSettings() : nullptr), mode_(mode),
      dispatcher_(makeSectionDispatcher()), build_(std::make_unique<SectionBuildFlow>(*this)),
      sectionId_(newId())
{
    // Without a project or settings there is no ground controller, and getGroundName() then
    // answers with an empty name.
    if (getProject() && settings_)
        ground_ = std::make_unique<GroundController>(*getProject(), *settings_);
}

SectionCommonController::~SectionCommonController() = default;

QWidget* SectionCommonController::messageParent() const
{
    return getWidget();
}

SectionDrawingInput SectionCommonController::drawingInput(SheetProgress& progress, std::ostream* oleLog) const
{
    SectionDrawingInput input;
    input.mode = mode_;
    input.project = getProject();
    input.settings = settings_;
    input.glyphMetrics = getGlyphMetrics();
    input.layers = {getLineLayerName(), getHatchLayerName(), getTextLayerName(), getGraphLayerName(),
                    getOneLevelFlag()};
    // A pointer to the member, not a copy: the input must not outlive this controller, and it sees
    // whatever updateSoilCodes() stores later.
    input.nameCodeMap = &soilCodes_;
    input.progress = &progress;
    input.messageParent = getWidget();
    input.oleLog = oleLog;
    return input;
}

void SectionCommonController::showWarning(const std::wstring& text, KV_Modes code) const
{
    showCodedMessage(code, text, messageParent(), QMessageBox::Warning);
}

// ---- the mode's tables ----

const SectionLineTable& SectionCommonController::lines() const
{
    // The mode picks one of the project's two sets of tables. storeLines(), params() and
    // storeParams() make the same choice, which keeps a section's line and its end parameters in
    // the same set.
    return terrainTables() ? getProject()->getTerrainSectionLines() : getProject()->getSectionLines();
}

void SectionCommonController::storeLines(const SectionLineTable& table)
{
    // Replaces the whole table, so the caller passes a complete edited copy of lines().
    terrainTables() ? getProject()->setTerrainSectionLines(table) : getProject()->setSectionLines(table);
}

const SectionLineParamsTable& SectionCommonController::params() const
{
    return terrainTables() ? getProject()->getTerrainSectionLineParams()
                           : getProject()->getSectionLineParams();
}

void SectionCommonController::storeParams(const SectionLineParamsTable& table)
{
    terrainTables() ? getProject()->setTerrainSectionLineParams(table)
                    : getProject()->setSectionLineParams(table);
}

std::vector<std::wstring> SectionCommonController::getSectionNames() const
{
    std::vector<std::wstring> names;
    for (const auto& entry : lines())
        names.push_back(entry.first);
    return names;
}

std::vector<std::wstring> SectionCommonController::getParameterNames() const
{
    std::vector<std::wstring> names;
    for (const auto& entry : params())
        names.push_back(entry.first);
    return names;
}

// ---- the section list ----

void SectionCommonController::onAddSection()
{
    addSection();
}

void SectionCommonController::addSection()
{
    try {
        if (getPickPath()->empty())
            showWarning(kChooseExcavationsMessage, mode_);
        else
            storeSectionOfPickPath();
    } catch (const MException& e) {
        clearPickPath();
        showWarning(e.getMessage(), KV_Modes::Section);
        return;
    } catch (...) {
    }
    // The picked path is dropped after success and failure alike, so the next section starts from
    // a fresh pick.
    clearPickPath();
}

namespace {

/// One above the greatest number of the stored sections, 1 when there is none; 0 when no stored
/// name carries a number.
int nextSectionNumber(const SectionLineTable& lines)
{
    // The seed tells the two empty cases apart: an empty table starts from 0 and gives 1, while a
    // table with no numbered name stays without a value and gives 0. Stored numbers 3 and 7 give
    // 8; gaps are not filled.
    std::optional<int> greatest = lines.empty() ? std::optional<int>(0) : std::nullopt;
    for (const auto& entry : lines)
        if (const std::optional<int> number = sectionNumberOf(entry.first))
            greatest = std::max(greatest.value_or(*number), *number);
    return greatest ? *greatest + 1 : 0;
}

} // namespace

void SectionCommonController::storeSectionOfPickPath()
{
    const std::wstring name = sectionFullName(std::to_wstring(nextSectionNumber(lines())));
    if (lines().count(name))
        throw MException(kSectionNameExistsMessage);
    SectionPoints points;
    // Points are numbered from 1 in the order they were picked, as the size is read before the new
    // point goes in.
    for (const PickEntry& entry : *getPickPath())
        points.push_back({entry.pointName, int(points.size()) + 1});
    // Taking the front and the back needs at least one point; addSection() has already turned an
    // empty path away. The references point into `points`, which must not change from here on.
    const std::wstring& first = points.front().excavation;
    const std::wstring& last = points.back().excavation;
    // Both distances start at 0 and can be edited later in the property grid. The elevations come
    // from the end excavations, with 0 where the text cannot be read as a number.
    const SectionLineParams ends{
        first, last, 0, 0, readFloatOr(getPointZText(first), 0), readFloatOr(getPointZText(last), 0)};
    // Line and parameters are added under the same name, since renaming, deleting and editing look
    // up both tables by it.
    if (terrainTables()) {
        getProject()->addTerrainSectionLine(name, points);
        getProject()->addTerrainSectionLineParams(name, ends);
    } else {
        getProject()->addSectionLine(name, points);
        getProject()->addSectionLineParams(name, ends);
    }
    refreshSectionModel();
    clearSectionModel();
}

void SectionCommonController::changeSectionName()
{
    if (currentShortName_.empty()) {
        showWarning(kSectionNotSelectedMessage, KV_Modes::Section);
        return;
    }
    // The dialog starts from the current number, or from 0 when the short name does not begin with
    // a digit. On Ok it calls setCurrentSectionText(), where the renaming happens.
    ChangeSectionDialog dialog(leadingNumber(currentShortName_).value_or(0), this, messageParent());
    dialog.exec();
}

void SectionCommonController::setCurrentSectionText(const std::wstring& text)
{
    const std::optional<int> number = leadingNumber(text);
    if (!number)
        return;
    // The name is built from the parsed number, not from the text typed, so leading zeros do not
    // get into the key.
    const std::wstring newName = sectionFullName(std::to_wstring(*number));
    try {
        // The copy is stored only if an entry was renamed. When the new number is taken,
        // renameIn() throws and the project keeps its table.
        SectionLineTable lineTable = lines();
        if (renameIn(lineTable, currentShortName_, *number, newName)) {
            storeLines(lineTable);
            refreshSectionModel();
            clearPickPath();
        }
        // Parameters are renamed separately; a section that has none simply leaves this table and
        // its list alone.
        SectionLineParamsTable paramTable = params();
        if (renameIn(paramTable, currentShortName_, *number, newName)) {
            storeParams(paramTable);
            clearSectionModel();
        }
    } catch (const MException& e) {
        showCodedMessage(KV_Modes::Section, e.getMessage(), ownerWidget_, QMessageBox::Warning);
    } catch (...) {
    }
}

namespace {

bool askToDelete(const std::wstring& question, QWidget* parent)
{
    QMessageBox box(QMessageBox::Warning, toQ(kSectionQuestionTitle), toQ(question),
                    QMessageBox::Yes | QMessageBox::No, parent);
    // No is the default, so pressing Enter at once deletes nothing, and any answer but Yes counts
    // as a refusal.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void SectionCommonController::removeCurrentSection()
{
    // The order matters: with no section selected the question is not asked at all.
    if (currentShortName_.empty() || !askToDelete(kDeleteSectionQuestion, messageParent()))
        return;
    const std::wstring name = sectionFullName(currentShortName_);
    SectionLineTable lineTable = lines();
    // erase() returns the number of entries removed, so the project is written and the list
    // refilled only when the section was there.
    if (lineTable.erase(name)) {
        storeLines(lineTable);
        refreshSectionModel();
    }
    // Looked up independently of the line, so parameters left without a line are removed too.
    SectionLineParamsTable paramTable = params();
    if (paramTable.erase(name)) {
        storeParams(paramTable);
        clearSectionModel();
    }
}

void SectionCommonController::removeAllSections()
{
    // The question is asked only when there are lines to lose. With none, the tables are still
    // cleared, which removes any parameters that remain.
    if (!lines().empty() && !askToDelete(kDeleteAllSectionsQuestion, messageParent()))
        return;
    terrainTables() ? getProject()->clearTerrainSectionLines() : getProject()->clearSectionLines();
    storeParams({});
    sectionListModel_.clear();
    parameterListModel_.clear();
}

void SectionCommonController::selectSection(const QModelIndex& index)
{
    // Cleared before the index is checked, so an invalid index means no selection, and renaming
    // then asks for a section instead of acting on the previous one.
    currentShortName_.clear();
    if (!index.isValid())
        return;
    currentShortName_ = sectionShortName(index.data().toString().toStdWString());
    if (showOnSelection_)
        showSectionLine(currentShortName_);
}

void SectionCommonController::setShowSectionLine(bool show)
{
    // The choice is remembered even when no section is selected; the next valid selection then
    // shows its line.
    showOnSelection_ = show;
    if (show) {
        showSectionLine(currentShortName_);
        return;
    }
    // Releasing the views only drops the objects; the scene has to be invalidated and updated for
    // the line to leave the plan.
    releaseSectionLineViews();
    invalidateScene();
    update();
}

void SectionCommonController::showSectionLine(const std::wstring& shortName)
{
    if (shortName.empty()) {
        showWarning(kSectionNotSelectedMessage, KV_Modes::Section);
        return;
    }
    // The former line and its picks go first, so only one section is marked at a time.
    releaseSectionLineViews();
    clearPicked();
    // A section missing from the table is no error here: the points and names stay empty, and
    // nothing is picked.
    const auto found = lines().find(sectionFullName(shortName));
    std::vector<SpacePoint> points;
    std::list<std::wstring> names;
    if (found != lines().end())
        for (const SectionPointRef& point : found->second) {
            points.push_back(getPointPosition(point.excavation));
            names.push_back(point.excavation);
        }
    pickViewsByNames(names);
    // Moved only after the picking above has used the names. They are kept so that
    // repickShownSection() can pick the same excavations again.
    shownLinePoints_ = std::move(names);
    const GLPolyLineDB line(newId(), points, kSectionLineColour, 3.0f, false, LineType::KeepsPattern, Id());
    sectionLine_ = makeRef<GLCustomPolyLineDB>(line, CustomLineKind::Dashed);
    // The view is made from a plain pointer to the line object, so both are held as members and
    // released together, the chain first.
    sectionLineChain_ =
        makeRef<DrawChain>(std::vector<Ref<KVView>>{makeRef<GLCustomPolyLineView>(sectionLine_.get())});
    update();
}

void SectionCommonController::releaseSectionLineViews()
{
    sectionLineChain_ = nullptr;
    sectionLine_ = nullptr;
    shownLinePoints_.clear();
}

void SectionCommonController::repickShownSection()
{
    // The chain doubles as the sign that a line is shown; without it there is nothing to pick
    // again.
    if (sectionLineChain_)
        pickViewsByNames(shownLinePoints_);
}

void SectionCommonController::paintSectionLines()
{
    if (!sectionLineChain_)
        return;
    Sketch sketch;
    while (sectionLineChain_->hasNext())
        sectionLineChain_->next()->draw(sketch);
    // The chain keeps its own position while it is walked, so it is rewound here for the next
    // repaint to find the views again.
    sectionLineChain_->reset();
    drawSketch(sketch);
}

void SectionCommonController::fillListModel(QStandardItemModel& model, const std::vector<std::wstring>& names)
{
    model.clear();
    for (int row = 0; row < int(names.size()); ++row) {
        auto* item = new QStandardItem(toQ(names[row]));
        item->setEditable(false);
        // The model takes ownership of the item, and clear() above deleted those of the previous
        // list.
        model.setItem(row, 0, item);
    }
}

QStandardItemModel* SectionCommonController::refreshSectionModel()
{
    fillListModel(sectionListModel_, getSectionNames());
    return &sectionListModel_;
}

QStandardItemModel* SectionCommonController::clearSectionModel()
{
    // Refills the parameter list from the project and does not leave it empty, so it is the call
    // to make after a change to the parameters table.
    fillListModel(parameterListModel_, getParameterNames());
    return &parameterListModel_;
}

// ---- parameters and property grid ----

SectionLineParams SectionCommonController::getSectionParameters(const SectionLineParamsTable& table,
                                                                const std::wstring& name)
{
    const auto found = table.find(name);
    // An unknown name gives default parameters, so the grid can still be filled.
    return found != table.end() && found->first == name ? found->second : SectionLineParams{};
}

void SectionCommonController::showSectionParameters(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const std::wstring name = index.data().toString().toStdWString();
    const SectionLineParams ends = getSectionParameters(params(), name);
    // Saving writes to the section named here, so edits still pending for the previous section
    // have to be stored before this name changes.
    currentFullName_ = name;
    first_ = {ends.startName, std::to_wstring(ends.startDistance), floatToText(ends.startElevation)};
    last_ = {ends.endName, std::to_wstring(ends.endDistance), floatToText(ends.endElevation)};
    refresh(0);
}

std::wstring SectionCommonController::floatToText(float value)
{
    // Two decimals, always written: 12.5 becomes "12.50".
    return QString::number(double(value), 'f', 2).toStdWString();
}

void SectionCommonController::rememberParameterItem(const std::wstring& name, const Id& metresItem)
{
    // The item's id is remembered rather than a pointer, and saveSectionParameters() looks the
    // item up again when it needs the text. A second call with the same name replaces the id.
    parameterItems_[name] = metresItem;
}

void SectionCommonController::addPresetActions(QToolBar* toolBar)
{
    toolBar->setIconSize({16, 16});
    saveAction_ = new QAction(
        QIcon::fromTheme(QStringLiteral("document-open"), QIcon(QStringLiteral(":/images/savePreset.png"))),
        toQ(kSaveSectionParametersCaption), toolBar);
    saveAction_->setStatusTip(toQ(kSaveSectionParametersCaption));
    // Stays disabled until setModified(true) reports an edit.
    saveAction_->setEnabled(false);
    toolBar->addAction(saveAction_);
    QObject::connect(saveAction_, &QAction::triggered, [this] { saveSectionParameters(); });
}

void SectionCommonController::setModified(bool modified)
{
    parametersPending_ = modified;
    // The action exists only once addPresetActions() has run; the pending flag is kept either way.
    if (saveAction_)
        saveAction_->setEnabled(modified);
}

bool SectionCommonController::isEditable()
{
    return currentFullName_ != kNoSectionName;
}

void SectionCommonController::storePendingParameters()
{
    if (parametersPending_)
        saveSectionParameters();
}

void SectionCommonController::saveSectionParameters()
{
    setModified(false);
    for (const auto& [name, id] : parameterItems_) {
        const PropertyGridItem* item = findItem(id);
        // An id whose item is not found is skipped, and the stored distance stays as it is.
        if (!item)
            continue;
        // Text that cannot be read as a whole number is stored as 0.
        const int metres = readInt(item->getText().second).value_or(0);
        if (name == kFirstExcavationItem)
            setFirstMetres(currentFullName_, metres);
        else if (name == kLastExcavationItem)
            setLastMetres(currentFullName_, metres);
    }
}

void SectionCommonController::setFirstMetres(const std::wstring& name, int metres)
{
    // The table is read afresh on each call, so when both ends are saved in turn, the second write
    // keeps the first one's change.
    SectionLineParamsTable table = params();
    const auto found = table.find(name);
    if (found == table.end())
        return;
    found->second.startDistance = metres;
    storeParams(table);
}

void SectionCommonController::setLastMetres(const std::wstring& name, int metres)
{
    SectionLineParamsTable table = params();
    const auto found = table.find(name);
    if (found == table.end())
        return;
    found->second.endDistance = metres;
    storeParams(table);
}

// ---- "Формировать" ----

void SectionCommonController::buildSections()
{
    build_->run();
}

bool SectionCommonController::isBuilding() const
{
    return build_->isRunning();
}

std::unique_ptr<ColumnCalcController> SectionCommonController::makeColumns() const
{
    // Dereferences both the project and the settings, so neither may be null when a build or a
    // soil code collection starts.
    return std::make_unique<ColumnCalcController>(*getProject(), *settings_, mode_);
}

std::unique_ptr<SectionCalculation> SectionCommonController::makeCalculation(const BoreholeLogs& logs) const
{
    return std::make_unique<SectionCalculation>(
        logs, makeSectionSource(*getProject(), mode_, *settings_, scales()), dispatcher_);
}

void SectionCommonController::updateSoilCodes()
{
    // The codes are collected only while the project has no stratigraphic index; otherwise
    // soilCodes_ keeps what it holds.
    if (getProject()->isStratigraphicIndexEmpty())
        soilCodes_ = collectIgeSoilCodes();
}

void SectionCommonController::setReliefProgressShown(bool shown)
{
    for (QWidget* widget : {static_cast<QWidget*>(reliefBox_), static_cast<QWidget*>(reliefFrame_)})
        if (widget)
            widget->setVisible(shown);
    // Lets the change be painted now, since the long reading that follows would otherwise hold it
    // back.
    QCoreApplication::processEvents();
}

void SectionCommonController::readReliefOfSections(const std::vector<std::wstring>& names)
{
    // In the other modes, or without a terrain model, this returns before touching the project, so
    // reliefs already stored remain.
    if (mode_ != KV_Modes::TerrainSection || getProject()->getTerrainModelPlanes().empty())
        return;
    setReliefProgressShown(true);
    TerrainReliefTable reliefs;
    for (const std::wstring& name : names) {
        // Shows on the plan the section being read; the marker then moves along it.
        showSectionLine(sectionShortName(name));
        for (TerrainRelief& relief : readTerrainRelief(name))
            reliefs.emplace(relief.excavations, std::move(relief.points));
        releaseSectionLineViews();
    }
    // The old reliefs are replaced only after all the sections have been gone through. If nothing
    // was read, the project ends up with none.
    getProject()->clearTerrainReliefs();
    if (!reliefs.empty())
        getProject()->setTerrainReliefs(reliefs);
    clearMarker();
    setReliefProgressShown(false);
}

std::vector<TerrainRelief> SectionCommonController::readTerrainRelief(const std::wstring& fullName)
{
    const auto found = getProject()->getTerrainSectionLines().find(fullName);
    if (found == getProject()->getTerrainSectionLines().end())
        return {};
    // Built once for the section and shared by all its samples.
    const TerrainIndex terrain(getProject()->getTerrainModelPlanes());
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    const ReliefGoOn goOn = [&](const ReliefSample& sample) {
        // The first sample always passes, which gives the bar its range for this section. After
        // that, with samples 1 ms apart, about one in 25 updates the bar and the marker.
        if (sample.index == 0 || sinceEvents.elapsed() >= kReliefEventMilliseconds) {
            if (reliefBar_) {
                reliefBar_->setRange(0, sample.count);
                reliefBar_->setValue(sample.index);
            }
            showMarkerAt(sample.plan);
            // This is where a press on the stop button gets through: it reaches
            // stopReliefReading(), which sets the flag returned below.
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
        // The flag is not cleared between sections, so a stop during one of them also answers
        // false at the first sample of those that follow.
        return !stopRequest_;
    };
    const auto planOf = [this](const std::wstring& name) {
        return SpacePoint{getPointX(name), getPointY(name), 0};
    };
    return readSectionRelief(terrain, found->second, planOf, reliefInterval_, goOn);
}

float SectionCommonController::getTerrainElevationAt(const SpacePoint& point) const
{
    // The index is built anew on each call, which makes this unsuited to long runs of points.
    // Where the model has no elevation the answer is 0, the same as for a real elevation of 0.
    const TerrainIndex terrain(getProject()->getTerrainModelPlanes());
    return terrain.elevationAt(point.x, point.y).value_or(0);
}

void SectionCommonController::stopReliefReading()
{
    // Only raises a flag; the reading itself ends when its callback next returns the flag's value.
    stopRequest_ = true;
    QCoreApplication::processEvents();
}

std::map<std::wstring, int> SectionCommonController::collectIgeSoilCodes()
{
    // Declared outside the callback so that the splash stays up after announce() returns and
    // closes when this method ends, by return or by exception. If the callback is not called, no
    // splash appears.
    std::unique_ptr<QSplashScreen> splash;
    const auto announce = [&splash] {
        splash = std::make_unique<QSplashScreen>(QPixmap(QStringLiteral(":/images/static.png")));
        splash->show();
        splash->showMessage(kSoilTypePerIgeWaitMessage, Qt::AlignCenter, Qt::black);
        // Without this the splash would stay unpainted while the map is being built.
        QCoreApplication::processEvents();
    };
    return makeColumns()->buildSoilTypeMap(announce);
}

std::wstring SectionCommonController::getGroundName(const std::wstring& ige)
{
    return ground_ ? ground_->getGroundName(ige) : std::wstring();
}

} // namespace kv
