#pragma once

#include <QString>

namespace kv {

/// Makes the geological-index font "KVIndex" of `path` (by default the one installed beside the
/// program) known to Qt, so that widgets and pictures can name its family. Once it is registered,
/// later calls only answer true. False when the file is missing or no font: the texts then show in
/// a fallback font, as Qt picks it.
bool registerIndexFont(const QString& path = {});

} // namespace kv
