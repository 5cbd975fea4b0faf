#pragma once

#include "platform/workbook/border_line.h"
#include "platform/workbook/cell.h"
#include "platform/workbook/package.h"
#include "platform/workbook/workbook_fault.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace kv {

struct WorkbookData;

// A workbook is opened from a file, edited in memory and saved whole. Only what is edited changes:
// every other part of the file, and every row, cell, style and column that is not touched, keeps
// its characters, so what a user has changed in a template (texts, styles, widths, merged cells,
// other sheets) survives. Every failure is an MException whose code is a `WorkbookFault`.

/// One worksheet of an open workbook; valid while the workbook lives.
class Worksheet
{
public:
    QString name() const;

    /// Writes `text` into the cell as a text, so "007" or "=1" stay as they are typed. An empty
    /// text leaves the cell without a value. The cell keeps its style; a new cell takes that of
    /// its row or column.
    void setText(const CellRef& cell, const QString& text);
    /// Draws `line` on all four sides of every cell of the range, keeping the rest of each
    /// cell's style. Missing cells are made without a value.
    void setBorders(const CellRange& cells, BorderLine line = BorderLine::Thin);
    /// The column's width, in characters of the workbook's normal font.
    void setColumnWidth(int column, double width);

private:
    friend class Workbook;
    Worksheet(WorkbookData& book, int index) : book_(&book), index_(index) {}

    WorkbookData* book_;
    int index_;
};

class Workbook
{
public:
    /// Reads the workbook at `path`. A file that is no workbook gives `WorkbookFault::NotAWorkbook`.
    static Workbook open(const QString& path);
    /// A workbook made of parts already in memory; `source` names it in messages.
    Workbook(std::vector<PackagePart> parts, const QString& source);
    Workbook(Workbook&&) noexcept;
    Workbook& operator=(Workbook&&) noexcept;
    ~Workbook();

    /// The names of the worksheets, in the order the workbook shows them. Chart sheets are not
    /// worksheets and are not counted.
    QStringList sheetNames() const;
    /// The worksheet at `index`, counted from 0; `WorkbookFault::NoSuchSheet` when there is none.
    Worksheet sheet(int index);
    Worksheet sheet(const QString& name);

    /// The parts as they are now, edits included.
    std::vector<PackagePart> parts() const;
    /// Writes the workbook to `path` through a file beside it, renamed over the old one only when
    /// whole. On failure (`WorkbookFault::NotSaved`) the old file is left as it was.
    void save(const QString& path) const;

private:
    std::unique_ptr<WorkbookData> data_;
};

} // namespace kv
