#include "geology/section/cut_construction.h"

#include "geology/section/relief_line.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

SpacePoint pointAlong(const SpacePoint& a, const SpacePoint& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

double distanceSquared(const SpacePoint& a, const SpacePoint& b)
{
    const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
    return dx * dx + dy * dy;
}

/// The ground's own vertices strictly between two x, from `fromX` towards `toX`: the relief a body
/// takes between its ends (the ground's two ends are the column tops, which the body has already).
std::vector<SpacePoint> groundBetween(const std::vector<SpacePoint>& ground, float fromX, float toX)
{
    const float lo = std::min(fromX, toX), hi = std::max(fromX, toX);
    std::vector<SpacePoint> result;
    for (std::size_t i = 1; i + 1 < ground.size(); ++i)
        if (ground[i].x > lo && ground[i].x < hi)
            result.push_back(ground[i]);
    if (fromX > toX)
        std::reverse(result.begin(), result.end());
    return result;
}

struct SideFlags
{
    CornerFlag start;
    CornerFlag end;
};
SideFlags flagsOf(PairSide side)
{
    return side == PairSide::Left ? SideFlags{CornerFlag::LeftStart, CornerFlag::LeftEnd}
                                  : SideFlags{CornerFlag::RightStart, CornerFlag::RightEnd};
}

CornerPair edge(const SpacePoint& upper, const SpacePoint& lower, CornerFlag flag)
{
    return {{upper, flag}, {lower, flag}};
}

} // namespace

CutFractions cutFractionsOf(int sideCode)
{
    return sideCode == 1 ? CutFractions{0.3f, 0.7f} : CutFractions{0.7f, 0.3f};
}

CutLine placeCutLine(const ColumnPair& pair, CutFractions fractions, const std::vector<SpacePoint>& ground)
{
    CutLine cut;
    cut.topFraction = fractions.top;
    cut.bottomFraction = fractions.bottom;
    cut.top = pointAlong(pair.left.start, pair.right.start, fractions.top);
    cut.bottom = pointAlong(pair.left.end, pair.right.end, fractions.bottom);
    if (!ground.empty())
        cut.top = groundPointAt(ground, cut.top.x);
    return cut;
}

SpacePoint cutPointOn(const SpacePoint& pieceTop, const SpacePoint& pieceBottom, const SpacePoint& from,
                      const SpacePoint& target)
{
    const double px = double(pieceBottom.x) - pieceTop.x, py = double(pieceBottom.y) - pieceTop.y;
    const double bx = double(target.x) - from.x, by = double(target.y) - from.y;
    const double denominator = px * by - py * bx;
    double s; // along the piece from its top
    if (denominator == 0 || !std::isfinite(denominator)) {
        s = distanceSquared(from, pieceTop) <= distanceSquared(from, pieceBottom) ? 0 : 1;
    } else {
        const double fx = double(from.x) - pieceTop.x, fy = double(from.y) - pieceTop.y;
        s = std::clamp((fx * by - fy * bx) / denominator, 0.0, 1.0);
    }
    if (s == 0)
        return pieceTop;
    if (s == 1)
        return pieceBottom;
    return {float(pieceTop.x + px * s), float(pieceTop.y + py * s),
            float(pieceTop.z + (double(pieceBottom.z) - pieceTop.z) * s)};
}

