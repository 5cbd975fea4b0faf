#include "geology/columns/column_cells.h"

namespace kv {

namespace {

void movePoint(SpacePoint& point, float dx, float dy)
{
    point.x += dx;
    point.y += dy;
}

void moveRect(PlaneRect& rect, float dx, float dy)
{
    rect.origin.x += dx;
    rect.origin.y += dy;
}

/// A bend moves only as a pair, since one point alone gives no shape.
void movePair(std::optional<SpacePoint>& left, std::optional<SpacePoint>& right, float dx, float dy)
{
    if (!left || !right)
        return;
    movePoint(*left, dx, dy);
    movePoint(*right, dx, dy);
}

void moveOutline(ColumnLayerBlock& block, float dx, float dy)
{
    movePoint(block.first, dx, dy);
    movePoint(block.second, dx, dy);
    movePair(block.upperLeft, block.upperRight, dx, dy);
    movePair(block.lowerLeft, block.lowerRight, dx, dy);
}

} // namespace

void IgkCell::moveBy(float dx, float dy)
{
    moveRect(rect, dx, dy);
}

void KVIndexCell::moveBy(float dx, float dy)
{
    for (ColumnLayerItem& item : items) {
        for (auto& [number, anchor] : item.anchors)
            movePoint(anchor, dx, dy);
        for (auto& [number, rect] : item.rects)
            moveRect(rect, dx, dy);
        moveOutline(item.block, dx, dy);
        movePoint(item.block.textTopLeft, dx, dy);
        movePoint(item.block.textBottomRight, dx, dy);
        movePoint(item.block.textPoint, dx, dy);
    }
}

void IgkHatchCell::moveBy(float dx, float dy)
{
    for (HatchEntry& entry : entries)
        moveRect(entry.rect, dx, dy);
}

// The soil texts are laid out after the move, so their boxes stay where they are.
void IgkGroundCell::moveBy(float dx, float dy)
{
    for (SoilEntry& entry : entries)
        moveOutline(entry.block, dx, dy);
}

} // namespace kv
