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

/// A level above the pair, its ground and its cut line.
float skyOf(const ColumnPair& pair, const CutLine& cut, const std::vector<SpacePoint>& ground)
{
    float top = std::max({pair.left.start.y, pair.right.start.y, cut.top.y, cut.bottom.y});
    for (const SpacePoint& p : ground)
        top = std::max(top, p.y);
    for (const ColumnSide* side : {&pair.left, &pair.right})
        for (const LayerEntry& e : side->entries)
            top = std::max(top, e.bottom.y);
    return top + 1 + std::fabs(top) * 1e-3f;
}

/// The cut points of the side's boundaries, lowest first: the first on the whole cut line, each
/// further one on the piece between A and the previous one, so that no two boundaries cross.
std::vector<SpacePoint> cutPointsOf(const ColumnPair& pair, PairSide side, const CutLine& cut)
{
    const ColumnSide& column = pair.side(side);
    const std::vector<SpacePoint> targets = placeLayerEnds(pair.side(otherSide(side)), column.entries.size());
    std::vector<SpacePoint> points;
    SpacePoint pieceBottom = cut.bottom;
    for (std::size_t k = 0; k < column.entries.size(); ++k) {
        pieceBottom = cutPointOn(cut.top, pieceBottom, column.entries[k].bottom, targets[k]);
        points.push_back(pieceBottom);
    }
    return points;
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
    // A ground above the top line lifts A onto it; where the ground dips, A stays on the top line so
    // that every boundary still meets the cut line, and the bodies are cut off at the ground.
    if (!ground.empty()) {
        const SpacePoint onGround = groundPointAt(ground, cut.top.x);
        if (onGround.y > cut.top.y)
            cut.top = onGround;
    }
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

CutStack buildCutStack(const ColumnPair& pair, PairSide side, const CutLine& cut,
                       const std::wstring& footName, const std::vector<SpacePoint>& ground)
{
    const ColumnSide& column = pair.side(side);
    const std::size_t n = column.entries.size();
    CutStack stack;
    stack.cutPoints = cutPointsOf(pair, side, cut);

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

        BodyDraft body;
        body.text = foot ? footName : column.entries[j - 1].code;
        body.column = side;
        body.columnPoint = closing ? columnLower.point : columnUpper.point;
        const CornerPair onColumn = edge(columnUpper.point, columnLower.point, CornerFlag::OnColumn);
        const CornerPair onCut = edge(cutUpper.point, cutLower.point, CornerFlag::PinchOut);
        // Under the ground a closing strip reaches up to a level above everything, and the body
        // builder cuts it off at the ground: it then takes the relief between its own ends, and a
        // contact that rises above a valley of the ground leaves no fold.
        const bool underGround = closing && !ground.empty();
        const float sky = underGround ? skyOf(pair, cut, ground) : 0.f;
        const CornerEntry skyAtColumn{{column.start.x, sky, 0.f}, CornerFlag::Vertex};
        const CornerEntry skyAtCut{{cut.top.x, sky, 0.f}, CornerFlag::Vertex};

        if (side == PairSide::Left) {
            body.contour =
                underGround ? Contour{skyAtColumn, skyAtCut, cutUpper} : Contour{columnUpper, cutUpper};
            body.contour.insert(body.contour.end(), {cutLower, columnLower});
            body.leftEdge = onColumn;
            body.rightEdge = onCut;
        } else {
            body.contour = underGround ? Contour{skyAtCut, skyAtColumn} : Contour{cutUpper, columnUpper};
            body.contour.insert(body.contour.end(), {columnLower, cutLower});
            if (underGround)
                body.contour.push_back(cutUpper);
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
        CutStack stack =
            buildCutStack(pair, side, cut, side == PairSide::Left ? feet.left : feet.right, bodies.ground());
        for (BodyDraft& body : stack.bodies) {
            body.corners = {topLineRecord(cut, pair), bottomLineRecord(cut, pair)};
            bodies.add(pair, std::move(body), result);
        }
    }
    return result;
}

} // namespace kv
