#include "geology/section/wedge_builders.h"

#include "model/geometry_functions.h"

#include <algorithm>

namespace kv {

namespace {

CornerPair pointTwice(const SpacePoint& p, CornerFlag flag)
{
    return {{p, flag}, {p, flag}};
}

CornerPair columnPart(const SpacePoint& upper, const SpacePoint& lower)
{
    return {{upper, CornerFlag::OnColumn}, {lower, CornerFlag::OnColumn}};
}

LayerCases addAll(const ColumnPair& pair, std::vector<BodyDraft> drafts, const BodyBuilder& bodies)
{
    LayerCases result;
    for (BodyDraft& draft : drafts)
        bodies.add(pair, std::move(draft), result);
    return result;
}

/// The lower entry as a lens from its column to the centroid of the pair, inside the key layer.
LayerCases buildLens(const ColumnPair& pair, PairSide side, const BodyBuilder& bodies)
{
    const ColumnSide& l = pair.left;
    const ColumnSide& r = pair.right;
    const ColumnSide& s = pair.side(side);
    const SpacePoint w = computePolygonCentroid({l.start, r.start, r.end, l.end});
    const CornerEntry tip{w, CornerFlag::Vertex};
    const CornerEntry lower{s.entry(0).bottom, CornerFlag::Vertex};
    const CornerEntry upper{s.entry(1).bottom, CornerFlag::Vertex};
    const bool left = side == PairSide::Left;

    BodyDraft lens;
    lens.text = s.entry(0).code;
    lens.contour = left ? Contour{upper, tip, lower} : Contour{tip, upper, lower};
    const CornerPair column = columnPart(upper.point, lower.point);
    const CornerPair atTip = pointTwice(w, CornerFlag::PinchOut);
    lens.leftEdge = left ? column : atTip;
    lens.rightEdge = left ? atTip : column;
    lens.corners = {{{{w, CornerFlag::Centre}, 0.f}, {{SpacePoint{}, 0}, {SpacePoint{}, 0}}}};
    lens.cornerSet = {{{l.start, CornerFlag::OnColumn},
                       {l.end, CornerFlag::OnColumn},
                       {r.start, CornerFlag::OnColumn},
                       {r.end, CornerFlag::OnColumn}}};
    // Named beside the upper boundary on the left column and beside the lower one on the right.
    lens.columnPoint = left ? upper.point : lower.point;
    lens.column = side;

    // The whole pair with the notch of the lens in the entries' column: after the right start on
    // the right, after the left end (on the way back up) on the left.
    BodyDraft host = hostDraft(pair, std::nullopt, std::nullopt, pair.key, bodies.ground());
    const Contour notch = left ? Contour{lower, tip, upper} : Contour{upper, tip, lower};
    const auto at = left ? host.contour.end()
                         : std::find_if(host.contour.begin(), host.contour.end(), [](const CornerEntry& e) {
                               return e.flag == int(CornerFlag::RightStart);
                           }) + 1;
    host.contour.insert(at, notch.begin(), notch.end());
    host.columnPoint = s.end;
    host.column = side;
    return addAll(pair, {std::move(lens), std::move(host)}, bodies);
}

/// Both entries end at a cut line between the columns; the key layer fills the rest up to the
/// other column.
LayerCases buildCutShape(const ColumnPair& pair, PairSide side, const std::wstring& foot,
                         const BodyBuilder& bodies)
{
    // The cut line lies 0.3 of the span from the empty column at the top when no entry lies below
    // the pair's layer, and 0.3 of it from the entries' column otherwise.
    const bool notAfter = pair.areLayersNotAfter(side);
    const int sideCode = (side == PairSide::Left) == notAfter ? 2 : 1;
    const CutLine cut = placeCutLine(pair, cutFractionsOf(sideCode), bodies.ground());
    CutStack entries = buildCutStack(pair, side, cut, foot, bodies.ground());
    CutStack host = buildCutStack(pair, otherSide(side), cut, pair.key, bodies.ground());

    const CornerRecord top = topLineRecord(cut, pair);
    const CornerRecord bottom = bottomLineRecord(cut, pair);
    const CornerRecord lower = cutLineRecord(cut, entries.cutPoints.at(0));
    const CornerRecord upper = cutLineRecord(cut, entries.cutPoints.at(1));
    std::vector<BodyDraft> drafts = std::move(entries.bodies);
    drafts[0].corners =
        side == PairSide::Left ? std::vector{lower, top, bottom} : std::vector{bottom, lower, top};
    drafts[1].corners = {upper, lower, top, bottom};
    drafts[2].corners = {upper, top, bottom};
    host.bodies[0].corners = {top, bottom};
    drafts.push_back(std::move(host.bodies[0]));
    return addAll(pair, std::move(drafts), bodies);
}

void setTipFlag(CornerPair& tip, CornerFlag flag)
{
    tip.first.flag = tip.second.flag = int(flag);
}

} // namespace

WedgeEdge wedgeEdgeOf(const ColumnPair& pair, PairSide side, const std::wstring& foot)
{
    const LayerEntry& entry = pair.side(side).entry(0);
    const WedgeEdge byNumber = entry.number <= pair.number ? WedgeEdge::Top : WedgeEdge::Bottom;
    const WedgeEdge other = byNumber == WedgeEdge::Top ? WedgeEdge::Bottom : WedgeEdge::Top;
    // Beside the column a top wedge leaves the key layer below the boundary; a bottom wedge leaves
    // it above and takes the part below for the entry's layer.
    auto agreesWithLog = [&](WedgeEdge edge) {
        return edge == WedgeEdge::Top ? foot == pair.key : entry.code == pair.key && foot == entry.code;
    };
    return !agreesWithLog(byNumber) && agreesWithLog(other) ? other : byNumber;
}

LayerCases buildLayerOneToOne(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies)
{
    const std::vector<SpacePoint>& ground = bodies.ground();
    const WedgeEdge left = wedgeEdgeOf(pair, PairSide::Left, feet.left);
    const WedgeEdge right = wedgeEdgeOf(pair, PairSide::Right, feet.right);
    BodyDraft leftWedge = wedgeDraft(pair, PairSide::Left, left, pair.left.entry(0).code, ground);
    BodyDraft rightWedge = wedgeDraft(pair, PairSide::Right, right, pair.right.entry(0).code, ground);
    BodyDraft key = hostDraft(pair, left, right, pair.key, ground);
    // The key layer is named beside the left boundary when both wedges pinch at one edge, beside
    // the right one when they cross.
    key.column = left == right ? PairSide::Left : PairSide::Right;
    key.columnPoint = pair.side(key.column).entry(0).bottom;
    // A left wedge at the bottom beside a right one at the top records its tip as a column point.
    if (left == WedgeEdge::Bottom && right == WedgeEdge::Top) {
        setTipFlag(leftWedge.rightEdge, CornerFlag::OnColumn);
        setTipFlag(rightWedge.leftEdge, CornerFlag::OnColumn);
    }
    return addAll(pair, {std::move(leftWedge), std::move(rightWedge), std::move(key)}, bodies);
}

LayerCases buildWedgeRightOne(const ColumnPair& pair, const std::wstring& foot, const BodyBuilder& bodies)
{
    const std::vector<SpacePoint>& ground = bodies.ground();
    const WedgeEdge edge = wedgeEdgeOf(pair, PairSide::Right, foot);
    BodyDraft wedge = wedgeDraft(pair, PairSide::Right, edge, pair.right.entry(0).code, ground);
    BodyDraft host = hostDraft(pair, std::nullopt, edge, pair.key, ground);
    // Under the ground the host's edge from the right start down to a bottom wedge lies on the column.
    if (edge == WedgeEdge::Bottom && !ground.empty()) {
        const SpacePoint& boundary = pair.right.entry(0).bottom;
        for (CornerEntry& e : host.contour)
            if (pointsEqual3(e.point, boundary))
                e.flag = int(CornerFlag::RightEnd);
    }
    return addAll(pair, {std::move(wedge), std::move(host)}, bodies);
}

LayerCases buildWedgesTwo(const ColumnPair& pair, PairSide side, const std::wstring& foot,
                          const BodyBuilder& bodies)
{
    return pair.isSecondEntryOfKey(side) ? buildLens(pair, side, bodies)
                                         : buildCutShape(pair, side, foot, bodies);
}

void registerWedgeCaseBuilders(LayerCaseDispatcher& dispatcher)
{
    auto bodiesOf = [](const LayerCaseContext& context, const ColumnPair& pair) {
        return makeBodyBuilder(context, pair);
    };
    dispatcher.setBuilder(LayerCaseKind::OneToOne,
                          [bodiesOf](const LayerCaseContext& context, const ColumnPair& pair) {
                              const FootNames feet{footNameOf(context, pair, PairSide::Left),
                                                   footNameOf(context, pair, PairSide::Right)};
                              return buildLayerOneToOne(pair, feet, bodiesOf(context, pair));
                          });
    dispatcher.setBuilder(LayerCaseKind::WedgeRightOne, [bodiesOf](const LayerCaseContext& context,
                                                                   const ColumnPair& pair) {
        return buildWedgeRightOne(pair, footNameOf(context, pair, PairSide::Right), bodiesOf(context, pair));
    });
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        const LayerCaseKind kind =
            side == PairSide::Left ? LayerCaseKind::WedgesLeftTwo : LayerCaseKind::WedgesRightTwo;
        dispatcher.setBuilder(
            kind, [bodiesOf, side](const LayerCaseContext& context, const ColumnPair& pair) {
                return buildWedgesTwo(pair, side, footNameOf(context, pair, side), bodiesOf(context, pair));
            });
    }
}

} // namespace kv
