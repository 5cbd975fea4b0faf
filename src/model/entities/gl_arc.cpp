/*
 * Checks a circle's centre in x and y; z plays no part.
 */
#include "model/entities/gl_arc.h"

namespace kv {

bool GLCircleDB::isAtOrigin() const
{
    return centre_.x < kGeometryTolerance && centre_.y < kGeometryTolerance;
}

} // namespace kv
