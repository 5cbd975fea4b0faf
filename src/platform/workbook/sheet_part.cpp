/*
 * Edits the cells and column widths of one worksheet's XML while keeping the rest of its text as
 * it was. The constructor parses the text once, recording where the dimension, the column list and
 * the cell table lie and cutting the last two into columns, rows and cells that hold their own raw
 * XML. Setters replace or patch these pieces and mark what they touched; `text` then joins them
 * with untouched stretches of the source. The recorded spans are offsets into `text_`, so that
 * string must stay unchanged after parsing. Rows and cells must come in ascending order, and the
 * reader refuses a sheet where they do not.
 */
#include "platform/workbook/sheet_part.h"

#include "base/mexception.h"
#include "platform/workbook/xml_pieces.h"

#include <algorithm>

namespace kv::workbook_xml {

namespace {

bool isTrue(const QStringRef& value)
{
    return value == QLatin1String("1") || value == QLatin1String("true");
}

// An absent, non-numeric or negative style all give none, so callers fall back to their default.
std::optional<int> styleAttribute(const QXmlStreamAttributes& attributes, const QString& name)
{
    if (!attributes.hasAttribute(name))
        return std::nullopt;
    bool ok = false;
    const int style = attributes.value(name).toInt(&ok);
    return ok && style >= 0 ? std::optional<int>(style) : std::nullopt;
}

std::optional<CellRange> rangeOf(const QString& ref)
{
    try {
        // A single cell such as "B4" splits into one corner, which is then both front and back: a
        // range of one cell.
        const QStringList corners = ref.split(u':');
        if (corners.size() > 2)
            return std::nullopt;
        return CellRange{kv::cellAt(corners.front()), kv::cellAt(corners.back())};
    } catch (const MException&) {
        return std::nullopt; // a dimension that names no cells is only a hint, kept as it is
    }
}

} // namespace

SheetPart::SheetPart(QString text, std::string partName)
    : text_(std::move(text)), partName_(std::move(partName))
{
    parse();
}

// Visits the root at depth 1 and its children at depth 2. Each child is consumed whole, by a read
// method or by `skipElement`, and elements not handled here survive as source text between the
// recorded spans.
void SheetPart::parse()
{
    PieceReader reader(text_, partName_);
    bool sawSheetData = false;
    bool sawColumns = false;
    while (reader.next()) {
        if (!reader.isStart())
            continue;
        if (reader.depth() == 1) {
            if (reader.name() != QLatin1String("worksheet"))
                reader.fail(QStringLiteral("not a worksheet"));
            continue;
        }
        if (reader.depth() != 2)
            continue;
        // Taken, like `ref` below, before the reader moves on: after `skipElement` the current
        // token is the element's end.
        const int start = reader.tokenStart();
        if (reader.name() == QLatin1String("dimension") && !sawSheetData) {
            const QString ref = reader.attributes().value(QStringLiteral("ref")).toString();
            reader.skipElement();
            dimension_ = {start, reader.tokenEnd()};
            dimensionTag_ = text_.mid(start, reader.tokenEnd() - start);
            dimensionRange_ = rangeOf(ref);
        } else if (reader.name() == QLatin1String("cols") && !sawSheetData && !sawColumns) {
            readColumns(reader);
            sawColumns = true;
        } else if (reader.name() == QLatin1String("sheetData") && !sawSheetData) {
            readRows(reader);
            sawSheetData = true;
        } else {
            reader.skipElement();
        }
    }
    if (!sawSheetData)
        reader.fail(QStringLiteral("no cell table"));
    // A sheet without a column list gets an empty span right before the cell table. If the table
    // starts at 300 the span is 300 to 300: it yields no text until a width is set, and then the
    // new list goes in there.
    if (!sawColumns)
        columns_ = {sheetData_.start, sheetData_.start};
    // `text` joins its pieces in the order dimension, columns, cell table. A dimension ending
    // behind the start of the columns would make the stretches overlap.
    if (dimension_.end > columns_.start)
        reader.fail(QStringLiteral("parts of the sheet out of order"));
}

void SheetPart::readColumns(PieceReader& reader)
{
    columns_.start = reader.tokenStart();
    columnsStartTag_ = text_.mid(reader.tokenStart(), reader.tokenEnd() - reader.tokenStart());
    while (reader.next()) {
        // Children are skipped whole, so an end tag at depth 2 is that of the column list itself.
        if (reader.isEnd() && reader.depth() == 2) {
            columns_.end = reader.tokenEnd();
            return;
        }
        if (!reader.isStart())
            continue;
        const int start = reader.tokenStart();
        const QXmlStreamAttributes attributes = reader.attributes();
        const bool isColumn = reader.name() == QLatin1String("col");
        reader.skipElement();
        if (!isColumn)
            continue;
        Column column;
        // `toInt` gives 0 for a missing or malformed number, which the range check below refuses.
        column.min = attributes.value(QStringLiteral("min")).toInt();
        column.max = attributes.value(QStringLiteral("max")).toInt();
        column.raw = text_.mid(start, reader.tokenEnd() - start);
        column.style = styleAttribute(attributes, QStringLiteral("style"));
        if (column.min < 1 || column.max < column.min || column.max > kMaxSheetColumn)
            reader.fail(QStringLiteral("bad column range"));
        columnList_.push_back(std::move(column));
    }
}

void SheetPart::readRows(PieceReader& reader)
{
    sheetData_.start = reader.tokenStart();
    sheetDataStartTag_ = text_.mid(reader.tokenStart(), reader.tokenEnd() - reader.tokenStart());
    prefix_ = reader.prefix();
    // The end of the last row taken over. Whatever stands between it and the next row becomes that
    // row's `leading`, and what follows the last row becomes the table's tail, so spaces and
    // comments are kept.
    int previousEnd = reader.tokenEnd();
    int lastRow = 0;
    while (reader.next()) {
        if (reader.isEnd() && reader.depth() == 2) {
            sheetDataTail_ = text_.mid(previousEnd, reader.tokenStart() - previousEnd);
            sheetDataEndTag_ = text_.mid(reader.tokenStart(), reader.tokenEnd() - reader.tokenStart());
            sheetData_.end = reader.tokenEnd();
            return;
        }
        if (!reader.isStart())
            continue;
        // `previousEnd` is not moved here, so the skipped element's text ends up in the next row's
        // `leading` or in the tail.
        if (reader.name() != QLatin1String("row")) {
            reader.skipElement();
            continue;
        }
        auto [index, row] = readRow(reader, previousEnd, lastRow);
        previousEnd = reader.tokenEnd();
        lastRow = index;
        // A row that had numbers filled in while parsing already differs from the source, so
        // `text` must assemble the sheet even if no setter is called.
        changed_ = changed_ || row.edited;
        rows_.emplace(index, std::move(row));
    }
    // Reached when the reader runs out before the table's end tag.
    reader.fail(QStringLiteral("unexpected end"));
}

// Reads one row, from its start tag to its end tag, and returns it with its number. `lastRow` is
// the number of the row before it, 0 for the first.
std::pair<int, SheetPart::Row> SheetPart::readRow(PieceReader& reader, int previousEnd, int lastRow)
{
    Row row;
    const int rowStart = reader.tokenStart();
    row.leading = text_.mid(previousEnd, rowStart - previousEnd);
    row.startTag = text_.mid(rowStart, reader.tokenEnd() - rowStart);
    const QXmlStreamAttributes attributes = reader.attributes();
    int index = lastRow + 1;
    if (attributes.hasAttribute(QStringLiteral("r"))) {
        index = attributes.value(QStringLiteral("r")).toInt();
    } else {
        // A row without a number follows the one before it; it gets its number written, so that
        // rows added before it cannot move it.
        row.startTag = withAttribute(row.startTag, QStringLiteral("r"), QString::number(index));
        row.edited = true;
    }
    // A malformed number reads as 0 and is refused here too. Strictly rising numbers also rule out
    // two rows under one key.
    if (index <= lastRow || index > kMaxSheetRow)
        reader.fail(QStringLiteral("rows out of order"));
    // The row's style counts when `customFormat` is set; an `s` without it is ignored.
    if (isTrue(attributes.value(QStringLiteral("customFormat"))))
        row.style = styleAttribute(attributes, QStringLiteral("s"));
    readCells(reader, index, row);
    // `readCells` stops on the row's end tag, so `tokenEnd` now closes the whole row.
    row.raw = text_.mid(rowStart, reader.tokenEnd() - rowStart);
    return {index, std::move(row)};
}

void SheetPart::readCells(PieceReader& reader, int rowIndex, Row& row)
{
    // Works like `previousEnd` in `readRows`: text and foreign elements between cells go to the
    // next cell's `leading`, or to the row's tail after the last cell.
    int cellsEnd = reader.tokenEnd();
    int lastColumn = 0;
    while (reader.next()) {
        if (reader.isEnd() && reader.depth() == 3)
            break;
        if (!reader.isStart() || reader.name() != QLatin1String("c")) {
            if (reader.isStart())
                reader.skipElement();
            continue;
        }
        Cell cell;
        const int cellStart = reader.tokenStart();
        cell.leading = text_.mid(cellsEnd, cellStart - cellsEnd);
        // Kept so that an attribute of the start tag can be changed later without touching the
        // value or formula behind it.
        cell.startTagLength = reader.tokenEnd() - cellStart;
        const QXmlStreamAttributes attributes = reader.attributes();
        cell.style = styleAttribute(attributes, QStringLiteral("s")).value_or(0);
        reader.skipElement();
        cell.raw = text_.mid(cellStart, reader.tokenEnd() - cellStart);
        cellsEnd = reader.tokenEnd();
        // The position of a cell without a reference: after column 2 it is column 3, in an empty
        // row column 1.
        CellRef ref{rowIndex, lastColumn + 1};
        if (attributes.hasAttribute(QStringLiteral("r"))) {
            try {
                ref = kv::cellAt(attributes.value(QStringLiteral("r")).toString());
            } catch (const MException&) {
                reader.fail(QStringLiteral("bad cell reference"));
            }
        } else {
            // Like a row, a cell without a reference gets the one it stands at.
            const QString tag =
                withAttribute(cell.raw.left(cell.startTagLength), QStringLiteral("r"), cellName(ref));
            // The old length still marks where the content begins, so it is replaced by the new
            // tag's length after this line.
            cell.raw = tag + cell.raw.mid(cell.startTagLength);
            cell.startTagLength = tag.size();
            row.edited = true;
        }
        // Refuses a reference to another row as well as a column that repeats or goes back.
        if (ref.row != rowIndex || ref.column <= lastColumn)
            reader.fail(QStringLiteral("cells out of order"));
        lastColumn = ref.column;
        row.cells.emplace(ref.column, std::move(cell));
    }
    row.tail = text_.mid(cellsEnd, reader.tokenStart() - cellsEnd);
}

// Gives the row for writing, creating it when absent. It marks the row and the sheet as changed,
// so lookups that change nothing, such as `style`, search `rows_` themselves.
SheetPart::Row& SheetPart::rowAt(int index)
{
    auto found = rows_.find(index);
    if (found == rows_.end()) {
        Row row;
        row.startTag = QLatin1Char('<') + qualified(prefix_, QStringLiteral("row")) +
                       QStringLiteral(" r=\"") + QString::number(index) + QStringLiteral("\">");
        found = rows_.emplace(index, std::move(row)).first;
    }
    found->second.edited = true;
    changed_ = true;
    return found->second;
}

SheetPart::Cell& SheetPart::cellAt(const CellRef& ref)
{
    // Comes first, so that a refused reference leaves no empty row behind.
    cellName(ref); // refuses a cell outside the sheet
    // An absent cell is created without any XML, so the caller has to fill in `raw`, as
    // `writeCell` does.
    return rowAt(ref.row).cells[ref.column];
}

int SheetPart::style(const CellRef& ref) const
{
    const auto row = rows_.find(ref.row);
    if (row != rows_.end()) {
        const auto cell = row->second.cells.find(ref.column);
        if (cell != row->second.cells.end())
            return cell->second.style;
        if (row->second.style)
            return *row->second.style;
    }
    // A new cell shows the formatting of its row, or else of its column.
    for (const Column& column : columnList_) {
        // The first range holding the column decides; if it has no style the answer is 0 and later
        // ranges are not tried.
        if (column.min <= ref.column && ref.column <= column.max)
            return column.style.value_or(0);
    }
    return 0;
}

// Widens the box around all written cells: after B4 and then D2 it runs from B2 to D4.
// `dimensionText` needs both corners.
void SheetPart::noteWritten(const CellRef& cell)
{
    if (!written_) {
        written_ = CellRange{cell, cell};
        return;
    }
    written_->first = {std::min(written_->first.row, cell.row),
                       std::min(written_->first.column, cell.column)};
    written_->last = {std::max(written_->last.row, cell.row), std::max(written_->last.column, cell.column)};
}

// Replaces the whole element, so an old value or formula goes. Row 4, column 2 with style 3 and no
// content becomes `<c r="B4" s="3"/>`; style 0 is the default and is left out.
void SheetPart::writeCell(const CellRef& ref, int style, const QString& content)
{
    const QString name = qualified(prefix_, QStringLiteral("c"));
    QString tag = QLatin1Char('<') + name + QStringLiteral(" r=\"") + cellName(ref) + QLatin1Char('"');
    if (style != 0)
        tag += QStringLiteral(" s=\"") + QString::number(style) + QLatin1Char('"');
    tag += content.isEmpty() ? QStringLiteral("/>") : QStringLiteral(" t=\"inlineStr\">");
    Cell& cell = cellAt(ref);
    cell.style = style;
    cell.startTagLength = tag.size();
    cell.raw = content.isEmpty() ? tag : tag + content + QStringLiteral("</") + name + QLatin1Char('>');
    // Set even for empty content: its presence tells `setStyle` that the cell can be rebuilt from
    // here.
    cell.written = content;
    noteWritten(ref);
}

// Stores the text inside the cell itself, so no other part of the workbook has to change. Spaces
// at its ends are marked as significant, and an empty text leaves a cell with formatting alone.
void SheetPart::setText(const CellRef& ref, const QString& text)
{
    QString content;
    if (!text.isEmpty()) {
        const QString is = qualified(prefix_, QStringLiteral("is"));
        const QString t = qualified(prefix_, QStringLiteral("t"));
        content = QLatin1Char('<') + is + QStringLiteral("><") + t +
                  QStringLiteral(" xml:space=\"preserve\">") + escapeText(text) + QStringLiteral("</") + t +
                  QStringLiteral("></") + is + QLatin1Char('>');
    }
    // The style is looked up before `writeCell` creates the cell; afterwards a new cell would hide
    // the formatting of its row or column.
    writeCell(ref, style(ref), content);
}

// An absent cell is created empty to carry the style, a cell written earlier is rebuilt from its
// content, and a cell from the source gets a new `s` attribute while its value stays as read.
void SheetPart::setStyle(const CellRef& ref, int style)
{
    const auto row = rows_.find(ref.row);
    const bool exists = row != rows_.end() && row->second.cells.count(ref.column) != 0;
    if (!exists) {
        writeCell(ref, style, QString());
        return;
    }
    // Taken through `cellAt` although the cell exists, because that marks the row as edited;
    // otherwise `rowText` would return the row's old text.
    Cell& cell = cellAt(ref);
    if (cell.written) {
        writeCell(ref, style, *cell.written);
        return;
    }
    const QString tag =
        withAttribute(cell.raw.left(cell.startTagLength), QStringLiteral("s"), QString::number(style));
    cell.raw = tag + cell.raw.mid(cell.startTagLength);
    cell.startTagLength = tag.size();
    cell.style = style;
}

// One column element can cover several columns, so the one holding `index` is split. Setting
// column 3 in a range 2 to 5 gives 2 to 2, 3 to 3 and 4 to 5; the pieces keep the old attributes
// and style, and the middle one gets the new width.
void SheetPart::setColumnWidth(int index, double width)
{
    columnName(index); // refuses a column outside the sheet
    // Twelve significant digits hide binary rounding: 8.43 is written as "8.43".
    const QString widthText = QString::number(width, 'g', 12);
    const auto withRange = [](const QString& raw, int min, int max) {
        return withAttribute(withAttribute(raw, QStringLiteral("min"), QString::number(min)),
                             QStringLiteral("max"), QString::number(max));
    };
    const auto covering = std::find_if(columnList_.begin(), columnList_.end(),
                                       [&](const Column& c) { return c.min <= index && index <= c.max; });
    std::vector<Column> pieces;
    if (covering != columnList_.end()) {
        const Column old = *covering;
        if (old.min < index)
            pieces.push_back({old.min, index - 1, withRange(old.raw, old.min, index - 1), old.style});
        pieces.push_back({index, index, withRange(old.raw, index, index), old.style});
        if (index < old.max)
            pieces.push_back({index + 1, old.max, withRange(old.raw, index + 1, old.max), old.style});
        columnList_.erase(covering);
    } else {
        pieces.push_back({index, index,
                          QLatin1Char('<') + qualified(prefix_, QStringLiteral("col")) + QStringLiteral("/>"),
                          std::nullopt});
        pieces.back().raw = withRange(pieces.back().raw, index, index);
    }
    for (Column& piece : pieces) {
        if (piece.min == index) {
            piece.raw = withAttribute(piece.raw, QStringLiteral("width"), widthText);
            piece.raw = withAttribute(piece.raw, QStringLiteral("customWidth"), QStringLiteral("1"));
        }
    }
    // Searched after the erase, which invalidates earlier iterators. Inserting before the first
    // range that starts beyond `index` keeps an ascending list ascending.
    const auto after =
        std::find_if(columnList_.begin(), columnList_.end(), [&](const Column& c) { return c.min > index; });
    columnList_.insert(after, pieces.begin(), pieces.end());
    columnsChanged_ = true;
    changed_ = true;
}

QString SheetPart::rowText(const Row& row) const
{
    // An untouched row goes back exactly as read, including attributes and children this class
    // does not know.
    if (!row.edited)
        return row.leading + row.raw;
    // `spans` names the columns a row uses and is optional. Added cells could contradict it, so an
    // edited row drops it.
    QString text = row.leading + openedTag(withoutAttribute(row.startTag, QStringLiteral("spans")));
    for (const auto& [column, cell] : row.cells)
        text += cell.leading + cell.raw;
    return text + row.tail + QStringLiteral("</") + qualified(prefix_, QStringLiteral("row")) +
           QLatin1Char('>');
}

QString SheetPart::columnsText() const
{
    // For a sheet that had no column list this span is empty, so nothing is inserted.
    if (!columnsChanged_)
        return text_.mid(columns_.start, columns_.end - columns_.start);
    const QString name = qualified(prefix_, QStringLiteral("cols"));
    QString text =
        columnsStartTag_.isEmpty() ? QLatin1Char('<') + name + QLatin1Char('>') : openedTag(columnsStartTag_);
    for (const Column& column : columnList_)
        text += column.raw;
    return text + QStringLiteral("</") + name + QLatin1Char('>');
}

// The range grows to hold the written cells and never shrinks: A1:C5 with writes from B4 to D7
// becomes A1:D7. A reference that could not be parsed is kept as it stands.
QString SheetPart::dimensionText() const
{
    if (!written_ || !dimensionRange_)
        return dimensionTag_;
    const CellRange& old = *dimensionRange_;
    const CellRef first{std::min(old.first.row, written_->first.row),
                        std::min(old.first.column, written_->first.column)};
    const CellRef last{std::max(old.last.row, written_->last.row),
                       std::max(old.last.column, written_->last.column)};
    const QString ref = first == last ? cellName(first) : cellName(first) + QLatin1Char(':') + cellName(last);
    return withAttribute(dimensionTag_, QStringLiteral("ref"), ref);
}

QString SheetPart::sheetDataText() const
{
    // The case when, for instance, a column width changed in a sheet without rows: the table stays
    // as it was.
    if (rows_.empty())
        return text_.mid(sheetData_.start, sheetData_.end - sheetData_.start);
    QString text = openedTag(sheetDataStartTag_);
    for (const auto& [index, row] : rows_)
        text += rowText(row);
    // An end token that covered no text of its own leaves the stored tag empty; one is then built
    // with the prefix of the table's start tag.
    const QString endTag =
        sheetDataEndTag_.isEmpty()
            ? QStringLiteral("</") + qualified(prefix_, QStringLiteral("sheetData")) + QLatin1Char('>')
            : sheetDataEndTag_;
    return text + sheetDataTail_ + endTag;
}

// Alternates source stretches with rebuilt pieces. With the dimension at 100 to 125, columns at
// 200 to 260 and the table at 270 to 900, it copies 0 to 100, 125 to 200, 260 to 270 and
// everything from 900.
QString SheetPart::text() const
{
    if (!changed_)
        return text_;
    return text_.left(dimension_.start) + dimensionText() +
           text_.mid(dimension_.end, columns_.start - dimension_.end) + columnsText() +
           text_.mid(columns_.end, sheetData_.start - columns_.end) + sheetDataText() +
           text_.mid(sheetData_.end);
}

} // namespace kv::workbook_xml
