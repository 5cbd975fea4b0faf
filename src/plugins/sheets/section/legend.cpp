/*
 * Writes the legend beside the section: an example water mark, two sample marks and a column of
 * hatched consistency cells. writeLegend takes one anchor from legendAnchor and passes it to the
 * three writers, which place their parts at fixed offsets from it. The anchor is chosen from two
 * candidates, one beside the last borehole and one below the top of the last column found.
 * legendBottom derives the lower edge from the same anchor, so it agrees with what is drawn as
 * long as both get the same boreholes and result.
 */
#include "plugins/sheets/section/legend.h"

#include "cad/cad_write_column_controller.h"

#include "plugins/sheets/section/borehole_columns.h"

#include "constants/cad_vocabulary.h"
#include "constants/captions.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "geology/common_controller.h"
#include "model/host/isettings.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>

namespace kv {

namespace {

constexpr float kTextHeight = 2.5f;
const SpacePoint kNoColour{0, 0, 0};
// Colour channels here run from 0 to 1.
const SpacePoint kBlue{0, 0, 1};
/// The legend stands this far right of the last column, or below the top of its graph.
constexpr float kLegendGap = 30.f;
/// The legend's cells, relative to its insertion point.
constexpr float kLegendCellLeft = 65.9305f;
constexpr float kLegendCellRight = 68.6797f;
constexpr float kLegendCellsTop = 35.035f;
// Both the height of a cell and the step from one cell to the next, so the cells touch without
// gaps.
constexpr float kLegendCellHeight = 5.f;
/// The consistency template is inserted this far right of and below the legend's anchor; it lies
/// above its insertion point.
constexpr float kConsistencyLegendRight = 10.f;
// Must exceed the reach of the cells above the insertion point, about 40, plus the 15 that the
// sample rows take below the anchor, or the two would overlap.
constexpr float kConsistencyLegendDrop = 70.f;

/// The project as the common queries read it, in the sheet's language.
class SheetContext : public IControllerContext
{
public:
    // Stores the project pointer without owning it; pointZText creates the context for a single
    // query.
    SheetContext(IDBProject* project, Language language) : project_(project), language_(language) {}
    IDBProject* getProject() const override { return project_; }
    Language getReportLanguage() const override { return language_; }

private:
    IDBProject* project_;
    Language language_;
};

std::wstring pointZText(const SectionSheet& sheet, const std::wstring& point)
{
    SheetContext context(sheet.input.project, sheet.language);
    return CommonController(&context).getPointZText(point);
}

bool russian(const SectionSheet& sheet)
{
    return sheet.language == Language::Russian;
}

/// The first value of `map` whose column has the name, in key order; none without.
template <class Map>
const typename Map::mapped_type* findByName(const Map& map, const std::wstring& name)
{
    // A linear scan, since the maps are keyed by the whole column and not by its name.
    const auto found =
        std::find_if(map.begin(), map.end(), [&](const auto& entry) { return entry.first.name == name; });
    return found == map.end() ? nullptr : &found->second;
}

/// The anchor from the last borehole: right of its graph, or right of its column's top.
PlanePoint anchorBesideLastBorehole(const std::vector<SectionPointRef>& boreholes,
                                    const SectionCalcResult& result)
{
    // Without any static graph this candidate is the origin, even if the last borehole has a
    // column; legendAnchor then compares it with the other candidate.
    if (boreholes.empty() || result.staticGraphs.empty())
        return {0, 0};
    const std::wstring& last = boreholes.back().excavation;
    // The graph with the highest key is tried first, so it wins if several graphs carry the name;
    // only then is the map searched from its start.
    const StaticGraphPlacement* graph = result.staticGraphs.rbegin()->first.name == last
                                            ? &result.staticGraphs.rbegin()->second
                                            : findByName(result.staticGraphs, last);
    if (graph) {
        const PlaneRect& frame = graph->frame;
        // A frame at (100, 20), 50 wide and 80 high, gives (150, 70): its right edge, 30 below its
        // top.
        return {frame.getX() + frame.getWidth(), frame.getY() + frame.getHeight() - kLegendGap};
    }
    if (const auto* cells = findByName(result.columns, last); cells && !cells->empty()) {
        const SpacePoint& corner = cells->front().topEdge[1];
        return {corner.x + kLegendGap, corner.y};
    }
    return {0, 0};
}

/// The anchor below the top of the last borehole of the list that has a column.
PlanePoint anchorBelowLastColumn(const std::vector<SectionPointRef>& boreholes,
                                 const SectionCalcResult& result)
{
    // Walks back from the end, passing over boreholes without a column. The first one with a
    // column decides, and if that column has no cells the answer is the origin.
    for (auto borehole = boreholes.rbegin(); borehole != boreholes.rend(); ++borehole) {
        if (const auto* cells = findByName(result.columns, borehole->excavation)) {
            if (cells->empty())
                return {0, 0};
            const SpacePoint& corner = cells->front().bottomEdge[0];
            return {corner.x + kLegendGap, corner.y - kLegendGap};
        }
    }
    return {0, 0};
}

/// The point, depth and date the example water mark shows.
struct WaterExample
{
    std::wstring point;
    std::wstring depth;
    std::wstring date;
};

// Takes the first mark of the column with the highest key. If that column has no marks, its name
// is kept with empty texts, which the elevation then reads as depth 0. With no water columns at
// all the default texts go with the first borehole, or with an empty name.
WaterExample waterExample(const std::vector<SectionPointRef>& boreholes, const SectionCalcResult& result)
{
    if (!result.waterMarks.empty()) {
        const auto& [column, marks] = *result.waterMarks.rbegin();
        if (!marks.empty())
            return {column.name, marks.front().depthText, marks.front().dateText};
        return {column.name, {}, {}};
    }
    return {boreholes.empty() ? std::wstring() : boreholes.front().excavation, kDefaultWaterMarkText,
            kDefaultMeasureDate};
}

} // namespace

std::array<SpacePoint, 4> legendCellRect(const SpacePoint& origin, int cell)
{
    const float left = origin.x + kLegendCellLeft;
    const float right = origin.x + kLegendCellRight;
    // Cells count from 1, so one height is added before the steps are taken off. For an origin at
    // y 0, cell 1 runs from 35.035 down to 30.035 and cell 7 from 5.035 to 0.035. The cell number
    // is not checked against the range.
    const float top = origin.y + kLegendCellsTop + kLegendCellHeight - kLegendCellHeight * float(cell);
    const float bottom = top - kLegendCellHeight;
    return {{{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}}};
}

SheetBox writeWaterLegend(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                          const SectionCalcResult& result, float x, float y)
{
    const SheetLayers& layers = sheet.layers();
    const SpacePoint colour = sheet.input.settings->get(kIsBlueLabelIgk) ? kBlue : kNoColour;
    const WaterExample example = waterExample(boreholes, result);

    // The triangle standing on its tip at (x + 3, y), its stem and the level line.
    sheet.cad.addSolid(
        {{x + 1.5f, y + 1.5f, 0}, {x + 3, y, 0}, {x + 4.5f, y + 1.5f, 0}, {x + 4.5f, y + 1.5f, 0}}, colour,
        layers.linesLayer());
    sheet.cad.addColouredLine({x + 3, y + 1.5f, 0}, {x + 3, y + 2.5f, 0}, colour, layers.linesLayer());
    sheet.cad.addColouredLine({x + 5.5f, y, 0}, {x + 22.5f, y, 0}, colour, layers.linesLayer());
    sheet.cad.addMText(example.depth, {x + 7.5f, y + 2, 0}, 16.5f, kTextHeight, false, colour,
                       kCadCipherStyleName, layers.textLayer());
    sheet.cad.addMText(example.date, {x + 14.5f, y - 2.5f, 0}, 16.5f, kTextHeight, false, colour,
                       kCadCipherStyleName, layers.textLayer());
    // The level is the point's height less the depth of the water: 152.3 and 8.2 give 144.1. A
    // text that cannot be read as a number counts as 0.
    const float elevation = readFloatOr(pointZText(sheet, example.point), 0) - readFloatOr(example.depth, 0);
    sheet.cad.addMText(floatToString(elevation, 2), {x + 17, y + 2, 0}, 15, kTextHeight, false, colour,
                       kCadCipherStyleName, layers.textLayer());

    // The captions: the water caption on the line, measured where it stands, the date below it.
    const std::wstring& caption = russian(sheet) ? kSteadyWaterLevelCaptionRu : kSteadyWaterLevelCaptionUa;
    // The caption's width depends on its text and language, so its measured box sets the date's
    // place and width and the length of the line.
    const SheetBox box = sheet.cad.addMeasuredText(caption, {x + kLegendGap, y, 0}, kTextHeight);
    const float left = box.upperLeft.x;
    const float right = box.lowerRight.x;
    sheet.cad.addColouredText(caption, {left, box.upperLeft.y, 0}, kTextHeight, kNoColour,
                              layers.textLayer());
    // The x is the middle of the caption: edges at 80 and 130 give 105, with a text width of 50.
    sheet.cad.addMText(russian(sheet) ? kMeasureDateCaption : kMeasureDateCaptionUa,
                       {right - (right - left) * 0.5f, y - 2.5f, 0}, right - left, kTextHeight, false,
                       kNoColour, L"", layers.textLayer());
    sheet.cad.addColouredLine({left, y, 0}, {right + 3, y, 0}, kNoColour, layers.linesLayer());
    // Only the water caption's box is answered; the samples and the consistency cells are not part
    // of it.
    return box;
}

void writeSampleLegend(SectionSheet& sheet, float x, float y)
{
    struct Example
    {
        SampleKind kind;
        int number;
        float drop; // below the legend's anchor
        const std::wstring& captionRu;
        const std::wstring& captionUa;
    };
    const Example examples[] = {
        {SampleKind::Disturbed, 1, 10, kDisturbedSamplePointRu, kDisturbedSamplePointUa},
        {SampleKind::Monolith, 2, 15, kUndisturbedSamplePointRu, kUndisturbedSamplePointUa},
    };
    for (const Example& example : examples) {
        // An anchor at y 70 puts the disturbed sample at 60 and the monolith at 55. The mark, its
        // line and its caption share this row.
        const float row = y - example.drop;
        writeSampleMark(sheet, example.kind, example.number, {x + 2, row, 0});
        sheet.cad.addColouredLine({x + 12, row, 0}, {x + 27, row, 0}, kNoColour, sheet.layers().linesLayer());
        sheet.cad.addColouredText(russian(sheet) ? example.captionRu : example.captionUa,
                                  {x + kLegendGap, row, 0}, kTextHeight, kNoColour,
                                  sheet.layers().textLayer());
    }
}

void writeConsistencyLegend(SectionSheet& sheet, float x, float y)
{
    // The cells are laid out from the point the insertion returns, so the hatches follow the
    // block.
    const SpacePoint origin = sheet.cad.insertBlockAt(
        {x + kConsistencyLegendRight, y - kConsistencyLegendDrop, 0}, sheet.legendTemplate.toStdWString());
    for (int cell = 1; cell <= kLegendCellCount; ++cell) {
        const std::array<SpacePoint, 4> corners = legendCellRect(origin, cell);
        // The cell's number is also passed as the hatch number, so the order of the cells from the
        // top is the order of the hatches.
        sheet.cad.addHatchWithAngle({corners.begin(), corners.end()}, cell, sheet.layers().hatchLayer());
    }
}

PlanePoint legendAnchor(const std::vector<SectionPointRef>& boreholes, const SectionCalcResult& result)
{
    const PlanePoint beside = anchorBesideLastBorehole(boreholes, result);
    const PlanePoint below = anchorBelowLastColumn(boreholes, result);
    // The candidate further right wins with its own y, and on a tie the lower one's y is taken:
    // (150, 70) beside and (130, 40) below give (150, 70). A candidate that found nothing takes
    // part as (0, 0).
    return {std::max(beside.x, below.x), beside.x > below.x ? beside.y : below.y};
}

float legendBottom(const std::vector<SectionPointRef>& boreholes, const SectionCalcResult& result)
{
    // The same drop as in writeConsistencyLegend, so an anchor at y 70 gives a lower edge at 0.
    // Changing the drop in one place only would part the two.
    return legendAnchor(boreholes, result).y - kConsistencyLegendDrop;
}

SheetBox writeLegend(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                     const SectionCalcResult& result)
{
    // The anchor is computed once, so that all three parts line up on the same point.
    const auto [x, y] = legendAnchor(boreholes, result);
    const SheetBox box = writeWaterLegend(sheet, boreholes, result, x, y);
    writeSampleLegend(sheet, x, y);
    writeConsistencyLegend(sheet, x, y);
    return box;
}

} // namespace kv
