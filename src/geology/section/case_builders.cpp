#include "geology/section/case_builders.h"

#include "geology/section/relief_line.h"

#include <algorithm>

namespace kv {

namespace {

SpacePoint middleOf(const SpacePoint& a, const SpacePoint& b)
{
    return {a.x + (b.x - a.x) * 0.5f, a.y + (b.y - a.y) * 0.5f, a.z + (b.z - a.z) * 0.5f};
}

CornerPair edgeOf(const SpacePoint& a, CornerFlag fa, const SpacePoint& b, CornerFlag fb)
{
    return {{a, fa}, {b, fb}};
}

/// A level above the pair and its ground: a body that reaches up to it from the top line is cut off
/// at the ground by the body builder, so it takes the relief between its own ends whatever the
/// ground does there.
float skyOf(const ColumnPair& pair, const std::vector<SpacePoint>& ground)
{
    float top = std::max(pair.left.start.y, pair.right.start.y);
    for (const SpacePoint& p : ground)
        top = std::max(top, p.y);
    const float depth = top - std::min(pair.left.end.y, pair.right.end.y);
    return top + std::max(1.f, depth);
}

/// The top of a body from `from` to `to` along the top line: nothing between them without ground,
/// else up to the sky and across, for the body builder to cut at the ground.
Contour topBetween(const ColumnPair& pair, const BodyBuilder& bodies, const SpacePoint& from,
                   const SpacePoint& to)
{
    if (bodies.ground().empty())
        return {};
    const float sky = skyOf(pair, bodies.ground());
    return {{{from.x, sky, 0.f}, CornerFlag::Vertex}, {{to.x, sky, 0.f}, CornerFlag::Vertex}};
}

Contour joined(std::initializer_list<Contour> parts)
{
    Contour contour;
    for (const Contour& part : parts)
        contour.insert(contour.end(), part.begin(), part.end());
    return contour;
}

struct SideCorners
{
    CornerFlag start, end;
};

SideCorners cornersOf(PairSide side)
{
    return side == PairSide::Left ? SideCorners{CornerFlag::LeftStart, CornerFlag::LeftEnd}
                                  : SideCorners{CornerFlag::RightStart, CornerFlag::RightEnd};
}

/// The contour as given for a left column, reversed for a right one: the mirror keeps the outlines
/// of both sides running the same way round.
Contour facing(PairSide side, Contour contour)
{
    if (side == PairSide::Right)
        std::reverse(contour.begin(), contour.end());
    return contour;
}

/// Where the wedge pinches out on the top line: on the ground at its own x, but never below the
/// bottom line, so that the host keeps a simple outline where the ground dips through the layer.
SpacePoint topPinchPoint(const ColumnPair& pair, const std::vector<SpacePoint>& ground)
{
    SpacePoint m = middleOf(pair.left.start, pair.right.start);
    if (ground.empty())
        return m;
    const SpacePoint onGround = groundPointAt(ground, m.x);
    const SpacePoint bottom = middleOf(pair.left.end, pair.right.end);
    const float lowest = bottom.y + (m.y - bottom.y) * 0.01f;
    return {m.x, std::max(onGround.y, lowest), m.z};
}

} // namespace

LayerCases buildEmptyPairBothSides(const ColumnPair& pair, const BodyBuilder& bodies)
{
    const ColumnSide& l = pair.left;
    const ColumnSide& r = pair.right;
    BodyDraft body;
    body.text = pair.key;
    body.contour = joined(
        {{{l.start, CornerFlag::LeftStart}},
         topBetween(pair, bodies, l.start, r.start),
         {{r.start, CornerFlag::RightStart}, {r.end, CornerFlag::RightEnd}, {l.end, CornerFlag::LeftEnd}}});
    body.leftEdge = edgeOf(l.start, CornerFlag::OnColumn, l.end, CornerFlag::OnColumn);
    body.rightEdge = edgeOf(r.start, CornerFlag::OnColumn, r.end, CornerFlag::OnColumn);
    body.columnPoint = l.end;
    body.column = PairSide::Left;
    LayerCases result;
    bodies.add(pair, std::move(body), result);
    return result;
}

LayerCases buildEmptyPairPinched(const ColumnPair& pair, PairSide pinched, const BodyBuilder& bodies)
{
    const PairSide thick = otherSide(pinched);
    const ColumnSide& t = pair.side(thick);
    const SpacePoint p = pair.side(pinched).start;
    const SideCorners tc = cornersOf(thick);
    const SideCorners pc = cornersOf(pinched);
    BodyDraft body;
    body.text = pair.key;
    // Clockwise for a thick right column: the pinch point, the ground if any, its top, its bottom. The pinch
    // point is the pinched side's end on the left and its start on the right, so that only the thick column's
    // edge counts as lying on a column.
    const CornerFlag pinchFlag = pinched == PairSide::Left ? pc.end : pc.start;
    body.contour = facing(pinched, joined({{{p, pinchFlag}},
                                           topBetween(pair, bodies, p, t.start),
                                           {{t.start, tc.start}, {t.end, tc.end}}}));
    const CornerPair atPinch = edgeOf(p, CornerFlag::OnColumn, p, CornerFlag::OnColumn);
    const CornerPair atThick = edgeOf(t.start, CornerFlag::OnColumn, t.end, CornerFlag::OnColumn);
    body.leftEdge = pinched == PairSide::Left ? atPinch : atThick;
    body.rightEdge = pinched == PairSide::Left ? atThick : atPinch;
    body.columnPoint = t.end;
    body.column = thick;
    LayerCases result;
    // The triangle is always named at its centroid.
    BodyBuilder(false, bodies.ground()).add(pair, std::move(body), result);
    return result;
}

LayerCases buildWedge(const ColumnPair& pair, PairSide side, WedgeEdge edge, const WedgeNames& names,
                      const BodyBuilder& bodies)
{
    const ColumnSide& s = pair.side(side);
    const ColumnSide& o = pair.side(otherSide(side));
    const SpacePoint e = s.entry(0).bottom;
    const bool top = edge == WedgeEdge::Top;
    const SpacePoint m = top ? topPinchPoint(pair, bodies.ground()) : middleOf(pair.left.end, pair.right.end);
    const SideCorners sc = cornersOf(side);
    const SideCorners oc = cornersOf(otherSide(side));
    const CornerEntry pinch{m, CornerFlag::Vertex};
    const CornerEntry boundary{e, CornerFlag::Vertex};

    // Outlines written for a left column; a right one takes them mirrored.
    BodyDraft wedge;
    BodyDraft host;
    wedge.text = names.wedge;
    host.text = names.host;
    if (top) {
        wedge.contour = facing(
            side, joined({{{s.start, sc.start}}, topBetween(pair, bodies, s.start, m), {pinch, boundary}}));
        host.contour =
            facing(side, joined({{pinch},
                                 topBetween(pair, bodies, m, o.start),
                                 {{o.start, oc.start}, {o.end, oc.end}, {s.end, sc.end}, boundary}}));
    } else {
        wedge.contour = facing(side, {boundary, pinch, {s.end, sc.end}});
        host.contour = facing(side, joined({{{s.start, sc.start}},
                                            topBetween(pair, bodies, s.start, o.start),
                                            {{o.start, oc.start}, {o.end, oc.end}, pinch, boundary}}));
    }
    const SpacePoint wedgeUpper = top ? s.start : e;
    const SpacePoint wedgeLower = top ? e : s.end;
    const CornerPair wedgeColumn = edgeOf(wedgeUpper, CornerFlag::OnColumn, wedgeLower, CornerFlag::OnColumn);
    const CornerPair wedgeTip = edgeOf(m, CornerFlag::PinchOut, m, CornerFlag::PinchOut);
    const CornerPair hostColumn = top ? edgeOf(m, CornerFlag::PinchOut, e, CornerFlag::OnColumn)
                                      : edgeOf(s.start, CornerFlag::OnColumn, e, CornerFlag::OnColumn);
    const CornerPair otherColumn = edgeOf(o.start, CornerFlag::OnColumn, o.end, CornerFlag::OnColumn);
    const bool left = side == PairSide::Left;
    wedge.leftEdge = left ? wedgeColumn : wedgeTip;
    wedge.rightEdge = left ? wedgeTip : wedgeColumn;
    host.leftEdge = left ? hostColumn : otherColumn;
    host.rightEdge = left ? otherColumn : hostColumn;
    wedge.columnPoint = e;
    host.columnPoint = top ? s.end : s.start;
    wedge.column = host.column = side;

    const SpacePoint& lineLeft = top ? pair.left.start : pair.left.end;
    const SpacePoint& lineRight = top ? pair.right.start : pair.right.end;
    const CornerRecord record{{{m, CornerFlag::PinchOut}, 0.5f},
                              edgeOf(lineLeft, CornerFlag::OnColumn, lineRight, CornerFlag::OnColumn)};
    wedge.corners = host.corners = {record};

    LayerCases result;
    bodies.add(pair, std::move(wedge), result);
    bodies.add(pair, std::move(host), result);
    return result;
}

LayerCases buildWedgeLeftOne(const ColumnPair& pair, const BodyBuilder& bodies)
{
    return buildWedge(pair, PairSide::Left, WedgeEdge::Top, {pair.left.entry(0).code, pair.key}, bodies);
}

void registerFirstCaseBuilders(LayerCaseDispatcher& dispatcher)
{
    auto withBodies = [](auto build) {
        return [build](const LayerCaseContext& context, const ColumnPair& pair) {
            return build(pair, BodyBuilder(context.nameNearHole, groundOfPair(context, pair)));
        };
    };
    dispatcher.setBuilder(LayerCaseKind::EmptyBothSides, withBodies(buildEmptyPairBothSides));
    dispatcher.setBuilder(LayerCaseKind::WedgeLeftOne, withBodies(buildWedgeLeftOne));
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        const LayerCaseKind kind =
            side == PairSide::Left ? LayerCaseKind::EmptyPinchedLeft : LayerCaseKind::EmptyPinchedRight;
        dispatcher.setBuilder(kind, withBodies([side](const ColumnPair& pair, const BodyBuilder& bodies) {
                                  return buildEmptyPairPinched(pair, side, bodies);
                              }));
    }
}

} // namespace kv
