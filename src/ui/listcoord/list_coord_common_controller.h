#pragma once

#include "constants/codes.h"
#include "ui/common_table_controller.h"

#include <QString>

class QModelIndex;

namespace kv {

class ListCoordModel;

/// The elevation that column 4 of a coordinates list holds.
enum class ElevationKind : int {
    Absolute = 0,
    Relative = 1
};

/// The table controller of a coordinates list: one row per complex point, with the label of its
/// kind, its name, X, Y and elevation and, in the full list of a linear object, its borehole type,
/// its place along the route and its placement on the profiles.
///
/// The table and its model call the table events; this base gives the plain forms, a module's
/// controller gives the list's behaviour.
class ListCoordCommonController : public CommonTableController
{
public:
    // The cells of a row.
    static constexpr int kKindColumn = 0;
    static constexpr int kNameColumn = 1;
    static constexpr int kElevationColumn = 4;
    static constexpr int kBoreholeColumn = 5;
    static constexpr int kProfileColumn = 10;
    static constexpr int kReducedColumnCount = 5;
    static constexpr int kFullColumnCount = 11;

    /// The list is reduced for an area object (object type 1) and full otherwise; the rows are
    /// those of the project's points, or one new row when it has none.
    ListCoordCommonController(const KV_Modes& mode, IKelvoraController* controller);

    const KV_Modes& getMode() const { return mode_; }
    bool isReduced() const { return reduced_; }
    int getColumnCount() const { return reduced_ ? kReducedColumnCount : kFullColumnCount; }
    /// Whether the cells of the column are typed into; the label columns are not.
    bool isEditableColumn(int column) const;
    QString getColumnTitle(int column) const;

    // Table events.
    /// Writes a typed text into a cell; true when the model takes it.
    virtual bool setCellData(int row, int column, const std::wstring& value);
    /// On a label cell writes the current label of its column.
    virtual void onCellDoubleClicked(const QModelIndex& index);
    virtual void onSelectCell() {}
    virtual void onEnterKey() {}
    virtual void onEscapeKey() {}
    virtual void onDeleteKey() {}
    virtual void onMousePress() {}
    virtual void beginDrag(const QModelIndex&) {}
    virtual void finishDrop(int) {}

    /// A row of the current labels and empty texts.
    TextRow makeNewRow() const;
    /// Appends a new row at the end of the table.
    void appendNewRow();
    /// When the first row is complete, opens the name editor of `row`, in edit mode.
    void editIncompleteFirstRow(int row);

    void setListModel(ListCoordModel* model);
    ListCoordModel* getListModel() const { return listModel_; }

    // The current values, which new rows and label cells take; set by the side panel's groups.
    void setExcavationKind(ExcavationKind kind) { excavationKind_ = kind; }
    ExcavationKind getExcavationKind() const { return excavationKind_; }
    void setBoreholeCategory(BoreholeCategory category) { boreholeCategory_ = category; }
    BoreholeCategory getBoreholeCategory() const { return boreholeCategory_; }
    void setProfileKind(ProfileKind kind) { profileKind_ = kind; }
    ProfileKind getProfileKind() const { return profileKind_; }
    void setElevationKind(ElevationKind kind) { elevationKind_ = kind; }
    ElevationKind getElevationKind() const { return elevationKind_; }

    /// The point of a named row, as the points table keeps it.
    PointEntry makePointEntry(const TextRow& row) const;
    /// Makes the point the program's current one.
    void setCurrentName(const QString& name) override;

    /// The kind's label in the report language.
    std::wstring excavationLabel(ExcavationKind kind) const;
    /// The label that a double click writes into a label column; empty for other columns.
    std::wstring currentLabel(int column) const;

protected:
    /// The named rows, in the order of the points table: the list holds the points' current
    /// names, which reach the points table only when the module stores its rows.
    std::vector<std::wstring> chooserNames() const override;
    /// The row of a point as the list shows it.
    TextRow makePointRow(const std::wstring& name, const PointEntry& point) const;

private:
    void loadRows();

    KV_Modes mode_;
    bool reduced_ = false;
    ExcavationKind excavationKind_ = ExcavationKind::Borehole;
    BoreholeCategory boreholeCategory_ = BoreholeCategory::Geological;
    ProfileKind profileKind_ = ProfileKind::Longitudinal;
    ElevationKind elevationKind_ = ElevationKind::Relative;
    ListCoordModel* listModel_ = nullptr;
};

} // namespace kv
