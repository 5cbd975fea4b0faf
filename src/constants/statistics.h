#pragma once

#include "constants/codes.h"

#include <map>
#include <string>

namespace kv {

// Statistical processing of the particular values of one soil characteristic.

/// The criterion for rejecting an outlying value of a series, by the number of values 3 to 50.
extern const std::map<int, float> kOutlierCriterionByCount;

/// The outlier criterion for a series of `count` values: 1.41 up to 3 values, the table from 3 to 50
/// and its last value, 3.16, beyond.
float outlierCriterion(int count);

// Student's coefficients by the degrees of freedom (3 to 20, 25, 30, 40 and 60 only), one table per
// one-sided confidence level. The level 0.95 is `kStudentCoefficients`.

extern const std::map<int, float> kStudentCoefficientsAt085;
extern const std::map<int, float> kStudentCoefficientsAt090;
extern const std::map<int, float> kStudentCoefficientsAt0975;
extern const std::map<int, float> kStudentCoefficientsAt098;
extern const std::map<int, float> kStudentCoefficientsAt099;

/// The confidence level of the columns 4 to 27: two columns a level, the six levels twice.
extern const std::map<int, std::wstring> kConfidenceLevelByColumn;

/// The captions of the lower (0) and the upper (1) bound of a characteristic; the lower one is
/// followed by the confidence level.
extern const TermTable kBoundCaptions;
/// The captions of the lower (2) and the upper (3) bound of the specific weight.
extern const TermTable kUnitWeightBoundCaptions;

} // namespace kv
