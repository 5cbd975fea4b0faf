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

} // namespace kv
