#pragma once

#include "plugins/intervals/frame/interval_table_access.h"

#include <memory>
#include <string>
#include <string_view>

namespace kv {

// The samples table over plain rows: a row is [sampling depth, sample code], the code being the
// name of the sample's kind.

/// The code column's text for a kind; a kind the table does not know shows as its number, so that
/// it stays recognisable and is kept when the rows are stored again.
std::wstring sampleCode(SampleKind kind);
/// The kind a code names; a code that names none is a disturbed sample.
SampleKind sampleKindOf(std::wstring_view code);

/// The project's samples as rows. A row whose code names no kind keeps the kind stored under its
/// depth.
std::unique_ptr<IntervalTableAccess> sampleTableAccess();

/// Gives the laboratory records the numbers 1, 2, 3... in the order of the table.
void renumberLabSamples(LabSampleTable& records);

} // namespace kv
