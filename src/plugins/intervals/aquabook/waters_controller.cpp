/*
 * Sets up the generic interval table for ground-water levels. A description lists the columns,
 * their editors and the rules for rows, and a table access ties the project's getters and setters
 * to the conversions between rows and stored values. The constructor hands both to
 * IntervalController, which does the loading, editing and saving. The overrides add the prefilled
 * new row and the legend panel.
 */
#include "plugins/intervals/aquabook/waters_controller.h"

#include "constants/captions.h"
#include "constants/intervals.h"
#include "constants/modules.h"
#include "constants/water_levels.h"
#include "plugins/intervals/aquabook/water_conventions.h"
#include "plugins/intervals/aquabook/water_rows.h"

#include <QVBoxLayout>

namespace kv {
namespace {

QString qtText(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

template <class Key>
QStringList textsOf(const std::map<Key, std::wstring>& table)
{
    QStringList texts;
    // A std::map is walked in key order, so the choices appear in the order of their keys and not
    // of their texts.
    for (const auto& entry : table)
        texts << qtText(entry.second);
    return texts;
}

/// What a double click writes into a cell of `column` while it cannot be edited.
std::function<std::wstring()> defaultOf(int column)
{
    // The day is read when the function is called, not when the description is built, so a table
    // left open past midnight fills in the new day.
    return [column] { return defaultWaterCellText(column, QDate::currentDate()); };
}

IntervalDescription watersDescription()
{
    IntervalDescription description;
    description.mode = KV_Modes::GroundWater;
    description.titleWord = qtText(kWaterLevelModuleName);
    // The order must match WaterColumn, because the row conversions and the defaults address cells
    // by these positions.
    description.columns = {
        {kDepthColumnTitle, CellEditor::Depth, {}, {}},
        {qtText(kTypeCaption), CellEditor::Choice, textsOf(kWaterKindSymbols), defaultOf(kWaterKindColumn)},
        {qtText(kMeasureDateCaption), CellEditor::Date, {}, defaultOf(kWaterDateColumn)},
        {qtText(kNumberCaption), CellEditor::Choice, textsOf(kWaterHorizonTexts),
         defaultOf(kWaterNumberColumn)},
    };
    description.tableMaximumWidth = 700;
    description.showsLithology = true;
    description.limitedByBorehole = true;
    // A depth alone makes a row worth storing; an empty kind, date or number does not hold it
    // back.
    description.counts = RowRule::HasDepth;
    description.walk = EnterWalk::AlongRow;
    description.marking = RowMarking::Toggle;
    description.incompleteLastRowText = kWaterEmptyRowAddMessage;
    description.messageTitle = qtText(kWaterLevelsTitle);
    return description;
}

std::unique_ptr<IntervalTableAccess> waterLevelTable()
{
    using Access = PerDepthTableAccess<WaterLevelValue>;
    // The depth comes from the second text of the key, not from the value. On the way back the
    // previous value is ignored, so whatever is stored must be derivable from the row's texts.
    return std::make_unique<Access>(Access::Binding{
        &IDBProject::getWaterLevels,
        &IDBProject::setWaterLevels,
        &IDBProject::getWaterLevelsDateFilter,
        &IDBProject::setWaterLevelsDateFilter,
        [](const TextPair& key, const WaterLevelValue& value) { return waterRowOf(key.second, value); },
        [](const TextRow& row, const WaterLevelValue*) { return waterLevelOf(row); },
    });
}

} // namespace

WatersController::WatersController(IKelvoraController* controller)
    : IntervalController(controller, watersDescription(), waterLevelTable())
{}

TextRow WatersController::makeNewRow() const
{
    return newWaterRow(QDate::currentDate());
}

void WatersController::addExtraPanels(QVBoxLayout* layout, QWidget* parent)
{
    layout->addWidget(new WaterConventions(parent));
}

} // namespace kv
