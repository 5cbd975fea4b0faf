/*
 * Builds the plan's point symbols and keeps their parts together when they are shifted. Geometry
 * is laid out around the true position, and the offsets are stored apart from it, so that lining
 * symbols up leaves the position unchanged. The pit sign's polygons hold offsets of their own, so
 * a shift has to reach the base symbol and the three polygons alike.
 */
#include "model/entities/gl_point_symbols.h"

namespace kv {

namespace {

constexpr SpacePoint kBlack{0, 0, 0};
constexpr SpacePoint kWhite{1, 1, 1};
/// The width of the pit sign's black border.
constexpr float kPitBorder = 0.2f;

Ref<GLPolygonDB> makeSignPolygon(std::vector<SpacePoint> points, const SpacePoint& color, float yOffset)
{
    return makeRef<GLPolygonDB>(newId(), std::move(points), color, yOffset, Id{});
}

} // namespace

// At position (10, 20) with size 4 the square starts at (8, 18) and is 4 wide; it is stored
// without offsets.
GLPointSymbolDB::GLPointSymbolDB(const Id& id, std::wstring code, float labelHeight,
                                 const SpacePoint& position, float size, const SpacePoint& color,
                                 float yOffset, std::wstring typeTag)
    : GLObjectDB(id, std::move(typeTag), Id{}), size_(size), color_(color), position_(position),
      code_(std::move(code)), labelHeight_(labelHeight), yOffset_(yOffset),
      square_(position.x - size / 2, position.y - size / 2, size, size)
{}

PlaneRect GLPointSymbolDB::getHitSquare() const
{
    return {square_.getX() + xOffset_, square_.getY() + yOffset_, square_.getWidth(), square_.getHeight()};
}

GLNounDB::GLNounDB(const Id& id, std::wstring code, float labelHeight, const SpacePoint& position, float size,
                   const SpacePoint& color, float yOffset, std::wstring typeTag)
    : GLPointSymbolDB(id, std::move(code), labelHeight, position, size, color, yOffset, std::move(typeTag))
{
    const float x = position.x;
    const float y = position.y;
    const float h = size / 2;
    const float b = kPitBorder;
    outerSquare_ = makeSignPolygon(
        {{x - h, y - h, 0}, {x + h, y - h, 0}, {x + h, y + h, 0}, {x - h, y + h, 0}}, kBlack, yOffset);
    // With size 2 the half side is 1 and this square reaches 0.8 from the centre, leaving the 0.2
    // border.
    innerSquare_ = makeSignPolygon({{x - h + b, y - h + b, 0},
                                    {x + h - b, y - h + b, 0},
                                    {x + h - b, y + h - b, 0},
                                    {x - h + b, y + h - b, 0}},
                                   kWhite, yOffset);
    triangle_ = makeSignPolygon({{x - h, y - h, 0}, {x + h, y - h, 0}, {x - h, y + h, 0}}, kBlack, yOffset);
}

void GLNounDB::setXOffset(float offset)
{
    // The qualified call updates the offset that the label and hit square use; the loop then
    // passes the same value to the polygons, without which the sign would stay behind.
    GLPointSymbolDB::setXOffset(offset);
    for (const auto* polygon : {&outerSquare_, &innerSquare_, &triangle_})
        (*polygon)->setXOffset(offset);
}

void GLNounDB::setYOffset(float offset)
{
    GLPointSymbolDB::setYOffset(offset);
    for (const auto* polygon : {&outerSquare_, &innerSquare_, &triangle_})
        (*polygon)->setYOffset(offset);
}

} // namespace kv
