#pragma once

#include <string>

namespace kv {

// Tabs of the module window and of its section panels; the tab handlers tell the tabs apart by these titles.
extern const std::wstring kWithoutTerrainModelCaption;
extern const std::wstring kWithTerrainModelCaption;
extern const std::wstring kLongitudinalProfileCaption;
extern const std::wstring kCrossProfileCaption;
extern const std::wstring kExcavationsTabCaption;
extern const std::wstring kReliefTabCaption;
extern const std::wstring kEditorCaption;
extern const std::wstring kCadCaption;
/// Followed by the output target, `kEditorCaption` or `kCadCaption`; ends in two blanks.
extern const std::wstring kSectionOutputLabel;
extern const std::wstring kSectionParametersCaption;

// The list of sections.
extern const std::wstring kSectionListCaption;
extern const std::wstring kAddCaption;
extern const std::wstring kChangeCaption;
extern const std::wstring kDeleteCaption;
extern const std::wstring kDeleteAllCaption;
extern const std::wstring kViewCaption;
extern const std::wstring kBuildCaption;
extern const std::wstring kAllCaption;
extern const std::wstring kAbortCaption;
extern const std::wstring kViewAllCaption;

// Loading the digital terrain model, and the toolbar.
extern const std::wstring kTerrainModelLoadCaption;
extern const std::wstring kTerrainModelFileCaption;
extern const std::wstring kModelLevelsCaption;
extern const std::wstring kLoadCaption;
/// The load button once a model is loaded, until the views are rebuilt.
extern const std::wstring kContinueCaption;
extern const std::wstring kNoLevelsItem;
extern const std::wstring kNoModelText;
extern const std::wstring kReliefReadIntervalCaption;
extern const std::wstring kShowReliefCaption;
extern const std::wstring kShowHideCaption;
extern const std::wstring kZoomWindowCaption;
extern const std::wstring kZoomExtentsCaption;

// CAD layers of a section, with the names used when the project stores none.
extern const std::wstring kSectionOnOneLevelCaption;
extern const std::wstring kSectionLayerNamesCaption;
extern const std::wstring kStaticGraphLayerCaption;
extern const std::wstring kDefaultLineLayerName;
extern const std::wstring kDefaultHatchLayerName;
extern const std::wstring kDefaultTextLayerName;
extern const std::wstring kDefaultGraphLayerName;

// The hand-entered relief between two excavations.
extern const std::wstring kLeftExcavationCodeCaption;
extern const std::wstring kRightExcavationCodeCaption;
extern const std::wstring kExcavationElevationCaption;
extern const std::wstring kIncrementColumnTitle;
extern const std::wstring kRelativeElevationColumnTitle;

// Section names and the OLE log.
/// A section is named this prefix, a number, " - ", the same number and an apostrophe.
extern const std::wstring kSectionPrefix;
/// The OLE log in the application folder, written while logging is on.
extern const std::wstring kOleLogFileName;
extern const std::wstring kOleLogCreateError;

// Messages of the section list and of the terrain model.
extern const std::wstring kSectionNameExistsMessage;
extern const std::wstring kSectionRenameExistsMessage;
extern const std::wstring kSectionNotSelectedMessage;
extern const std::wstring kChooseExcavationsMessage;
extern const std::wstring kDeleteSectionQuestion;
extern const std::wstring kDeleteAllSectionsQuestion;
extern const std::wstring kSectionQuestionTitle;
/// Misspelt ("разрезва") as the users have always seen it.
extern const std::wstring kSaveSectionParametersCaption;
extern const std::wstring kSectionCalcError;
extern const std::wstring kCalcControllerError;
extern const std::wstring kColumnControllerError;
extern const std::wstring kModeInitError;
extern const std::wstring kChooseReliefLevelsMessage;
extern const std::wstring kForeignObjectsWarning;
extern const std::wstring kModelLoadUnknownError;
extern const std::wstring kIncrementRequiredMessage;
extern const std::wstring kIncrementsTooLongMessage;
extern const std::wstring kOpenModelFileCaption;
/// The file types the terrain model's dialog offers.
extern const std::wstring kModelFileFilter;
/// The file name follows, then `kModelFileMissingSuffix`.
extern const std::wstring kModelFileMissingPrefix;
extern const std::wstring kModelFileMissingSuffix;
extern const std::wstring kReliefExcavationsCaption;
extern const std::wstring kReliefDistanceCaption;

// Messages of the section calculation.
extern const std::wstring kSectionNameMissingMessage;
/// The section's name follows.
extern const std::wstring kEmptyBoreholeListMessage;
/// A term in the report language and the excavation's name follow, then `kBuildImpossibleSuffix`.
extern const std::wstring kNoLithologyMessage;
extern const std::wstring kBuildImpossibleSuffix;

// The side panels of the section pages.
extern const std::wstring kSectionTabCaption;
extern const std::wstring kSectionScaleCaption;
extern const std::wstring kVerticalScaleCaption;
extern const std::wstring kHorizontalScaleCaption;

// Not shown anywhere at present.
extern const std::wstring kLayerBottomCaption;

} // namespace kv
