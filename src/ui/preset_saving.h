#pragma once

class QWidget;

namespace kv {

struct IDBIgkPreset;

/// Writes the IGK presets of `store` over the user's preset file and marks them saved. A failure is
/// shown over `parent` as a message of the preset editor and leaves the file as it was; false then.
bool writeIgkPresets(IDBIgkPreset* store, QWidget* parent);

} // namespace kv
