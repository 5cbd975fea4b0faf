#pragma once

#include "constants/codes.h"

#include <QString>

#include <map>
#include <string>
#include <utility>

namespace kv {

// Texts and coefficients of the static-probing log and of the report on the bearing capacity of piles.
// The coefficient choices and the side coefficients of the piles are choice texts (choices.h).

/// Report titles (0-5: %1 pile kind, %2 cross-section, %3 size in cm, %4 point or points, %5 planning
/// elevation), pile kinds (6-15), cross-sections (16-20) and the load and coefficient lines (21, 22).
extern const TermTable kPileReportTexts;
/// The column headings of the results table, broken over lines.
extern const TermTable kPileResultColumnHeadings;
/// 0 title, 1 point heading (%1 point, %2 probe), 2 depth, 3 "fs", 4 "qc", 5 "Qs".
extern const TermTable kProbingLogTexts;
/// By rig kind: 0 not determined, 1 and 2 the rigs.
extern const TermTable kProbingRigNames;
extern const std::map<int, std::wstring> kProbingRigModels;
extern const QString kRigWithoutSleeveFrictionMessage;

/// The kinds of the working-condition table; key 2 is the heading of the group of keys 3 to 5.
extern const std::map<int, std::wstring> kPileKindNames;

/// Student's coefficient for a one-sided confidence of 0.95 by degrees of freedom (3-20, 25, 30, 40, 60).
extern const std::map<int, float> kStudentCoefficients;
extern const std::map<int, float> kFactorByBound1000To30000;
extern const std::map<int, float> kFactorByBound20To120;
/// Keyed by (kind 0 or 1, bound); the kinds differ only at bound 120.
extern const std::map<std::pair<int, int>, float> kFactorByKindAndBound20To120;

extern const QString kCalculatedDataCaption;
extern const QString kPileCalculationCaption;
extern const QString kCoefficientsCaption;
extern const QString kSoilTypesCaption;

} // namespace kv
