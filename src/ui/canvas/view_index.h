#pragma once

#include "ui/views/kv_view.h"

#include <vector>

namespace kv {

/// The views that can be hit, filed in a grid of cells over their hit bounds, so that the view
/// under the pointer is found among the few of its cell.
class ViewIndex
{
public:
    /// `views` in draw order; the index keeps their places in it.
    void build(const std::vector<Ref<KVView>>& views);
    /// The places (in draw order, ascending) of the views whose bounds hold `point`.
    std::vector<std::size_t> candidates(const PlanePoint& point) const;
    std::size_t size() const { return entries_; }

private:
    PlaneRect extent_;
    int columns_ = 0;
    int rows_ = 0;
    float cellWidth_ = 1;
    float cellHeight_ = 1;
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<PlaneRect> bounds_;
    std::size_t entries_ = 0;
};

} // namespace kv
