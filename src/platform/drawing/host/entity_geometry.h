#pragma once

#include "platform/drawing/drawing.h"

namespace kv::cadhost {

/// A plane affine map of the drawing (a move, or the placement of a block reference: scales along
/// x and y, mirroring, rotation and position) with a scale and shift of z.
struct Placement
{
    double a = 1, b = 0, c = 0, d = 1; // x' = a x + b y + tx, y' = c x + d y + ty
    double tx = 0, ty = 0;
    double sz = 1, tz = 0;

    static Placement moving(const drawing::Vec3& from, const drawing::Vec3& to);
    /// Where a block reference puts the entities of its block.
    static Placement ofInsert(const drawing::Insert& insert, const drawing::Vec3& blockBase);

    drawing::Vec3 apply(const drawing::Vec3& p) const;
    /// A direction turned (and mirrored) without the shift.
    drawing::Vec3 turn(const drawing::Vec3& v) const;
    /// The direction `angle` (radians) after the placement.
    double angle(double angle) const;
    /// The factor lengths grow by.
    double length() const;
    bool mirrors() const { return a * d - b * c < 0; }
    /// Whether circles stay circles: both axes scaled alike.
    bool keepsShapes() const;
    /// This placement after `first`.
    Placement after(const Placement& first) const;
    /// Whether a block reference placed by this stays one: its axes stay perpendicular, as a
    /// reference's rotation and two scales can say.
    bool keepsInsert(const drawing::Insert& insert) const;
};

/// The ellipse that `placement` makes of `ellipse` in the plane of normal (0, 0, `facing`): its
/// axes, ratio and parameters found afresh, so that a scale along one axis only reshapes it.
drawing::Ellipse placedEllipse(const drawing::Ellipse& ellipse, double facing, const Placement& placement);
/// A circle or arc of the plane z up as the ellipse it is (angles in radians).
drawing::Ellipse ellipseOfArc(const drawing::Vec3& center, double radius, double start, double end);

/// Moves, turns and scales the entity by the placement. False for a kind that cannot be placed
/// (an entity the program does not model). A block reference is placed as one only where
/// `Placement::keepsInsert` holds; elsewhere its axes are taken apart.
bool placeEntity(drawing::Entity& entity, const Placement& placement);

/// The world box of the entity in `drawing`: texts by the outlines of their font, block references
/// through their blocks. None for an entity the program does not model.
std::optional<drawing::Extents> entityBox(const drawing::Entity& entity, const drawing::Drawing& drawing);

/// The typeface of a text style: the TrueType family it names, else its font file.
std::wstring styleTypeface(const drawing::Drawing& drawing, const std::wstring& style);

/// A copy of the entity that shares nothing with it (attributes included); the codes that name
/// other objects of the drawing are dropped, so the copy can live in another space or drawing.
drawing::EntityRef copyEntity(const drawing::Entity& entity);

} // namespace kv::cadhost
