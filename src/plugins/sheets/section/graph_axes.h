#pragma once

#include "plugins/sheets/section/section_sheet.h"

#include "base/geometry.h"
#include "geology/section/column_items.h"
#include "geology/section/ruler.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {

/// One axis of a static-probing graph as the sheet draws it.
struct SheetGraphAxis
{
    SpacePoint start;
    SpacePoint end;
    SpacePoint anchor;             // where the caption stands
    std::vector<SpacePoint> arrow; // the filled arrow head
    std::wstring caption;
    std::map<std::wstring, SpacePoint> labels; // the scale values along the axis
    std::vector<std::pair<SpacePoint, SpacePoint>> ticks;
};

/// One curve of a graph in its own colour.
struct StaticGraphCurve
{
    std::vector<SpacePoint> points;
    SpacePoint colour;
};

/// What the sheet draws of one point's graph.
struct StaticGraphDrawing
{
    PlaneRect frame;
    std::vector<SheetGraphAxis> axes;
    std::vector<StaticGraphCurve> curves;
};

/// The graph that a placement alone gives: its frame and the depth axis down its left side, from
/// the mouth at `mouthY` to the frame's bottom, with a tick and the depth in metres inside the
/// frame every 1, 2, 5, 10... metres of the section's ruler, as close as the labels allow. A ruler
/// of fewer than two marks gives the frame alone.
StaticGraphDrawing graphOfPlacement(const StaticGraphPlacement& placement, float mouthY, const Ruler& ruler);

/// Each axis: its line, its arrow head (on the current layer), its ticks, its labels in the order of
/// their texts and its caption.
void drawGraphAxes(SectionSheet& sheet, const std::vector<SheetGraphAxis>& axes);
/// Each curve as a light polyline 1 wide in its colour.
void writeGraphCurves(SectionSheet& sheet, const std::vector<StaticGraphCurve>& curves);

} // namespace kv
