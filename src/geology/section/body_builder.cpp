#include "geology/section/body_builder.h"

#include "base/mexception.h"
#include "constants/section_texts.h"
#include "geology/point_route.h"
#include "model/geometry_functions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace kv {

namespace {

constexpr float kNearHoleOffset = 5.f;
// A point this close to the ground (drawing units) counts as lying on it: the builders put points on
// the ground in single precision.
constexpr double kGroundTolerance = 1e-3;

bool isColumnEdge(int u, int v)
{
    auto is = [u, v](CornerFlag a, CornerFlag b) {
        return (u == int(a) && v == int(b)) || (u == int(b) && v == int(a));
    };
    return is(CornerFlag::LeftStart, CornerFlag::LeftEnd) || is(CornerFlag::RightStart, CornerFlag::RightEnd);
}

SpacePoint flat(const SpacePoint& p)
{
    return {p.x, p.y, 0.f};
}

using PointKey = std::tuple<float, float, float>;
PointKey keyOf(const SpacePoint& p)
{
    return {p.x, p.y, p.z};
}

bool isFinite(const SpacePoint& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

bool isOrigin(const SpacePoint& p)
{
    return p.x == 0 && p.y == 0 && p.z == 0;
}

/// The origin is a point of the pair itself only where one of its sides or entries puts it there.
bool pairHasOrigin(const ColumnPair& pair)
{
    for (const ColumnSide* side : {&pair.left, &pair.right}) {
        if (isOrigin(side->start) || isOrigin(side->end))
            return true;
        for (const LayerEntry& e : side->entries)
            if (isOrigin(e.bottom) || isOrigin(e.top))
                return true;
    }
    return false;
}

void mergeRepeatedPoints(Contour& contour)
{
    // Of the repeats of a point the one that keeps a role wins: a column corner that the ground cut
    // also marks as its crossing still closes its column edge.
    auto same = [](const CornerEntry& a, const CornerEntry& b) { return pointsEqual3(a.point, b.point); };
    auto keepRole = [](CornerEntry& kept, const CornerEntry& gone) {
        if (kept.flag == int(CornerFlag::Vertex))
            kept.flag = gone.flag;
    };
    Contour merged;
    for (const CornerEntry& e : contour) {
        if (!merged.empty() && same(merged.back(), e))
            keepRole(merged.back(), e);
        else
            merged.push_back(e);
    }
    while (merged.size() > 1 && same(merged.front(), merged.back())) {
        keepRole(merged.front(), merged.back());
        merged.pop_back();
    }
    contour = std::move(merged);
}

std::vector<SpacePoint> pointsOf(const Contour& contour)
{
    std::vector<SpacePoint> points;
    points.reserve(contour.size());
    for (const CornerEntry& e : contour)
        points.push_back(e.point);
    return points;
}

/// The ground as a function of x, level beyond its ends; its points run left to right.
class GroundProfile
{
public:
    explicit GroundProfile(const std::vector<SpacePoint>& ground) : ground_(ground) {}

    double heightAt(double x) const
    {
        if (x <= ground_.front().x)
            return ground_.front().y;
        if (x >= ground_.back().x)
            return ground_.back().y;
        const std::size_t i = segmentAt(x);
        const SpacePoint& a = ground_[i];
        const SpacePoint& b = ground_[i + 1];
        if (a.x == b.x)
            return std::max(a.y, b.y);
        return a.y + (double(b.y) - a.y) * ((x - a.x) / (double(b.x) - a.x));
    }
    double above(const SpacePoint& p) const { return p.y - heightAt(p.x); }

    /// The ground's vertices strictly between two x, in the order from `fromX` to `toX`.
    std::vector<SpacePoint> verticesBetween(double fromX, double toX) const
    {
        const double lo = std::min(fromX, toX);
        const double hi = std::max(fromX, toX);
        auto first = std::upper_bound(ground_.begin(), ground_.end(), lo,
                                      [](double x, const SpacePoint& p) { return x < p.x; });
        std::vector<SpacePoint> result;
        for (auto it = first; it != ground_.end() && it->x < hi; ++it)
            result.push_back(*it);
        if (fromX > toX)
            std::reverse(result.begin(), result.end());
        return result;
    }

private:
    std::size_t segmentAt(double x) const
    {
        auto it = std::upper_bound(ground_.begin(), ground_.end(), x,
                                   [](double v, const SpacePoint& p) { return v < p.x; });
        return std::size_t(std::max<std::ptrdiff_t>(0, (it - ground_.begin()) - 1));
    }

    const std::vector<SpacePoint>& ground_;
};

SpacePoint lerp(const SpacePoint& p, const SpacePoint& q, double t)
{
    return {float(p.x + (double(q.x) - p.x) * t), float(p.y + (double(q.y) - p.y) * t),
            float(p.z + (double(q.z) - p.z) * t)};
}

enum class Crossing {
    None,
    Leaves, // the outline rises above the ground here
    Enters  // and comes back under it here
};

struct WalkPoint
{
    CornerEntry entry;
    bool above = false;
    Crossing crossing = Crossing::None;
};

/// The contour's points and the crossings of its edges with the ground, each marked above the ground
/// or not; an edge that rises above the ground between two points under it gets a marked point there.
std::vector<WalkPoint> subdivideAtGround(const Contour& contour, const GroundProfile& ground)
{
    std::vector<WalkPoint> walk;
    auto isAbove = [&ground](const SpacePoint& p) { return ground.above(p) > kGroundTolerance; };
    for (std::size_t i = 0; i < contour.size(); ++i) {
        const SpacePoint& p = contour[i].point;
        const SpacePoint& q = contour[(i + 1) % contour.size()].point;
        walk.push_back({contour[i], isAbove(p)});
        std::vector<SpacePoint> stops;
        if (p.x != q.x)
            for (const SpacePoint& g : ground.verticesBetween(p.x, q.x))
                stops.push_back(lerp(p, q, (double(g.x) - p.x) / (double(q.x) - p.x)));
        stops.push_back(q);
        SpacePoint from = p;
        for (std::size_t s = 0; s < stops.size(); ++s) {
            const SpacePoint& to = stops[s];
            const double d0 = ground.above(from) - kGroundTolerance;
            const double d1 = ground.above(to) - kGroundTolerance;
            if ((d0 > 0) != (d1 > 0)) {
                // An outline that leaves from a point on the ground leaves at that very point.
                const SpacePoint& under = d0 > 0 ? to : from;
                SpacePoint cross = under;
                if (std::fabs(ground.above(under)) > kGroundTolerance) {
                    const double h0 = d0 + kGroundTolerance, h1 = d1 + kGroundTolerance;
                    cross = lerp(from, to, std::clamp(h0 / (h0 - h1), 0.0, 1.0));
                    cross.y = float(ground.heightAt(cross.x));
                }
                walk.push_back(
                    {{cross, CornerFlag::Vertex}, false, d1 > 0 ? Crossing::Leaves : Crossing::Enters});
            }
            // A stop under the ground lies on the edge and adds nothing; one above it marks the run
            // that the ground replaces.
            if (s + 1 < stops.size() && isAbove(to))
                walk.push_back({{to, CornerFlag::Vertex}, true});
            from = to;
        }
    }
    return walk;
}

/// Along the ground the crossings bound, two by two in the order of x, the stretches of ground that
/// lie inside the outline: each crossing's partner is the other end of its stretch. A clockwise
/// outline has the inside to the right of its way, so each stretch runs from where the outline
/// leaves the ground to where it comes back; an anticlockwise one the other way round. Where the
/// outline touches the ground from above, it comes back and leaves at one point: the stretch that
/// ends there is closed before the next one opens.
std::vector<std::size_t> partnersAlongGround(const std::vector<WalkPoint>& walk, bool clockwise)
{
    std::vector<std::size_t> crossings;
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (walk[i].crossing != Crossing::None)
            crossings.push_back(i);
    const Crossing closing = clockwise ? Crossing::Enters : Crossing::Leaves;
    std::sort(crossings.begin(), crossings.end(), [&walk, closing](std::size_t a, std::size_t b) {
        const float xa = walk[a].entry.point.x, xb = walk[b].entry.point.x;
        if (xa != xb)
            return xa < xb;
        return walk[a].crossing == closing && walk[b].crossing != closing;
    });
    std::vector<std::size_t> partner(walk.size(), walk.size());
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        partner[crossings[k]] = crossings[k + 1];
        partner[crossings[k + 1]] = crossings[k];
    }
    return partner;
}

/// A closed outline that passes a point twice is two loops touching there (or a loop and a spike
/// out to a point and back): each loop becomes a contour of its own.
std::vector<Contour> splitAtRepeatedPoints(const Contour& contour)
{
    std::vector<Contour> loops;
    Contour open;
    std::map<PointKey, std::size_t> at; // where each point of `open` stands
    for (const CornerEntry& e : contour) {
        auto found = at.find(keyOf(e.point));
        if (found != at.end()) {
            Contour loop(open.begin() + std::ptrdiff_t(found->second), open.end());
            for (const CornerEntry& gone : loop)
                at.erase(keyOf(gone.point));
            open.resize(found->second);
            loops.push_back(std::move(loop));
        }
        at[keyOf(e.point)] = open.size();
        open.push_back(e);
    }
    loops.push_back(std::move(open));
    return loops;
}

} // namespace

