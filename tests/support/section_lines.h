#pragma once

#include "model/project/idb_project.h"

#include <string>

namespace kv::test {

/// Stores the section line with its ends in both section modes, without and with the terrain model,
/// as the section module keeps a line added on the plan of each.
inline void addSectionInBothModes(IDBProject& project, const std::wstring& name, const SectionPoints& points,
                                  const SectionLineParams& ends)
{
    project.addSectionLine(name, points);
    project.addSectionLineParams(name, ends);
    project.addTerrainSectionLine(name, points);
    project.addTerrainSectionLineParams(name, ends);
}

} // namespace kv::test
