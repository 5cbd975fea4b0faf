/*
 * Shapes the blocks of a column's layers, whose boundary lines may dip in the middle to make room
 * for text. `first` is the upper left corner, `second` the lower right one, and y grows upwards. A
 * block takes over the bent lower line of the neighbour above, so that line has to be settled
 * before the block below is shaped. The reshaping functions return changed copies and leave their
 * arguments alone, while the containment test and the text centring both work on the polygon from
 * `buildOutline`.
 */
#include "geology/columns/layer_block.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

/// What the single-precision coordinates of a sheet may lose in a few sums.
constexpr float kRounding = 1e-3f;

// A bend needs both its points; with one missing the line counts as straight.
bool hasPair(const std::optional<SpacePoint>& left, const std::optional<SpacePoint>& right)
{
    return left && right;
}

void lowerText(ColumnLayerBlock& block, float dy)
{
    block.textTopLeft.y -= dy;
    block.textBottomRight.y -= dy;
    block.textPoint.y -= dy;
}

/// The lower line of `block` dipping to `y`, or straight when `y` is not below its bottom.
ColumnLayerBlock withLowerLineAt(const ColumnLayerBlock& block, float y)
{
    ColumnLayerBlock bent = block;
    // Removing the pair also clears an earlier dip, so reshaping a block again does not leave old
    // points behind.
    if (y >= block.second.y) {
        bent.lowerLeft.reset();
        bent.lowerRight.reset();
        return bent;
    }
    const float width = block.second.x - block.first.x;
    bent.lowerLeft = SpacePoint{block.first.x + kBendStart * width, y, 0};
    bent.lowerRight = SpacePoint{block.first.x + kBendEnd * width, y, 0};
    return bent;
}

/// Reshapes `block` under an upper line at `upperY`.
ColumnLayerBlock bendBelow(const ColumnLayerBlock& block, float upperY)
{
    // Without text a block changes just when the upper line falls below its bottom; otherwise it
    // keeps the lower line it has. A block with text gets its lower line set anew each time.
    if (!hasText(block))
        return upperY < block.second.y ? withLowerLineAt(block, upperY - 2 * kTextMargin) : block;
    const float textHeight = block.textTopLeft.y - block.textBottomRight.y;
    // The minimum picks the block's own bottom when the text and both margins fit, which makes the
    // line straight; otherwise the line dips just far enough.
    return withLowerLineAt(block, std::min(block.second.y, upperY - textHeight - 2 * kTextMargin));
}

bool isOnSegment(const SpacePoint& a, const SpacePoint& b, const SpacePoint& p)
{
    // The cross product divided by the segment's length is the distance from the line, so the
    // tolerance is scaled by that length, taken as at least 1. Doubles keep the digits that float
    // products would lose.
    const double cross =
        (double(b.x) - a.x) * (double(p.y) - a.y) - (double(b.y) - a.y) * (double(p.x) - a.x);
    const double length = std::hypot(double(b.x) - a.x, double(b.y) - a.y);
    if (std::fabs(cross) > kGeometryTolerance * std::max(length, 1.0))
        return false;
    // Being near the infinite line is not enough; the point must also lie within the segment's
    // extent.
    return std::min(a.x, b.x) - kGeometryTolerance <= p.x && p.x <= std::max(a.x, b.x) + kGeometryTolerance &&
           std::min(a.y, b.y) - kGeometryTolerance <= p.y && p.y <= std::max(a.y, b.y) + kGeometryTolerance;
}

