#pragma once

#include <QString>

namespace kv {

/// The largest row and column a sheet can hold.
constexpr int kMaxSheetRow = 1048576;
constexpr int kMaxSheetColumn = 16384;

/// A cell of a sheet by row and column, both counted from 1: "B4" is row 4, column 2.
struct CellRef
{
    int row = 1;
    int column = 1;

    friend bool operator==(const CellRef&, const CellRef&) = default;
};

/// A rectangle of cells, `first` its top left and `last` its bottom right corner.
struct CellRange
{
    CellRef first;
    CellRef last;
};

/// "B4" for row 4, column 2. Throws MException (`WorkbookFault::BadCell`) outside the sheet.
QString cellName(const CellRef& cell);
/// The column's letters: "A" for 1, "Z" for 26, "AA" for 27.
QString columnName(int column);
/// The cell that "B4" (or "b4") names. Throws MException (`WorkbookFault::BadCell`) for a text
/// that names no cell of a sheet.
CellRef cellAt(const QString& name);

} // namespace kv
