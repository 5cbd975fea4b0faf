/*
 * Sets up the interval frame for consistency: a depth column, and a state column chosen from a
 * list. The state is a code in the project and a text in the rows, so the table access translates
 * both ways, while the description supplies the choices and the default.
 */
#include "plugins/intervals/plasticbook/consistents_controller.h"

#include "constants/consistency_states.h"
#include "constants/intervals.h"
#include "constants/modules.h"

namespace kv {
namespace {

const QString kStateColumnTitle = QStringLiteral("Код");

std::wstring defaultStateText()
{
    return consistencyStateText(kDefaultConsistencyState);
}

// Choices follow the order of kConsistencyStateTexts and carry the text alone; the code is looked
// up again on storing.
QStringList stateChoices()
{
    QStringList choices;
    for (const auto& [code, text] : kConsistencyStateTexts)
        choices << QString::fromStdWString(text);
    return choices;
}

} // namespace

IntervalDescription consistencyDescription()
{
    // A double click on the state of a marked row gives it the default state.
    return insideBoreholeDescription(
        KV_Modes::Consistency, QString::fromStdWString(kConsistencyModuleName),
        {{kDepthColumnTitle, CellEditor::Depth, {}, {}},
         {kStateColumnTitle, CellEditor::Choice, stateChoices(), defaultStateText}},
        kEmptyRecordAddedText);
}

std::unique_ptr<IntervalTableAccess> consistencyTableAccess()
{
    using Access = PerDepthTableAccess<ConsistencyCode>;
    // The conversion back to a code ignores its code pointer, because the state text is the whole
    // value; row.at(1) throws on a row without a state column.
    return std::make_unique<Access>(Access::Binding{
        &IDBProject::getConsistency, &IDBProject::setConsistency, &IDBProject::getConsistencyDateFilter,
        &IDBProject::setConsistencyDateFilter,
        [](const TextPair& key, const ConsistencyCode& code) {
            return TextRow{key.second, consistencyStateText(code)};
        },
        [](const TextRow& row, const ConsistencyCode*) { return consistencyStateCode(row.at(1)); }});
}

ConsistentsController::ConsistentsController(IKelvoraController* controller)
    : IntervalController(controller, consistencyDescription(), consistencyTableAccess())
{
    // The frame's first row was made before this class existed, without the default state.
    getRows() = {makeNewRow()};
}

TextRow ConsistentsController::makeNewRow() const
{
    return {std::wstring(), defaultStateText()};
}

} // namespace kv
