#pragma once

#include "base/command.h"
#include "plugins/intervals/testbook/sample_edit.h"

namespace kv {

class CommonTableController;
class IKelvoraController;

/// An edit of the samples table. The rows change as `rowEdit` changes them, and the project takes
/// the sample's change at once, its laboratory record included; after redo and after undo every
/// observer hears of it (and reloads the rows from the project), and the host's record actions go
/// off.
class SampleCommand : public MUndoRedoCommand
{
public:
    /// The project is the one open now; `edit` is applied to it on every redo.
    SampleCommand(IKelvoraController* host, CommonTableController* controller, Ref<IMCommand> rowEdit,
                  SampleEdit edit);

    void redo() override;
    void undo() override;

private:
    void announce();

    IKelvoraController* host_ = nullptr;
    IDBProject* project_ = nullptr;
    CommonTableController* controller_ = nullptr;
    Ref<IMCommand> rowEdit_;
    SampleEdit edit_;
};

} // namespace kv
