#pragma once

#include "converters/migrator/converted_project.h"
#include "platform/storage/compound_file.h"

namespace kv {

// The readers of the sections of an older project file. Each one is given its section's storage,
// opens its own data storages inside it and adds what it reads to the converted project. Missing
// storages and streams are skipped; damage throws KVException with the damaged-project text; a
// storage that holds data in a record version that is not converted is named on standard error.
// The section dispatch calls them in the order below, each only when its section is there.

void readCoordinates(const CompoundStorage& section, DBProjectProxy& project); // points and project header
void readLithology(const CompoundStorage& section, DBProjectProxy& project);
void readSamples(const CompoundStorage& section, DBProjectProxy& project);
void readWaterLevels(const CompoundStorage& section, DBProjectProxy& project);
void readConsistency(const CompoundStorage& section, DBProjectProxy& project);
/// The laboratory: every storage of the section, then the sample register turned into per-sample data.
void readLaboratory(const CompoundStorage& section, DBProjectProxy& project);
/// Static probing: settings, soundings, ground types, calibrations, scales, then the finishing step.
void readStaticProbing(const CompoundStorage& section, DBProjectProxy& project);
/// Sections, relief, section layers, the terrain model and both profiles; `version` is the file's.
void readSections(const CompoundStorage& section, DBProjectProxy& project, int version);
void readIgkColumns(const CompoundStorage& section, DBProjectProxy& project);
void readChemistry(const CompoundStorage& section, DBProjectProxy& project);
void readStratigraphicIges(const CompoundStorage& section, DBProjectProxy& project);

} // namespace kv
