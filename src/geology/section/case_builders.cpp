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
Contour topBetween(const ColumnPair& pair, const std::vector<SpacePoint>& ground, const SpacePoint& from,
                   const SpacePoint& to)
{
    if (ground.empty())
        return {};
    const float sky = skyOf(pair, ground);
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

SpacePoint pinchPointOf(const ColumnPair& pair, WedgeEdge edge, const std::vector<SpacePoint>& ground)
{
    return edge == WedgeEdge::Top ? topPinchPoint(pair, ground) : middleOf(pair.left.end, pair.right.end);
}

/// The pinch point as the outlines take it.
CornerEntry outlinePinch(const ColumnPair& pair, WedgeEdge edge, const std::vector<SpacePoint>& ground)
{
    return {pinchPointOf(pair, edge, ground), CornerFlag::Vertex};
}

CornerEntry boundaryOf(const ColumnPair& pair, PairSide side)
{
    return {pair.side(side).entry(0).bottom, CornerFlag::Vertex};
}

/// The part of the side's column that a host body keeps beside a wedge, upper point first.
CornerPair hostColumnEdge(const ColumnPair& pair, PairSide side, WedgeAt wedge)
{
    const ColumnSide& s = pair.side(side);
    const SpacePoint upper = wedge == WedgeEdge::Top ? s.entry(0).bottom : s.start;
    const SpacePoint lower = wedge == WedgeEdge::Bottom ? s.entry(0).bottom : s.end;
    return edgeOf(upper, CornerFlag::OnColumn, lower, CornerFlag::OnColumn);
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
         topBetween(pair, bodies.ground(), l.start, r.start),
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
                                           topBetween(pair, bodies.ground(), p, t.start),
                                           {{t.start, tc.start}, {t.end, tc.end}}}));
    const CornerPair atPinch = edgeOf(p, CornerFlag::OnColumn, p, CornerFlag::OnColumn);
    const CornerPair atThick = edgeOf(t.start, CornerFlag::OnColumn, t.end, CornerFlag::OnColumn);
    body.leftEdge = pinched == PairSide::Left ? atPinch : atThick;
    body.rightEdge = pinched == PairSide::Left ? atThick : atPinch;
    body.columnPoint = t.end;
    body.column = thick;
    LayerCases result;
    // The triangle is always named at its centroid.
    BodyBuilder(false, bodies.ground(), bodies.cutGround()).add(pair, std::move(body), result);
    return result;
}

SpacePoint wedgePinchPoint(const ColumnPair& pair, WedgeEdge edge, const std::vector<SpacePoint>& ground)
{
    return pinchPointOf(pair, edge, ground);
}

CornerRecord wedgeRecord(const ColumnPair& pair, WedgeEdge edge, const std::vector<SpacePoint>& ground)
{
    const bool top = edge == WedgeEdge::Top;
    const SpacePoint& lineLeft = top ? pair.left.start : pair.left.end;
    const SpacePoint& lineRight = top ? pair.right.start : pair.right.end;
    return {{{pinchPointOf(pair, edge, ground), CornerFlag::PinchOut}, 0.5f},
            edgeOf(lineLeft, CornerFlag::OnColumn, lineRight, CornerFlag::OnColumn)};
}

BodyDraft wedgeDraft(const ColumnPair& pair, PairSide side, WedgeEdge edge, const std::wstring& name,
                     const std::vector<SpacePoint>& ground)
{
    const ColumnSide& s = pair.side(side);
    const CornerEntry boundary = boundaryOf(pair, side);
    const bool top = edge == WedgeEdge::Top;
    const SpacePoint m = pinchPointOf(pair, edge, ground);
    const CornerEntry pinch = outlinePinch(pair, edge, ground);
    const SideCorners sc = cornersOf(side);

    // Written for a left column; a right one takes it mirrored.
    BodyDraft wedge;
    wedge.text = name;
    wedge.contour =
        top ? facing(side,
                     joined({{{s.start, sc.start}}, topBetween(pair, ground, s.start, m), {pinch, boundary}}))
            : facing(side, {boundary, pinch, {s.end, sc.end}});
    const CornerPair column =
        top ? edgeOf(s.start, CornerFlag::OnColumn, boundary.point, CornerFlag::OnColumn)
            : edgeOf(boundary.point, CornerFlag::OnColumn, s.end, CornerFlag::OnColumn);
    const CornerPair tip = edgeOf(m, CornerFlag::PinchOut, m, CornerFlag::PinchOut);
    wedge.leftEdge = side == PairSide::Left ? column : tip;
    wedge.rightEdge = side == PairSide::Left ? tip : column;
    wedge.columnPoint = boundary.point;
    wedge.column = side;
    wedge.corners = {wedgeRecord(pair, edge, ground)};
    return wedge;
}

