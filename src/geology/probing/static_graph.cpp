#include "geology/probing/static_graph.h"

#include "constants/choices.h"
#include "constants/static_probing.h"
#include "platform/fonts/drawing_fonts.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

constexpr float kArrowLength = 3; // from the last mark to the tip, and the head's length
constexpr float kArrowHalfWidth = 1;
constexpr float kTickHalfLength = 1;
constexpr float kTextHeight = 1.5f;
constexpr float kSideAxisRise = 8.5f; // the side axis above the cone axis, within the axes' height
// Sheets write the graph's texts 1.5 or 2 units high; the room they take is measured at the larger.
constexpr float kRoomTextHeight = 2;
constexpr float kTextGap = 1;
/// A depth label stands this far above its mark, clear of the mark's grid line; a value label this
/// far above its axis, clear of the ticks and the arrow head.
constexpr float kDepthLabelRise = 0.5f;
constexpr float kValueLabelRise = 1.5f;

float textWidth(const std::wstring& text)
{
    return drawingTextWidth(text, kRoomTextHeight);
}

/// What a value axis needs right of its last mark: the arrow and the caption.
float roomAfterMarks(const std::wstring& caption)
{
    return kArrowLength + kTextGap + textWidth(caption) + kTextGap;
}

template <class Step>
std::vector<float> stepsOf(const StepChoices<Step>& choices)
{
    std::vector<float> steps;
    for (const auto& [key, choice] : choices)
        steps.push_back(static_cast<float>(choice.second));
    return steps;
}

/// How far left of a mark a label of `text` starts so that it stands centred on the mark.
float centringShift(const std::wstring& text)
{
    const auto found = kFactorByCode3.find(static_cast<int>(text.size()));
    return found != kFactorByCode3.end() ? found->second : 2.5f;
}

std::wstring markText(float value)
{
    return std::to_wstring(static_cast<long long>(std::lround(value)));
}

/// The number of marks after the first one that reach `maximum`; at least one.
int markCount(float maximum, float step)
{
    return std::max(1, static_cast<int>(std::ceil(maximum / step - kGeometryTolerance)));
}

StaticGraphAxis valueAxis(SpacePoint start, float step, int marks, const std::wstring& caption)
{
    StaticGraphAxis axis;
    axis.start = start;
    axis.step = step;
    axis.maximum = step * marks;
    axis.caption = caption;
    for (int i = 0; i <= marks; ++i) {
        const float x = start.x + i * kStaticGraphMarkSpacing;
        const std::wstring text = markText(step * i);
        axis.labels.push_back({text, {x - centringShift(text), start.y + kValueLabelRise, 0}});
        axis.ticks.push_back({{x, start.y - kTickHalfLength, 0}, {x, start.y + kTickHalfLength, 0}});
    }
    axis.end = {start.x + marks * kStaticGraphMarkSpacing + kArrowLength, start.y, 0};
    axis.markPoints = {axis.end,
                       {axis.end.x - kArrowLength, axis.end.y + kArrowHalfWidth, 0},
                       {axis.end.x - kArrowLength, axis.end.y - kArrowHalfWidth, 0}};
    axis.anchor = {axis.end.x + 1, start.y - kTextHeight / 2, 0};
    return axis;
}

/// The depth axis from the mouth down to the mark at or below `lastDepth`, or to the last mark that
/// leaves room for the arrow within the frame when that lies deeper.
StaticGraphAxis depthAxis(SpacePoint mouth, float factor, float lastDepth, float bottomY)
{
    StaticGraphAxis axis;
    axis.start = mouth;
    axis.caption = kDepthAxisCaption;
    axis.step = stepsOf(kStepChoices1To100).back();
    for (const float step : stepsOf(kStepChoices1To100))
        if (step * factor >= kStaticGraphMarkSpacing - kGeometryTolerance) {
            axis.step = step;
            break;
        }
    const float spacing = axis.step * factor;
    const int fitting =
        static_cast<int>(std::floor((mouth.y - bottomY - kArrowLength) / spacing + kGeometryTolerance));
    const int marks = std::max(0, std::min(markCount(lastDepth, axis.step), fitting));
    axis.maximum = axis.step * marks;
    for (int i = 1; i <= marks; ++i) {
        const float y = mouth.y - i * spacing;
        const std::wstring text = markText(axis.step * i);
        axis.labels.push_back({text, {mouth.x + 3 - centringShift(text), y + kDepthLabelRise, 0}});
        axis.ticks.push_back({{mouth.x - kTickHalfLength, y, 0}, {mouth.x + kTickHalfLength, y, 0}});
    }
    const float tipY = std::max(bottomY, mouth.y - marks * spacing - kArrowLength);
    axis.end = {mouth.x, tipY, 0};
    axis.markPoints = {axis.end,
                       {mouth.x - kArrowHalfWidth, tipY + kArrowLength, 0},
                       {mouth.x + kArrowHalfWidth, tipY + kArrowLength, 0}};
    axis.anchor = {mouth.x + 1, tipY, 0};
    return axis;
}

