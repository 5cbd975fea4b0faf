#pragma once

#include "constants/codes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kv {

/// How a cell of an interval table is edited.
enum class CellEditor {
    Depth,  ///< a line edit for a depth; column 0 of every table
    Word,   ///< a line edit for one to seven word characters (an IGE name)
    Choice, ///< a combo box over the column's choices
    Date,   ///< a date editor; the cell holds "dd.MM.yyyy"
    None    ///< never typed into: the cell is filled by a double click, if at all
};

/// One column of an interval table.
struct IntervalColumn
{
    QString title;
    CellEditor editor = CellEditor::Word;
    /// The texts of a `Choice` column, in the order the combo box lists them.
    QStringList choices;
    /// What a double click writes into the cell while it cannot be edited (a marked row, or a
    /// column that is never typed into); none: the double click writes nothing.
    std::function<std::wstring()> fill;
};

/// Which rows of the table are stored, and may be left from the last cell to append a new row.
enum class RowRule {
    Complete, ///< no cell is empty
    HasDepth  ///< the depth is not empty
};

/// Where Return and Enter take the editor.
enum class EnterWalk {
    AlongRow,  ///< to the next column while editing, from the last column to the next row's depth
    DownColumn ///< to the cell below in the same column
};

/// How rows are marked for the host's add-record and delete-record actions.
enum class RowMarking {
    /// A press or Space on a complete row marks it; the actions are off while an editable cell is
    /// current. Adding without a current cell appends a row.
    OnClick,
    /// Space toggles the mark of a row with a depth; the marked row is painted white on blue and its
    /// cells cannot be edited. Adding without a current cell adds nothing.
    Toggle
};

/// What an interval table module is: everything in which the four members differ only by a value.
/// A member fills one of these and overrides the few controller operations that differ beyond it.
struct IntervalDescription
{
    KV_Modes mode = KV_Modes::None;
    /// The title of the research panel's group, and of the delete question unless the module's own
    /// messages have a title of their own.
    QString titleWord;
    std::vector<IntervalColumn> columns;
    /// Texts a row carries after its shown cells: never shown, they stay with the row through every
    /// edit, move, undo and redo, and are stored with it (the lithology's layer description).
    int keptTexts = 0;
    /// The type under which rows are dragged; empty: rows cannot be moved.
    QString mimeType;
    /// The table's maximum width on the page.
    int tableMaximumWidth = 500;
    /// The current point's lithology is shown read-only left of the table, and a point without it
    /// is pointed out when it is chosen.
    bool showsLithology = false;
    /// A depth may not lie below the point's last lithology layer.
    bool limitedByBorehole = false;
    RowRule counts = RowRule::Complete;
    EnterWalk walk = EnterWalk::AlongRow;
    RowMarking marking = RowMarking::OnClick;
    /// The warning when Return would leave a last row that does not count.
    std::wstring incompleteLastRowText;
    /// The title of the module's own message boxes; none: the module's name. The lithology
    /// warnings always carry the module's name.
    std::optional<QString> messageTitle;

    bool movesRows() const { return !mimeType.isEmpty(); }
    int columnCount() const { return int(columns.size()); }
};

/// A table of what was found inside the borehole, rows marked by Space (consistency, ground water):
/// the lithology beside it, no depth below the borehole's, a row stored once it has a depth and
/// Return along the row.
inline IntervalDescription insideBoreholeDescription(KV_Modes mode, QString titleWord,
                                                     std::vector<IntervalColumn> columns,
                                                     std::wstring incompleteLastRowText)
{
    IntervalDescription description;
    description.mode = mode;
    description.titleWord = std::move(titleWord);
    description.columns = std::move(columns);
    description.tableMaximumWidth = 700;
    description.showsLithology = true;
    description.limitedByBorehole = true;
    description.counts = RowRule::HasDepth;
    description.walk = EnterWalk::AlongRow;
    description.marking = RowMarking::Toggle;
    description.incompleteLastRowText = std::move(incompleteLastRowText);
    return description;
}

} // namespace kv
