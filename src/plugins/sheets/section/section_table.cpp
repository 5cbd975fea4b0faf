/*
 * Draws the table below the ruler: a caption frame at the left, four horizontal rules, and for
 * each excavation its name, its collar elevation and the distance from its left neighbour. Heights
 * are measured down from the table's top, so the whole table follows the ruler's bottom. The
 * calculated positions must run from left to right, since the last one sets the length of the
 * rules and neighbours in the list give the distances.
 */
#include "plugins/sheets/section/section_table.h"

#include "cad/cad_write_column_controller.h"
#include "constants/captions.h"
#include "constants/excavations.h"
#include "constants/lab_reports.h"
#include "constants/section_drawing.h"
#include "geology/section/section_calculation.h"
#include "platform/text.h"

namespace kv {

namespace {

constexpr SpacePoint kLayerColour{0, 0, 0};

// The caption column and the rows, downwards from the table's top T, which lies 5 below the
// ruler's bottom. A column's cells are centred 100.5 right of its x in the section.
constexpr float kTableBelowRuler = 5;
// These values depend on each other: 62 - 14.5 is the cell width 47.5, and half of 14.5 + 62 is
// the centre 38.25.
constexpr float kCaptionLeft = 14.5f;
constexpr float kCaptionRight = 62;
constexpr float kCaptionCentre = 38.25f;
constexpr float kCellWidth = 47.5f;
constexpr float kColumnOffset = 100.5f;
// Each bottom is measured from the table's top, not from the row above, so the rows are 9.5, 10
// and 5 high.
constexpr float kNamesRowBottom = 9.5f;
constexpr float kElevationRowBottom = 19.5f;
constexpr float kDistanceRowBottom = 24.5f;
constexpr float kCaptionHeight = 3;

/// The captions of the three rows: two lines for the names and the elevations, one for distances.
struct TableCaptions
{
    // The members are references; bind them only to strings that outlive the struct.
    const std::wstring& names;
    const std::wstring& numbers;
    const std::wstring& elevation;
    const std::wstring& collar;
    const std::wstring& distance;
};

TableCaptions tableCaptions(Language language)
{
    if (language == Language::Ukrainian)
        return {kExcavationNamesCaptionUa, kExcavationNumbersUa, kAbsMarkCaptionUa, kCollarCaptionUa,
                kDistanceCaptionUa};
    return {kExcavationNamesCaptionRu, kExcavationNumbersRu, kAbsoluteElevationShort, kCollarCaptionRu,
            kDistanceCaptionRu};
}

SpacePoint at(float x, float y)
{
    return {x, y, 0};
}

} // namespace

void writeSectionTable(SectionSheet& sheet, const std::wstring& sectionName, const SectionCalcResult& result)
{
    CADWriteColumnController& cad = sheet.cad;
    const std::wstring& lines = sheet.layers().linesLayer();
    const std::wstring& texts = sheet.layers().textLayer();
    const float top = result.ruler.bottom - kTableBelowRuler;
    const auto caption = [&](const std::wstring& text, float dy) {
        cad.addMText(text, at(kCaptionCentre, top - dy), kCellWidth, kCaptionHeight, false, kLayerColour, L"",
                     texts);
    };
    const auto rule = [&](float right, float dy) {
        cad.addLine(at(kCaptionLeft, top - dy), at(right, top - dy), lines);
    };

    // The caption frame stands on the text layer, the rules on the lines layer.
    cad.addPolyline({at(kCaptionLeft, top), at(kCaptionRight, top),
                     at(kCaptionRight, top - kDistanceRowBottom), at(kCaptionLeft, top - kDistanceRowBottom),
                     at(kCaptionLeft, top)},
                    kLayerColour, 1, false, texts);
    const std::vector<ColumnEntry> columns = copyNameList(result.positions);
    // With the last column at 200 the rules end at 300.5; without columns they still run to 100.5.
    const float right = (columns.empty() ? 0.f : columns.back().x) + kColumnOffset;
    const TableCaptions captions = tableCaptions(sheet.language);
    rule(right, 0);
    rule(right, kNamesRowBottom);
    caption(captions.names, 2.75f);
    caption(captions.numbers, 6.75f);
    rule(right, kElevationRowBottom);
    caption(captions.elevation, 12.5f);
    caption(captions.collar, 16.5f);
    caption(captions.distance, 21.7f);
    rule(right, kDistanceRowBottom);

    const ColumnEntry* previous = nullptr;
    for (const ColumnEntry& column : columns) {
        const float x = column.x + kColumnOffset;
        const std::wstring name =
            excavationKindLabel(ExcavationKind(column.column.kind), sheet.language) + column.column.name;
        // The depths 4.75, 14.5 and 22 used for the cells are the middles of the three rows, for
        // example (9.5 + 19.5) / 2 = 14.5.
        cad.addMText(name, at(x, top - 4.75f), kCellWidth, 4, false, kLayerColour, L"", texts);
        // Crosses the distance row only, so it parts the distances but not the names or
        // elevations.
        cad.addLine(at(x, top - kElevationRowBottom), at(x, top - kDistanceRowBottom), lines);
        cad.addMText(sheet.pointZText(column.column.name), at(x, top - 14.5f), kCellWidth, 2, true,
                     kLayerColour, L"", texts);
        if (previous) {
            // The value comes from the calculation, not from the drawn gap. Columns at 20 and 80
            // give a cell centred at 150.5 and 60 wide.
            const float distance =
                sheet.input.calc->getColumnDistance(previous->column, column.column, sectionName);
            const float previousX = previous->x + kColumnOffset;
            cad.addMText(floatToString(distance, 1), at((previousX + x) / 2, top - 22), x - previousX, 2,
                         false, kLayerColour, L"", texts);
        }
        // Points into `columns`, which must not change during the loop.
        previous = &column;
    }
}

} // namespace kv
