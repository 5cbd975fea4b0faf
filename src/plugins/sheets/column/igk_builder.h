#pragma once

#include "plugins/sheets/column/column_sheet.h"

#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace kv {

/// "Колонка " + point name, the drawing of one column; each "/" and "\" of the name becomes "_",
/// so that the drawing stays in its folder.
std::wstring columnDrawingTitle(const std::wstring& pointName);

/// A sheet on the grid of a common drawing: its row and column and the size of its outer frame.
struct ColumnSheetSlot
{
    int row = 0;
    int column = 0;
    float width = 0;
    float height = 0;
};

class Skyline;

/// Places the sheets of a common drawing one after the other, each once its size is known: the
/// sheets come row by row, and in a row by grid column, as `placeColumnSheets` places them.
class ColumnSheetPlacer
{
public:
    ColumnSheetPlacer();
    ~ColumnSheetPlacer();
    ColumnSheetPlacer(const ColumnSheetPlacer&) = delete;
    ColumnSheetPlacer& operator=(const ColumnSheetPlacer&) = delete;

    /// The lower left corner of the next sheet.
    PlanePoint place(const ColumnSheetSlot& slot);

private:
    /// The sheets of a finished row become what the next row stands under.
    void finishRow();

    std::unique_ptr<Skyline> skyline_;
    std::map<int, float> gridColumnBottom_; // the lowest bottom in each grid column so far
    std::vector<std::pair<ColumnSheetSlot, PlanePoint>> rowMembers_;
    std::optional<int> row_;
    bool firstRow_ = true;
    int column_ = 0;
    float widthsBefore_ = 0;   // of the row's sheets in grid columns before `column_`
    float widthsOfColumn_ = 0; // of the row's sheets in grid column `column_`
    float lowest_ = 0;
};

/// The lower left corner of each sheet, in the order of `sheets`. The sheets of a row stand side by
/// side from x = 0, 10 apart, those of the first row on y = 0; a sheet of a later row stands 10
/// below the sheet above it in its grid column, and lower only where it would overlap another.
std::vector<PlanePoint> placeColumnSheets(const std::vector<ColumnSheetSlot>& sheets);

/// The drawing object of one build command: finds the stamp templates of the report language,
/// removes the lock files of earlier column drawings, connects to the CAD program and writes every
/// calculated column, each into a drawing of its own or, with "Все" and the common-drawing setting,
/// all onto one drawing on a grid of sheets. The constructor throws MException when a template is
/// missing or the connection fails; a CAD program that it started is quit when the builder is
/// destroyed, one it attached to keeps the drawings open.
class IgkBuilder
{
public:
    explicit IgkBuilder(ColumnDrawingInput input);
    ~IgkBuilder();
    IgkBuilder(const IgkBuilder&) = delete;
    IgkBuilder& operator=(const IgkBuilder&) = delete;

    /// Writes every column of the map in its order, making the output folder with its parents. A
    /// drawing is replaced only by a whole save, so a write that fails leaves the older file as it
    /// was. Throws MException at the first failure ("Неизвестная ошибка при записи данных!" for a
    /// failure of another kind); the drawings saved before it stay.
    void write();

private:
    void connect();
    void writeColumns();
    /// Draws the column's cells, each by the routine of its kind, and moves the sheet to the place
    /// `placer` gives it.
    void writeSheet(const IgkColumnKey& key, const ColumnCellList& cells, ColumnSheetPlacer& placer);
    /// A body cell other than a value column's layer, which is drawn with the rest of its column.
    void writeBodyCell(IgkColumnCode type, const IgkCell& cell);
    /// An empty drawing to be saved under `path`; a failure other than MException becomes `failure`.
    void startDrawing(const QString& path, const std::wstring& failure);
    void saveDrawing(const QString& path);
    /// The calculated columns row by row, and in a row by grid column, each as its sheet is placed.
    std::vector<const IgkColumnMap::value_type*> columnsInSheetOrder() const;
    /// Ends the session unless the CAD program was running before, which keeps the drawings open.
    void closeStartedSession();
    SheetProgress& progress() const;

    ColumnDrawingInput input_;
    Language language_;
    std::unique_ptr<CADWriteColumnController> cad_;
    std::unique_ptr<ColumnSheet> sheet_;
    std::vector<std::wstring> saved_; // the drawings saved by the write, in order
};

} // namespace kv
