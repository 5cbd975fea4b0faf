#include "ui/canvas/view_canvas_controller.h"

#include <QMouseEvent>
#include <QOpenGLWidget>

#include <GL/gl.h>

#include <algorithm>

namespace kv {

namespace {

// The canvas counts as idle once it has painted nothing for this long: a pointer that moves on
// paints far more often, and a list compiled meanwhile would hold its next frame back.
constexpr int kIdleMilliseconds = 150;

} // namespace

ViewCanvasController::ViewCanvasController(KV_Modes mode) : OpenGLController(mode)
{
    idleCompilation_.setSingleShot(true);
    QObject::connect(&idleCompilation_, &QTimer::timeout, [this] { compileInIdleTime(); });
}

ViewCanvasController::~ViewCanvasController()
{
    releaseLists();
}

void ViewCanvasController::releaseLists()
{
    idleCompilation_.stop();
    lists_.release(getWidget());
}

void ViewCanvasController::compileInIdleTime()
{
    QOpenGLWidget* widget = getWidget();
    if (!widget || !widget->isValid())
        return;
    widget->makeCurrent();
    const bool more = lists_.compileWaiting(1);
    widget->doneCurrent();
    if (more)
        idleCompilation_.start(0);
}

void ViewCanvasController::setChain(Ref<DrawChain> chain)
{
    releaseLists();
    chain_ = std::move(chain);
    highlighted_ = nullptr;
    lastHits_.clear();
    places_.clear();
    static const std::vector<Ref<KVView>> none;
    const auto& views = chain_ ? chain_->getViews() : none;
    for (std::size_t i = 0; i < views.size(); ++i)
        places_[views[i].get()] = i;
    indexedScale_.reset(); // built by the first frame, which sizes the views on screen
    update();
}

void ViewCanvasController::viewChanged(KVView* view)
{
    const auto place = places_.find(view);
    if (place == places_.end())
        return;
    lists_.viewChanged(place->second);
    update();
}

void ViewCanvasController::invalidateScene()
{
    lists_.invalidate();
    update();
}

void ViewCanvasController::drawScene()
{
    if (!chain_)
        return;
    // Views sized on screen are hit where they were drawn last: the index follows them to each new
    // scale. A hover draws its symbol again at the same scale, where the bounds stay.
    const float scale = pixelsPerUnit();
    const bool sizedOnScreen = lists_.draw(*chain_, visibleArea(), scale);
    if ((sizedOnScreen || !indexedScale_) && indexedScale_ != scale)
        buildIndex(scale);
    if (lists_.waiting()) {
        glFinish(); // the quiet time counts from the frame's end, not from handing it over
        idleCompilation_.start(kIdleMilliseconds);
    }
}

void ViewCanvasController::buildIndex(float scale)
{
    index_.build(chain_->getViews());
    indexedScale_ = scale;
}

float ViewCanvasController::pixelsPerUnit() const
{
    const QOpenGLWidget* widget = getWidget();
    const PlaneRect visible = visibleArea();
    return widget && visible.getHeight() > 0
               ? float(widget->height() * widget->devicePixelRatioF()) / visible.getHeight()
               : 0;
}

PlaneRect ViewCanvasController::visibleArea() const
{
    const QOpenGLWidget* widget = getWidget();
    if (!widget)
        return {};
    const float w = float(widget->width()), h = float(widget->height());
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool first = true;
    for (const PlanePoint& corner :
         {PlanePoint{0, 0}, PlanePoint{w, 0}, PlanePoint{0, h}, PlanePoint{w, h}}) {
        const PlanePoint p = mapWidgetPoint(corner);
        if (first)
            minX = maxX = p.x, minY = maxY = p.y, first = false;
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

KVView* ViewCanvasController::findHit(const PlanePoint& point)
{
    if (!chain_)
        return nullptr;
    if (!indexedScale_)
        buildIndex(0); // no frame yet
    const auto& views = chain_->getViews();
    const std::vector<std::size_t> candidates = index_.candidates(point);
    std::vector<std::size_t> hits;
    KVView* found = nullptr;
    for (auto i = candidates.rbegin(); i != candidates.rend() && !found; ++i)
        if (views[*i]->hitTest(point)) {
            found = views[*i].get();
            hits.push_back(*i);
        }
    // Views that were hit before and were not asked now drop what the pointer showed on them.
    for (const std::size_t i : lastHits_) {
        const bool asked = std::find(candidates.begin(), candidates.end(), i) != candidates.end();
        if (!asked && views[i]->hitTest(point))
            hits.push_back(i);
    }
    // Draw again the views whose figure the tests may have changed.
    for (const auto* list : {&lastHits_, &hits})
        for (const std::size_t i : *list)
            if (views[i]->hitChangesFigure())
                viewChanged(views[i].get());
    lastHits_ = std::move(hits);
    return found;
}

KVView* ViewCanvasController::hoverAt(const PlanePoint& point)
{
    KVView* view = findHit(point);
    if (view == highlighted_)
        return view;
    if (highlighted_) {
        highlighted_->setHighlighted(false);
        viewChanged(highlighted_);
    }
    highlighted_ = view;
    if (view) {
        view->setHighlighted(true);
        viewChanged(view);
    }
    return view;
}

KVView* ViewCanvasController::togglePickOfHighlighted()
{
    if (!highlighted_)
        return nullptr;
    highlighted_->setPicked(!highlighted_->isPicked());
    viewChanged(highlighted_);
    if (pickHandler_)
        pickHandler_(highlighted_);
    return highlighted_;
}

void ViewCanvasController::mousePressEvent(QMouseEvent* event)
{
    mapMouseEvent(event);
    if (event->button() == Qt::LeftButton && !isZoomWindowActive())
        togglePickOfHighlighted();
}

void ViewCanvasController::mouseMoveEvent(QMouseEvent* event)
{
    const PlanePoint p = mapMousePosition(event, true);
    if (!isZoomWindowActive())
        hoverAt(p);
}

} // namespace kv
