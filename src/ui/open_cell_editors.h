#pragma once

class QWidget;

namespace kv {

// A cell editor open in an item view is a child of the view's viewport that the view knows as the
// widget of a cell; it is found so whatever holds the keyboard's focus. An editor shows an edit
// when what it shows is not what its cell holds; one whose value a cell holds in another form
// (a date, a number of a spin box) counts as showing one, and so does a spin box whose field holds
// typed text that its value does not take until Return.

/// Writes what each cell editor open inside `root` shows into its cell and closes the editor, as
/// leaving the cell does, so that a save that follows writes what the tables show. A value its
/// cell refuses is refused as when the user leaves the cell. An editor that shows what its cell
/// holds stays open, with the keyboard's focus if it had it.
void commitOpenCellEditors(const QWidget* root);

/// Whether a cell editor open inside `root` shows an edit that its cell does not hold yet.
bool hasUncommittedCellEdit(const QWidget* root);

/// Gives the keyboard's focus to the cell editor shown open inside `root`, when there is one and
/// the focus is elsewhere: an editor opened before its window was shown would otherwise show open
/// and take no key. False when none is shown open.
bool focusOpenCellEditor(const QWidget* root);

} // namespace kv
