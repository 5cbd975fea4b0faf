#pragma once

#include "model/layer_records.h"
#include "model/strata/stratigraphic_column.h"

#include <QPixmap>

#include <cstdint>
#include <string>
#include <vector>

namespace kv {

/// The box of the marker column: ticked or empty.
inline constexpr wchar_t kMarkerTicked = L'\u2611';
inline constexpr wchar_t kMarkerEmpty = L'\u2610';

/// One row of a column table: a unit with its pictures made for display.
struct StratigraphicRow
{
    /// The row's marker box is ticked; every row starts unticked.
    bool marked = false;
    QPixmap indexPixmap;
    ColumnLayerRecord index;
    std::wstring groundDescription;
    int groundCode = kNoGroundCode;
    int featureCode = kNoFeatureCode;
    QPixmap hatchPixmap;
    int backgroundCode = kNoBackgroundCode;
    int hatchIsSvg = 0;
    std::vector<std::uint8_t> hatchPicture;
};

/// The same unit: the same index and equal ground, feature, background and picture kind. Pictures,
/// description and marker take no part.
inline bool isSameRow(const StratigraphicRow& a, const StratigraphicRow& b)
{
    return a.index.equals(b.index) && a.groundCode == b.groundCode && a.featureCode == b.featureCode &&
           a.backgroundCode == b.backgroundCode && a.hatchIsSvg == b.hatchIsSvg;
}

} // namespace kv
