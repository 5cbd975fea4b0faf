#pragma once

#include "model/layer_records.h"
#include "plugins/strata/common/stratigraphic_row.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

/// What the column list, the index editor, the ground chooser and the hatch frame reach of the
/// controller that owns the rows: the column editor's or the IGE column's. The "current row" is the
/// row at the current index of the controller's table.
class StratigraphicCommonController
{
public:
    /// With `rebuild`, makes the rows again from the column the column list holds open; then
    /// refreshes the table.
    virtual void refreshRows(bool rebuild) = 0;

    /// The codes of the current row; 0 without one.
    virtual int getGroundCode() const = 0;
    virtual int getFeatureCode() const = 0;
    virtual int getBackgroundCode() const = 0;

    /// The eleven index texts of the current row; all empty without one.
    virtual ColumnLayerRecord getIndexParts() const = 0;
    /// Collects one of the eleven texts (a member of `kColumnLayerIndexTexts`) of the index being
    /// composed. Nothing reaches a row before `applyIndex`.
    virtual void setIndexPart(std::wstring ColumnLayerRecord::*part, const std::wstring& text) = 0;
    virtual void clearIndexParts() = 0;
    /// Puts the collected texts and their picture, an SVG document, into the current row as one
    /// undoable change.
    virtual void applyIndex(const std::vector<std::uint8_t>& indexSvg) = 0;
    /// Puts the chosen ground, feature and background with their hatch picture, an SVG document,
    /// into the current row as one undoable change.
    virtual void applyGround(const std::vector<std::uint8_t>& hatchSvg) = 0;

    virtual void disableChoosers() = 0;

    /// The controller's own rows; it keeps owning them.
    virtual std::vector<StratigraphicRow>* getRows() = 0;

protected:
    ~StratigraphicCommonController() = default;
};

} // namespace kv
