#pragma once

#include "converters/migrator/converted_project.h"

#include <ostream>

namespace kv {

/// The converted project as a current project file (format 104): every table in its older order
/// with every entry it holds, the views as zeros, the profiles without information records, and
/// the file name of the converted file's own path in the header.
void writeConvertedProject(std::ostream& out, const DBProjectProxy& project);

} // namespace kv
