#pragma once

#include "geology/point_commands.h"
#include "ui/change_command.h"

namespace kv {

class ListCoordCommonController;

/// The edit of a row of the coordinates list. A point that gets another name gets it in every
/// project table that names it, and the program's current point and the open modules follow the
/// name both ways.
class ChangePointCommand : public ChangeCommand
{
public:
    /// `editedRow` is the row's place in `rows`. Throws MException, changing nothing, when the new
    /// name cannot be given (see RenamePointCommand).
    ChangePointCommand(ListCoordCommonController* controller, IDBProject& project, std::vector<TextRow>* rows,
                       QAbstractItemModel* model, KVTable* view, const TextRow& newRow, const TextRow& oldRow,
                       int editedRow);

    void redo() override;
    void undo() override;

    /// Whether the edit renames a point.
    bool renames() const { return bool(rename_); }

private:
    /// Redo when `forward`, else undo.
    void apply(bool forward);
    /// The current point goes from `from` to `to` when it was `from`; the attached modules reload.
    void followName(const std::wstring& from, const std::wstring& to);
    /// Drops the edit histories left under the name by a point that is gone.
    void forgetEditsOf(const std::wstring& name);

    ListCoordCommonController* controller_;
    Ref<RenamePointCommand> rename_;
    /// The name a new point gets, when the edit names one.
    std::wstring firstName_;
};

} // namespace kv
