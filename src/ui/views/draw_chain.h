#pragma once

#include "ui/views/kv_view.h"

#include <vector>

namespace kv {

/// The views of a canvas in draw order: a later view is drawn over an earlier one, and the
/// searches go from the last to the first so that they find the view drawn on top. The chain owns
/// its views; it is built once and rebuilt with the records.
class DrawChain : public MObject
{
public:
    explicit DrawChain(std::vector<Ref<KVView>> views) : views_(std::move(views)) {}

    bool hasNext() const { return cursor_ < views_.size(); }
    /// The view at the cursor; call only after `hasNext`. A walk ends with `reset`.
    KVView* next() { return views_[cursor_++].get(); }
    void reset() { cursor_ = 0; }

    /// The last view whose hit test is true for `point`; null when none.
    KVView* findHit(const PlanePoint& point) const;
    /// The last picked view; null when none.
    KVView* findPicked() const;
    void setFlagOnAllViews(bool picked);

    const std::vector<Ref<KVView>>& getViews() const { return views_; }
    std::size_t size() const { return views_.size(); }

private:
    std::vector<Ref<KVView>> views_;
    std::size_t cursor_ = 0;
};

} // namespace kv
