#pragma once

#include <vector>

class QWidget;

namespace kv {

/// The cell editors open now in the item views inside `root`, whatever holds the keyboard focus.
std::vector<QWidget*> openCellEditors(const QWidget* root);

/// Writes what each cell editor open inside `root` shows into its cell and closes the editor, as
/// leaving the cell does, so that a save that follows writes what the tables show. A value its
/// cell refuses is refused as when the user leaves the cell.
void commitOpenCellEditors(const QWidget* root);

/// Gives the keyboard focus to the cell editor open inside `root`, when there is one and the
/// focus is elsewhere: an editor opened before its window was shown would otherwise show open and
/// take no key. False when none is open.
bool focusOpenCellEditor(const QWidget* root);

} // namespace kv
