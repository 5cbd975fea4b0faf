#pragma once

#include "ui/kv_table.h"
#include "ui/listcoord/list_coord_common_controller.h"

#include <vector>

namespace kv {

class ListCoordModel;
class ListCoordTableDelegate;

/// The table of a coordinates list. It hands its keys and clicks to the controller, after its own
/// handling: Space and a press select, Return and Enter (and the release of Escape) walk to the
/// next cell, Delete empties the current cell, a double click writes the current label. Rows move
/// by drag and drop.
class ListCoordTable : public KVTable
{
    Q_OBJECT

public:
    /// Makes the model and the delegate and hands them to the controller.
    ListCoordTable(ListCoordCommonController* controller, QWidget* parent);

    ListCoordModel* getListModel() const { return model_; }
    /// Writes the open editor's text into the model and closes it, as leaving its cell would.
    void commitOpenEditor();
    /// Sets the widths of the columns of the reduced or the full list; the reduced list then fits
    /// its columns to the room it gets.
    void setColumnWidths();

public slots:
    // The current values of the side panel's choice groups.
    void slotTypeExcavation(kv::ExcavationKind kind);
    void slotTypeBorehole(kv::BoreholeCategory category);
    void slotTypeBoreholeOnProfile(kv::ProfileKind kind);
    /// Also shows the other title of the elevation column.
    void slotElevationType(kv::ElevationKind kind);

protected:
    /// The reduced list asks for its columns' usual widths, whatever room they got last.
    QSize viewportSizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    /// The usual widths of the columns: those of the list, or the titles' where these need more.
    std::vector<int> measureUsualWidths() const;
    /// On a screen too narrow for the usual widths, the reduced list narrows each column towards
    /// the width its title and its shown texts need, so that every column stays in view.
    void fitColumnsToRoom();

    ListCoordCommonController* controller_;
    ListCoordModel* model_;
    ListCoordTableDelegate* delegate_;
    /// Measured once the titles are set: the layout asks for the size hint very often.
    std::vector<int> usualWidths_;
    bool fitPending_ = false;
};

} // namespace kv
