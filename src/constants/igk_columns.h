#pragma once

#include "constants/codes.h"

#include <map>
#include <string>

namespace kv {

/// The title of each IGK column type by (report language, column type): the rows of the preset
/// editor's column list and the title cells of a drawn column. The hatch column of a section
/// (type 11) has a title too, for the title cells of the section's columns.
extern const TermTable kIgkColumnTitles;

/// The language and column type of each title of types 1 to 10, for reading a clicked row of the
/// preset editor's column list back into its type. The hatch column is never such a row, so its
/// title is left out.
extern const std::map<std::wstring, TermKey> kIgkColumnByTitle;

/// The titles of types 1 to 10 broken into lines at "\n", as the preset preview draws them.
extern const TermTable kIgkColumnTitlesWrapped;

/// Shown when the program runs without IGK presets (the preset file is damaged) and they are needed.
extern const std::wstring kNoIgkPresetStore;

} // namespace kv
