#pragma once

#include "constants/settings_keys.h"
#include "model/project/project_records.h"

#include <QColor>

#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace kv {

class ISettings;
class IDBProject;

/// What the settings dialog may change, as it was when the dialog opened: every setting, and the
/// static-probing rigs of the open project with the rig names its soundings carry. The pages
/// store each change at once; putting the snapshot back makes a dialog that was not accepted
/// change nothing.
class SettingsSnapshot
{
public:
    /// `project` may be null: no project is open.
    SettingsSnapshot(ISettings& settings, IDBProject* project);

    /// Sets back every setting and the rigs that differ from the snapshot; what is unchanged is
    /// not written.
    void restore() const;

private:
    using Value = std::variant<bool, int, double, std::wstring, QColor>;

    void restoreSettings(bool colours) const;
    void restoreRigs() const;

    ISettings& settings_;
    IDBProject* project_;
    std::vector<std::pair<AnySetting, Value>> values_;
    std::vector<ProbeCalibration> rigs_;
    SoundingTable soundings_;
};

} // namespace kv