std::vector<ContactLine> buildContactLines(const Contour& contour, CornerFlag extraA, CornerFlag extraB)
{
    std::vector<ContactLine> lines;
    if (contour.empty())
        return lines;
    const bool extra = extraA != CornerFlag::None && extraB != CornerFlag::None;
    auto edge = [&](const CornerEntry& a, const CornerEntry& b) {
        const bool extraEdge = extra && ((a.flag == int(extraA) && b.flag == int(extraB)) ||
                                         (a.flag == int(extraB) && b.flag == int(extraA)));
        lines.push_back({flat(a.point), flat(b.point), isColumnEdge(a.flag, b.flag) || extraEdge});
    };
    for (std::size_t i = 1; i < contour.size(); ++i)
        edge(contour[i - 1], contour[i]);
    edge(contour.front(), contour.back());
    return lines;
}

Contour orderContourPoints(const Contour& corners)
{
    return solvePointRoute(corners);
}

std::vector<int> collectPairNumbers(const ColumnPair& pair)
{
    ColumnPair copy(pair);
    copy.collectLayerNumbers();
    return copy.numbers;
}

std::vector<SpacePoint> placeLayerEnds(const ColumnPair& pair, PairSide side)
{
    return placeLayerEnds(pair.side(side), pair.side(otherSide(side)).entries.size());
}

