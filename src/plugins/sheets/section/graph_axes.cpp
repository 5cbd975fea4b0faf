#include "plugins/sheets/section/graph_axes.h"

#include "cad/cad_write_column_controller.h"

#include <array>
#include <cmath>

namespace kv {

namespace {

constexpr SpacePoint kNoColour{0, 0, 0};
constexpr float kAxisTextHeight = 1.5f;
constexpr float kTickLength = 1;
constexpr float kArrowLength = 2.5f;
constexpr float kArrowHalfWidth = 0.75f;
/// Depth labels stand at least this far apart, so that they never run into each other.
constexpr float kLabelSpacing = 4;

/// Drawing units a metre of the ruler; 0 without two marks.
float unitsPerMetre(const Ruler& ruler)
{
    if (ruler.marks.size() < 2)
        return 0;
    const RulerMark& lower = ruler.marks.begin()->second;
    const RulerMark& upper = std::next(ruler.marks.begin())->second;
    const float metres = upper.elevation - lower.elevation;
    return metres > 0 ? (upper.y - lower.y) / metres : 0;
}

/// The metres between two labelled depths: the smallest of the usual steps that keeps the labels apart.
int labelStep(float unitsPerMetre)
{
    static constexpr std::array<int, 7> kSteps{1, 2, 5, 10, 20, 50, 100};
    for (int step : kSteps)
        if (float(step) * unitsPerMetre >= kLabelSpacing)
            return step;
    return kSteps.back();
}

/// `factor` drawing units a metre, above 0.
SheetGraphAxis depthAxis(const PlaneRect& frame, float mouthY, float factor)
{
    const float x = frame.getX();
    const float bottom = frame.getY();
    SheetGraphAxis axis;
    axis.start = {x, mouthY, 0};
    axis.end = {x, bottom, 0};
    axis.anchor = axis.end;
    axis.arrow = {{x - kArrowHalfWidth, bottom + kArrowLength, 0},
                  {x + kArrowHalfWidth, bottom + kArrowLength, 0},
                  {x, bottom, 0}};
    const float metres = float(labelStep(factor));
    const float span = mouthY - bottom - kArrowLength; // the arrow head stays clear of ticks
    if (!std::isfinite(span) || span < 0)
        return axis;
    const int count = int(span / (metres * factor));
    for (int i = 0; i <= count; ++i) {
        const float y = mouthY - float(i) * metres * factor;
        // Ticks and labels stand inside the frame: left of it are the column's sample marks.
        axis.ticks.push_back({{x, y, 0}, {x + kTickLength, y, 0}});
        axis.labels[std::to_wstring(i * int(metres))] = {x + kTickLength + 0.5f, y - kAxisTextHeight / 2, 0};
    }
    return axis;
}

} // namespace

StaticGraphDrawing graphOfPlacement(const StaticGraphPlacement& placement, float mouthY, const Ruler& ruler)
{
    StaticGraphDrawing graph{placement.frame, {}, {}};
    const float factor = unitsPerMetre(ruler);
    if (factor > 0)
        graph.axes.push_back(depthAxis(placement.frame, mouthY, factor));
    return graph;
}

void drawGraphAxes(SectionSheet& sheet, const std::vector<SheetGraphAxis>& axes)
{
    const std::wstring& lines = sheet.layers().linesLayer();
    const std::wstring& texts = sheet.layers().textLayer();
    for (const SheetGraphAxis& axis : axes) {
        sheet.cad.addLine(axis.start, axis.end, lines);
        if (axis.arrow.size() >= 3)
            sheet.cad.addTriangle(axis.arrow, kNoColour);
        for (const auto& [from, to] : axis.ticks)
            sheet.cad.addLine(from, to, lines);
        for (const auto& [text, point] : axis.labels)
            sheet.cad.addColouredText(text, point, kAxisTextHeight, kNoColour, texts);
        if (!axis.caption.empty())
            sheet.cad.addText(axis.caption, axis.anchor, kAxisTextHeight, false, texts);
    }
}

void writeGraphCurves(SectionSheet& sheet, const std::vector<StaticGraphCurve>& curves)
{
    for (const StaticGraphCurve& curve : curves)
        sheet.cad.addLightweightPolyline(curve.points, curve.colour, 1, false, sheet.layers().linesLayer());
}

} // namespace kv
