#pragma once

#include "constants/shared_texts.h"

#include <map>
#include <string>

namespace kv {

// Single texts of the modules' tables, drawings and messages. The numbers written as text and the
// Roman numerals live with the choice lists built from them (choices.h), the names of an undetermined
// soil with the soil tables (soils.h).

// Point, profile and coordinate captions
extern const std::wstring kPointNameCaption;
extern const std::wstring kTypeCaption;
extern const std::wstring kXCaption;
extern const std::wstring kYCaption;
extern const std::wstring kAbsoluteElevationCaption;
extern const std::wstring kRelativeElevationCaption;
extern const std::wstring kAbsoluteElevationShort;
extern const std::wstring kProfileTypeCaption;
extern const std::wstring kBoreholeTypeCaption;
extern const std::wstring kLeftCaption;
extern const std::wstring kRightCaption;
extern const std::wstring kLongitudinalCaption;
extern const std::wstring kCrossCaption;
extern const std::wstring kProfileBothShort;
extern const std::wstring kNoProfileCaption;
extern const std::wstring kCartographicShort;
extern const std::wstring kGeologyShort;

/// Headings of the point table of a pile report: 0 empty, 1 point name, 2 and 3 the elevations.
extern const std::map<int, std::wstring> kPointElevationHeadings;

// Interval-table and sample captions
extern const std::wstring kDepthCaption;
extern const std::wstring kIgeCaption;
extern const std::wstring kSampleCodeCaption;
extern const std::wstring kSamplingDepthCaption;
extern const std::wstring kCodeCaption;
extern const std::wstring kSampleTypeCaption;
extern const std::wstring kMeasureDateCaption;
extern const std::wstring kNumberCaption;
extern const std::wstring kSampleCaption;
extern const std::wstring kExcavationCaption;
extern const std::wstring kLabNumberCaption;

// Laboratory table headings
extern const std::wstring kFractionBoundsHeading;
extern const std::wstring kParticleContentHeading;
extern const std::wstring kCumulativeCurveHeading;
extern const std::wstring kConventionalHeading;
extern const std::wstring kPhysicalPropertyNameHeading;
extern const std::wstring kValueHeading;
extern const std::wstring kLoadsHeading;
extern const std::wstring kLoadHeading;
extern const std::wstring kShearResistanceHeading;
extern const std::wstring kSampleDiameterHeading;
extern const std::wstring kSampleHeightHeading;
extern const std::wstring kSampleHeightSpacedHeading; ///< with blanks inside the brackets
extern const std::wstring kSampleMoistureHeading;
extern const std::wstring kSampleVolumeHeading;
extern const std::wstring kSampleWeightHeading;
extern const std::wstring kDryingStageHeading;
extern const std::wstring kRelativeSwellingHeading;
extern const std::wstring kAbsoluteSwellingHeading;
extern const std::wstring kLoadUnloadShort;
extern const std::wstring kLetterI; ///< the Cyrillic letters И, Н, К, Г, Ф and С
extern const std::wstring kLetterN;
extern const std::wstring kLetterK;
extern const std::wstring kLetterG;
extern const std::wstring kLetterF;
extern const std::wstring kLetterS;

// Stratigraphic column headings
extern const std::wstring kSoilTypesHeading;
extern const std::wstring kKVIndexHeading;
extern const std::wstring kSoilDescriptionHeading;
extern const std::wstring kHatchTypeHeading;

// Drawing contours and entity kinds
extern const std::wstring kConsistencyContourName;
extern const std::wstring kIgeContourName;
extern const std::wstring kLithologyContourName;
extern const std::wstring kLineName;
extern const std::wstring kPolylineName;
extern const std::wstring kSplineName;

// Section and calculation captions
extern const std::wstring kDefaultSectionName;
extern const std::wstring kPropertiesCaption;
extern const std::wstring kCalculationCaption;
extern const std::wstring kStaticGraphTitle;

// Messages; the first and the third end with a blank, and a number follows it.
extern const std::wstring kMinDistanceMessage;
extern const std::wstring kPointOutsideContourMessage;
extern const std::wstring kMinLayerThicknessMessage;
extern const std::wstring kUnknownErrorMessage;

// One-character and short texts. Characters from U+0080 up are glyphs of the symbol fonts.
extern const std::wstring kEmptyText;
extern const std::wstring kApostropheText;
extern const std::wstring kExclamationText;
extern const std::wstring kPlusText;
extern const std::wstring kBulletText;  ///< U+2022
extern const std::wstring kCharacterD6; ///< U+00D6, the mark of a study a point has
extern const std::wstring kCharacterA5; ///< U+00A5
extern const std::wstring kCharacterFe; ///< U+00FE
extern const std::wstring kCharacter6f; ///< U+006F, the letter o
extern const std::wstring kCharacter88; ///< U+0088

} // namespace kv
