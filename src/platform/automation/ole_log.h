#pragma once

#include <QString>

#include <fstream>
#include <string>
#include <vector>

namespace kv {

// The OLE log records the calls into the CAD program, one `writeSizedString` record an entry.
// It lives in the data home with the other logs.

/// Opens the log `fileName` in the data home for writing, emptied, creating the folder. The stream
/// is left closed when the file cannot be created; the caller tells the user.
std::ofstream openOleLog(const QString& fileName);

/// The entries of a log file, in order; throws MException when the file cannot be read or ends
/// inside a record.
std::vector<std::wstring> readOleLog(const QString& path);

} // namespace kv
