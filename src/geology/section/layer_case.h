#pragma once

#include "base/geometry.h"
#include "geology/section/column_pair.h"
#include "model/entities/gl_object.h"

#include <string>
#include <vector>

namespace kv {

// A finished layer body between two columns, as the case builders hand it back. Plain values: the
// drawing step turns the index text and the contact lines into drawing records.

/// One edge of a body's outline as drawn.
struct ContactLine
{
    SpacePoint from;
    SpacePoint to;
    /// The edge lies along a column, or repeats a line of a neighbouring body: not drawn as a contact
    /// between layers.
    bool onColumn = false;

    /// The same two end points, in either direction.
    bool isSameSegment(const ContactLine& other) const
    {
        return (pointsEqual3(from, other.from) && pointsEqual3(to, other.to)) ||
               (pointsEqual3(from, other.to) && pointsEqual3(to, other.from));
    }
    friend bool operator==(const ContactLine&, const ContactLine&) = default;
};

/// One layer body.
struct LayerCase
{
    std::wstring text;              // the body's index: its IGE
    ColumnPair pair;                // the pair as it was when the body was made (its working lists empty)
    std::vector<ContactLine> lines; // in outline order, the closing edge last
    /// Drawing records the section editor attaches to the body; lowered with it.
    std::vector<Ref<GLObjectDB>> extra;
    std::vector<SpacePoint> contour;   // the outline in order, closed from the last point to the first
    std::vector<CornerRecord> corners; // pinch-out records
    CornerSet cornerSet;
    SpacePoint anchor;    // where the index text stands
    CornerPair leftEdge;  // upper and lower point of the body's left boundary
    CornerPair rightEdge; // the same on its right boundary
};

using LayerCases = std::vector<LayerCase>;

} // namespace kv
