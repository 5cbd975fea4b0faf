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
    explicit BodyBuilder(bool nameNearHole, std::vector<SpacePoint> ground = {});

    /// Appends the body to `out` unless it has no area; returns whether it did. Repeated points in a
    /// row are merged. A point that is not finite, or the origin where the pair has no such point,
    /// is a fault of the construction and throws MException "Ошибка расчета разреза!".
    bool add(const ColumnPair& pair, BodyDraft draft, LayerCases& out) const;

    bool nameNearHole() const { return nameNearHole_; }
    const std::vector<SpacePoint>& ground() const { return ground_; }

private:
    bool nameNearHole_;
    std::vector<SpacePoint> ground_;
};

/// The contour with the parts above the ground polyline (left to right) replaced by the ground
/// between where it leaves and re-enters; the ground beyond its ends continues level.
Contour clipBelowGround(const Contour& contour, const std::vector<SpacePoint>& ground);

} // namespace kv
