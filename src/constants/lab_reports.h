#pragma once

#include "constants/codes.h"

#include <string>

namespace kv {

/// The legend heading of a column's header cell, and item 9 of the laboratory report.
extern const std::wstring kLegendHeadingRu;
extern const std::wstring kLegendHeadingUa;
/// The Ukrainian caption of the excavation numbers under a section, and item 10 of the report.
extern const std::wstring kExcavationNumbersUa;

/// The headings and captions of the laboratory and static-probing report by IGE, items 0 to 91 in
/// both languages: headings of particular and of normative values, table captions, the compression
/// and collapsibility test headings (24-54), the shear test headings with their clause of the
/// standard (66-89), and the statistics symbols with their legends.
extern const TermTable kLabReportTexts;

} // namespace kv
