#pragma once

#include "converters/common/converter_entry.h"
#include "converters/migrator/converted_project.h"

#include <QString>

#include <memory>
#include <string>

namespace kv {

// The older project file: a compound document whose stream "VERSION_PROJECT" gives the format
// version (100 to 103) and whose storage "STORAGE_PRJ"/"PRJ_DATA" holds one storage a section.

/// The converted project of the older project held in `bytes`, read from the file `path`; null when
/// it is no older project (no version stream, a version outside 100 to 103, no "STORAGE_PRJ").
/// Bytes that are no compound document tell `report` so first. A damaged file throws KVException:
/// the reader's own text, the damaged-project text for a failure of the standard library, and
/// "Unknown error during creation of database" for any other.
std::unique_ptr<DBProjectProxy> readOldProject(const std::string& bytes, const std::wstring& path,
                                               const MessageSink& report);

/// The same for the file at `path`; null as well when no file is there or its extension is not
/// the project extension (in any letter case).
std::unique_ptr<DBProjectProxy> readOldProjectFile(const QString& path, const MessageSink& report);

/// The reader of the converter's run: the older project file at the path, written as a current one.
OldFileReader oldProjectFileReader();

} // namespace kv
