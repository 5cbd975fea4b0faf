#pragma once

class QWidget;

namespace kv {

struct IDBIgkPreset;

/// Writes the IGK presets of `store` over the user's preset file. A failure is shown over `parent`
/// as a message of the preset editor and leaves the file as it was; false then.
bool writeIgkPresets(const IDBIgkPreset* store, QWidget* parent);

} // namespace kv
