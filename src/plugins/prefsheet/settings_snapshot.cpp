/*
 * Copies each setting listed in kSettingsTable on construction, along with the rigs and soundings
 * of a project if there is one, and later writes back those that differ. Each value is kept as a
 * variant beside its key, so one generic visitor can read and restore settings of different types.
 * The comparison is always with the live values, so a restore with nothing changed writes nothing.
 */
#include "plugins/prefsheet/settings_snapshot.h"

#include "model/host/isettings.h"
#include "model/project/idb_project.h"

#include <algorithm>
#include <type_traits>

namespace kv {

namespace {

/// Whether the soundings name the rigs as they did: a renamed rig renames its soundings.
bool sameRigTexts(const SoundingTable& a, const SoundingTable& b)
{
    // The four-iterator form also gives false when the tables differ in length; only the key texts
    // are compared, pair by pair in table order.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return x.first.text == y.first.text; });
}

} // namespace

SettingsSnapshot::SettingsSnapshot(ISettings& settings, IDBProject* project)
    : settings_(settings), project_(project)
{
    values_.reserve(kSettingsTable.size());
    for (const AnySetting& setting : kSettingsTable)
        values_.emplace_back(
            setting, std::visit([&settings](const auto* key) { return Value(settings.get(*key)); }, setting));
    if (project_) {
        rigs_ = project_->getProbeCalibrations();
        soundings_ = project_->getSoundings();
    }
}

void SettingsSnapshot::restore() const
{
    // The colours last: choosing the black background of a view also makes its colour black.
    restoreSettings(false);
    restoreSettings(true);
    restoreRigs();
}

void SettingsSnapshot::restoreSettings(bool colours) const
{
    for (const auto& [setting, value] : values_)
        std::visit(
            [this, colours, &value = value](const auto* key) {
                using T = std::decay_t<decltype(key->defaultValue)>;
                // The value's type picks the pass: QColor settings are written when colours is
                // true, the others when it is false.
                constexpr bool isColour = std::is_same_v<T, QColor>;
                const T& was = std::get<T>(value);
                if (isColour != colours || settings_.get(*key) == was)
                    return;
                if constexpr (isColour)
                    settings_.set(*key, was.red(), was.green(), was.blue());
                else
                    settings_.set(*key, was);
            },
            setting);
}

void SettingsSnapshot::restoreRigs() const
{
    // Equal rigs end the work here, with the soundings neither compared nor written.
    if (!project_ || project_->getProbeCalibrations() == rigs_)
        return;
    project_->setProbeCalibrations(rigs_);
    // Read only after the rigs are set, so the comparison sees the soundings as that call left
    // them.
    if (!sameRigTexts(project_->getSoundings(), soundings_))
        project_->setSoundings(soundings_);
}

} // namespace kv
