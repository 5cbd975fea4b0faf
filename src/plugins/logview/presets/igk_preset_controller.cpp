/*
 * Runs the preset tab: it turns clicks, buttons and dialogs into changes of the preset store and
 * then redraws the lists and the preview from that store. currentPreset_ is the key of the preset
 * shown and selectedType_ the code of the selected column, with 0 for none; most work starts by
 * looking these up again. Column edits copy the whole preset map, change the copy and hand it back
 * with setPresets. Refreshing must follow the store change, because the models are refilled from
 * the store. User edits run inside guarded, which turns an MException into a message.
 */
#include "plugins/logview/presets/igk_preset_controller.h"

#include "base/mexception.h"
#include "constants/igk_columns.h"
#include "constants/settings_keys.h"
#include "model/host/ikelvora_controller.h"
#include "model/host/isettings.h"
#include "model/stores/db_igk_preset.h"
#include "plugins/logview/presets/preset_dialogs.h"
#include "plugins/logview/presets/preset_texts.h"
#include "ui/coded_message.h"
#include "ui/kv_widget.h"
#include "ui/preset_saving.h"

#include <QAbstractItemView>
#include <QAction>
#include <QIcon>
#include <QMessageBox>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace kv {

namespace {

/// Where a row of the column list keeps the place of its column in the preset.
constexpr int kColumnPlaceRole = Qt::UserRole + 1;

/// The ten column types in the order of their codes, each shown and built.
std::vector<IgkPresetColumn> allColumns()
{
    std::vector<IgkPresetColumn> columns;
    // The loop counts through the codes, so it relies on these two types being the lowest and the
    // highest and on the codes between them having no gaps.
    for (int type = int(IgkColumnType::GeologicalIndex); type <= int(IgkColumnType::StaticProbingGraph);
         ++type)
        columns.push_back({IgkColumnType(type), true, false});
    return columns;
}

QStandardItem* newCheckableRow(const QString& text, bool checked)
{
    auto* item = new QStandardItem(text);
    // The text must not be edited in place: choosePreset uses a row's text as the key in the
    // store, and selectColumn looks up the column type by it.
    item->setEditable(false);
    item->setCheckable(true);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

std::unique_ptr<QAction> newAction(const QString& picture, const QString& text)
{
    auto action = std::make_unique<QAction>(QIcon(picture), text);
    action->setStatusTip(text);
    // Actions start disabled; createActions, offerSave and the column methods enable them when
    // there is something to do.
    action->setEnabled(false);
    return action;
}

/// The place of the first column of `type`; none when the preset has no such column.
std::optional<std::size_t> placeOfType(const IgkPreset& preset, int type)
{
    const auto& columns = preset.columns;
    const auto found = std::find_if(columns.begin(), columns.end(), [type](const IgkPresetColumn& column) {
        // Compared as a number because the selected type is kept as an int, where 0 stands for no
        // selection.
        return int(column.type) == type;
    });
    if (found == columns.end())
        return std::nullopt;
    return std::size_t(found - columns.begin());
}

} // namespace

IgkPresetController::IgkPresetController(IKelvoraController* controller)
    : ViewCanvasController(KV_Modes::IgkSetup), RollCommonController(controller), controller_(controller),
      settings_(controller->getSettings()), presets_(controller->getIgkPreset())
{
    // The tab opens on the active preset. Without one the name stays empty and the column list and
    // preview have nothing to show.
    if (presets_ && presets_->hasActivePreset())
        currentPreset_ = presets_->getActivePresetName();
    // Has to come after presets_ is set, as the save action takes its first state from the store.
    createActions();
}

// Defined here, where QAction is a complete type: the header only declares it, and the unique_ptr
// members need the full type to delete it.
IgkPresetController::~IgkPresetController() = default;

void IgkPresetController::createActions()
{
    saveAction_ = newAction(QStringLiteral(":/images/savePreset.png"), kSavePresetsText);
    rightAction_ = newAction(QStringLiteral(":/images/right.png"), kMoveRightText);
    leftAction_ = newAction(QStringLiteral(":/images/left.png"), kMoveLeftText);
    // Edits kept in the store while the module was closed still wait for their save.
    saveAction_->setEnabled(presets_ && presets_->isSaveOffered());
    // The lambdas capture `this` with no context object. That holds because the controller owns
    // the actions, so the connections end with it.
    QObject::connect(saveAction_.get(), &QAction::triggered, [this] { savePresets(); });
    QObject::connect(rightAction_.get(), &QAction::triggered, [this] { moveColumnRight(); });
    QObject::connect(leftAction_.get(), &QAction::triggered, [this] { moveColumnLeft(); });
}

void IgkPresetController::setOwnerWidget(QWidget* owner)
{
    owner_ = owner;
    // The cast gives null when the owner is not a KVWidget, and the status widget is then null
    // too.
    setStatusWidget(qobject_cast<KVWidget*>(owner));
}

IDBIgkPreset& IgkPresetController::store() const
{
    // Callers reach this inside guarded, or after currentPreset() has shown that there is a store,
    // so the exception ends as a message.
    if (!presets_)
        throw MException(kNoIgkPresetStore);
    return *presets_;
}

const IgkPreset* IgkPresetController::currentPreset() const
{
    if (!presets_)
        return nullptr;
    // The result points into the store's own map. Fetch it again after setPresets, a rename or a
    // removal instead of keeping it across the change.
    const auto found = presets_->getPresets().find(currentPreset_);
    return found == presets_->getPresets().end() ? nullptr : &found->second;
}

Language IgkPresetController::reportLanguage() const
{
    return languageFromSetting(settings_ ? settings_->get(kReportLanguage) : 0);
}

QWidget* IgkPresetController::previewWidget() const
{
    // The canvas is preferred as the parent of messages; the owner stands in until there is one.
    return getWidget() ? getWidget() : owner_;
}

void IgkPresetController::guarded(QWidget* parent, const std::function<void()>& edit) const
{
    // Only MException is caught; others pass through. Nothing is rolled back, which is why the
    // edits check names and permissions before their first change.
    try {
        edit();
    } catch (const MException& error) {
        showCodedMessage(KV_Modes::IgkSetup, error.getMessage(), parent, QMessageBox::Warning);
    }
}

std::wstring IgkPresetController::currentRowPresetName() const
{
    if (!presetListView_ || !presetListView_->currentIndex().isValid())
        return {};
    return presetListView_->currentIndex().data().toString().toStdWString();
}

void IgkPresetController::choosePreset(const QModelIndex& index)
{
    guarded(previewWidget(), [&] {
        // An index that does not belong to the model gives no item; the columns and the preview
        // are then just refreshed.
        QStandardItem* item = presetModel_.itemFromIndex(index);
        if (item) {
            IDBIgkPreset& presets = store();
            const std::wstring name = item->text().toStdWString();
            currentPreset_ = name;
            if (item->checkState() == Qt::Checked) {
                // Keeps at most one box ticked: with A ticked, ticking B unticks A. setCheckState
                // does not emit the view's clicked signal, so this loop does not call choosePreset
                // again.
                for (int row = 0; row < presetModel_.rowCount(); ++row)
                    if (QStandardItem* other = presetModel_.item(row); other != item)
                        other->setCheckState(Qt::Unchecked);
                presets.setPresetActive(name, true);
                // The name is read back so that the tab shows the preset the store really holds as
                // active.
                if (presets.hasActivePreset())
                    currentPreset_ = presets.getActivePresetName();
            } else {
                presets.setPresetActive(name, false);
                currentPreset_.clear();
            }
        }
        refreshColumnList();
        refreshPreview();
    });
}

void IgkPresetController::showCreateDialog()
{
    PresetDialog dialog(this, previewWidget());
    dialog.exec();
}

void IgkPresetController::createPreset(const QString& name)
{
    guarded(presetListView_, [&] {
        if (name.isEmpty())
            return;
        IDBIgkPreset& presets = store();
        const std::wstring key = name.toStdWString();
        // Checked before anything changes, so a refused name leaves the store, the current preset
        // and the save offer as they were.
        if (presets.hasPreset(key))
            throw MException(kPresetNameTaken);
        offerSave(true);
        currentPreset_ = key;
        // A type selected in the previous preset must not carry over: with 0, moveColumn does
        // nothing until a column is selected in the new one.
        selectedType_ = 0;
        // The new preset is added as active, so the others are cleared first to keep a single
        // active one.
        presets.clearActivePresets();
        presets.addPreset(key, IgkPreset{true, IgkPresetKind::User, allColumns()});
        refreshPresetList();
        refreshColumnList();
        refreshPreview();
    });
}

void IgkPresetController::showRenameDialog()
{
    const std::wstring name = currentRowPresetName();
    if (name.empty())
        return;
    PresetRenameDialog dialog(this, QString::fromStdWString(name), previewWidget());
    dialog.exec();
}

void IgkPresetController::renamePreset(const QString& name)
{
    guarded(presetListView_, [&] {
        const std::wstring oldName = currentRowPresetName();
        const std::wstring newName = name.toStdWString();
        // The unchanged name is sorted out before the lookup below; otherwise the preset would
        // find itself and be reported as a taken name.
        if (oldName.empty() || newName.empty() || newName == oldName)
            return;
        IDBIgkPreset& presets = store();
        if (presets.hasPreset(newName))
            throw MException(kPresetNameTaken);
        // The store may refuse as well; then no save is offered and the lists stay as they are.
        if (!presets.renamePreset(oldName, newName))
            return;
        offerSave(true);
        // The current preset is remembered by name. Without this step the old key would no longer
        // be found, and the column list and the preview would turn empty.
        if (currentPreset_ == oldName)
            currentPreset_ = newName;
        refreshPresetList();
        refreshColumnList();
        refreshPreview();
    });
}

void IgkPresetController::deletePreset()
{
    guarded(previewWidget(), [&] {
        QMessageBox box(QMessageBox::Warning, kDeleteQuestionTitle, kDeleteQuestion,
                        QMessageBox::Yes | QMessageBox::No, previewWidget());
        // Pressing Enter at once declines the deletion.
        box.setDefaultButton(QMessageBox::No);
        if (box.exec() != QMessageBox::Yes)
            return;
        const std::wstring name = currentRowPresetName();
        if (name.empty())
            return;
        IDBIgkPreset& presets = store();
        // Both refusals come before offerSave, so a refused deletion does not offer a save.
        if (name == presets.getActivePresetName())
            throw MException(kActivePresetNotDeleted);
        if (presets.isStandardPreset(name))
            throw MException(kStandardPresetNotDeleted);
        offerSave(true);
        presets.removePreset(name);
        // Only deleting the shown preset empties the column list and the preview; deleting another
        // leaves them on the current one.
        if (currentPreset_ == name)
            currentPreset_.clear();
        refreshPresetList();
        refreshColumnList();
        refreshPreview();
    });
}

bool IgkPresetController::savePresets()
{
    // Nothing is written on a failure: the changes still wait for a save.
    const bool saved = writeIgkPresets(presets_, previewWidget());
    offerSave(!saved);
    return saved;
}

void IgkPresetController::offerSave(bool offered)
{
    // The flag outlives this controller in the store, and createActions reads it back when the tab
    // is built again. Without a store only the action changes.
    if (presets_)
        presets_->setSaveOffered(offered);
    saveAction_->setEnabled(offered);
}

void IgkPresetController::selectColumn(const QModelIndex& index)
{
    guarded(previewWidget(), [&] {
        QStandardItem* item = columnModel_.itemFromIndex(index);
        const IgkPreset* preset = currentPreset();
        if (!item || !preset) {
            rightAction_->setEnabled(false);
            leftAction_->setEnabled(false);
            return;
        }
        const auto type = kIgkColumnByTitle.find(item->text().toStdWString());
        // A title that is not in the table leaves the previous selection in place.
        if (type != kIgkColumnByTitle.end())
            selectedType_ = type->second.second;
        // The place in the preset, not the row number: unlisted columns take a place but no row.
        // If the column at place 3 is unlisted, row 3 shows place 4.
        const int place = item->data(kColumnPlaceRole).toInt();
        const int count = int(preset->columns.size());
        rightAction_->setEnabled(place < count - 1);
        leftAction_->setEnabled(place > 0);
        IgkPresets changed = store().getPresets();
        auto& columns = changed[currentPreset_].columns;
        if (place < int(columns.size())) {
            // Stored by place instead of by type, so when a type occurs twice each column keeps
            // its own check mark.
            columns[std::size_t(place)].shown = item->checkState() == Qt::Checked;
            store().setPresets(changed);
        }
        // The column list is not rebuilt here: its model already shows the new mark, and clearing
        // it would lose the current row the user is on.
        refreshPreview();
    });
}

void IgkPresetController::moveColumnRight()
{
    moveColumn(ColumnMove::TowardEnd);
}

void IgkPresetController::moveColumnLeft()
{
    moveColumn(ColumnMove::TowardStart);
}

void IgkPresetController::moveColumn(ColumnMove move)
{
    guarded(previewWidget(), [&] {
        if (selectedType_ == 0)
            return;
        offerSave(true);
        moveSelectedColumn(move);
        // This clears the model, and the view's current row with it; the last step of this method
        // sets the row again.
        refreshColumnList();
        refreshPreview();
        // Restoring the row does not call selectColumn, so the two actions are updated here for
        // the column's new place.
        rightAction_->setEnabled(canMoveColumn(ColumnMove::TowardEnd));
        leftAction_->setEnabled(canMoveColumn(ColumnMove::TowardStart));
        // When the column has no row, rowOfColumn gives -1, the index is invalid and the list ends
        // up with no current row.
        if (columnListView_)
            columnListView_->setCurrentIndex(columnModel_.index(rowOfColumn(selectedColumnIndex()), 0));
    });
}

void IgkPresetController::moveSelectedColumn(ColumnMove move)
{
    if (!currentPreset())
        return;
    IgkPresets changed = store().getPresets();
    // operator[] would add a missing preset; the check at the top of the method rules that out.
    auto& columns = changed[currentPreset_].columns;
    const auto place = placeOfType(changed[currentPreset_], selectedType_);
    if (!place)
        return;
    const bool towardEnd = move == ColumnMove::TowardEnd;
    // Keeps the swap inside the vector: the last column has no neighbour toward the end and the
    // first none toward the start.
    if (towardEnd ? *place + 1 >= columns.size() : *place == 0)
        return;
    // With A, B, C and B selected, a move toward the end gives A, C, B. Check marks travel along,
    // as whole columns are swapped.
    std::swap(columns[*place], columns[towardEnd ? *place + 1 : *place - 1]);
    store().setPresets(changed);
}

bool IgkPresetController::canMoveColumn(ColumnMove move) const
{
    const IgkPreset* preset = currentPreset();
    if (!preset)
        return false;
    const auto place = placeOfType(*preset, selectedType_);
    if (!place || *place == 0)
        return false;
    // With ten columns, place 1 may move toward the end (2 < 10) but not toward the start, and
    // place 9 may move toward the start but not toward the end (10 < 10 fails).
    return move == ColumnMove::TowardEnd ? *place + 1 < preset->columns.size() : *place != 1;
}

int IgkPresetController::selectedColumnIndex() const
{
    const IgkPreset* preset = currentPreset();
    const auto place = preset ? placeOfType(*preset, selectedType_) : std::nullopt;
    return place ? int(*place) : 0;
}

int IgkPresetController::rowOfColumn(int place) const
{
    // Searched, not computed, because unlisted columns make row numbers fall behind places.
    for (int row = 0; row < columnModel_.rowCount(); ++row)
        if (columnModel_.item(row)->data(kColumnPlaceRole).toInt() == place)
            return row;
    return -1;
}

void IgkPresetController::refreshPresetList()
{
    // Clearing also drops the view's current row, so rename and delete find no preset until a row
    // is current again.
    presetModel_.clear();
    if (!presets_)
        return;
    for (const auto& [name, preset] : presets_->getPresets())
        presetModel_.appendRow(newCheckableRow(QString::fromStdWString(name), preset.active));
}

void IgkPresetController::refreshColumnList()
{
    columnModel_.clear();
    const IgkPreset* preset = currentPreset();
    if (!preset)
        return;
    // Read on each refresh, so the titles follow a change of the report language the next time the
    // list is filled.
    const Language language = reportLanguage();
    for (std::size_t place = 0; place < preset->columns.size(); ++place) {
        const IgkPresetColumn& column = preset->columns[place];
        const auto title = kIgkColumnTitles.find({language, int(column.type)});
        // A type the program does not know has no title: it keeps its place but is not listed.
        if (title == kIgkColumnTitles.end() || column.type == IgkColumnType::SectionHatch)
            continue;
        QStandardItem* row = newCheckableRow(QString::fromStdWString(title->second), column.shown);
        // Keeps the link from the row to its column, which selectColumn and rowOfColumn read back.
        row->setData(int(place), kColumnPlaceRole);
        columnModel_.appendRow(row);
    }
}

void IgkPresetController::refreshPreview()
{
    const IgkPreset* preset = currentPreset();
    // The selected type is passed in, so a change of selection needs this rebuild too, not only a
    // change of columns.
    heads_ = preset ? buildPresetHeads(preset->columns, reportLanguage(), selectedType_) : PresetHeads{};
    const auto extent = presetHeadsExtent(heads_);
    if (!extent) {
        // With no heads to measure, the earlier drawing is removed; otherwise the last preset
        // would stay on the canvas.
        setChain(nullptr);
        return;
    }
    // The view is three times the extent of the heads in both directions: heads of 40 by 10 get a
    // view of 120 by 30.
    const float width = 3 * extent->getWidth(), height = 3 * extent->getHeight();
    setViewRect(PlaneRect(0, 0, width, height));
    setViewSize(PlanePoint{width, height});
    std::vector<Ref<KVView>> views;
    views.reserve(heads_.size());
    for (const auto& head : heads_)
        views.push_back(makeRef<GLIgkPresetCellView>(*head, int(getFontListBase()), getGlyphMetrics()));
    setChain(makeRef<DrawChain>(std::move(views)));
}

void IgkPresetController::setCurrentName(const QString& name)
{
    currentPoint_ = name.toStdWString();
    // The host gets the point before the two calls below, so whatever they read from it is already
    // the new one.
    if (controller_)
        controller_->setCurrentPoint(currentPoint_);
    fillComplexPointsAlt();
    update();
}

void IgkPresetController::initializeGL()
{
    ViewCanvasController::initializeGL();
    // Must follow the base call: each view is given the font list base and glyph metrics as they
    // are when it is made, so views made before the OpenGL setup are replaced.
    refreshPreview();
}

void IgkPresetController::mouseMoveEvent(QMouseEvent* event)
{
    mapMousePosition(event, false);
}

} // namespace kv
