#pragma once

#include "platform/drawing/drawing.h"

namespace kv::cadhost {

/// A plane similarity of the drawing (a move, or the placement of a block reference: scale,
/// mirroring, rotation and position) with a scale and shift of z.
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
};

/// Moves, turns and scales the entity by the placement. False for a kind that cannot be placed
/// (an entity the program does not model).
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
