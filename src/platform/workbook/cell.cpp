/*
 * Translates between cell positions and names such as "B4", and throws the same `BadCell` error
 * from both directions for anything outside the sheet.
 */
#include "platform/workbook/cell.h"

#include "base/mexception.h"
#include "platform/workbook/workbook_fault.h"

namespace kv {

namespace {

const std::wstring kBadCell = L"Неверная ссылка на ячейку: ";

bool inSheet(const CellRef& cell)
{
    return cell.row >= 1 && cell.row <= kMaxSheetRow && cell.column >= 1 && cell.column <= kMaxSheetColumn;
}

[[noreturn]] void failCell(const QString& what)
{
    throw MException(kBadCell + what.toStdWString(), faultCode(WorkbookFault::BadCell));
}

} // namespace

QString columnName(int column)
{
    if (column < 1 || column > kMaxSheetColumn)
        failCell(QString::number(column));
    QString letters;
    // The letters are digits from 1 to 26 without a zero, hence the `- 1` in both steps: 28 gives
    // "B", then 27 / 26 = 1 gives "A", so "AB".
    for (; column > 0; column = (column - 1) / 26)
        letters.prepend(QChar(u'A' + (column - 1) % 26));
    return letters;
}

QString cellName(const CellRef& cell)
{
    if (!inSheet(cell))
        failCell(QStringLiteral("(%1, %2)").arg(cell.row).arg(cell.column));
    return columnName(cell.column) + QString::number(cell.row);
}

CellRef cellAt(const QString& name)
{
    CellRef cell{0, 0};
    int i = 0;
    for (; i < name.size() && i < 4; ++i) {
        const QChar c = name[i].toUpper();
        if (c < u'A' || c > u'Z')
            break;
        cell.column = cell.column * 26 + (c.unicode() - u'A' + 1);
    }
    const int digitsStart = i;
    // Four letters and eight digits at most keep both sums within `int`; a longer name leaves `i`
    // short of its end and is refused below.
    for (; i < name.size() && i - digitsStart < 8; ++i) {
        const QChar c = name[i];
        if (c < u'0' || c > u'9')
            break;
        cell.row = cell.row * 10 + (c.unicode() - u'0');
    }
    // The order matters: `name[digitsStart]` is read after a digit is known to be there. "B", "4",
    // "B04" and "B4x" all fail.
    const bool wellFormed =
        digitsStart > 0 && i > digitsStart && i == name.size() && name[digitsStart] != u'0';
    if (!wellFormed || !inSheet(cell))
        failCell(name);
    return cell;
}

} // namespace kv