std::vector<LineRef> selectRepeatedLines(const LayerCases& cases)
{
    std::set<std::pair<PointKey, PointKey>> seen; // the visible lines by their ordered end points
    std::vector<LineRef> repeats;
    for (std::size_t b = 0; b < cases.size(); ++b) {
        const auto& lines = cases[b].lines;
        for (std::size_t l = 0; l < lines.size(); ++l) {
            if (lines[l].onColumn)
                continue;
            const PointKey from = keyOf(lines[l].from), to = keyOf(lines[l].to);
            if (!seen.insert(std::minmax(from, to)).second)
                repeats.push_back({b, l});
        }
    }
    return repeats;
}

void hideRepeatedLines(LayerCases& cases, const std::vector<LineRef>& selected)
{
    for (const LineRef& ref : selected)
        cases.at(ref.body).lines.at(ref.line).onColumn = true;
}

double doubleSignedArea(const std::vector<SpacePoint>& points)
{
    double sum = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const SpacePoint& a = points[i];
        const SpacePoint& b = points[(i + 1) % points.size()];
        sum += double(a.x) * b.y - double(b.x) * a.y;
    }
    return sum;
}

std::vector<Contour> clipBelowGround(const Contour& contour, const std::vector<SpacePoint>& ground)
{
    if (ground.size() < 2 || contour.size() < 3)
        return {contour};
    const GroundProfile profile(ground);
    const std::vector<WalkPoint> walk = subdivideAtGround(contour, profile);
    if (std::none_of(walk.begin(), walk.end(), [](const WalkPoint& w) { return w.above; }))
        return {contour};
    const std::vector<std::size_t> partner =
        partnersAlongGround(walk, doubleSignedArea(pointsOf(contour)) < 0);
    std::vector<bool> used(walk.size(), false);
    std::vector<Contour> pieces;
    // Each piece follows the outline under the ground from where it comes back under it to where
    // it leaves, then the ground to the partner crossing, and so on until it is closed.
    for (std::size_t start = 0; start < walk.size(); ++start) {
        if (walk[start].crossing != Crossing::Enters || used[start])
            continue;
        Contour piece;
        std::size_t at = start;
        for (std::size_t guard = 0; guard <= walk.size(); ++guard) {
            used[at] = true;
            piece.push_back(walk[at].entry);
            std::size_t next = (at + 1) % walk.size();
            for (; walk[next].crossing != Crossing::Leaves; next = (next + 1) % walk.size())
                if (!walk[next].above)
                    piece.push_back(walk[next].entry);
            used[next] = true;
            piece.push_back(walk[next].entry);
            at = partner[next];
            if (at >= walk.size() || walk[at].crossing != Crossing::Enters)
                break; // a touch the pairing cannot resolve: the piece ends here
            for (const SpacePoint& g :
                 profile.verticesBetween(walk[next].entry.point.x, walk[at].entry.point.x))
                piece.push_back({g, CornerFlag::Vertex});
            if (at == start)
                break;
        }
        mergeRepeatedPoints(piece);
        for (Contour& loop : splitAtRepeatedPoints(piece))
            pieces.push_back(std::move(loop));
    }
    return pieces;
}

