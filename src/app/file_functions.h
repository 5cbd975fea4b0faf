#pragma once

#include <string>
#include <vector>

namespace kv {

// The main program's small file functions. Paths are the system's own file names.

/// Copies a file over an existing target. False when the source cannot be read, the target's
/// folder does not exist or the copy cannot be written; a failed copy leaves the old target whole.
bool copyFile(const std::wstring& from, const std::wstring& to);

/// Creates one folder level. False when the path already names a folder, when its parent is
/// missing, or when the folder cannot be made.
bool createDirectory(const std::wstring& path);

/// Whether anything matches the path; its last component may hold the wildcards "*" and "?".
bool pathExists(const std::wstring& pattern);

/// Reads the whole file. Throws MException "No file " + path when it cannot be opened, "Empty file "
/// + path when it holds fewer than 2 bytes, "Can't open file " + path when reading fails.
bool readFileOrThrow(const std::wstring& path, std::vector<char>& data);

/// Every character in upper case, Cyrillic included; for the extension tests of files.
std::wstring toUpper(const std::wstring& text);

} // namespace kv
