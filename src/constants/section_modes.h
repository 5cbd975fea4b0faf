#pragma once

#include <string>

namespace kv {

// The section modes' own texts: the rename dialog, the tree of section parameters, and the drawing
// command.

extern const std::wstring kChangeSectionTitle;
extern const std::wstring kChangeSectionCaption;
extern const std::wstring kSectionParametersItem;
extern const std::wstring kFirstExcavationItem;
extern const std::wstring kLastExcavationItem;
extern const std::wstring kMetresItem;
extern const std::wstring kElevationItem;
extern const std::wstring kDrawingUnknownError;
/// The current section before one is chosen.
extern const std::wstring kNoSectionName;

} // namespace kv
