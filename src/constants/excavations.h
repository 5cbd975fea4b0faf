#pragma once

#include "constants/codes.h"

#include <map>
#include <string>
#include <utility>

namespace kv {

/// Key of the short labels of the excavation kinds: the kind first, then the language.
using ExcavationKindKey = std::pair<ExcavationKind, Language>;

/// The short label of an excavation kind. Only the borehole has a Ukrainian label.
extern const std::map<ExcavationKindKey, std::wstring> kExcavationKindAbbreviations;

/// The short label of `kind` in `language`, or an empty text when the table has none; lists,
/// messages and captions are then built with the empty label.
std::wstring excavationKindLabel(ExcavationKind kind, Language language);

// Label prefixes of the excavation plan, each ending in a blank; the point's name follows.

extern const std::wstring kBoreholeLabelPrefixRu;
extern const std::wstring kBoreholeLabelPrefixUa;
extern const std::wstring kStaticPointLabelPrefixRu;
extern const std::wstring kStaticPointLabelPrefixUa;
extern const std::wstring kPitLabelPrefixRu;
extern const std::wstring kPitLabelPrefixUa;

// Captions of the excavation plan: the tabs of its point lists and its placement label.

extern const std::wstring kBoreholesCaption;
extern const std::wstring kStaticPointsCaption;
extern const std::wstring kPitsCaption;
extern const std::wstring kPlanLayoutCaption;
extern const std::wstring kSchematicLayoutCaption;

} // namespace kv
