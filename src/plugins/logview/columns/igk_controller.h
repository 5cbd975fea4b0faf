#pragma once

#include "geology/columns/igk_column_calc.h"
#include "geology/common_controller.h"
#include "ui/common_table_controller.h"
#include "ui/excavations/excavation_model_controller.h"
#include "ui/kv_widget.h"
#include "ui/roll_common_controller.h"

#include <QAction>
#include <QLabel>
#include <QModelIndex>
#include <QPointer>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

class QListView;
class QToolBar;

namespace kv {

class IKelvoraController;
class ISettings;
struct IDBIgkPreset;

/// The column tab of the log-column module: the project's list of IGK columns (one an excavation,
/// named "Колонка: " and the point's name), the excavation picked on the plan, the choice of the
/// active preset and the "Формировать" command, which calculates the chosen columns and writes them
/// into CAD drawings.
///
/// The list lives in the project and every edit of it is stored at once. A build changes nothing
/// of the list or of the current column; while it runs the module takes no input, cannot be closed
/// and starts no second build. The widgets the panels hand over may go first.
class IgkController : public ExcavationModelController,
                      private CentralControllerContext,
                      public CommonController,
                      public RollCommonController,
                      public ColumnCommonController
{
public:
    explicit IgkController(IKelvoraController* controller);
    ~IgkController() override;

    using CommonController::getProject;
    IKelvoraController* getController() const { return controller_; }

    // The plan.

    void initializeGL() override;
    void setLocationMode(const int& placement) override;
    void setCurrentName(const QString& name) override;
    /// The plan's background of the settings; rebuilds and repaints the plan.
    void applyBackgroundColor();
    /// "Зуммирование до границ модели": the view fitted to the excavations again.
    void fitView();
    void createToolBarActions(QToolBar* toolBar);
    /// The host's ten record actions as a menu at the global position.
    void showContextMenu(QWidget* parent, const QPoint& globalPosition) const;

    // The column list.

    /// "Добавить": the excavation picked on the plan; the pick is cleared.
    void addSelectedColumn();
    /// "Добавить все": a column of every point of the project in place of the list.
    void addAllColumns();
    /// "Удалить": the current column leaves the list; it stays current.
    void deleteSelectedColumn();
    void deleteAllColumns();
    /// A click in the list: the row's excavation becomes the current column.
    void selectColumn(const QModelIndex& index);
    QStandardItemModel* rebuildColumnListModel();

    // The presets.

    /// One checkable row a preset, checked when it is active; none without a preset store.
    QStandardItemModel* fillPresetList();
    /// A click in the preset list: a checked row becomes the only active preset, an unchecked one
    /// leaves none active.
    void choosePreset(const QModelIndex& index);
    const std::wstring& getChosenPreset() const { return chosenPreset_; }

    // "Формировать".

    void buildColumns();
    bool isBuilding() const { return building_; }

    // Widgets handed over by the panels and the module widget.

    void setOwnerWidget(KVWidget* widget);
    KVWidget* getOwnerWidget() const { return owner_; }
    void setRollPanel(QWidget* panel) { rollPanel_ = panel; }
    void setStatusPanel(QWidget* panel) { statusPanel_ = panel; }
    void setColumnListView(QListView* view);
    void setPlacementLabel(QLabel* label) { placementLabel_ = label; }
    QWidget* getStatusPanel() const { return statusPanel_; }
    QWidget* getRollPanel() const { return rollPanel_; }

private:
    /// The columns of the current state into CAD drawings; throws what the calculation and the
    /// drawing throw.
    void calculateAndDraw(std::ostream* oleLog);
    /// Whether "Формировать" has a column to build: the current one, or the list's with "Все".
    bool hasBuildTarget() const;
    void warn(const std::wstring& text) const;
    bool ask(const std::wstring& question) const;
    /// Whether the whole list may be replaced or emptied: at once while it is empty, else when the
    /// user answers the question with Yes.
    bool mayChangeWholeList(const std::wstring& question) const;
    QWidget* messageParent() const;
    void repaintPlan();

    IKelvoraController* controller_;
    ISettings* settings_;
    IDBIgkPreset* presets_;
    std::unique_ptr<IgkColumnCalcController> calc_;
    QPointer<KVWidget> owner_;
    QPointer<QWidget> rollPanel_;
    QPointer<QWidget> statusPanel_;
    QPointer<QListView> columnListView_;
    QPointer<QLabel> placementLabel_;
    QPointer<QAction> fitAction_;
    QPointer<QAction> frameAction_;
    std::wstring currentPointName_;
    QStandardItemModel columnListModel_;
    QStandardItemModel presetListModel_;
    std::vector<QStandardItem*> presetItems_; // owned by the preset list model
    std::wstring chosenPreset_;
    bool building_ = false;
};

} // namespace kv
