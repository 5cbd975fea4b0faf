/*
 * Keeps the named IGK presets in memory, with the flag that marks the active one. Activation goes
 * through clearActivePresets so that one flag at most stays set, and markSaved takes the copy
 * against which unsaved changes are measured.
 */
#include "model/stores/db_igk_preset.h"

#include "base/mexception.h"
#include "constants/igk_columns.h"

#include <algorithm>

namespace kv {

const IDBIgkPreset& requireIgkPresets(const IDBIgkPreset* store)
{
    if (!store)
        throw MException(kNoIgkPresetStore);
    return *store;
}

void DBIgkPreset::setPresetActive(const std::wstring& name, bool active)
{
    const auto found = presets_.find(name);
    if (found == presets_.end())
        return;
    // The flags are cleared before the new one is set; the other way round would wipe it too.
    // Switching a preset off leaves the others alone.
    if (active)
        clearActivePresets();
    found->second.active = active;
}

bool DBIgkPreset::hasActivePreset() const
{
    return std::ranges::any_of(presets_, [](const auto& entry) { return entry.second.active; });
}

std::wstring DBIgkPreset::getActivePresetName() const
{
    const auto found = std::ranges::find_if(presets_, [](const auto& entry) { return entry.second.active; });
    // A preset with an empty name would give the same result as none; hasActivePreset tells them
    // apart.
    return found == presets_.end() ? std::wstring() : found->first;
}

void DBIgkPreset::clearActivePresets()
{
    for (auto& [name, preset] : presets_)
        preset.active = false;
}

bool DBIgkPreset::isStandardPreset(const std::wstring& name) const
{
    const auto found = presets_.find(name);
    return found != presets_.end() && found->second.kind == IgkPresetKind::Standard;
}

void DBIgkPreset::markSaved()
{
    saved_ = presets_;
    saveOffered_ = false;
}

bool DBIgkPreset::renamePreset(const std::wstring& oldName, const std::wstring& newName)
{
    // Without this case a preset renamed to its own name would be refused as a duplicate by the
    // next check.
    if (oldName == newName)
        return presets_.contains(oldName);
    if (presets_.contains(newName))
        return false;
    // A map key cannot be changed in place, so the entry is taken out, renamed and put back at its
    // new position.
    auto node = presets_.extract(oldName);
    if (node.empty())
        return false;
    node.key() = newName;
    presets_.insert(std::move(node));
    return true;
}

} // namespace kv
