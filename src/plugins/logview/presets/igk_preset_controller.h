#pragma once

#include "constants/codes.h"
#include "plugins/logview/presets/igk_preset_control.h"
#include "plugins/logview/presets/preset_preview.h"
#include "ui/canvas/view_canvas_controller.h"
#include "ui/roll_common_controller.h"

#include <QStandardItemModel>

#include <functional>
#include <memory>
#include <string>

class QAbstractItemView;
class QAction;
class QModelIndex;
class QWidget;

namespace kv {

class IKelvoraController;
class ISettings;
struct IDBIgkPreset;

/// Which way a column of the current preset moves in its list.
enum class ColumnMove {
    TowardEnd,   ///< "Вправо"
    TowardStart, ///< "Влево"
};

/// The controller of the "Настройка" tab: the preset list, the columns of the current preset, the
/// preview and the saving of the preset file.
///
/// Every change goes to the program's preset store at once, so the column tab and the build see
/// it before it is saved; only "Сохранить файл настроек" writes the file. Without a store (the
/// preset file is damaged) the lists stay empty and every edit says so.
class IgkPresetController : public ViewCanvasController, public RollCommonController
{
public:
    explicit IgkPresetController(IKelvoraController* controller);
    ~IgkPresetController() override;

    /// The widget that shows the tab's messages and emits the module's signals.
    void setOwnerWidget(QWidget* owner);
    QWidget* getOwnerWidget() const { return owner_; }

    // The panels hand over their views; the controller keeps their models and actions.

    void setPresetListView(QAbstractItemView* view) { presetListView_ = view; }
    void setColumnListView(QAbstractItemView* view) { columnListView_ = view; }
    QStandardItemModel* getPresetListModel() { return &presetModel_; }
    QStandardItemModel* getColumnListModel() { return &columnModel_; }
    QAction* getSaveAction() const { return saveAction_.get(); }
    QAction* getRightAction() const { return rightAction_.get(); }
    QAction* getLeftAction() const { return leftAction_.get(); }

    // What the tab's lists, buttons and actions do.

    /// A click in the preset list: the clicked preset becomes current, and active while checked.
    void choosePreset(const QModelIndex& index);
    void showCreateDialog();
    /// A new active user preset of the ten column types; an empty name does nothing.
    void createPreset(const QString& name);
    void showRenameDialog();
    /// Renames the preset of the current row; an empty name or the name of another preset is refused.
    void renamePreset(const QString& name);
    /// Asks, then removes the preset of the current row unless it is active or a standard one.
    void deletePreset();
    /// Writes the preset file; false, with its message, when it was not written.
    bool savePresets();
    /// A click in the column list: selects the column and stores its check mark.
    void selectColumn(const QModelIndex& index);
    void moveColumnRight();
    void moveColumnLeft();

    void refreshPresetList();
    /// Lists the columns of the current preset again (the tabs call it when the user switches).
    void refreshColumnList();
    /// Rebuilds the heads of the current preset and shows them.
    void refreshPreview();

    // The state behind the lists, for the module and its tests.

    const std::wstring& getCurrentPresetName() const { return currentPreset_; }
    int getSelectedColumnType() const { return selectedType_; }
    const PresetHeads& getPreviewHeads() const { return heads_; }
    /// Swaps the first column of the selected type with its neighbour; nothing without one.
    void moveSelectedColumn(ColumnMove move);
    /// Whether the selected column may move: never the first column, nor a column onto the first
    /// place, nor the last one toward the end.
    bool canMoveColumn(ColumnMove move) const;
    /// The place of the first column of the selected type in the current preset; 0 when none.
    int selectedColumnIndex() const;

    // The side panel and the canvas.

    void setCurrentName(const QString& name) override;
    void initializeGL() override;
    /// The preview cannot be picked: a move only shows the cursor's position.
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent*) override {}

private:
    /// The store, or MException "Недоступна база настроек для ИГК!" without one.
    IDBIgkPreset& store() const;
    const IgkPreset* currentPreset() const;
    Language reportLanguage() const;
    /// Runs an edit of the tab, showing an MException as the tab's message over `parent`.
    void guarded(QWidget* parent, const std::function<void()>& edit) const;
    QWidget* previewWidget() const;
    /// The preset name of the preset list's current row; empty without one.
    std::wstring currentRowPresetName() const;
    /// The row of the column list that shows the column at `place`; -1 when none does.
    int rowOfColumn(int place) const;
    void moveColumn(ColumnMove move);
    void createActions();
    /// Offers "Сохранить файл настроек", or stops offering it, and keeps that with the store.
    void offerSave(bool offered);

    IKelvoraController* controller_;
    ISettings* settings_;
    IDBIgkPreset* presets_;
    PresetHeads heads_;
    QWidget* owner_ = nullptr;
    QAbstractItemView* presetListView_ = nullptr;
    QAbstractItemView* columnListView_ = nullptr;
    std::wstring currentPoint_;
    QStandardItemModel presetModel_;
    QStandardItemModel columnModel_;
    std::wstring currentPreset_;
    std::unique_ptr<QAction> saveAction_;
    std::unique_ptr<QAction> rightAction_;
    std::unique_ptr<QAction> leftAction_;
    int selectedType_ = 0;
};

} // namespace kv
