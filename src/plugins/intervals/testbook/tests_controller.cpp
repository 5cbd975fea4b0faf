/*
 * Turns edits of the samples table into commands that change the table row and the project
 * together. The kind picked in the side panel is kept in the controller, and both new rows and the
 * code column read it from there. A committed cell change or a row deletion is paired with a
 * matching `SampleEdit` and handed over as one command.
 */
#include "plugins/intervals/testbook/tests_controller.h"

#include "constants/captions.h"
#include "constants/intervals.h"
#include "constants/modules.h"
#include "plugins/intervals/testbook/sample_command.h"
#include "plugins/intervals/testbook/sample_kind_panel.h"
#include "plugins/intervals/testbook/sample_rows.h"

#include <QVBoxLayout>

namespace kv {

IntervalDescription samplesDescription(std::function<std::wstring()> currentCode)
{
    IntervalDescription description;
    description.mode = KV_Modes::Samples;
    description.titleWord = QString::fromStdWString(kSamplesModuleName);
    description.columns = {
        {QString::fromStdWString(kSamplingDepthCaption), CellEditor::Depth, {}, {}},
        {QString::fromStdWString(kSampleCodeCaption), CellEditor::None, {}, std::move(currentCode)}};
    description.mimeType = QStringLiteral("kelvora/tests.record");
    description.tableMaximumWidth = 500;
    description.showsLithology = true;
    description.limitedByBorehole = true;
    description.counts = RowRule::Complete;
    description.walk = EnterWalk::DownColumn;
    description.marking = RowMarking::OnClick;
    description.incompleteLastRowText = kEmptyRecordChosenText;
    return description;
}

// The lambda reads `kind_` when it is called, not when it is made. It can therefore be created
// before `kind_` is initialised, and later picks take effect without a new description.
TestsController::TestsController(IKelvoraController* central)
    : IntervalController(central, samplesDescription([this] { return sampleCode(kind_); }),
                         sampleTableAccess())
{
    // The frame appends its first row before this part exists, so that row has no code yet.
    getRows().back() = makeNewRow();
}

TextRow TestsController::makeNewRow() const
{
    return {L"", sampleCode(kind_)};
}

void TestsController::commitCellChange(int row, const TextRow& oldRow, const TextRow& newRow)
{
    const std::wstring& oldDepth = oldRow.at(0);
    const std::wstring& newDepth = newRow.at(0);
    Ref<IMCommand> rowEdit = makeRowChange(row, oldRow, newRow);
    // Without a depth there is no key to store a sample under, so the row alone changes.
    if (newDepth.empty() || !getProject()) {
        executeCommand(std::move(rowEdit));
        return;
    }
    const SampleKind kind = sampleKindOf(newRow.at(1));
    // From "" to "2.5" adds a sample; from "2.5" to "3.0" moves it. A change of kind alone is a
    // move from "2.5" to "2.5".
    executeSampleCommand(std::move(rowEdit),
                         oldDepth.empty()
                             ? SampleEdit::adding(*getProject(), currentPointName(), newDepth, kind)
                             : SampleEdit::moving(currentPointName(), oldDepth, newDepth, kind));
}

void TestsController::deleteRecord(int row)
{
    Ref<IMCommand> rowEdit = makeRowDelete(row);
    // The depth is read here, while the row still exists; running the command removes it.
    executeSampleCommand(std::move(rowEdit), SampleEdit::deleting(currentPointName(), getRows()[row].at(0)));
}

void TestsController::executeSampleCommand(Ref<IMCommand> rowEdit, SampleEdit edit)
{
    executeCommand(makeRef<SampleCommand>(getCentralController(), this, std::move(rowEdit), std::move(edit)));
}

void TestsController::addExtraPanels(QVBoxLayout* layout, QWidget* parent)
{
    layout->addWidget(new TestsCode([this](SampleKind kind) { setSampleKind(kind); }, parent));
}

} // namespace kv
