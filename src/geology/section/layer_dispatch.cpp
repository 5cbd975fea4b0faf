/*
 * Chooses how the space between two neighbouring columns is filled with layer bodies, and tests
 * the outcome against the borehole logs. A pair is classified by its kind and its entries on each
 * side, the builder registered for that case makes the bodies, and by default these are then
 * compared with the layers each column shows. If one disagrees, the bodies are dropped and the
 * pair is built again along the split line. The ground line that cuts the bodies also limits the
 * layers judged, so both steps must get the same context.
 */
#include "geology/section/layer_dispatch.h"

#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <stdexcept>

namespace kv {

namespace {

// Both counts are at least 1 here. One entry facing three gives OneToMany, but three facing one
// reach the last line, where nR no longer matters and the pair's kind decides.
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
    // Maps 1, 2 and 3 or more entries to rows 0, 1 and 2: n = 5 gives min(5, 3) - 1 = 2. The
    // caller must pass n >= 1, because 0 would wrap in the unsigned subtraction and index outside
    // the table.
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

// A point this close to a column's edge (drawing units) lies on it.
constexpr float kOnColumn = 1e-3f;
// Thinner than this (drawing units), a layer is no layer to judge.
constexpr float kThinLayer = 1e-3f;
// How far into the gap the ground is read beside a column: where it falls so steeply there that it
// lies under a layer's top, the bodies keep only the part of the layer beneath it.
constexpr float kBesideColumn = 1e-3f;

/// Drawing units a metre, from two marks of the ruler; none with fewer.
std::optional<float> verticalFactorOf(const RulerMarks& marks)
{
    if (marks.size() < 2)
        return std::nullopt;
    const RulerMark& a = marks.begin()->second;
    const RulerMark& b = std::next(marks.begin())->second;
    // Two marks at one elevation would make the division below divide by zero.
    if (a.elevation == b.elevation)
        return std::nullopt;
    // The absolute value keeps the factor positive whichever mark comes first: elevations 10 and
    // 12 drawn at y 100 and 140 give 40 / 2 = 20 units.
    return std::fabs((b.y - a.y) / (b.elevation - a.elevation));
}

/// How far down the side's own log reaches: a side whose borehole ends above the pair's bottom runs
/// on below its log, and there no logged layer is to be judged. No limit where the ruler or the
/// texts cannot tell.
float loggedBottomOf(const LayerCaseContext& context, const ColumnSide& side)
{
    const std::optional<float> factor = context.marks ? verticalFactorOf(*context.marks) : std::nullopt;
    const std::optional<float> top = readFloat(side.topDepthText);
    const std::optional<float> bottom = readFloat(side.bottomDepthText);
    // Minus infinity loses every std::max against a layer's lower y, so the caller needs no
    // special case for "no limit".
    if (!factor || !top || !bottom)
        return -std::numeric_limits<float>::infinity();
    // Depth grows downwards while y grows upwards, hence the subtraction: start y 100, depths 2
    // and 7 and a factor of 10 give 100 - 5 * 10 = 50.
    return side.start.y - (*bottom - *top) * *factor;
}

/// The body whose outline runs along the column at x through y: one whose edge there holds y
/// strictly inside, else one that has y at an end of such an edge.
const LayerCase* bodyAgainstColumn(const LayerCases& bodies, float x, float y)
{
    const LayerCase* atEnd = nullptr;
    for (const LayerCase& body : bodies) {
        const auto& c = body.contour;
        for (std::size_t i = 0; i < c.size(); ++i) {
            const SpacePoint& a = c[i];
            // The modulo joins the last point to the first, so the closing edge is tested too.
            const SpacePoint& b = c[(i + 1) % c.size()];
            // Both ends must lie at x, otherwise an outline that only touches the column with a
            // corner would count as running along it.
            if (std::fabs(a.x - x) > kOnColumn || std::fabs(b.x - x) > kOnColumn)
                continue;
            const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
            if (lo < y && y < hi)
                return &body;
            // Only the first body with an end at y is remembered, and the search goes on, since a
            // later body may hold y strictly inside and then takes precedence.
            if ((y == lo || y == hi) && atEnd == nullptr)
                atEnd = &body;
        }
    }
    return atEnd;
}

} // namespace

LayerCaseKind chooseLayerCase(const ColumnPair& pair)
{
    if (pair.kind == kPairNothing || pair.left.start.x >= pair.right.start.x)
        return LayerCaseKind::None;
    const std::size_t nL = pair.left.entries.size();
    const std::size_t nR = pair.right.entries.size();
    // Must come before the general tests, which would send such a pair with 0 and 3 entries to
    // WedgesRightMany. One with 1 and 2 entries passes on and becomes OneToMany.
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

LayerCaseContext coupleContext(const LayerCaseContext& context, const std::vector<ColumnPair>& couplePairs)
{
    LayerCaseContext forCouple = context;
    // Clears the ground inherited with the copy. cutGroundOf prefers any couple ground it finds,
    // so a line left from another couple would cut these bodies.
    forCouple.coupleGround.clear();
    // If several pairs have texts on both sides, the last one supplies the ground; if none has, it
    // stays empty and each pair falls back to its own.
    for (const ColumnPair& pair : couplePairs)
        if (pair.hasTextsOnBothSides())
            forCouple.coupleGround = groundOfPair(context, pair);
    return forCouple;
}

std::vector<SpacePoint> cutGroundOf(const LayerCaseContext& context, const ColumnPair& pair)
{
    return context.coupleGround.empty() ? groundOfPair(context, pair) : context.coupleGround;
}

BodyBuilder makeBodyBuilder(const LayerCaseContext& context, const ColumnPair& pair)
{
    return BodyBuilder(context.nameNearHole, groundOfPair(context, pair), cutGroundOf(context, pair));
}

std::wstring footNameOf(const LayerCaseContext& context, const ColumnPair& pair, PairSide side)
{
    const ColumnSide& s = pair.side(side);
    // The lookup is optional: an unset function and an empty answer both end in the pair's key.
    std::wstring name = context.lithologyAt ? context.lithologyAt(s.name, s.bottomDepthText) : std::wstring();
    return name.empty() ? pair.key : name;
}

std::vector<LoggedLayer> loggedLayers(const LayerCaseContext& context, const ColumnPair& pair, PairSide side)
{
    const ColumnSide& s = pair.side(side);
    std::vector<LoggedLayer> layers;
    // An entry's code names the layer above its bottom, so the code is carried one step behind.
    // Entries A and B, from below, give end to A under the foot name, A to B under A's code, and B
    // to start under B's code. The entries must therefore run upwards.
    SpacePoint lower = s.end;
    std::wstring code = footNameOf(context, pair, side);
    for (const LayerEntry& e : s.entries) {
        layers.push_back({lower, e.bottom, code});
        lower = e.bottom;
        code = e.code;
    }
    // The topmost layer has no entry above it to close it. Without entries this is the only layer,
    // the whole side under its foot name.
    layers.push_back({lower, s.start, code});
    return layers;
}

std::vector<LoggedLayerCheck> checkLoggedLayers(const LayerCaseContext& context, const ColumnPair& pair,
                                                const LayerCases& bodies)
{
    return checkLoggedLayers(context, pair, bodies, cutGroundOf(context, pair));
}

std::vector<LoggedLayerCheck> checkLoggedLayers(const LayerCaseContext& context, const ColumnPair& pair,
                                                const LayerCases& bodies,
                                                const std::vector<SpacePoint>& ground)
{
    std::vector<LoggedLayerCheck> checks;
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        const float x = pair.side(side).start.x;
        float top = std::numeric_limits<float>::infinity();
        if (!ground.empty())
            top = groundPointAt(ground, side == PairSide::Left ? x + kBesideColumn : x - kBesideColumn).y;
        const float bottom = loggedBottomOf(context, pair.side(side));
        for (const LoggedLayer& layer : loggedLayers(context, pair, side)) {
            // Clips the layer to what can be judged: a layer from 10 to 50 with the ground at 40
            // and the log ending at 20 is judged from 20 to 40, at y 30. A layer wholly outside
            // gets a negative height and is skipped with the thin ones.
            const float upper = std::min(layer.upper.y, top);
            const float lower = std::max(layer.lower.y, bottom);
            if (upper - lower < kThinLayer)
                continue;
            const SpacePoint at{x, (lower + upper) / 2, 0.f};
            checks.push_back({side, layer, at, bodyAgainstColumn(bodies, at.x, at.y)});
        }
    }
    return checks;
}

bool contradictsLogs(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies)
{
    return contradictsLogs(context, pair, bodies, cutGroundOf(context, pair));
}

bool contradictsLogs(const LayerCaseContext& context, const ColumnPair& pair, const LayerCases& bodies,
                     const std::vector<SpacePoint>& ground)
{
    const std::vector<LoggedLayerCheck> checks = checkLoggedLayers(context, pair, bodies, ground);
    // One disagreement is enough. With no layer left to judge the result is false, so the bodies
    // stand.
    return std::any_of(checks.begin(), checks.end(), [](const LoggedLayerCheck& c) { return !c.agrees(); });
}

LayerCases buildSplitLineCase(const LayerCaseContext& context, const ColumnPair& pair)
{
    const BodyBuilder bodies = makeBodyBuilder(context, pair);
    return buildSplitLine(
        pair, {footNameOf(context, pair, PairSide::Left), footNameOf(context, pair, PairSide::Right)},
        bodies);
}

LayerCaseDispatcher::LayerCaseDispatcher()
{
    builders_[std::size_t(LayerCaseKind::SplitLine)] = buildSplitLineCase;
    // The default test ignores the chosen case and looks at the bodies alone.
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
    // An empty function switches the test off, because buildLayerCases asks whether one is set
    // before calling it.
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
    // A split line is not tested again, as there is no further case to fall back to.
    if (kind != LayerCaseKind::SplitLine && needsSplitLine_ && needsSplitLine_(context, pair, kind, bodies))
        return builders_[std::size_t(LayerCaseKind::SplitLine)](context, pair);
    return bodies;
}

} // namespace kv
