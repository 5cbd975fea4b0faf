#pragma once

#include <string>

namespace kv {

// Captions of a drawing sheet's title block and of the heading of a static-probing sheet.

extern const std::wstring kStampChangeCaptionRu;
extern const std::wstring kStampChangeCaptionUa;
extern const std::wstring kStampCountCaptionRu;
extern const std::wstring kStampCountCaptionUa;
extern const std::wstring kStampSheetCaptionRu;
extern const std::wstring kStampSheetCaptionUa;
extern const std::wstring kStampDocumentCaptionRu;
extern const std::wstring kStampDocumentCaptionUa;
extern const std::wstring kStampSignatureCaptionRu;
extern const std::wstring kStampSignatureCaptionUa;
/// The date column, the same in both languages.
extern const std::wstring kStampDateCaption;
extern const std::wstring kStampSignatureDateCaptionRu;
extern const std::wstring kStampSignatureDateCaptionUa;
extern const std::wstring kStampMasterCopyInventoryCaptionRu;
extern const std::wstring kStampMasterCopyInventoryCaptionUa;
extern const std::wstring kStampReplacedInventoryCaptionRu;
extern const std::wstring kStampReplacedInventoryCaptionUa;
// Who signs the sheet, and the stage and sheet fields of the main title block.
extern const std::wstring kStampDevelopedCaptionRu;
extern const std::wstring kStampDevelopedCaptionUa;
extern const std::wstring kStampPerformedCaptionRu;
extern const std::wstring kStampPerformedCaptionUa;
extern const std::wstring kStampVerifiedCaptionRu;
extern const std::wstring kStampVerifiedCaptionUa;
extern const std::wstring kStampStageCaptionRu;
extern const std::wstring kStampStageCaptionUa;
extern const std::wstring kStampSheetNumberCaptionRu;
extern const std::wstring kStampSheetNumberCaptionUa;
extern const std::wstring kStampSheetsCaptionRu;
extern const std::wstring kStampSheetsCaptionUa;
/// Title of a static-probing sheet; the point's name follows the trailing blank.
extern const std::wstring kProbingPointTitleRu;
extern const std::wstring kProbingPointTitleUa;
/// Subtitle: %1 the collar elevation, %2 the probing rig, %3 the date.
extern const std::wstring kProbingPointSubtitleRu;
extern const std::wstring kProbingPointSubtitleUa;

} // namespace kv
