/*
 * Configures the interval frame for lithology; the controller adds no behaviour of its own. The
 * description shows two columns, while the table access works with three texts per row, the last
 * of them carried along unseen so that a save does not lose it.
 */
#include "plugins/intervals/rockbook/litology_controller.h"

#include "constants/intervals.h"

namespace kv {

IntervalDescription lithologyDescription()
{
    IntervalDescription description;
    description.mode = KV_Modes::Lithology;
    description.titleWord = QStringLiteral("Литология");
    // Two columns and the one kept text make the three texts that lithologyTableAccess() reads, so
    // these must change together.
    description.columns = {{kDepthColumnTitle, CellEditor::Depth, {}, {}},
                           {kIgeColumnTitle, CellEditor::Word, {}, {}}};
    // The layer's description, beside its IGE in the project.
    description.keptTexts = 1;
    description.mimeType = QStringLiteral("kelvora/litology.record");
    description.tableMaximumWidth = 500;
    description.counts = RowRule::Complete;
    description.walk = EnterWalk::AlongRow;
    description.marking = RowMarking::OnClick;
    description.incompleteLastRowText = kEmptyRecordText;
    return description;
}

std::unique_ptr<IntervalTableAccess> lithologyTableAccess()
{
    using Access = PerDepthTableAccess<TextPair>;
    return std::make_unique<Access>(Access::Binding{&IDBProject::getLithology, &IDBProject::setLithology,
                                                    &IDBProject::getLithologyDateFilter,
                                                    &IDBProject::setLithologyDateFilter,
                                                    [](const TextPair& key, const TextPair& value) {
                                                        return TextRow{key.second, value.first, value.second};
                                                    },
                                                    [](const TextRow& row, const TextPair*) {
                                                        // Row {2.5, 3, clay} gives the pair (3, clay); the
                                                        // depth 2.5 belongs to the key. A row with fewer
                                                        // than three texts makes at() throw
                                                        // std::out_of_range.
                                                        return TextPair{row.at(1), row.at(2)};
                                                    }});
}

LitologyController::LitologyController(IKelvoraController* controller)
    : IntervalController(controller, lithologyDescription(), lithologyTableAccess())
{}

} // namespace kv
