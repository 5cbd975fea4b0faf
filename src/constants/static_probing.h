#pragma once

#include "constants/codes.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace kv {

// Static probing (cone penetration) and pile tables. The choice lists of the graph steps, the probe
// type names, the pile side factors and the shared pile factor tables live with the main program's
// static-probing tables.

/// Soil characteristics derived from static probing, codes 0 to 6; codes 1 and 2 are the two moisture
/// states of sands that the density caption of code 0 is given for.
extern const TermTable kStaticProbingPropertyCaptions;
/// The three resistances a probe measures: 0 cone, 1 side in kN, 2 side in kPa.
extern const TermTable kStaticProbingResistanceCaptions;
/// Density classes of sands, codes 1 to 4 (4: not determined); there is no code 0.
extern const TermTable kSandDensityClasses;

/// The calibration of a rig that nobody has calibrated yet: reading interval, kq, kf, ks, zq and zf,
/// and its date. A new rig of the settings and a probe of an older project without one take them.
extern const std::array<std::wstring, 6> kNewRigCalibration;
extern const std::wstring kNewRigDate;

/// Pile factors by (selector 0 or 1, step value 20 to 120 in steps of 20).
extern const std::map<std::pair<int, int>, float> kPileFactorTableB;

extern const std::map<int, float> kNumberedValues1To9;
extern const std::map<int, float> kNumberedValues1To7;
extern const std::map<int, float> kNumberedValues1To6;
/// Factors by step value 20 to 120.
extern const std::map<std::uint32_t, float> kStepFactorTableB;

// Legend of the static-probing graph, one text per report language.
extern const std::wstring kLegendTitleRu;
extern const std::wstring kLegendTitleUa;
extern const std::wstring kConeResistanceLegendRu;
extern const std::wstring kConeResistanceLegendUa;
extern const std::wstring kSideResistanceLegendRu;
extern const std::wstring kSideResistanceLegendUa;
extern const std::wstring kTotalSideResistanceLegendRu;
extern const std::wstring kTotalSideResistanceLegendUa;
/// Start of the legend line that names the probe type; the name follows the trailing blank.
extern const std::wstring kProbeTypePrefixRu;
extern const std::wstring kProbeTypePrefixUa;

// Axis captions of the graph, the same in both languages. Their k, H, Q, q, c, f and s are Latin
// letters, as the drawings have always shown them.
extern const std::wstring kConeResistanceAxisCaption;
extern const std::wstring kSideResistanceAxisCaption;
extern const std::wstring kTotalSideResistanceAxisCaption;
extern const std::wstring kDepthAxisCaption;

} // namespace kv
