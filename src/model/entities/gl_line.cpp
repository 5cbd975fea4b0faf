/*
 * Builds a segment and compares two by their ends alone, ignoring width, colour and line type. The
 * vertical flag is computed once, which holds because the ends have no setters.
 */
#include "model/entities/gl_line.h"

namespace kv {

GLLineDB::GLLineDB(const Id& id, const SpacePoint& start, const SpacePoint& end, float width,
                   const SpacePoint& color, LineType lineType, const Id& ownerId, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), ownerId), start_(start), end_(end), color_(color),
      lineType_(lineType), width_(width), vertical_(isVerticalSegment(start, end))
{}

bool GLLineDB::isSameSegment(const GLLineDB& other) const
{
    return (start_ == other.start_ && end_ == other.end_) || (start_ == other.end_ && end_ == other.start_);
}

} // namespace kv
