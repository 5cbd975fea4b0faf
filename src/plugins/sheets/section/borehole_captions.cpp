/*
 * Writes the name captions of excavations along the base of a section. Both public functions walk
 * their own entry type and hand point and kind to writeCaption, which finds the column in the
 * calculated result.
 */
#include "plugins/sheets/section/borehole_captions.h"

#include "cad/cad_write_column_controller.h"
#include "constants/excavations.h"
#include "plugins/sheets/section/sample_marks.h"

namespace kv {

namespace {

constexpr float kCaptionHeight = 2;

void writeCaption(SectionSheet& sheet, const std::wstring& point, ExcavationKind kind,
                  const SectionCalcResult& result)
{
    // The emptiness test has to come before `front()`. For a column whose first cell has its
    // bottom edge starting at x = 40, and a ruler bottom of 10, the caption stands at (38, 12).
    const auto column = findExcavationEntry(result.columns, point);
    const float x =
        column == result.columns.end() || column->second.empty() ? 0 : column->second.front().bottomEdge[0].x;
    sheet.cad.addText(excavationKindLabel(kind, sheet.language) + point, {x - 2, result.ruler.bottom + 2, 0},
                      kCaptionHeight, true, sheet.layers().textLayer());
}

} // namespace

void writeProfileCaptions(SectionSheet& sheet, const std::vector<ProfileBoreholeEntry>& entries,
                          const SectionCalcResult& result)
{
    for (const ProfileBoreholeEntry& entry : entries)
        if (entry.kind != ExcavationKind::Virtual)
            writeCaption(sheet, entry.point, entry.kind, result);
}

void writeCrossProfileCaptions(SectionSheet& sheet, const std::vector<CrossProfileBoreholeEntry>& entries,
                               const SectionCalcResult& result)
{
    for (const CrossProfileBoreholeEntry& entry : entries)
        writeCaption(sheet, entry.point, entry.kind, result);
}

} // namespace kv
