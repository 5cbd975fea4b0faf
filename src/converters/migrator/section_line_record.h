#pragma once

#include "converters/common/record_reader.h"
#include "model/project/project_records.h"

#include <string>

namespace kv {

/// A section line as the older program's record stores it: its excavations, each with its place on
/// the line, then the line's name. The engineering-geological columns are stored in the same record.
struct OldSectionLine
{
    std::wstring name;
    SectionPoints points;
};

OldSectionLine readSectionLineRecord(RecordReader& reader);

} // namespace kv
