#pragma once

#include "constants/codes.h"

#include <QString>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace kv {

/// One column of an IGK preset: its type, whether it is shown, and whether it is kept out of the
/// built columns.
struct IgkPresetColumn
{
    IgkColumnType type = IgkColumnType::GeologicalIndex;
    bool shown = true;
    bool excluded = false;
    friend bool operator==(const IgkPresetColumn&, const IgkPresetColumn&) = default;
};

/// Step i (0 to 19) to the factor (i + 1) / 20, so the last step reaches 1.
extern const std::map<std::uint32_t, float> kCentroidStepFactors;

/// The parts of a section's borehole column when the stratigraphic units give geological indices:
/// index, hatch, ground.
extern const std::vector<IgkPresetColumn> kColumnPartsWithIndex;
/// The parts of a section's borehole column without indices: hatch, ground.
extern const std::vector<IgkPresetColumn> kColumnPartsWithoutIndex;

/// The preview width of each IGK column type 1 to 10.
extern const std::map<IgkColumnType, float> kIgkColumnPreviewWidths;
/// The preview flag of each IGK column type 1 to 10: true but for the ground and the probing graph.
extern const std::map<IgkColumnType, bool> kIgkColumnPreviewFlags;
/// The factor of each vertical scale index 0 to 4 of the IGK columns: 20, 10, 5, 2, 1.
extern const std::map<int, float> kIgkVerticalScaleFactors;

/// Shown while the soil type of every IGE is worked out.
extern const QString kSoilTypePerIgeWaitMessage;
/// Start of the error about a stored soil type of an IGE that is none of the five; the IGE's name
/// follows.
extern const std::wstring kInvalidSoilTypeMessage;

} // namespace kv
