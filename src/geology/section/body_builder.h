#pragma once

#include "geology/section/layer_case.h"

#include <cstddef>
#include <string>
#include <vector>

namespace kv {

// The one place where a contour becomes a layer body: every case builder ends every body here, so
// the rules that hold for all of them (finite points, no stray origin, an area, nothing above the
// ground) are kept once.

/// The contour's edges in order, the closing edge from the first point to the last one last. An
/// edge is on a column when its flags are {0, 3} or {1, 2}, or the given extra pair (neither
/// `CornerFlag::None`).
std::vector<ContactLine> buildContactLines(const Contour& contour, CornerFlag extraA = CornerFlag::None,
                                           CornerFlag extraB = CornerFlag::None);

/// The corners in the order of a shortest closed route through them, flags travelling with their
/// points: the outline of a body whose corners a builder knows but not their order.
Contour orderContourPoints(const Contour& corners);

/// The pair's layer numbers, largest first, without touching the pair's working lists.
std::vector<int> collectPairNumbers(const ColumnPair& pair);

/// Where the other column's boundaries pinch out on this side: one point per entry of the other
/// side, dividing this side from its end up into equal parts.
std::vector<SpacePoint> placeLayerEnds(const ColumnPair& pair, PairSide side);

/// A contact line of a body in a list of bodies.
struct LineRef
{
    std::size_t body = 0;
    std::size_t line = 0;
    friend bool operator==(const LineRef&, const LineRef&) = default;
};

/// The contact lines that repeat a visible line of an earlier body or of the same body: of the lines
/// with the same two end points (in either direction) the first stays visible and the others are
/// selected. Lines already on a column take no part.
std::vector<LineRef> selectRepeatedLines(const LayerCases& cases);
/// Marks the selected lines as on a column, so that each contact is drawn once.
void hideRepeatedLines(LayerCases& cases, const std::vector<LineRef>& selected);

/// Twice the signed area of the contour in the x-y plane: positive when it runs anticlockwise.
double doubleSignedArea(const std::vector<SpacePoint>& points);

/// What a case builder knows of one body.
struct BodyDraft
{
    std::wstring text;
    Contour contour; // in outline order
    CornerPair leftEdge;
    CornerPair rightEdge;
    std::vector<CornerRecord> corners;
    CornerSet cornerSet;    // the pair's outer corners, for the bodies that keep them
    SpacePoint columnPoint; // the body's point on its column, where a near-hole label stands beside
    PairSide column = PairSide::Left;
    CornerFlag extraA = CornerFlag::None; // an extra flag pair of column edges, as in buildContactLines
    CornerFlag extraB = CornerFlag::None;
};

/// Below this area (square drawing units) a body is no body.
inline constexpr double kMinimumBodyArea = 1e-4;

class BodyBuilder
{
public:
    /// `nameNearHole`: labels stand 5 units beside the column point, towards the other column;
    /// otherwise at the contour's centroid. `ground`: the ground line from the left column's top to
    /// the right one's, for a pair that reaches the surface; bodies are cut off above it.
    /// `cutGround`: the ground that bodies are cut off above when it is another one, such as the
    /// couple's ground for a pair below the surface, where a valley can reach down into the pair.
    explicit BodyBuilder(bool nameNearHole, std::vector<SpacePoint> ground = {},
                         std::vector<SpacePoint> cutGround = {});

    /// Appends the body to `out` unless it has no area, one body for each piece where the ground cuts
    /// it in several; returns whether it appended any. Repeated points in a row are merged. A point that is
    /// not finite, or the origin where the pair has no such point, is a fault of the construction and throws
    /// MException "Ошибка расчета разреза!".
    bool add(const ColumnPair& pair, BodyDraft draft, LayerCases& out) const;

    bool nameNearHole() const { return nameNearHole_; }
    const std::vector<SpacePoint>& ground() const { return ground_; }
    const std::vector<SpacePoint>& cutGround() const { return cutGround_; }

private:
    bool nameNearHole_;
    std::vector<SpacePoint> ground_;
    std::vector<SpacePoint> cutGround_; // ground_ unless the constructor got another
};

/// The parts of the contour under the ground polyline (left to right, level beyond its ends): the
/// contour itself when nothing of it lies above, none when all of it does, and one contour for each
/// piece that the ground cuts off, closed along the ground. A vertex on the ground where the outline
/// comes down to it from above and rises again is a touch: the ground runs on through it.
std::vector<Contour> clipBelowGround(const Contour& contour, const std::vector<SpacePoint>& ground);

} // namespace kv
