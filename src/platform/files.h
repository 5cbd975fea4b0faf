#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace kv {

// Every file is saved by writing a new file beside it and renaming that over the old one, so a
// failure at any moment leaves either the old file or the new one, whole, and never a part.

/// Writes `bytes` to `path` safely, creating its folder when missing. Throws MException when the
/// file cannot be written; the old file, if any, is then left as it was. The new file is named only
/// once it is whole, by `pendingSaveName`, and renamed over `path` at once; a process killed
/// between these two steps leaves that name, which the next save of the file takes over. A path
/// that is a symbolic link is saved through it: the new file is written beside the link's final
/// target and renamed over that, and the link stays.
void saveFile(const QString& path, std::string_view bytes);

/// The file a save of `path` replaces: `path` itself, or the end of the chain of symbolic links it
/// names. Throws MException for a chain that loops.
QString saveTarget(const QString& path);

/// The hidden name beside `path` under which its new content waits for the rename.
QString pendingSaveName(const QString& path);

/// Saves what `writer` puts into the stream. When the writer throws, nothing is written and the
/// exception reaches the caller.
void saveFileWith(const QString& path, const std::function<void(std::ostream&)>& writer);

/// The whole content of a file; throws MException when it cannot be read.
std::string readFile(const QString& path);

/// Makes sure a copy of the file's very bytes lies beside it before the file is replaced by a
/// converter: the first of "<base>.old", "<base>.old1", "<base>.old2"... (the base is the file name
/// without its last suffix) that either holds those bytes already or is free and takes a copy. A name holding
/// other bytes is never replaced. The copy's path, or empty when no identical copy could be made.
QString makeOldCopy(const QString& path);

} // namespace kv
