#pragma once

#include "base/geometry.h"
#include "geology/probing/static_readings.h"

#include <array>
#include <string>
#include <vector>

namespace kv {

/// A text of the graph and the left end of its base line. Sheets write these texts 1.5 or 2 units
/// high; the graph leaves them room for 2.
struct StaticGraphLabel
{
    std::wstring text;
    SpacePoint point;
    friend bool operator==(const StaticGraphLabel&, const StaticGraphLabel&) = default;
};

struct StaticGraphLine
{
    SpacePoint from;
    SpacePoint to;
    friend bool operator==(const StaticGraphLine&, const StaticGraphLine&) = default;
};

/// One axis: its line from the start to the arrow's tip, the arrow head as the corners of one filled
/// solid, the caption at its anchor beyond the tip, and a label and a tick at every mark.
struct StaticGraphAxis
{
    SpacePoint start;
    SpacePoint end;
    std::vector<SpacePoint> markPoints; // the arrow head
    SpacePoint anchor;
    std::wstring caption;
    std::vector<StaticGraphLabel> labels;
    std::vector<StaticGraphLine> ticks;
    float step = 0;    // value (or metres) between two marks
    float maximum = 0; // the value of the last mark
    friend bool operator==(const StaticGraphAxis&, const StaticGraphAxis&) = default;
};

/// A line across the graph at the bottom of a layer, labelled with the layer's IGE.
struct StaticGraphMarker
{
    std::wstring text;
    SpacePoint labelPoint;
    StaticGraphLine line;
    friend bool operator==(const StaticGraphMarker&, const StaticGraphMarker&) = default;
};

/// The bottom of a logged layer, in metres below the mouth.
struct StaticGraphLayer
{
    std::wstring ige;
    float bottom = 0;
};

/// A curve, cut where it leaves the frame; each piece is one polyline.
using StaticGraphCurve = std::vector<std::vector<SpacePoint>>;

/// The drawable parts of the graph of one sounding.
struct StaticGraph
{
    StaticGraphAxis coneAxis;  // qc, the upper axis
    StaticGraphAxis sideAxis;  // Qs or f, above it
    StaticGraphAxis depthAxis; // down the left side from the mouth
    float depthFactor = 0;     // drawing units a metre
    std::vector<StaticGraphLine> grid;
    std::vector<StaticGraphMarker> markers;
    StaticGraphCurve coneCurve;
    StaticGraphCurve sideCurve;
    friend bool operator==(const StaticGraph&, const StaticGraph&) = default;
};

/// What a graph is calculated from. The frame is in drawing units with y upwards; its top holds the
/// value axes and the mouth lies `kStaticGraphAxesHeight` below it.
struct StaticGraphInput
{
    PlaneRect frame;
    float verticalFactor = 10; // the drawing's units a metre, for a sounding too deep for the frame
    ProbeType type = ProbeType::I;
    std::vector<StaticReading> readings;
    std::vector<StaticGraphLayer> layers;
};

inline constexpr float kStaticGraphAxesHeight = 17;
/// The drawing distance between two marks of a value axis.
inline constexpr float kStaticGraphMarkSpacing = 10;

/// The first step of `steps` (in key order) whose marks up to `maximum` fit in `width`; `fallback`
/// when none does.
float chooseValueStep(const std::vector<float>& steps, float maximum, float width, float fallback);
/// Drawing units a metre: 10 or 5 when the last reading then lies within `room`, else `verticalFactor`.
float chooseDepthFactor(float lastDepth, float room, float verticalFactor);

StaticGraph buildStaticGraph(const StaticGraphInput& input);
/// The height of the graph's highest point: the end of a value axis, its arrow head, or the top of
/// one of its texts, taken 2 high.
float staticGraphTop(const StaticGraph& graph);
/// Moves every point of the graph by (dx, dy).
void moveStaticGraph(StaticGraph& graph, float dx, float dy);

/// Below the frame, the legend stands between these two points: at 5 % and 95 % of its width,
/// `kStaticGraphLegendDrop` below its lower edge.
inline constexpr float kStaticGraphLegendDrop = 12;
std::array<SpacePoint, 2> staticGraphLegendAnchors(const PlaneRect& frame);

} // namespace kv
