#include "converters/migrator/section_readers.h"

// The section readers not built yet, as functions that read nothing: replaced as the readers land.

namespace kv {

void readCoordinates(const CompoundStorage&, DBProjectProxy&) {}
void readLithology(const CompoundStorage&, DBProjectProxy&) {}
void readSamples(const CompoundStorage&, DBProjectProxy&) {}
void readWaterLevels(const CompoundStorage&, DBProjectProxy&) {}
void readConsistency(const CompoundStorage&, DBProjectProxy&) {}
void readLaboratory(const CompoundStorage&, DBProjectProxy&) {}
void readStaticProbing(const CompoundStorage&, DBProjectProxy&) {}
void readSections(const CompoundStorage&, DBProjectProxy&, int) {}
void readStratigraphicIges(const CompoundStorage&, DBProjectProxy&) {}

} // namespace kv
