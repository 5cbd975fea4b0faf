/*
 * Maps IGE names to soil codes in two steps: soil types missing for the lithology are first added
 * to the project, then the stored types are translated through a constant map.
 */
#include "plugins/crossview/modes/soil_codes.h"

#include "constants/choices.h"
#include "geology/soil_naming.h"
#include "model/project/idb_project.h"

namespace kv {

namespace {

bool lacksSoilTypes(const IDBProject& project)
{
    const SoundingSoilTypeTable& types = project.getSoundingSoilTypes();
    // The IGE name is the first part of the lithology's value, not its key.
    for (const auto& [key, value] : project.getLithology())
        if (!types.contains(value.first))
            return true;
    return false;
}

} // namespace

std::map<std::wstring, int> collectSoilCodes(IDBProject& project,
                                             const std::function<void()>& beforeDetermining)
{
    if (lacksSoilTypes(project)) {
        // Calling an empty std::function would throw, and the callback is optional.
        if (beforeDetermining)
            beforeDetermining();
        addMissingSoilTypes(project);
    }
    std::map<std::wstring, int> codes;
    for (const auto& [ige, type] : project.getSoundingSoilTypes())
        codes.emplace(ige, kCodeToCodeMap.at(type));
    return codes;
}

} // namespace kv
