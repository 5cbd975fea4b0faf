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
extern const std::wstring kStartPicketCaption;
extern const std::wstring kEndPicketCaption;
/// The row of a picket or a mark in the drawing's coordinates.
extern const std::wstring kInCadCoordinatesCaption;
extern const std::wstring kMinimumMarkCaption;
extern const std::wstring kProfileScalesCaption;
extern const std::wstring kVerticalScaleRowCaption;
extern const std::wstring kHorizontalScaleRowCaption;
extern const std::wstring kGeologyScaleRowCaption;
/// The rows of the boreholes bound to a cross profile; a break's adds `kToFaultSuffix`.
extern const std::wstring kBoreholeBindingCaption;
extern const std::wstring kToFaultSuffix;
/// The value of a coordinate or mark row before anything is picked.
extern const std::wstring kZeroCoordinateText;

} // namespace kv
