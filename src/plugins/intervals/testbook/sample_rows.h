#pragma once

#include "geology/row_texts.h"
#include "model/project/idb_project.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// The samples table over plain rows: a row is [sampling depth, sample code], the code being the
// name of the sample's kind.

/// The code column's text for a kind; a kind the table does not know shows as its number, so that
/// it stays recognisable and is kept when the rows are stored again.
std::wstring sampleCode(SampleKind kind);
/// The kind a code names; a code that names none is a disturbed sample.
SampleKind sampleKindOf(std::wstring_view code);

/// The point's samples as rows, in the order of the samples table.
std::vector<TextRow> sampleRowsOf(const IDBProject& project, const std::wstring& point);

/// Replaces the point's samples by the complete rows. When no row is complete the stored samples
/// stay. A row whose code names no kind keeps the kind stored under its depth.
void storeSampleRows(IDBProject& project, const std::wstring& point, const std::vector<TextRow>& rows);

/// Why a sampling depth is refused.
enum class DepthRefusal {
    None,
    NotDeeper,    ///< not below the depth above it, or the depth of another row
    BelowBorehole ///< below the bottom of the borehole
};

/// Checks the depth typed into row `row`. It must differ, as a number, from every other row's depth
/// (two equal depths are one entry of the project). Below a row with a depth it must lie deeper
/// than the nearest depth above, which counts as 0 when it does not read, and not below
/// `boreholeDepth`; a row with no depth above it is checked like the first row.
DepthRefusal checkSampleDepth(const std::vector<TextRow>& rows, std::size_t row, std::wstring_view depth,
                              float boreholeDepth);

/// Gives the laboratory records the numbers 1, 2, 3... in the order of the table.
void renumberLabSamples(LabSampleTable& records);

} // namespace kv
