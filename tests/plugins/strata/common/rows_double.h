#pragma once

#include "base/mexception.h"
#include "plugins/strata/common/stratigraphic_common_controller.h"

#include <cstdint>
#include <vector>

namespace kv::test {

/// The owner of the rows as the shared parts see it: one current row with the codes a test gives,
/// and a record of the hatches applied to it. It can be told to fail as a column controller does
/// when the row cannot take the ground.
class RowsDouble : public StratigraphicCommonController
{
public:
    int groundCode = 0;
    int featureCode = 0;
    int backgroundCode = 0;
    bool failApply = false;
    std::vector<std::vector<std::uint8_t>> appliedHatches;

    void refreshRows(bool) override {}
    int getGroundCode() const override { return groundCode; }
    int getFeatureCode() const override { return featureCode; }
    int getBackgroundCode() const override { return backgroundCode; }
    ColumnLayerRecord getIndexParts() const override { return {}; }
    void setIndexPart(std::wstring ColumnLayerRecord::*, const std::wstring&) override {}
    void clearIndexParts() override {}
    void applyIndex(const std::vector<std::uint8_t>&) override {}
    void applyGround(const std::vector<std::uint8_t>& hatchSvg) override
    {
        if (failApply)
            throw MException(L"the row is gone");
        appliedHatches.push_back(hatchSvg);
    }
    void disableChoosers() override {}
    std::vector<StratigraphicRow>* getRows() override { return &rows_; }

private:
    std::vector<StratigraphicRow> rows_;
};

} // namespace kv::test
