#pragma once

#include "base/command.h"
#include "geology/common_controller.h"
#include "plugins/strata/common/stratigraphic_addition_controller.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "plugins/strata/common/stratigraphic_ground_controller.h"
#include "plugins/strata/common/stratigraphic_shown_row.h"
#include "plugins/unitchart/stratigraphic_ige_row.h"
#include "ui/common_table_controller.h"
#include "ui/roll_common_controller.h"

#include <QModelIndex>

#include <string>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QPoint;
class QWidget;

namespace kv {

class DBStratigraphicColumn;
class IKelvoraController;
class KVWidget;
class StratigraphicColumnListCommonController;
class StratigraphicIgeRoll;

/// The IGE column: the engineering-geological elements of the open project, each with the unit of
/// a stratigraphic column assigned to it, and the rows of the column the user chose in the list.
///
/// The user assigns a unit by dragging a column row onto an element, exchanges two elements of one
/// index by dragging one onto the other, sets an element's ground in the ground chooser and orders
/// the elements by the column. Every change but the order is an undoable command. The rows reach
/// the project only when the host asks the module to update it before a save, and only all at once:
/// the drawings need every element's index.
class StratigraphicIgeController : private CentralControllerContext,
                                   public CommonController,
                                   public RollCommonController,
                                   public StratigraphicCommonController
{
public:
    StratigraphicIgeController(IKelvoraController* controller,
                               StratigraphicColumnListCommonController* columnList);

    void setWidget(KVWidget* widget) { widget_ = widget; }
    void setColumnModel(QAbstractItemModel* model) { columnModel_ = model; }
    void setColumnView(QAbstractItemView* view) { columnView_ = view; }
    void setIgeModel(QAbstractItemModel* model) { ige_.model = model; }
    void setIgeView(QAbstractItemView* view)
    {
        ige_.view = view;
        shownRow_.watch(view);
    }
    void setRoll(StratigraphicIgeRoll* roll) { roll_ = roll; }

    const std::vector<StratigraphicIgeRow>& getIgeRows() const { return ige_.rows; }
    StratigraphicGroundController& ground() { return ground_; }

    /// The rows of the stored assignment in its order, then the elements of the lithology it lacks;
    /// the lithology's elements when none is stored; one empty row without either.
    void loadRows();
    /// Appends the lithology's elements that the table lacks; the host shows the window again after
    /// the user may have added some.
    void appendNewIges();
    /// Writes the rows into the project, numbered by their place, when every element has an index.
    /// Otherwise the project keeps its assignment, and the user hears of it once if the rows hold
    /// changes of theirs. The host's save goes on either way, so the answer is always true.
    bool storeRows();
    /// Orders the elements by the chosen column: those of its first index first, and so on.
    void sortByColumn();

    /// Marks the row a drag starts from; false when no drag may start (a row outside the list, or
    /// the column table's placeholder).
    bool beginIgeDrag(const QModelIndex& index);
    bool beginColumnDrag(const QModelIndex& index);
    /// The drop of a drag onto the IGE table, `target` the row it landed on (the number of rows
    /// below the last one).
    void dropOnIgeRow(int target);

    /// Shows the ground chooser for the current element after a double click on its ground, and
    /// hides it after one elsewhere. While it shows, it follows the current element.
    void onIgeDoubleClick();

    /// The common menu of the host's record actions over the IGE table.
    void showContextMenu(QWidget* table, const QPoint& position) const;

    void setCurrentName(const QString&) override {}

    // The column list's and the ground chooser's view of the controller.
    void refreshRows(bool rebuild) override;
    int getGroundCode() const override;
    int getFeatureCode() const override;
    int getBackgroundCode() const override;
    ColumnLayerRecord getIndexParts() const override { return {}; }
    void setIndexPart(std::wstring ColumnLayerRecord::*, const std::wstring&) override {}
    void clearIndexParts() override {}
    void applyIndex(const std::vector<std::uint8_t>&) override {}
    void applyGround(const std::vector<std::uint8_t>& hatchSvg) override;
    void disableChoosers() override {}
    std::vector<StratigraphicRow>* getRows() override { return &columnRows_; }

private:
    enum class DragSource {
        None,
        IgeRow,
        ColumnRow
    };

    DBStratigraphicColumn* chosenColumn() const;
    /// The IGE row of the table's current index; null without one.
    const StratigraphicIgeRow* currentIgeRow() const;
    StratigraphicIgeRow storedRow(const std::wstring& name, const StratigraphicParam& param) const;
    void warn(const std::wstring& text) const;
    void execute(Ref<IMCommand> command);
    void refreshColumnTable() const;

    IDBProject* project_ = nullptr;
    StratigraphicColumnListCommonController* columnList_ = nullptr;
    KVWidget* widget_ = nullptr;
    QAbstractItemModel* columnModel_ = nullptr;
    QAbstractItemView* columnView_ = nullptr;
    StratigraphicIgeRoll* roll_ = nullptr;
    StratigraphicGroundController ground_{*this};
    StratigraphicAdditionController pictures_;
    StratigraphicIgeRows ige_;
    /// The element the ground chooser shows: the current one, always.
    StratigraphicShownRow<StratigraphicIgeRow> shownRow_{
        [this](int place) {
            return place >= 0 && place < int(ige_.rows.size()) ? &ige_.rows[std::size_t(place)] : nullptr;
        },
        isSameIgeRow};
    std::vector<StratigraphicRow> columnRows_;
    DragSource dragSource_ = DragSource::None;
    /// The revision of the rows last written, and of those the user was last told could not be.
    int storedRevision_ = 0;
    int warnedRevision_ = 0;
};

} // namespace kv
