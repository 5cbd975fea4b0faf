#include "geology/section/split_builders.h"

#include <algorithm>
#include <optional>

namespace kv {

namespace {

constexpr int kLayerByLayer = 3;

SpacePoint pointAlong(const SpacePoint& a, const SpacePoint& b, float t)
{
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

std::wstring& footOf(FootNames& feet, PairSide side)
{
    return side == PairSide::Left ? feet.left : feet.right;
}

/// What is left of the pair's lower boundary, from its right end to its left end: the straight bottom
/// line until the layer-by-layer pass cuts pieces off it. Its x falls from point to point.
std::vector<SpacePoint> lowerBoundary(const ColumnPair& pair)
{
    std::vector<SpacePoint> chain{pair.right.end};
    chain.insert(chain.end(), pair.points.begin(), pair.points.end());
    chain.push_back(pair.left.end);
    return chain;
}

/// The point of the lower boundary at x.
SpacePoint lowerBoundaryAt(const std::vector<SpacePoint>& chain, float x)
{
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        const SpacePoint& a = chain[i];
        const SpacePoint& b = chain[i + 1];
        if (x <= std::max(a.x, b.x) && x >= std::min(a.x, b.x))
            return a.x == b.x ? a : pointAlong(a, b, (x - a.x) / (b.x - a.x));
    }
    return x >= chain.front().x ? chain.front() : chain.back();
}

/// The pinch-out records of the direct split: every body records where it meets the cut line, the top
/// line and the bottom line; the left column's bodies give the line they end on the fraction 0.5.
std::vector<CornerRecord> directSplitRecords(const ColumnPair& pair, const CutLine& cut, PairSide side,
                                             std::size_t body, const std::vector<SpacePoint>& cutPoints)
{
    const std::size_t n = cutPoints.size();
    CornerRecord top = topLineRecord(cut, pair);
    CornerRecord bottom = bottomLineRecord(cut, pair);
    auto onCut = [&](std::size_t k) { return cutLineRecord(cut, cutPoints[k]); };
    if (body > 0 && body < n)
        return {onCut(body), onCut(body - 1), bottom, top};
    const bool foot = body == 0;
    if (side == PairSide::Left) {
        (foot ? bottom : top).corner.fraction = 0.5f;
        return foot ? std::vector{bottom, onCut(0), top} : std::vector{top, onCut(n - 1), bottom};
    }
    return foot ? std::vector{onCut(0), bottom, top} : std::vector{onCut(n - 1), top, bottom};
}

/// A foot runs along the lower boundary from B to its column's end.
void followLowerBoundary(Contour& foot, const ColumnPair& pair, PairSide side, const SpacePoint& b)
{
    const CornerFlag endFlag = side == PairSide::Left ? CornerFlag::LeftEnd : CornerFlag::RightEnd;
    auto end = std::find_if(foot.begin(), foot.end(), [&](const CornerEntry& e) {
        return e.flag == int(endFlag) && pointsEqual3(e.point, pair.side(side).end);
    });
    if (end == foot.end())
        return;
    Contour stretch;
    for (const SpacePoint& p : pair.points)
        if (side == PairSide::Left ? p.x < b.x : p.x > b.x)
            stretch.push_back({p, CornerFlag::Vertex});
    foot.insert(side == PairSide::Left ? end : end + 1, stretch.begin(), stretch.end());
}

/// Both columns cut along one line from A on the top line to B on the lower boundary, the left
/// column's bodies first.
void splitAlongCutLine(const ColumnPair& pair, int sideCode, const FootNames& feet, const BodyBuilder& bodies,
                       bool withRecords, LayerCases& out)
{
    CutLine cut = placeCutLine(pair, cutFractionsOf(sideCode), bodies.ground());
    if (!pair.points.empty())
        cut.bottom = lowerBoundaryAt(lowerBoundary(pair), cut.bottom.x);
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        CutStack stack =
            buildCutStack(pair, side, cut, side == PairSide::Left ? feet.left : feet.right, bodies.ground());
        for (std::size_t j = 0; j < stack.bodies.size(); ++j) {
            BodyDraft& body = stack.bodies[j];
            if (j == 0)
                followLowerBoundary(body.contour, pair, side, cut.bottom);
            if (withRecords)
                body.corners = directSplitRecords(pair, cut, side, j, stack.cutPoints);
            bodies.add(pair, std::move(body), out);
        }
    }
}

/// The walk of code 3 over a working copy of the pair. Each cut takes the layer at the bottom of one
/// column, from the column's end up to its lowest entry, below a chord from that entry's boundary to
/// a free end on the lower boundary; the pair's end on that column moves up to the boundary, and
/// `points` keeps the rest of the lower boundary with the chord in it.
class LayerByLayerPass
{
public:
    LayerByLayerPass(ColumnPair working, FootNames feet, const BodyBuilder& bodies)
        : pair_(std::move(working)), feet_(std::move(feet)), bodies_(bodies)
    {}