BodyDraft hostDraft(const ColumnPair& pair, WedgeAt left, WedgeAt right, const std::wstring& name,
                    const std::vector<SpacePoint>& ground)
{
    const ColumnSide& l = pair.left;
    const ColumnSide& r = pair.right;
    const bool topPinch = left == WedgeEdge::Top || right == WedgeEdge::Top;
    const bool bottomPinch = left == WedgeEdge::Bottom || right == WedgeEdge::Bottom;
    const CornerEntry mt = topPinch ? outlinePinch(pair, WedgeEdge::Top, ground) : CornerEntry{};
    const CornerEntry mb = bottomPinch ? outlinePinch(pair, WedgeEdge::Bottom, ground) : CornerEntry{};

    // Clockwise: along the top from the left column to the right one, down the right column, back
    // along the bottom and up the left column. Two wedges at the same edge share its pinch point.
    const Contour topLeft = left == WedgeEdge::Top ? Contour{boundaryOf(pair, PairSide::Left), mt}
                                                   : Contour{{l.start, CornerFlag::LeftStart}};
    const Contour topRight = right == WedgeEdge::Top ? Contour{mt, boundaryOf(pair, PairSide::Right)}
                                                     : Contour{{r.start, CornerFlag::RightStart}};
    const Contour bottomRight = right == WedgeEdge::Bottom ? Contour{boundaryOf(pair, PairSide::Right), mb}
                                                           : Contour{{r.end, CornerFlag::RightEnd}};
    const Contour bottomLeft = left == WedgeEdge::Bottom ? Contour{mb, boundaryOf(pair, PairSide::Left)}
                                                         : Contour{{l.end, CornerFlag::LeftEnd}};
    const bool shareTop = left == WedgeEdge::Top && right == WedgeEdge::Top;
    const Contour between =
        shareTop ? Contour{} : topBetween(pair, ground, topLeft.back().point, topRight.front().point);

    BodyDraft host;
    host.text = name;
    host.contour = joined({topLeft, between, topRight, bottomRight, bottomLeft});
    host.leftEdge = hostColumnEdge(pair, PairSide::Left, left);
    host.rightEdge = hostColumnEdge(pair, PairSide::Right, right);
    if (topPinch)
        host.corners.push_back(wedgeRecord(pair, WedgeEdge::Top, ground));
    if (bottomPinch)
        host.corners.push_back(wedgeRecord(pair, WedgeEdge::Bottom, ground));
    // Labelled beside the first wedged column's own part: under a top wedge, over a bottom one.
    host.column = left ? PairSide::Left : PairSide::Right;
    const WedgeAt at = left ? left : right;
    const ColumnSide& s = pair.side(host.column);
    host.columnPoint = at == WedgeEdge::Bottom ? s.start : s.end;
    return host;
}

LayerCases buildWedge(const ColumnPair& pair, PairSide side, WedgeEdge edge, const WedgeNames& names,
                      const BodyBuilder& bodies)
{
    const WedgeAt at = edge;
    LayerCases result;
    BodyDraft wedge = wedgeDraft(pair, side, edge, names.wedge, bodies.ground());
    BodyDraft host = side == PairSide::Left ? hostDraft(pair, at, std::nullopt, names.host, bodies.ground())
                                            : hostDraft(pair, std::nullopt, at, names.host, bodies.ground());
    bodies.add(pair, std::move(wedge), result);
    bodies.add(pair, std::move(host), result);
    return result;
}

LayerCases buildWedgeLeftOne(const ColumnPair& pair, const BodyBuilder& bodies)
{
    const std::wstring& code = pair.left.entry(0).code;
    BodyDraft wedge = wedgeDraft(pair, PairSide::Left, WedgeEdge::Top, code, bodies.ground());
    BodyDraft host = hostDraft(pair, WedgeEdge::Top, std::nullopt, pair.key, bodies.ground());
    // The key layer's left edge runs along its contact with the wedge, from the pinch point down.
    host.leftEdge = edgeOf(wedgePinchPoint(pair, WedgeEdge::Top, bodies.ground()), CornerFlag::PinchOut,
                           pair.left.entry(0).bottom, CornerFlag::OnColumn);
    LayerCases result;
    bodies.add(pair, std::move(wedge), result);
    bodies.add(pair, std::move(host), result);
    return result;
}

void registerFirstCaseBuilders(LayerCaseDispatcher& dispatcher)
{
    auto withBodies = [](auto build) {
        return [build](const LayerCaseContext& context, const ColumnPair& pair) {
            return build(pair, makeBodyBuilder(context, pair));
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
