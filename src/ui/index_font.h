#pragma once

#include <QString>

namespace kv {

/// Makes the geological-index font "KVIndex" of `path` (by default the one installed beside the
/// program) known to Qt, so that widgets and pictures can name its family; once a process, later
/// calls answer as the first. False when the file is missing or no font: the texts then show in a
/// fallback font, as Qt picks it.
bool registerIndexFont(const QString& path = {});

} // namespace kv