BodyBuilder::BodyBuilder(bool nameNearHole, std::vector<SpacePoint> ground, std::vector<SpacePoint> cutGround)
    : nameNearHole_(nameNearHole), ground_(std::move(ground)),
      cutGround_(cutGround.empty() ? ground_ : std::move(cutGround))
{}

bool BodyBuilder::add(const ColumnPair& pair, BodyDraft draft, LayerCases& out) const
{
    const bool originAllowed = pairHasOrigin(pair);
    for (const CornerEntry& e : draft.contour)
        if (!isFinite(e.point) || (isOrigin(e.point) && !originAllowed))
            throw MException(kSectionCalcError);
    mergeRepeatedPoints(draft.contour);
    bool added = false;
    for (const Contour& piece : clipBelowGround(draft.contour, cutGround_)) {
        std::vector<SpacePoint> points = pointsOf(piece);
        if (points.size() < 3 || std::fabs(doubleSignedArea(points)) / 2 < kMinimumBodyArea)
            continue;
        LayerCase body;
        body.text = draft.text;
        body.pair = pair;
        body.lines = buildContactLines(piece, draft.extraA, draft.extraB);
        body.corners = draft.corners;
        body.cornerSet = draft.cornerSet;
        body.leftEdge = draft.leftEdge;
        body.rightEdge = draft.rightEdge;
        // A second piece cut off by the ground has its label at its own centre.
        if (nameNearHole_ && !added) {
            const float dx = draft.column == PairSide::Left ? kNearHoleOffset : -kNearHoleOffset;
            body.anchor = {draft.columnPoint.x + dx, draft.columnPoint.y, 0.f};
        } else {
            body.anchor = flat(computePolygonCentroid(points));
        }
        body.contour = std::move(points);
        out.push_back(std::move(body));
        added = true;
    }
    return added;
}

} // namespace kv