/// Cuts the polyline to the rectangle (Liang-Barsky on each segment); a piece ends where the line
/// leaves the rectangle and a new one starts where it comes back.
StaticGraphCurve clipToFrame(const std::vector<SpacePoint>& points, const PlaneRect& frame)
{
    StaticGraphCurve pieces;
    const float left = frame.getX(), right = frame.getX() + frame.getWidth();
    const float bottom = frame.getY(), top = frame.getY() + frame.getHeight();
    bool open = false;
    const auto add = [&](SpacePoint p, bool startsPiece) {
        if (startsPiece || !open)
            pieces.emplace_back();
        if (pieces.back().empty() || !pieces.back().back().equals(p))
            pieces.back().push_back(p);
        open = true;
    };
    if (points.size() == 1 && frame.contains({points[0].x, points[0].y}))
        add(points[0], true);
    for (std::size_t i = 1; i < points.size(); ++i) {
        const SpacePoint a = points[i - 1], b = points[i];
        const float dx = b.x - a.x, dy = b.y - a.y;
        float t0 = 0, t1 = 1;
        bool visible = true;
        for (const auto& [p, q] : {std::pair{-dx, a.x - left}, std::pair{dx, right - a.x},
                                   std::pair{-dy, a.y - bottom}, std::pair{dy, top - a.y}}) {
            if (p == 0) {
                visible = visible && q >= 0;
                continue;
            }
            const float t = q / p;
            if (p < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
        }
        if (!visible || t0 > t1) {
            open = false;
            continue;
        }
        add({a.x + t0 * dx, a.y + t0 * dy, 0}, t0 > 0);
        add({a.x + t1 * dx, a.y + t1 * dy, 0}, false);
        if (t1 < 1)
            open = false;
    }
    return pieces;
}

/// The grid of the value and depth marks below the axes; returns its lower right corner.
PlanePoint addGrid(StaticGraph& graph, const SpacePoint& mouth)
{
    const float depthSpacing = graph.depthAxis.step * graph.depthFactor;
    const int valueMarks =
        static_cast<int>(std::max(graph.coneAxis.ticks.size(), graph.sideAxis.ticks.size())) - 1;
    const float gridRight = mouth.x + valueMarks * kStaticGraphMarkSpacing;
    const float gridBottom = mouth.y - graph.depthAxis.labels.size() * depthSpacing;
    for (int i = 1; i <= valueMarks; ++i) {
        const float x = mouth.x + i * kStaticGraphMarkSpacing;
        graph.grid.push_back({{x, mouth.y, 0}, {x, gridBottom, 0}});
    }
    for (std::size_t i = 1; i <= graph.depthAxis.labels.size(); ++i) {
        const float y = mouth.y - i * depthSpacing;
        graph.grid.push_back({{mouth.x, y, 0}, {gridRight, y, 0}});
    }
    return {gridRight, gridBottom};
}

/// A marker spans the grid, its label just right of it and inside the frame; a layer bottom
/// below both the grid and the last reading, where the sounding has ended, gets none.
void addLayerMarkers(StaticGraph& graph, const StaticGraphInput& input, const SpacePoint& mouth,
                     const PlanePoint& gridCorner)
{
    const PlaneRect& frame = input.frame;
    const float lastDepth = input.readings.empty() ? 0 : input.readings.back().depth;
    const float right = frame.getX() + frame.getWidth();
    const float markerRight = std::min(gridCorner.x, right);
    const float markerBottom =
        std::max(std::min(gridCorner.y, mouth.y - lastDepth * graph.depthFactor), frame.getY());
    for (const StaticGraphLayer& layer : input.layers) {
        const float y = mouth.y - layer.bottom * graph.depthFactor;
        if (y < markerBottom - kGeometryTolerance)
            continue;
        const float labelX = std::min(markerRight + kTextGap, right - kTextGap - textWidth(layer.ige));
        graph.markers.push_back({layer.ige, {labelX, y + 0.5f, 0}, {{mouth.x, y, 0}, {markerRight, y, 0}}});
    }
}

} // namespace

float chooseValueStep(const std::vector<float>& steps, float maximum, float width, float fallback)
{
    for (const float step : steps)
        if (markCount(maximum, step) * kStaticGraphMarkSpacing <= width + kGeometryTolerance)
            return step;
    return fallback;
}

