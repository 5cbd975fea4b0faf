/*
 * Narrows a point search to the views filed in one cell of a uniform grid. A build first collects
 * the usable hit bounds and their common extent, then files each view's place in every cell its
 * bounds touch. A search picks the point's cell and tests the exact bounds there. Bounds are
 * copied at build time, so a view that moves or resizes is found at its old place until the next
 * build.
 */
#include "ui/canvas/view_index.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// Cells a side at most: enough for the views of a large site, little memory for an empty one.
constexpr int kMaxCells = 512;

// Turns a negative size into a positive one over the same area: x 10 with width -4 becomes x 6
// with width 4.
PlaneRect normalised(const PlaneRect& r)
{
    const float x = std::min(r.getX(), r.getX() + r.getWidth());
    const float y = std::min(r.getY(), r.getY() + r.getHeight());
    return {x, y, std::fabs(r.getWidth()), std::fabs(r.getHeight())};
}

// One infinite or NaN bound would spoil the extent shared by all views and the cell numbers
// computed from it.
bool isFinite(const PlaneRect& r)
{
    return std::isfinite(r.getX()) && std::isfinite(r.getY()) && std::isfinite(r.getWidth()) &&
           std::isfinite(r.getHeight());
}

} // namespace

void ViewIndex::build(const std::vector<Ref<KVView>>& views)
{
    bounds_.assign(views.size(), PlaneRect(0, 0, -1, -1)); // a negative size holds nothing
    cells_.clear();
    entries_ = 0;
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        const auto bounds = views[i] ? views[i]->hitBounds() : std::nullopt;
        if (!bounds || !isFinite(*bounds))
            continue;
        const PlaneRect b = normalised(*bounds);
        bounds_[i] = b;
        ++entries_;
        if (!any)
            minX = b.getX(), minY = b.getY(), maxX = b.getX() + b.getWidth(), maxY = b.getY() + b.getHeight();
        minX = std::min(minX, b.getX()), minY = std::min(minY, b.getY());
        maxX = std::max(maxX, b.getX() + b.getWidth()), maxY = std::max(maxY, b.getY() + b.getHeight());
        any = true;
    }
    if (!any) {
        columns_ = rows_ = 0;
        return;
    }
    extent_ = PlaneRect(minX, minY, maxX - minX, maxY - minY);
    // Aims at about one cell per entry: 1000 entries give a side of 32, so 1024 cells.
    const int side = std::clamp(int(std::ceil(std::sqrt(double(entries_)))), 1, kMaxCells);
    columns_ = rows_ = side;
    // Views all on one vertical line have no width in common; a size of 1 avoids dividing by zero.
    cellWidth_ = extent_.getWidth() > 0 ? extent_.getWidth() / side : 1;
    cellHeight_ = extent_.getHeight() > 0 ? extent_.getHeight() / side : 1;
    cells_.assign(std::size_t(columns_) * rows_, {});
    // The far edge falls one past the last cell: 100 over four cells of 25 gives 4, clamped to 3.
    const auto cellOf = [](float value, float origin, float size, int count) {
        return std::clamp(int((value - origin) / size), 0, count - 1);
    };
    // Going through the places in ascending order keeps each cell's list in draw order.
    for (std::size_t i = 0; i < bounds_.size(); ++i) {
        const PlaneRect& b = bounds_[i];
        if (b.getWidth() < 0)
            continue;
        const int c0 = cellOf(b.getX(), extent_.getX(), cellWidth_, columns_);
        const int c1 = cellOf(b.getX() + b.getWidth(), extent_.getX(), cellWidth_, columns_);
        const int r0 = cellOf(b.getY(), extent_.getY(), cellHeight_, rows_);
        const int r1 = cellOf(b.getY() + b.getHeight(), extent_.getY(), cellHeight_, rows_);
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c)
                cells_[std::size_t(r) * columns_ + c].push_back(i);
    }
}

std::vector<std::size_t> ViewIndex::candidates(const PlanePoint& point) const
{
    if (columns_ == 0 || !extent_.contains(point))
        return {};
    const int c = std::clamp(int((point.x - extent_.getX()) / cellWidth_), 0, columns_ - 1);
    const int r = std::clamp(int((point.y - extent_.getY()) / cellHeight_), 0, rows_ - 1);
    std::vector<std::size_t> found;
    for (const std::size_t i : cells_[std::size_t(r) * columns_ + c])
        if (bounds_[i].contains(point))
            found.push_back(i);
    return found;
}

} // namespace kv