    LayerCases run()
    {
        const std::vector<int> numbers = collectPairNumbers(pair_);
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            if (i > 0 && pair_.compareSideNumbers() != kLayerByLayer)
                break;
            if (!cutLayer(numbers[i]))
                break;
        }
        // One split of what is left ends the walk, whatever stopped it.
        splitAlongCutLine(pair_, pair_.compareSideNumbers(), feet_, bodies_, false, out_);
        return std::move(out_);
    }

private:
    /// The layer below the lowest entry of the column that carries n (a right entry, else a left one;
    /// the left column for the pair's own number when no entry carries it). False, and nothing cut,
    /// where that column has no entry left or the number's lowest entry is not its lowest one.
    bool cutLayer(int n)
    {
        const PairSide side = pair_.getRightNumberState(n) == 2 ? PairSide::Right : PairSide::Left;
        ColumnSide& column = pair_.side(side);
        if (column.entries.empty())
            return false;
        const bool carried = std::any_of(column.entries.begin(), column.entries.end(),
                                         [n](const LayerEntry& e) { return e.number == n; });
        if (carried && column.entries.front().number != n)
            return false;

        const ColumnPair before = pair_;
        const std::vector<SpacePoint> points = pair_.points;
        const SpacePoint p = column.entries.front().bottom;
        const SpacePoint q = freeEnd(side);
        BodyDraft body = cutBody(side, p, q);
        pair_.cut(p, q);
        const PairSide other = otherSide(side);
        if (!pointsEqual3(column.end, p) || !pointsEqual3(pair_.side(other).end, before.side(other).end)) {
            pair_.assign(before);
            pair_.points = points;
            return false;
        }
        bodies_.add(before, std::move(body), out_);
        footOf(feet_, side) = column.entries.front().code;
        column.removeLayer(0);
        pair_.removeNumber(side, n);
        lastSide_ = side;
        lastFreeEnd_ = q;
        return true;
    }

    /// The middle of the bottom line for the first cut; else on the previous chord, at 0.7 of it from
    /// its column when this cut is on the same column, at 0.3 when it is on the other one.
    SpacePoint freeEnd(PairSide side) const
    {
        if (!lastSide_)
            return pointAlong(pair_.left.end, pair_.right.end, 0.5f);
        return pointAlong(pair_.side(*lastSide_).end, lastFreeEnd_, *lastSide_ == side ? 0.7f : 0.3f);
    }

    /// The piece below the chord p-q: a triangle with the column's end where q lies on the column's own
    /// previous chord (or on the bottom line), else the whole lower boundary from the column's end to
    /// the other column's chord, on which q lies.
    BodyDraft cutBody(PairSide side, const SpacePoint& p, const SpacePoint& q) const
    {
        const std::vector<SpacePoint> chain = lowerBoundary(pair_);
        const bool acrossBoundary = lastSide_ && *lastSide_ != side;
        Contour between;
        if (acrossBoundary)
            for (std::size_t i = 1; i + 1 < chain.size(); ++i)
                between.push_back({chain[i], CornerFlag::Vertex});
        const ColumnSide& column = pair_.side(side);
        const CornerEntry atColumn{p, CornerFlag::Vertex};
        const CornerEntry freeEnd{q, CornerFlag::Vertex};
        BodyDraft body;
        body.text = side == PairSide::Left ? feet_.left : feet_.right;
        body.columnPoint = p;
        body.column = side;
        const CornerPair onColumn{{p, CornerFlag::OnColumn}, {column.end, CornerFlag::OnColumn}};
        const SpacePoint pinchEnd = between.empty()          ? q
                                    : side == PairSide::Left ? between.front().point
                                                             : between.back().point;
        const CornerPair pinch{{q, CornerFlag::PinchOut}, {pinchEnd, CornerFlag::PinchOut}};
        if (side == PairSide::Left) {
            body.contour = {atColumn, freeEnd};
            body.contour.insert(body.contour.end(), between.begin(), between.end());
            body.contour.push_back({column.end, CornerFlag::LeftEnd});
            body.leftEdge = onColumn;
            body.rightEdge = pinch;
        } else {
            body.contour = {atColumn, {column.end, CornerFlag::RightEnd}};
            body.contour.insert(body.contour.end(), between.begin(), between.end());
            body.contour.push_back(freeEnd);
            body.leftEdge = pinch;
            body.rightEdge = onColumn;
        }
        return body;
    }

    ColumnPair pair_;
    FootNames feet_; // the layer now at the bottom of each column
    const BodyBuilder& bodies_;
    std::optional<PairSide> lastSide_;
    SpacePoint lastFreeEnd_;
    LayerCases out_;
};

} // namespace

LayerCases buildLayerOneToMany(const ColumnPair& pair, const FootNames& feet, const BodyBuilder& bodies)
{
    pair.left.entry(0); // std::out_of_range without the left entry
    ColumnPair working(pair);
    working.collectNumbersDescending(PairSide::Left);
    working.collectNumbersDescending(PairSide::Right);
    const int sideCode = working.compareSideNumbers();
    if (sideCode == kLayerByLayer)
        return LayerByLayerPass(std::move(working), feet, bodies).run();
    LayerCases out;
    splitAlongCutLine(working, sideCode, feet, bodies, true, out);
    return out;
}

void registerSplitCaseBuilders(LayerCaseDispatcher& dispatcher)
{
    dispatcher.setBuilder(
        LayerCaseKind::OneToMany, [](const LayerCaseContext& context, const ColumnPair& pair) {
            return buildLayerOneToMany(
                pair, {footNameOf(context, pair, PairSide::Left), footNameOf(context, pair, PairSide::Right)},
                makeBodyBuilder(context, pair));
        });
}

} // namespace kv
