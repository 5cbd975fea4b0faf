#include "converters/migrator/section_readers.h"

// The section readers not built yet, as functions that read nothing: replaced as the readers land.

namespace kv {

void readSections(const CompoundStorage&, DBProjectProxy&, int) {}

} // namespace kv
