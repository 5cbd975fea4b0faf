#pragma once

#include "base/command.h"
#include "plugins/strata/common/stratigraphic_row.h"

#include <vector>

class QAbstractItemModel;

namespace kv {

// The undoable edits of the column editor's rows. Each acts on the place of the row it was made
// for, so a column that holds the same unit twice has the right one changed, removed or restored.
// They keep pointers to the controller's rows and table model; the controller drops its history
// before either goes.

/// Adds a row: redo inserts it at its place (at the end for -1 or a place past the last row), undo
/// takes it out again.
class AddStratigraphicCommand : public MUndoRedoCommand
{
public:
    AddStratigraphicCommand(std::vector<StratigraphicRow>* rows, QAbstractItemModel* model,
                            StratigraphicRow addedRow, int place);

    void redo() override;
    void undo() override;

private:
    std::vector<StratigraphicRow>* rows_;
    QAbstractItemModel* model_;
    StratigraphicRow addedRow_;
    int place_;
};

/// Changes a row: redo puts the new row in the place of the old one, undo the old one back. The
/// controller writes the new row before it runs the command, so the first redo finds it done.
class ChangeStratigraphicCommand : public MUndoRedoCommand
{
public:
    ChangeStratigraphicCommand(std::vector<StratigraphicRow>* rows, QAbstractItemModel* model,
                               StratigraphicRow oldRow, StratigraphicRow newRow, int place);

    void redo() override;
    void undo() override;

private:
    void replace(const StratigraphicRow& from, const StratigraphicRow& to);

    std::vector<StratigraphicRow>* rows_;
    QAbstractItemModel* model_;
    StratigraphicRow oldRow_;
    StratigraphicRow newRow_;
    int place_;
    bool ran_ = false;
};

/// Deletes a row: redo takes it out, undo returns it to its place, the last row of several too.
class DeleteStratigraphicCommand : public MUndoRedoCommand
{
public:
    DeleteStratigraphicCommand(std::vector<StratigraphicRow>* rows, QAbstractItemModel* model,
                               StratigraphicRow deletedRow, int place);

    void redo() override;
    void undo() override;

private:
    std::vector<StratigraphicRow>* rows_;
    QAbstractItemModel* model_;
    StratigraphicRow deletedRow_;
    int place_;
    /// Whether the last redo took the row out, so that undo has one to return.
    bool removed_ = false;
};

} // namespace kv
