#pragma once

#include <string>

namespace kv {

// Row captions of a profile's property grid.

/// The top row of a profile window or a break.
extern const std::wstring kProfileCharacteristicsCaption;
/// The row of the block that holds the profile's relief.
extern const std::wstring kProfileReliefBlockCaption;
/// The rows that choose a break's boreholes.
extern const std::wstring kBoreholeChoiceCaption;
/// The row that picks a break's boreholes one at a time.
extern const std::wstring kOneByOneCaption;

} // namespace kv