CutStack buildCutStack(const ColumnPair& pair, PairSide side, const CutLine& cut, const std::wstring& footName,
                       const std::vector<SpacePoint>& ground)
{
    const ColumnSide& column = pair.side(side);
    const std::size_t n = column.entries.size();
    const std::vector<SpacePoint> targets = placeLayerEnds(pair.side(otherSide(side)), n);

    CutStack stack;
    SpacePoint pieceBottom = cut.bottom;
    for (std::size_t k = 0; k < n; ++k) {
        pieceBottom = cutPointOn(cut.top, pieceBottom, column.entries[k].bottom, targets[k]);
        stack.cutPoints.push_back(pieceBottom);
    }

    // Level j of the column: its end, the entries' bottoms, its start; each meets the cut line at
    // B, the cut points, A.
    auto columnAt = [&](std::size_t j) {
        return j == 0 ? column.end : j == n + 1 ? column.start : column.entries[j - 1].bottom;
    };
    auto cutAt = [&](std::size_t j) {
        return j == 0 ? cut.bottom : j == n + 1 ? cut.top : stack.cutPoints[j - 1];
    };
    const SideFlags flags = flagsOf(side);
    for (std::size_t j = 0; j <= n; ++j) {
        const bool foot = j == 0;
        const bool closing = j == n;
        const CornerEntry columnUpper{columnAt(j + 1), closing ? flags.start : CornerFlag::Vertex};
        const CornerEntry columnLower{columnAt(j), foot ? flags.end : CornerFlag::Vertex};
        const CornerEntry cutUpper{cutAt(j + 1), CornerFlag::Vertex};
        const CornerEntry cutLower{cutAt(j), CornerFlag::Vertex};
        std::vector<SpacePoint> relief;
        if (closing)
            relief = groundBetween(ground, column.start.x, cut.top.x);

        BodyDraft body;
        body.text = foot ? footName : column.entries[j - 1].code;
        body.column = side;
        body.columnPoint = closing ? columnLower.point : columnUpper.point;
        const CornerPair onColumn = edge(columnUpper.point, columnLower.point, CornerFlag::OnColumn);
        const CornerPair onCut = edge(cutUpper.point, cutLower.point, CornerFlag::PinchOut);
        if (side == PairSide::Left) {
            body.contour.push_back(columnUpper);
            for (const SpacePoint& p : relief)
                body.contour.push_back({p, CornerFlag::Vertex});
            body.contour.insert(body.contour.end(), {cutUpper, cutLower, columnLower});
            body.leftEdge = onColumn;
            body.rightEdge = onCut;
        } else {
            body.contour.push_back(cutUpper);
            for (auto p = relief.rbegin(); p != relief.rend(); ++p)
                body.contour.push_back({*p, CornerFlag::Vertex});
            body.contour.insert(body.contour.end(), {columnUpper, columnLower, cutLower});
            body.leftEdge = onCut;
            body.rightEdge = onColumn;
        }
        stack.bodies.push_back(std::move(body));
    }
    return stack;
}

CornerRecord cutLineRecord(const CutLine& cut, const SpacePoint& point)
{
    return {{{point, CornerFlag::PinchOut}, fractionAlong(cut.top, cut.bottom, point)},
            {{cut.top, CornerFlag::PinchOut}, {cut.bottom, CornerFlag::PinchOut}}};
}

CornerRecord topLineRecord(const CutLine& cut, const ColumnPair& pair)
{
    return {{{cut.top, CornerFlag::PinchOut}, cut.topFraction},
            {{pair.left.start, CornerFlag::OnColumn}, {pair.right.start, CornerFlag::OnColumn}}};
}

CornerRecord bottomLineRecord(const CutLine& cut, const ColumnPair& pair)
{
    return {{{cut.bottom, CornerFlag::PinchOut}, cut.bottomFraction},
            {{pair.left.end, CornerFlag::OnColumn}, {pair.right.end, CornerFlag::OnColumn}}};
}

int topLayerSideCode(const ColumnPair& pair)
{
    auto topNumber = [&pair](const ColumnSide& side) {
        return side.entries.empty() ? pair.number : side.entries.back().number;
    };
    const int left = topNumber(pair.left), right = topNumber(pair.right);
    return left == right ? 0 : left > right ? 1 : 2;
}

LayerCases buildSplitLine(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies)
{
    const CutLine cut = placeCutLine(pair, cutFractionsOf(topLayerSideCode(pair)), bodies.ground());
    LayerCases result;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        CutStack stack = buildCutStack(pair, side, cut, side == PairSide::Left ? feet.left : feet.right,
                                       bodies.ground());
        for (BodyDraft& body : stack.bodies) {
            body.corners = {topLineRecord(cut, pair), bottomLineRecord(cut, pair)};
            bodies.add(pair, std::move(body), result);
        }
    }
    return result;
}

} // namespace kv
