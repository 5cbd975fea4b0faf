#pragma once

#include <QString>

#include <string>

namespace kv {

// Drawing templates in the support folder, by report language.
extern const QString kStampTemplateRu;
extern const QString kStampTemplateUa;
extern const QString kLegendTemplateRu;
extern const QString kLegendTemplateUa;
extern const QString kTitleTemplateRu;
extern const QString kTitleTemplateUa;

// Drawings the section drawing creates in the project's folder.
/// The title template is copied under this name.
extern const std::wstring kTitleSheetFileName;
extern const std::wstring kSectionFilePrefix;
/// The extension of the section drawings, with its dot.
extern const std::wstring kSectionDrawingExtension;
/// A profile's geology goes into a copy named the profile's name up to its last dot, this, a dot and the
/// extension.
extern const std::wstring kGeologyFileSuffix;

// Texts written into a section drawing, by report language.
extern const std::wstring kSectionLineTitleRu;
extern const std::wstring kSectionLineTitleUa;
extern const std::wstring kScalesVerticalPrefixRu;
extern const std::wstring kScalesVerticalPrefixUa;
/// After the vertical scale and a blank; the same in both languages.
extern const std::wstring kScalesHorizontalPrefix;
extern const std::wstring kExcavationNamesCaptionRu;
extern const std::wstring kExcavationNamesCaptionUa;
extern const std::wstring kExcavationNumbersRu;
/// First line of the elevation caption in Ukrainian.
extern const std::wstring kAbsMarkCaptionUa;
extern const std::wstring kCollarCaptionRu;
extern const std::wstring kCollarCaptionUa;
extern const std::wstring kDistanceCaptionRu;
extern const std::wstring kDistanceCaptionUa;
extern const std::wstring kDisturbedSamplePointRu;
extern const std::wstring kDisturbedSamplePointUa;
extern const std::wstring kUndisturbedSamplePointRu;
extern const std::wstring kUndisturbedSamplePointUa;
extern const std::wstring kSteadyWaterLevelCaptionRu;
extern const std::wstring kSteadyWaterLevelCaptionUa;
extern const std::wstring kMeasureDateCaptionUa;

// What the legend's water mark shows while the project has no measurement.
extern const std::wstring kDefaultWaterMarkText;
extern const std::wstring kDefaultMeasureDate;

// Progress texts and messages.
extern const std::wstring kCadConnectingText;
extern const std::wstring kLegendProgressText;
extern const std::wstring kTemplateFilePrefix;
/// Follows `kTemplateFilePrefix` and the template's full path.
extern const std::wstring kTemplateMissingSuffix;
extern const std::wstring kProfileFileMissingPrefix;
extern const std::wstring kWriteUnknownError;
/// Starts every progress text of a write.
extern const std::wstring kWritingText;
/// The status-bar texts after a write: the one drawing's path, or the folder of several.
extern const std::wstring kDrawingWrittenText;
extern const std::wstring kDrawingsWrittenText;
/// Follows "Запись..." and the section's title while the ruler is drawn.
extern const std::wstring kRulerProgressText;
/// Follows "Запись..." while the columns of a section are drawn.
extern const std::wstring kBoreholesProgressText;
/// Followed by the folder that could not be made.
extern const std::wstring kFolderCreateError;
/// Followed by the copy's path; a warning, the write goes on.
extern const std::wstring kTitleSheetCopyError;

// The column sheets: their stamp templates, drawings and messages.
extern const QString kMainStampTemplateRu;
extern const QString kMainStampTemplateUa;
extern const QString kCornerStampTemplateRu;
extern const QString kCornerStampTemplateUa;
/// Followed by the point's name: the drawing of one column.
extern const std::wstring kColumnFilePrefix;
/// The drawing that holds every column on a grid of sheets.
extern const std::wstring kCommonColumnsTitle;
extern const std::wstring kColumnFolderCreateError;
extern const std::wstring kCommonColumnsFileError;
extern const std::wstring kColumnFileError;

} // namespace kv
