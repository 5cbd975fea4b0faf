#pragma once

#include <string>

namespace kv {

// The stratigraphic column modules: where the column files lie and the warnings of the editor.

/// The folder of the user's data that holds the column files.
extern const std::wstring kColumnFolderName;
/// The suffix of a column file, compared in upper case with a file's complete suffix.
extern const std::wstring kColumnFileSuffix;

extern const std::wstring kHatchSvgError;
extern const std::wstring kIndexSvgError;
extern const std::wstring kDeleteRecordError;
extern const std::wstring kDuplicateRecordError;

// The IGE column: its sort and the moves of its rows.
extern const std::wstring kIgeIndexMissingWarning;
extern const std::wstring kSortColumnEmptyWarning;
extern const std::wstring kSortIndexMissingWarning;
extern const std::wstring kMoveEmptyIgeWarning;
extern const std::wstring kMoveAcrossIndexWarning;

} // namespace kv