float chooseDepthFactor(float lastDepth, float room, float verticalFactor)
{
    for (const auto& [key, choice] : kStepChoices1To2)
        if (lastDepth * choice.second <= room + kGeometryTolerance)
            return choice.second;
    return verticalFactor;
}

StaticGraph buildStaticGraph(const StaticGraphInput& input)
{
    const PlaneRect& frame = input.frame;
    const float bottomY = frame.getY();
    const SpacePoint mouth{frame.getX(), frame.getY() + frame.getHeight() - kStaticGraphAxesHeight, 0};
    float maxCone = 0, maxSide = 0;
    for (const StaticReading& r : input.readings) {
        maxCone = std::max(maxCone, r.cone);
        maxSide = std::max(maxSide, r.side);
    }
    const float lastDepth = input.readings.empty() ? 0 : input.readings.back().depth;

    StaticGraph graph;
    const std::wstring& sideCaption = sideAxisCaption(input.type);
    const float coneStep = chooseValueStep(stepsOf(kStepChoices1To10), maxCone,
                                           frame.getWidth() - roomAfterMarks(kConeResistanceAxisCaption),
                                           kStepChoices1To10.at(3).second);
    const float sideStep =
        chooseValueStep(stepsOf(kStepChoices1To100), maxSide, frame.getWidth() - roomAfterMarks(sideCaption),
                        kStepChoices1To100.at(5).second);
    graph.coneAxis = valueAxis(mouth, coneStep, markCount(maxCone, coneStep), kConeResistanceAxisCaption);
    graph.sideAxis =
        valueAxis({mouth.x, mouth.y + kSideAxisRise, 0}, sideStep, markCount(maxSide, sideStep), sideCaption);
    graph.depthFactor = chooseDepthFactor(lastDepth, mouth.y - bottomY, input.verticalFactor);
    graph.depthAxis = depthAxis(mouth, graph.depthFactor, lastDepth, bottomY);

    const PlanePoint gridCorner = addGrid(graph, mouth);
    addLayerMarkers(graph, input, mouth, gridCorner);
    const auto curve = [&](float step, float StaticReading::*value) {
        std::vector<SpacePoint> points;
        for (const StaticReading& r : input.readings)
            points.push_back({mouth.x + r.*value / step * kStaticGraphMarkSpacing,
                              mouth.y - r.depth * graph.depthFactor, 0});
        return clipToFrame(points, frame);
    };
    graph.coneCurve = curve(coneStep, &StaticReading::cone);
    graph.sideCurve = curve(sideStep, &StaticReading::side);
    return graph;
}

float staticGraphTop(const StaticGraph& graph)
{
    float top = graph.depthAxis.start.y;
    for (const StaticGraphAxis* axis : {&graph.coneAxis, &graph.sideAxis}) {
        top = std::max({top, axis->start.y, axis->end.y, axis->anchor.y + kRoomTextHeight});
        for (const SpacePoint& corner : axis->markPoints)
            top = std::max(top, corner.y);
        for (const StaticGraphLabel& label : axis->labels)
            top = std::max(top, label.point.y + kRoomTextHeight);
    }
    return top;
}

void moveStaticGraph(StaticGraph& graph, float dx, float dy)
{
    const auto move = [&](SpacePoint& p) {
        p.x += dx;
        p.y += dy;
    };
    const auto moveLine = [&](StaticGraphLine& line) {
        move(line.from);
        move(line.to);
    };
    for (StaticGraphAxis* axis : {&graph.coneAxis, &graph.sideAxis, &graph.depthAxis}) {
        move(axis->start);
        move(axis->end);
        move(axis->anchor);
        for (SpacePoint& p : axis->markPoints)
            move(p);
        for (StaticGraphLabel& label : axis->labels)
            move(label.point);
        for (StaticGraphLine& tick : axis->ticks)
            moveLine(tick);
    }
    for (StaticGraphLine& line : graph.grid)
        moveLine(line);
    for (StaticGraphMarker& marker : graph.markers) {
        move(marker.labelPoint);
        moveLine(marker.line);
    }
    for (StaticGraphCurve* curve : {&graph.coneCurve, &graph.sideCurve})
        for (std::vector<SpacePoint>& piece : *curve)
            for (SpacePoint& p : piece)
                move(p);
}

std::array<SpacePoint, 2> staticGraphLegendAnchors(const PlaneRect& frame)
{
    const float y = frame.getY() - kStaticGraphLegendDrop;
    return {SpacePoint{frame.getX() + 0.05f * frame.getWidth(), y, 0},
            SpacePoint{frame.getX() + 0.95f * frame.getWidth(), y, 0}};
}

} // namespace kv
