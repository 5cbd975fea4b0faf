/*
 * Draws what belongs to the single boreholes of a section: layer boxes, layer labels, sample
 * signs, water marks and probing graphs. The geometry comes ready in the SectionCalcResult, and
 * the functions add fixed offsets to it and write through the sheet's CAD controller. Elevations
 * are the exception: they are worked out here from the mouth elevation in the project's point
 * table and the depth texts. The public functions share no state and do not depend on one
 * another's output, so their order affects only the order of the entities in the drawing.
 */
#include "plugins/sheets/section/borehole_columns.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "platform/numbers.h"
#include "platform/text.h"
#include "plugins/sheets/section/graph_axes.h"
#include "plugins/sheets/section/sample_marks.h"

#include <algorithm>

namespace kv {

namespace {

constexpr SpacePoint kNoColour{0, 0, 0};
constexpr SpacePoint kBlue{0, 0, 1};
constexpr float kTextHeight = 2.5f;
constexpr int kDashed = 0;

// Without settings the key's own default decides, so a sheet can be drawn with no settings object.
bool isOn(const SectionSheet& sheet, const Setting<bool>& key)
{
    return sheet.input.settings ? sheet.input.settings->get(key) : key.defaultValue;
}

/// The mouth elevation of the point as its first coordinate row gives it; 0 for a missing point or
/// a text that is no number.
double mouthElevation(const SectionSheet& sheet, const std::wstring& point)
{
    if (!sheet.input.project)
        return 0;
    const PointTable& points = sheet.input.project->getPoints();
    const auto found = points.find(point);
    if (found == points.end() || found->second.records.empty())
        return 0;
    return readDouble(found->second.records.front().z).value_or(0);
}

/// The elevation of a depth below the mouth, with two decimals; a depth that is no number counts as 0.
std::wstring elevationText(double mouth, const std::wstring& depthText)
{
    // A mouth at 101.5 and a depth of "2.3" give 99.20. As an unreadable depth counts as 0, its
    // text shows the mouth elevation itself.
    return floatToString(mouth - readDouble(depthText).value_or(0), 2);
}

// Horizontal places are taken from the start of the top edge and heights from the end of the
// bottom edge. With a.x = 40 and d.y = 20 the depth stands at (32, 21), the short line runs from x
// = 37.5 to 45.5 at y = 20, and the elevation stands at (46, 21).
void writeCellBottom(SectionSheet& sheet, const LayerCell& cell, double mouth, bool outlined)
{
    const SheetLayers& layers = sheet.layers();
    const SpacePoint& a = cell.topEdge[0];
    const SpacePoint& b = cell.topEdge[1];
    const SpacePoint& c = cell.bottomEdge[0];
    const SpacePoint& d = cell.bottomEdge[1];
    // The bottom edge is walked backwards, d before c, so that the path goes round the box;
    // repeating `a` closes it, as the closing side is not added otherwise.
    if (outlined)
        sheet.cad.addPolyline({a, b, d, c, a}, kNoColour, 0, false, layers.linesLayer());
    sheet.cad.addText(cell.depthToText, {a.x - 8, d.y + 1, 0}, kTextHeight, false, layers.textLayer());
    sheet.cad.addLine({a.x - 2.5f, d.y, 0}, {a.x + 5.5f, d.y, 0}, layers.linesLayer());
    sheet.cad.addText(elevationText(mouth, cell.depthToText), {a.x + 6, d.y + 1, 0}, kTextHeight, false,
                      layers.textLayer());
}

void writeColumn(SectionSheet& sheet, const BoreholeRef& column, const std::vector<LayerCell>& cells,
                 float rulerBottom)
{
    // The code below takes the first and the last cell, so a column without cells must leave here.
    if (cells.empty())
        return;
    const bool virtualPoint = column.kind == int(ExcavationKind::Virtual);
    const double mouth = mouthElevation(sheet, column.name);
    for (const LayerCell& cell : cells)
        writeCellBottom(sheet, cell, mouth, !virtualPoint);
    const std::wstring& lines = sheet.layers().linesLayer();
    // The column line spans from the first cell to the last, which relies on the cells being
    // ordered from the top down.
    const SpacePoint top = cells.front().topEdge[0];
    const SpacePoint bottom = cells.back().bottomEdge[0];
    if (virtualPoint)
        sheet.cad.addStyledLine(top, bottom, kDashed, lines);
    else
        sheet.cad.addPolyline({top, bottom}, kNoColour, 0.5f, false, lines);
    sheet.cad.addStyledLine(bottom, {bottom.x, rulerBottom, 0}, kDashed, lines);
}

void writeWaterMark(SectionSheet& sheet, const WaterMark& mark, double mouth, const SpacePoint& colour)
{
    const std::wstring& lines = sheet.layers().linesLayer();
    const float x = mark.point.x;
    const float y = mark.point.y;
    // A triangle standing on its tip at the water level, (x + 3, y); the last corner is given
    // twice because three corners have to fill four places. The short upright line continues from
    // the middle of its upper side.
    sheet.cad.addSolid(
        {{x + 1.5f, y + 1.5f, 0}, {x + 3, y, 0}, {x + 4.5f, y + 1.5f, 0}, {x + 4.5f, y + 1.5f, 0}}, colour,
        lines);
    sheet.cad.addColouredLine({x + 3, y + 1.5f, 0}, {x + 3, y + 2.5f, 0}, colour, lines);
    sheet.cad.addColouredLine({x + 5.5f, y, 0}, {x + 13, y, 0}, colour, lines);
    const auto writeText = [&](const std::wstring& text, float dx, float dy, const std::wstring& layer) {
        sheet.cad.addMText(text, {x + dx, y + dy, 0}, 15, kTextHeight, false, colour, kCadCipherStyleName,
                           layer);
    };
    writeText(mark.depthText, 7.5f, 2, sheet.layers().textLayer());
    // The elevation and the date stand on the lines layer, as drawings have always had them.
    writeText(elevationText(mouth, mark.depthText), 32, 2, lines);
    writeText(mark.dateText, 7.5f, -2.5f, lines);
}

} // namespace

void writeColumnBoxes(SectionSheet& sheet, const SectionCalcResult& result)
{
    for (const auto& [column, cells] : result.columns)
        writeColumn(sheet, column, cells, result.ruler.bottom);
}

void writeColumnLabels(SectionSheet& sheet, const SectionCalcResult& result)
{
    for (const auto& [column, labels] : result.skeletonMarks)
        for (const SkeletonMark& label : labels)
            sheet.cad.addText(label.igeName, {label.point.x + 7, label.point.y - 4, 0}, kTextHeight, false,
                              sheet.layers().textLayer());
}

void writeSampleMarks(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                      const SectionCalcResult& result)
{
    const SampleMarkSpreader spreader(sheet.cad);
    // Two passes, the second working on the result of the first: the marks are spread along the
    // borehole, then moved clear of the layer texts. Only the final positions are drawn.
    const SampleMarks spread = spreader.spreadAlongBorehole(boreholes, result.sampleMarks);
    const SampleMarks placed = spreader.clearOfEntryTexts(boreholes, result.columns, spread);
    for (const auto& [column, marks] : placed)
        for (const SampleMark& mark : marks)
            writeSampleMark(sheet, mark.sampleKind, mark.labData ? mark.labData->number : 0, mark.point);
}

void writeSampleMark(SectionSheet& sheet, SampleKind kind, int number, const SpacePoint& point)
{
    const std::wstring& lines = sheet.layers().linesLayer();
    const float x = point.x;
    const float y = point.y;
    switch (kind) {
    case SampleKind::Disturbed:
        sheet.cad.addSolid({{x + 0.5f, y, 0}, {x + 2.5f, y + 3.5f, 0}, {x + 4.5f, y, 0}, {x + 4.5f, y, 0}},
                           kNoColour, lines);
        break;
    case SampleKind::Monolith:
        // The corners go row by row, lower left, lower right, upper left, upper right, as a CAD
        // solid takes them. Listed round the square they would give a bow tie.
        sheet.cad.addSolid({{x + 0.5f, y, 0}, {x + 4, y, 0}, {x + 0.5f, y + 3.5f, 0}, {x + 4, y + 3.5f, 0}},
                           kNoColour, lines);
        break;
    case SampleKind::Bulk:
        sheet.cad.addFilledCircle({x + 2.5f, y + 1.5f, 0}, 2, kNoColour, lines);
        break;
    default: // a kind the program does not know has no sign
        break;
    }
    // This stands after the switch, so a sample of an unknown kind still gets its number although
    // it has no sign.
    if (isOn(sheet, kIsNumberTestsSection))
        sheet.cad.addMText(std::to_wstring(number), {x + 7.5f, y + 1.5f, 0}, 10, kTextHeight, false,
                           kNoColour, kCadCipherStyleName, sheet.layers().textLayer());
}

void writeWaterLevels(SectionSheet& sheet, const SectionCalcResult& result)
{
    // One colour serves the marks and the water line alike. The label switch chooses it, while the
    // line switch read further down decides only whether the line is drawn.
    const SpacePoint colour = isOn(sheet, kIsBlueLabelSection) ? kBlue : kNoColour;
    std::vector<SpacePoint> waterLine;
    for (const auto& [column, marks] : result.waterMarks) {
        const double mouth = mouthElevation(sheet, column.name);
        for (const WaterMark& mark : marks) {
            writeWaterMark(sheet, mark, mouth, colour);
            // The line passes to the right of the marks at their own level: a mark at (40, 15)
            // adds the point (63.5, 15).
            waterLine.push_back({mark.point.x + 23.5f, mark.point.y, 0});
        }
    }
    if (!isOn(sheet, kIsBlueLineSection) || waterLine.empty())
        return;
    // The columns' map is ordered by name, not by place: the line runs from left to right.
    std::stable_sort(waterLine.begin(), waterLine.end(),
                     [](const SpacePoint& a, const SpacePoint& b) { return a.x < b.x; });
    sheet.cad.addPolyline(waterLine, colour, 0, false, sheet.layers().linesLayer());
}

void writeStaticGraphs(SectionSheet& sheet, const SectionCalcResult& result)
{
    for (const auto& [column, placement] : result.staticGraphs)
        writeSectionGraph(sheet, placement.graph);
}

} // namespace kv
