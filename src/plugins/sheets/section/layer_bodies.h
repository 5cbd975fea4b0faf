#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "geology/section/section_results.h"

namespace kv {

/// The bodies of every column pair: contact lines, hatches and framed IGE labels.
void writeLayerBodies(SectionSheet& sheet, const SectionCalcResult& result);

} // namespace kv
