#pragma once

#include "plugins/intervals/frame/interval_controller.h"
#include "plugins/intervals/testbook/sample_edit.h"

namespace kv {

/// The samples table: the sampling depths of the current point with the kind of each sample. Unlike
/// the other interval tables, every edit reaches the project at once, with the sample's laboratory
/// record, and the module reloads its rows from the project after it.
class TestsController : public IntervalController
{
public:
    explicit TestsController(IKelvoraController* central);

    /// The kind new samples get and a double click gives; disturbed at the start and kept across
    /// point switches.
    void setSampleKind(SampleKind kind) { kind_ = kind; }
    SampleKind sampleKind() const { return kind_; }

    TextRow makeNewRow() const override;
    void deleteRecord(int row) override;
    void addExtraPanels(QVBoxLayout* layout, QWidget* parent) override;

protected:
    /// A depth typed into a row without one adds a sample; a change of a sample's depth or kind moves
    /// it. A kind given to a row without a depth changes only the row.
    void commitCellChange(int row, const TextRow& oldRow, const TextRow& newRow) override;

private:
    /// Runs the row command `rowEdit` together with `edit` of the project.
    void executeSampleCommand(Ref<IMCommand> rowEdit, SampleEdit edit);

    SampleKind kind_ = SampleKind::Disturbed;
};

/// What the samples module is, as the frame takes it; `currentCode` is the code a double click gives.
IntervalDescription samplesDescription(std::function<std::wstring()> currentCode);

} // namespace kv
