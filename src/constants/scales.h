#pragma once

#include <map>
#include <string>
#include <utility>

namespace kv {

/// A combo box's choices: its index (0, 1, 2, ...) to the text it shows and the number it stands for.
template <class Number>
using ScaleChoices = std::map<int, std::pair<std::wstring, Number>>;

// Scales of the profile drawings ("1:" and the number). Horizontal scales of a longitudinal profile
// come from 100 to 20000, vertical ones from 10 to 2000, those of a cross profile are 100 and 200.

extern const ScaleChoices<float> kScaleChoices10To500;
extern const ScaleChoices<float> kScaleChoices100To20000;
extern const ScaleChoices<float> kScaleChoices10To2000;
extern const ScaleChoices<float> kScaleChoices100To200;

/// Drawing units per picket (horizontal, longitudinal profile) or per metre, by choice index.
extern const std::map<int, float> kScaleFactorsA;
extern const std::map<int, float> kScaleFactorsB;
extern const std::map<int, float> kScaleFactors100To200;

// Scales and intervals of sections and engineering-geological columns.

/// Vertical scales of the columns; the panel starts at index 1 ("100").
extern const ScaleChoices<int> kScaleChoices50To1000;
/// Vertical and horizontal scales of a section; both start at index 0.
extern const ScaleChoices<int> kScaleChoices100To5000;
/// Intervals at which relief is read from the terrain model; the panel starts at index 5 ("1000").
extern const ScaleChoices<float> kScaleChoices1To5000;
/// 1000 divided by the scale of the same index of `kScaleChoices100To5000`.
extern const std::map<int, float> kScaleFactors100To5000;
/// Steps of a section's vertical ruler; only index 0 is in use.
extern const std::map<int, float> kStepValues1To50;

} // namespace kv
