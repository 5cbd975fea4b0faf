#pragma once

#include "model/project/db_project.h"
#include "plugins/strata/common/stratigraphic_column_list_common_controller.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"
#include "support/controller_double.h"

#include <vector>

namespace kv::test {

/// The host as the column list sees it: it keeps the module number it is given, forgets it (99) on
/// `resetViewState` as the main program does, and may hold an open project.
class ColumnHostDouble : public ControllerDouble
{
public:
    const KV_Modes& getMode() const override { return mode; }
    void setMode(const KV_Modes& value) override { mode = value; }
    void resetViewState() override
    {
        mode = KV_Modes::None;
        ++resets;
    }
    IDBProject* getProject() override { return project; }

    KV_Modes mode = KV_Modes::None;
    int resets = 0;
    IDBProject* project = nullptr;
};

/// The owner of the rows, standing in for the column editor's controller: it rebuilds its rows from
/// the list's open column the way the editor does (one row a record, one empty row for a column
/// without records, nothing without a column).
class ColumnRowsDouble final : public StratigraphicCommonController
{
public:
    explicit ColumnRowsDouble(StratigraphicColumnListCommonController& list) : list_(list) {}

    void refreshRows(bool rebuild) override
    {
        if (!rebuild)
            return;
        ++refreshes;
        const DBStratigraphicColumn* column = list_.getOpenColumn();
        if (!column)
            return;
        rows.clear();
        for (const StratigraphicColumnRecord& record : column->getRecords()) {
            StratigraphicRow row;
            row.index = record.index;
            row.groundCode = record.groundCode;
            row.featureCode = record.featureCode;
            row.backgroundCode = record.backgroundCode;
            row.hatchIsSvg = record.hatchIsSvg;
            row.hatchPicture = record.hatchPicture;
            rows.push_back(row);
        }
        if (rows.empty())
            rows.emplace_back();
    }
    int getGroundCode() const override { return 0; }
    int getFeatureCode() const override { return 0; }
    int getBackgroundCode() const override { return 0; }
    ColumnLayerRecord getIndexParts() const override { return {}; }
    void setIndexPart(std::wstring ColumnLayerRecord::*, const std::wstring&) override {}
    void clearIndexParts() override {}
    void applyIndex(const std::vector<std::uint8_t>&) override {}
    void applyGround(const std::vector<std::uint8_t>&) override {}
    void disableChoosers() override { ++choosersDisabled; }
    std::vector<StratigraphicRow>* getRows() override { return &rows; }

    std::vector<StratigraphicRow> rows{StratigraphicRow{}};
    int refreshes = 0;
    int choosersDisabled = 0;

private:
    StratigraphicColumnListCommonController& list_;
};

} // namespace kv::test
