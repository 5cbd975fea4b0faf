#pragma once

#include <string>

namespace kv {

// Single texts that term tables of several source files are built from. Static initialisation
// runs in no fixed order across source files, so a table could copy a text defined elsewhere before
// that text exists. These are inline variables of this header instead: every table that includes it
// is initialised after them.

inline const std::wstring kNotDeterminedRu = L"Не определен";
inline const std::wstring kNotDeterminedUa = L"Не визначений";
/// The neuter Ukrainian form, for the ground names.
inline const std::wstring kNotDeterminedNeuterUa = L"Не визначено";

inline const std::wstring kBoreholeShort = L"Скв.";   ///< Russian
inline const std::wstring kBoreholeShortUa = L"Свд."; ///< Ukrainian
inline const std::wstring kStaticPointShort = L"Тсз.";
inline const std::wstring kPitCaption = L"Шурф";
inline const std::wstring kVirtualShort = L"Вирт.";

inline const std::wstring kNumberSign = L"№";

/// The friction-angle caption of the strength characteristics, on one line.
inline const std::wstring kFrictionAngleCaptionRu = L"Угол внутреннего трения, градус";
inline const std::wstring kFrictionAngleCaptionUa = L"Кут внутрішнього тертя, градус";

/// The symbol of natural moisture, which also sizes the circle marker of the section drawing.
inline const std::wstring kSymbolW = L"W";

} // namespace kv