/// Inside the closed polygon or on one of its edges.
bool isInsideOrOn(const std::vector<SpacePoint>& polygon, const SpacePoint& p)
{
    bool inside = false;
    // Starting `j` at the last point supplies the closing edge, so the outline need not repeat its
    // first point. An empty polygon skips the loop and gives false.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const SpacePoint& a = polygon[j];
        const SpacePoint& b = polygon[i];
        if (isOnSegment(a, b, p))
            return true;
        // The one-sided comparison counts a shared corner once and passes over level edges, which
        // also keeps the divisor from being zero.
        if ((a.y > p.y) != (b.y > p.y) &&
            p.x < a.x + (double(b.x) - a.x) * (double(p.y) - a.y) / (double(b.y) - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace

bool hasText(const ColumnLayerBlock& block)
{
    return block.textTopLeft.y - block.textBottomRight.y > kGeometryTolerance ||
           block.textBottomRight.x - block.textTopLeft.x > kGeometryTolerance;
}

float upperLineY(const ColumnLayerBlock& block)
{
    return hasPair(block.upperLeft, block.upperRight) ? block.upperLeft->y : block.first.y;
}

float lowerLineY(const ColumnLayerBlock& block)
{
    return hasPair(block.lowerLeft, block.lowerRight) ? block.lowerLeft->y : block.second.y;
}

ColumnLayerBlock adoptNeighbourPoints(const ColumnLayerBlock& neighbour, const ColumnLayerBlock& block)
{
    ColumnLayerBlock adopted = block;
    // Lines are taken over where the two blocks meet; across a gap the block keeps its own upper
    // points.
    if (hasPair(neighbour.lowerLeft, neighbour.lowerRight) &&
        std::fabs(neighbour.second.y - block.first.y) <= kGeometryTolerance) {
        adopted.upperLeft = neighbour.lowerLeft;
        adopted.upperRight = neighbour.lowerRight;
    }
    // Measured after the adoption, so text reached by the new dip moves too. With its top at -10
    // and the line at -13 the text drops by 3 plus the margin.
    const float edge = upperLineY(adopted);
    if (hasText(adopted) && adopted.textTopLeft.y >= edge)
        lowerText(adopted, adopted.textTopLeft.y - edge + kTextMargin);
    return adopted;
}

std::vector<SpacePoint> buildOutline(const ColumnLayerBlock& block, float width, bool closed)
{
    const float left = block.first.x;
    const float right = left + width;
    const float top = block.first.y;
    const float bottom = block.second.y;
    auto flat = [](const SpacePoint& p) { return SpacePoint{p.x, p.y, 0}; };

    std::vector<SpacePoint> outline{{left, top, 0}};
    if (hasPair(block.upperLeft, block.upperRight)) {
        outline.push_back(flat(*block.upperLeft));
        outline.push_back(flat(*block.upperRight));
    }
    outline.push_back({right, top, 0});
    outline.push_back({right, bottom, 0});
    // The lower pair goes in right to left, because the outline runs clockwise and would cross
    // itself otherwise.
    if (hasPair(block.lowerLeft, block.lowerRight)) {
        outline.push_back(flat(*block.lowerRight));
        outline.push_back(flat(*block.lowerLeft));
    }
    outline.push_back({left, bottom, 0});
    if (closed)
        outline.push_back(outline.front());
    return outline;
}

bool containsOwnPoints(const ColumnLayerBlock& block)
{
    // A dip from above that reaches the bottom leaves the block no inside.
    if (upperLineY(block) <= lowerLineY(block))
        return false;
    if (!hasText(block))
        return true;
    const std::vector<SpacePoint> outline = buildOutline(block, block.second.x - block.first.x, false);
    const SpacePoint& tl = block.textTopLeft;
    const SpacePoint& br = block.textBottomRight;
    return std::ranges::all_of(
        std::array<SpacePoint, 4>{tl, SpacePoint{br.x, tl.y, 0}, br, SpacePoint{tl.x, br.y, 0}},
        [&](const SpacePoint& corner) { return isInsideOrOn(outline, corner); });
}

// Stricter than `containsOwnPoints`: the text box is first made taller by a margin at both ends,
// in a copy. The sides get no margin.
bool holdsText(const ColumnLayerBlock& block)
{
    ColumnLayerBlock padded = block;
    if (hasText(block)) {
        padded.textTopLeft.y += kTextMargin;
        padded.textBottomRight.y -= kTextMargin;
    }
    return containsOwnPoints(padded);
}

ColumnLayerBlock insetEnds(const ColumnLayerBlock& block)
{
    return bendBelow(block, upperLineY(block));
}

ColumnLayerBlock insetEndsAlt(const ColumnLayerBlock& neighbour, const ColumnLayerBlock& block)
{
    // The adopted copy serves to find the upper line; the returned block keeps its own upper
    // points and text position.
    return bendBelow(block, upperLineY(adoptNeighbourPoints(neighbour, block)));
}

SpacePoint outlineCentroid(const std::vector<SpacePoint>& outline)
{
    if (outline.empty())
        return {};
    // Relative to the first point, so that survey coordinates keep their digits.
    const SpacePoint& origin = outline.front();
    double area = 0;
    double cx = 0;
    double cy = 0;
    double meanX = 0;
    double meanY = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SpacePoint& a = outline[i];
        const SpacePoint& b = outline[(i + 1) % outline.size()];
        const double ax = double(a.x) - origin.x, ay = double(a.y) - origin.y;
        const double bx = double(b.x) - origin.x, by = double(b.y) - origin.y;
        const double cross = ax * by - bx * ay;
        // `area` gathers twice the signed area, hence the divisor of 3 below. A 2 by 2 square from
        // the origin gives an area sum of 8 and a `cx` of 24, so x = 24 / 24 = 1. The sign
        // cancels, so either direction works.
        area += cross;
        cx += (ax + bx) * cross;
        cy += (ay + by) * cross;
        meanX += ax;
        meanY += ay;
    }
    // An outline with almost no area would divide by nearly zero, so the mean of its points is
    // used.
    if (std::fabs(area) <= kGeometryTolerance) {
        const double n = double(outline.size());
        return {float(origin.x + meanX / n), float(origin.y + meanY / n), 0};
    }
    return {float(origin.x + cx / (3 * area)), float(origin.y + cy / (3 * area)), 0};
}

SpacePoint textCentringOffset(const ColumnLayerBlock& block, float width)
{
    const SpacePoint centroid = outlineCentroid(buildOutline(block, width, false));
    const float textX = (block.textTopLeft.x + block.textBottomRight.x) / 2;
    const float textY = (block.textTopLeft.y + block.textBottomRight.y) / 2;
    SpacePoint offset{centroid.x - textX, centroid.y - textY, 0};

    // Deep dips pull the centroid of a thin block towards its ends; keep the text off the lines.
    const float top = block.textTopLeft.y + offset.y;
    const float bottom = block.textBottomRight.y + offset.y;
    const float ceiling = upperLineY(block) - kTextMargin;
    const float floor = lowerLineY(block) + kTextMargin;
    // Applies when the text fits between the lines with its margins. Text taller than that stays
    // on the centroid, as no shift could clear both lines.
    if (top - bottom <= ceiling - floor + kRounding) {
        if (top > ceiling)
            offset.y -= top - ceiling;
        else if (bottom < floor)
            offset.y += floor - bottom;
    }
    return offset;
}

} // namespace kv
