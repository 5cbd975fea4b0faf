#pragma once

#include "platform/workbook/cell.h"

#include <QString>

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv::workbook_xml {

class PieceReader;

/// The text of one worksheet part, with its rows, cells and columns found. Rows and cells that are
/// not edited keep their characters; so does everything outside the cell table and the columns.
class SheetPart
{
public:
    /// Throws MException (`WorkbookFault::NotAWorkbook`) when the text is no worksheet.
    SheetPart(QString text, std::string partName);

    /// The cell holds `text` as a text, whatever it looks like; an empty text leaves it without
    /// a value, as a cleared cell. The cell keeps its style.
    void setText(const CellRef& cell, const QString& text);
    /// The style a cell shows: its own, or for a cell not yet written that of its row or column.
    int style(const CellRef& cell) const;
    /// Gives the cell a style, creating it without a value when missing.
    void setStyle(const CellRef& cell, int style);
    void setColumnWidth(int column, double width);

    bool changed() const { return changed_; }
    QString text() const;

private:
    struct Cell
    {
        QString leading; // what came before it inside the row, usually nothing or a line feed
        QString raw;
        int startTagLength = 0;
        int style = 0;
        std::optional<QString> written; // the content given here, so the cell is made anew on a change
    };
    struct Row
    {
        QString leading;
        QString startTag;
        std::map<int, Cell> cells;
        QString tail; // after the last cell: spacing and any extension element
        std::optional<int> style;
        QString raw;
        bool edited = false;
    };
    struct Column
    {
        int min = 0;
        int max = 0;
        QString raw;
        std::optional<int> style;
    };
    struct Span
    {
        int start = 0;
        int end = 0;
    };

    void parse();
    void readRows(PieceReader& reader);
    /// The row whose start tag the reader is on, with its number, read to its end tag.
    std::pair<int, Row> readRow(PieceReader& reader, int previousEnd, int lastRow);
    void readCells(PieceReader& reader, int rowIndex, Row& row);
    void readColumns(PieceReader& reader);
    Row& rowAt(int row);
    Cell& cellAt(const CellRef& cell);
    void writeCell(const CellRef& cell, int style, const QString& content);
    void noteWritten(const CellRef& cell);
    QString sheetDataText() const;
    QString rowText(const Row& row) const;
    QString columnsText() const;
    QString dimensionText() const;

    QString text_;
    std::string partName_;
    QString prefix_;
    Span dimension_;
    QString dimensionTag_;
    std::optional<CellRange> dimensionRange_;
    Span columns_;
    QString columnsStartTag_;
    std::vector<Column> columnList_;
    bool columnsChanged_ = false;
    Span sheetData_;
    QString sheetDataStartTag_;
    QString sheetDataTail_;
    QString sheetDataEndTag_;
    std::map<int, Row> rows_;
    std::optional<CellRange> written_;
    bool changed_ = false;
};

} // namespace kv::workbook_xml
