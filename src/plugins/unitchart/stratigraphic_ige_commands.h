#pragma once

#include "base/command.h"
#include "plugins/unitchart/stratigraphic_ige_row.h"

namespace kv {

/// Puts `newRow` in the place of the row that is the same row as `oldRow`; undo puts `oldRow`
/// back. A row that is not found changes nothing. The ground step writes the new value before it
/// hands the command over, so its first redo finds nothing left to do.
class ChangeStratigraphicIgeCommand : public MUndoRedoCommand
{
public:
    ChangeStratigraphicIgeCommand(StratigraphicIgeRows* rows, StratigraphicIgeRow oldRow,
                                  StratigraphicIgeRow newRow);

    void redo() override;
    void undo() override;

private:
    void replace(const StratigraphicIgeRow& from, const StratigraphicIgeRow& to);

    StratigraphicIgeRows* rows_;
    StratigraphicIgeRow oldRow_;
    StratigraphicIgeRow newRow_;
};

class DBStratigraphicColumn;
class StratigraphicAdditionController;

/// Assigns the unit of the column's marked record to the row at `target`: its index, and its
/// ground, feature, background and hatch when it has a ground or a feature. Without a column, a
/// marked record or such a row, or on the placeholder row (no name), it changes nothing.
class CopyStratigraphicCommand : public ChangeStratigraphicIgeCommand
{
public:
    CopyStratigraphicCommand(const StratigraphicAdditionController& pictures, StratigraphicIgeRows* rows,
                             const DBStratigraphicColumn* column, int target);

private:
    struct Values
    {
        StratigraphicIgeRow oldRow;
        StratigraphicIgeRow newRow;
    };
    CopyStratigraphicCommand(StratigraphicIgeRows* rows, Values values);
    static Values assignment(const StratigraphicAdditionController& pictures,
                             const StratigraphicIgeRows& rows, const DBStratigraphicColumn* column,
                             int target);
};

/// Exchanges the contents of two rows of the same index, so that they change places in the table;
/// redo and undo do the same. Either row missing changes nothing.
class SwapStratigraphicIgeCommand : public MUndoRedoCommand
{
public:
    SwapStratigraphicIgeCommand(StratigraphicIgeRows* rows, StratigraphicIgeRow first,
                                StratigraphicIgeRow second);

    void redo() override { exchange(); }
    void undo() override { exchange(); }

private:
    void exchange();

    StratigraphicIgeRows* rows_;
    StratigraphicIgeRow first_;
    StratigraphicIgeRow second_;
};

} // namespace kv
