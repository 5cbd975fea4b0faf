/*
 * Runs the row edit and the project edit as one undo step, and then tells the host; with no
 * project open, the rows alone change.
 */
#include "plugins/intervals/testbook/sample_command.h"

#include "model/host/ikelvora_controller.h"
#include "ui/common_table_controller.h"

namespace kv {

SampleCommand::SampleCommand(IKelvoraController* host, CommonTableController* controller,
                             Ref<IMCommand> rowEdit, SampleEdit edit)
    : host_(host), project_(host->getProject()), controller_(controller), rowEdit_(std::move(rowEdit)),
      edit_(std::move(edit))
{}

void SampleCommand::redo()
{
    rowEdit_->redo();
    if (project_)
        edit_.apply(*project_);
    announce();
}

void SampleCommand::undo()
{
    rowEdit_->undo();
    if (project_)
        edit_.revert(*project_);
    announce();
}

void SampleCommand::announce()
{
    // Called last, since observers reload from the project and must find it already changed.
    host_->notify();
    controller_->setRecordActionsEnabled(KV_Modes::Samples, false);
}

} // namespace kv
