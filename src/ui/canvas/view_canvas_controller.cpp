#include "ui/canvas/view_canvas_controller.h"

#include "ui/canvas/sketch_renderer.h"

#include <QMouseEvent>
#include <QOpenGLWidget>

#include <GL/gl.h>

#include <algorithm>

namespace kv {

namespace {

// A display list holds at most this many views or vertices, so that a change compiles little again.
constexpr std::size_t kChunkViews = 4096;
constexpr std::size_t kChunkVertices = 65536;

// Line widths reach past the figures' vertices by a few pixels: the test is generous.
bool overlaps(const PlaneRect& a, const PlaneRect& b)
{
    const float marginX = 0.02f * b.getWidth(), marginY = 0.02f * b.getHeight();
    return a.getX() <= b.getX() + b.getWidth() + marginX && b.getX() - marginX <= a.getX() + a.getWidth() &&
           a.getY() <= b.getY() + b.getHeight() + marginY && b.getY() - marginY <= a.getY() + a.getHeight();
}

} // namespace

ViewCanvasController::ViewCanvasController(KV_Modes mode) : OpenGLController(mode) {}

ViewCanvasController::~ViewCanvasController()
{
    releaseLists();
}

void ViewCanvasController::releaseLists()
{
    QOpenGLWidget* widget = getWidget();
    const bool current = widget && widget->context() && widget->isValid();
    if (current)
        widget->makeCurrent();
    for (const Chunk& chunk : chunks_)
        if (chunk.list && current)
            glDeleteLists(chunk.list, 1);
    if (current)
        widget->doneCurrent();
    chunks_.clear();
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
    index_.build(views);
    update();
}

void ViewCanvasController::viewChanged(KVView* view)
{
    const auto place = places_.find(view);
    if (place == places_.end())
        return;
    const auto chunk = std::upper_bound(chunks_.begin(), chunks_.end(), place->second,
                                        [](std::size_t i, const Chunk& c) { return i < c.first; });
    if (chunk != chunks_.begin())
        std::prev(chunk)->dirty = true;
    update();
}

void ViewCanvasController::invalidateScene()
{
    for (Chunk& chunk : chunks_)
        chunk.dirty = true;
    update();
}

void ViewCanvasController::compileScratch(Chunk& chunk)
{
    if (!chunk.list)
        chunk.list = glGenLists(1);
    glNewList(chunk.list, GL_COMPILE);
    drawSketch(scratch_);
    glEndList();
    chunk.bounds = scratch_.bounds();
    chunk.scaleDependent = scratch_.dependsOnScale();
    chunk.pixelsPerUnit = scratch_.pixelsPerUnit();
    chunk.dirty = false;
    ++compilations_;
    scratch_.clear();
}

void ViewCanvasController::compile(Chunk& chunk)
{
    const auto& views = chain_->getViews();
    scratch_.clear();
    for (std::size_t i = chunk.first; i < chunk.end; ++i)
        if (views[i])
            views[i]->draw(scratch_);
    compileScratch(chunk);
}

void ViewCanvasController::compileAll()
{
    // Views go into a chunk until it is full; its list is then compiled from what they drew.
    const auto& views = chain_->getViews();
    scratch_.clear();
    Chunk chunk;
    const auto close = [&](std::size_t end) {
        chunk.end = end;
        compileScratch(chunk);
        chunks_.push_back(chunk);
        chunk = Chunk{end, end, 0, true, std::nullopt, false, 0};
    };
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i])
            views[i]->draw(scratch_);
        if (i + 1 - chunk.first >= kChunkViews || scratch_.vertexCount() >= kChunkVertices)
            close(i + 1);
    }
    if (chunk.first < views.size())
        close(views.size());
}

void ViewCanvasController::drawScene()
{
    if (!chain_)
        return;
    const PlaneRect visible = visibleArea();
    const QOpenGLWidget* widget = getWidget();
    scratch_.setPixelsPerUnit(
        visible.getHeight() > 0 ? float(widget->height() * widget->devicePixelRatioF()) / visible.getHeight()
                                : 0);
    if (chunks_.empty())
        compileAll();
    const float pixels = scratch_.pixelsPerUnit();
    for (Chunk& chunk : chunks_) {
        if (chunk.scaleDependent && (pixels > 2 * chunk.pixelsPerUnit || 2 * pixels < chunk.pixelsPerUnit))
            chunk.dirty = true;
        if (chunk.dirty)
            compile(chunk);
        if (chunk.bounds && overlaps(*chunk.bounds, visible))
            glCallList(chunk.list);
    }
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
