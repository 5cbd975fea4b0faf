#include "geology/section/layer_dispatch.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kv {

namespace {

LayerCaseKind withEntriesOnBothSides(std::size_t nL, std::size_t nR, int kind)
{
    if (nL == 1)
        return nR == 1 ? LayerCaseKind::OneToOne : LayerCaseKind::OneToMany;
    return kind == kPairNoCommonLayer ? LayerCaseKind::ManyToManyLast : LayerCaseKind::ManyToAny;
}

LayerCaseKind withEntriesOnOneSide(PairSide side, std::size_t n)
{
    static constexpr LayerCaseKind kLeft[] = {LayerCaseKind::WedgeLeftOne, LayerCaseKind::WedgesLeftTwo,
                                              LayerCaseKind::WedgesLeftMany};
    static constexpr LayerCaseKind kRight[] = {LayerCaseKind::WedgeRightOne, LayerCaseKind::WedgesRightTwo,
                                               LayerCaseKind::WedgesRightMany};
    const std::size_t row = std::min<std::size_t>(n, 3) - 1;
    return side == PairSide::Left ? kLeft[row] : kRight[row];
}

LayerCaseKind withoutEntries(const ColumnPair& pair)
{
    const bool leftPinched = pair.left.hasNoThickness();
    const bool rightPinched = pair.right.hasNoThickness();
    if (leftPinched && rightPinched)
        return LayerCaseKind::None;
    if (leftPinched)
        return LayerCaseKind::EmptyPinchedLeft;
    return rightPinched ? LayerCaseKind::EmptyPinchedRight : LayerCaseKind::EmptyBothSides;
}

/// Even-odd test in the x-y plane.
bool contains(const std::vector<SpacePoint>& polygon, double x, double y)
{
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const SpacePoint& a = polygon[i];
        const SpacePoint& b = polygon[j];
        if ((a.y > y) != (b.y > y)) {
            const double crossX = a.x + (double(b.x) - a.x) * (y - a.y) / (double(b.y) - a.y);
            if (x < crossX)
                inside = !inside;
        }
    }
    return inside;
}

// How far inside the gap a layer's middle is looked at, as a share of the gap's width or of the
// layer's thickness, whichever is less: so little that a steep contact does not leave a thin layer
// there.
constexpr double kProbeShare = 1e-5;
constexpr double kThinLayer = 1e-3; // drawing units

} // namespace

LayerCaseKind chooseLayerCase(const ColumnPair& pair)
{
    if (pair.kind == kPairNothing || pair.left.start.x >= pair.right.start.x)
        return LayerCaseKind::None;
    const std::size_t nL = pair.left.entries.size();
    const std::size_t nR = pair.right.entries.size();
    if (pair.kind == kPairNoCommonLayer && (nL == 0 || nR == 0 || (nL == 1 && nR == 1)))
        return pair.left.hasNoThickness() && pair.right.hasNoThickness() ? LayerCaseKind::None
                                                                         : LayerCaseKind::SplitLine;
    if (nL >= 1 && nR >= 1)
        return withEntriesOnBothSides(nL, nR, pair.kind);
    if (nL >= 1)
        return withEntriesOnOneSide(PairSide::Left, nL);
    if (nR >= 1)
        return withEntriesOnOneSide(PairSide::Right, nR);
    return withoutEntries(pair);
}

std::vector<SpacePoint> groundOfPair(const LayerCaseContext& context, const ColumnPair& pair)
{
    if (!pair.hasTextsOnBothSides() || context.marks == nullptr)
        return {};
    return groundLine(buildReliefLine(context.relief, *context.marks, pair), pair);
}

std::wstring footNameOf(const LayerCaseContext& context, const ColumnPair& pair, PairSide side)
{
    const ColumnSide& s = pair.side(side);
    std::wstring name = context.lithologyAt ? context.lithologyAt(s.name, s.bottomDepthText) : std::wstring();
    return name.empty() ? pair.key : name;
}

std::vector<LoggedLayer> loggedLayers(const LayerCaseContext& context, const ColumnPair& pair, PairSide side)
{
    const ColumnSide& s = pair.side(side);
    std::vector<LoggedLayer> layers;
    SpacePoint lower = s.end;
    std::wstring code = footNameOf(context, pair, side);
    for (const LayerEntry& e : s.entries) {
        layers.push_back({lower, e.bottom, code});
        lower = e.bottom;
        code = e.code;
    }
    layers.push_back({lower, s.start, code});
    return layers;
}

bool contradictsLogs(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies)
{
    return contradictsLogs(context, pair, bodies, groundOfPair(context, pair));
}

bool contradictsLogs(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies,
                     const std::vector<SpacePoint>& ground)
{
    const double gap = double(pair.right.start.x) - pair.left.start.x;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        for (const LoggedLayer& layer : loggedLayers(context, pair, side)) {
            const double thickness = std::fabs(double(layer.upper.y) - layer.lower.y);
            if (thickness < kThinLayer)
                continue;
            const double inward = (side == PairSide::Left ? 1 : -1) * std::min(gap, thickness) * kProbeShare;
            const double x = (double(layer.lower.x) + layer.upper.x) / 2 + inward;
            const double y = (double(layer.lower.y) + layer.upper.y) / 2;
            // Where the ground cuts the layer off beside its column, no body lies there.
            if (!ground.empty() && y > groundPointAt(ground, float(x)).y - kThinLayer)
                continue;
            const LayerCase* found = nullptr;
            for (const LayerCase& body : bodies)
                if (contains(body.contour, x, y)) {
                    found = &body;
                    break;
                }
            if (found == nullptr || found->text != layer.code)
                return true;
        }
    }
    return false;
}

LayerCases buildSplitLineCase(const LayerCaseContext& context, const ColumnPair& pair)
{
    const BodyBuilder bodies(context.nameNearHole, groundOfPair(context, pair));
    return buildSplitLine(
        pair, {footNameOf(context, pair, PairSide::Left), footNameOf(context, pair, PairSide::Right)},
        bodies);
}

LayerCaseDispatcher::LayerCaseDispatcher()
{
    builders_[std::size_t(LayerCaseKind::SplitLine)] = buildSplitLineCase;
    needsSplitLine_ = [](const LayerCaseContext& context, const ColumnPair& pair, LayerCaseKind,
                         const LayerCases& bodies) { return contradictsLogs(context, pair, bodies); };
}

void LayerCaseDispatcher::setBuilder(LayerCaseKind kind, LayerCaseBuilder builder)
{
    builders_.at(std::size_t(kind)) = std::move(builder);
}

void LayerCaseDispatcher::setSplitLineCheck(
    std::function<bool(const LayerCaseContext&, const ColumnPair&, LayerCaseKind, const LayerCases&)> check)
{
    needsSplitLine_ = std::move(check);
}

LayerCases LayerCaseDispatcher::buildLayerCases(const LayerCaseContext& context, const ColumnPair& pair) const
{
    const LayerCaseKind kind = chooseLayerCase(pair);
    if (kind == LayerCaseKind::None || context.lensesSection)
        return {};
    const LayerCaseBuilder& builder = builders_[std::size_t(kind)];
    if (!builder)
        throw std::logic_error("no builder for a layer case");
    LayerCases bodies = builder(context, pair);
    if (kind != LayerCaseKind::SplitLine && needsSplitLine_ && needsSplitLine_(context, pair, kind, bodies))
        return builders_[std::size_t(LayerCaseKind::SplitLine)](context, pair);
    return bodies;
}

} // namespace kv
