/*
 * Searches the views from the last to the first and sets the picked flag on them in draw order;
 * null entries are passed over.
 */
#include "ui/views/draw_chain.h"

namespace kv {

KVView* DrawChain::findHit(const PlanePoint& point) const
{
    // The search stops at the first hit, so the hit tests of views further down, which may change
    // their records, do not run.
    for (auto view = views_.rbegin(); view != views_.rend(); ++view)
        if (*view && (*view)->hitTest(point))
            return view->get();
    return nullptr;
}

KVView* DrawChain::findPicked() const
{
    for (auto view = views_.rbegin(); view != views_.rend(); ++view)
        if (*view && (*view)->isPicked())
            return view->get();
    return nullptr;
}

void DrawChain::setFlagOnAllViews(bool picked)
{
    for (const Ref<KVView>& view : views_)
        if (view)
            view->setPicked(picked);
}

} // namespace kv
