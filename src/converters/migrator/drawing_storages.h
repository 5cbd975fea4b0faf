#pragma once

#include "converters/migrator/converted_project.h"
#include "platform/storage/compound_file.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kv {

// The readers of the drawing storages of the section storage, which `readSections` runs after the
// section lines and reliefs. Each reads what is there and converts it, or throws KVException with
// the damaged-project text; no file is written and no program started.

/// The terrain model, inline or from its embedded archive; `projectVersion` is the file's format.
void readTerrainModel(const CompoundStorage& section, DBProjectProxy& project, int projectVersion);
void readLongitudinalProfile(const CompoundStorage& section, DBProjectProxy& project);
void readCrossProfile(const CompoundStorage& section, DBProjectProxy& project);

/// The drawing models of the older program, each of its own layout.
enum class OldDrawingModel {
    Terrain,
    Longitudinal,
    Cross
};

/// Reads a drawing model file of `version` (as an embedded archive holds it) to its end and
/// converts it into `project` as the storage holding it would; `projectVersion` is the file's
/// format, which the terrain model's layout follows. Throws KVException for damage.
void convertOldDrawingModel(std::string file, OldDrawingModel model, int version, int projectVersion,
                            DBProjectProxy& project);

/// The first int32 of the stream `name` inside the storage `name` of `parent` (a record version,
/// a mode); none when either is missing.
std::optional<std::int32_t> readFirstInt32(const CompoundStorage& parent, const std::wstring& name);

} // namespace kv
