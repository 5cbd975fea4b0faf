#include "ui/canvas/chain_display_lists.h"

#include "ui/canvas/sketch_renderer.h"

#include <QOpenGLWidget>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

// A display list holds at most this many views or vertices, so that a change draws little again.
constexpr std::size_t kRunViews = 4096;
constexpr std::size_t kRunVertices = 65536;

// Line widths reach past the figures' vertices by a few pixels: the test is generous.
bool overlaps(const PlaneRect& a, const PlaneRect& b)
{
    const float marginX = 0.02f * b.getWidth(), marginY = 0.02f * b.getHeight();
    return a.getX() <= b.getX() + b.getWidth() + marginX && b.getX() - marginX <= a.getX() + a.getWidth() &&
           a.getY() <= b.getY() + b.getHeight() + marginY && b.getY() - marginY <= a.getY() + a.getHeight();
}

std::unique_ptr<Sketch> newSketch(float pixelsPerUnit)
{
    auto sketch = std::make_unique<Sketch>();
    sketch->setPixelsPerUnit(pixelsPerUnit);
    return sketch;
}

} // namespace

void ChainDisplayLists::release(QOpenGLWidget* widget)
{
    const bool current = widget && widget->context() && widget->isValid();
    if (current) {
        widget->makeCurrent();
        for (const Run& run : runs_)
            if (run.list)
                glDeleteLists(run.list, 1);
        widget->doneCurrent();
    }
    runs_.clear();
}

void ChainDisplayLists::viewChanged(std::size_t place)
{
    const auto run = std::upper_bound(runs_.begin(), runs_.end(), place,
                                      [](std::size_t i, const Run& r) { return i < r.first; });
    if (run != runs_.begin())
        std::prev(run)->dirty = true;
}

void ChainDisplayLists::invalidate()
{
    for (Run& run : runs_)
        run.dirty = true;
}

void ChainDisplayLists::keep(Run& run, std::unique_ptr<Sketch> figures)
{
    figures->dropRepeatedLines();
    run.bounds = figures->bounds();
    run.scaleDependent = figures->dependsOnScale();
    run.screenSized = figures->isScreenSized();
    run.pixelsPerUnit = figures->pixelsPerUnit();
    run.dirty = false;
    run.waiting = std::move(figures);
    ++redraws_;
}

void ChainDisplayLists::sketch(const DrawChain& chain, Run& run, float pixelsPerUnit)
{
    const auto& views = chain.getViews();
    auto figures = newSketch(pixelsPerUnit);
    for (std::size_t i = run.first; i < run.end && i < views.size(); ++i)
        if (views[i])
            views[i]->draw(*figures);
    keep(run, std::move(figures));
}

void ChainDisplayLists::sketchAll(const DrawChain& chain, float pixelsPerUnit)
{
    // Views go into a run until it is full.
    const auto& views = chain.getViews();
    auto figures = newSketch(pixelsPerUnit);
    Run run;
    const auto close = [&](std::size_t end) {
        run.end = end;
        keep(run, std::move(figures));
        runs_.push_back(std::move(run));
        run = Run{};
        run.first = run.end = end;
        figures = newSketch(pixelsPerUnit);
    };
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i])
            views[i]->draw(*figures);
        if (i + 1 - run.first >= kRunViews || figures->vertexCount() >= kRunVertices)
            close(i + 1);
    }
    if (run.first < views.size())
        close(views.size());
}

bool ChainDisplayLists::draw(const DrawChain& chain, const PlaneRect& visible, float pixelsPerUnit)
{
    bool sizedOnScreen = false;
    if (runs_.empty()) {
        sketchAll(chain, pixelsPerUnit);
        sizedOnScreen =
            std::any_of(runs_.begin(), runs_.end(), [](const Run& run) { return run.screenSized; });
    }
    for (Run& run : runs_) {
        // Texts at another level of detail cover the same area, so a run out of view waits for it;
        // a run whose views changed may have moved into view and is drawn again at once. Figures
        // sized on screen change their extent with every zoom step, and with it what they take
        // of the drawing and where they are hit.
        const bool rescaled = run.scaleDependent && (pixelsPerUnit > 2 * run.pixelsPerUnit ||
                                                     2 * pixelsPerUnit < run.pixelsPerUnit);
        const bool resized =
            run.screenSized && std::fabs(pixelsPerUnit - run.pixelsPerUnit) > 1e-3f * run.pixelsPerUnit;
        const bool shown = run.bounds && overlaps(*run.bounds, visible);
        if (run.dirty || resized || (rescaled && shown)) {
            sketch(chain, run, pixelsPerUnit);
            sizedOnScreen = sizedOnScreen || run.screenSized;
        }
        if (!run.bounds || !overlaps(*run.bounds, visible))
            continue;
        if (run.waiting)
            drawSketch(*run.waiting);
        else
            glCallList(run.list);
    }
    return sizedOnScreen;
}

bool ChainDisplayLists::waiting() const
{
    return std::any_of(runs_.begin(), runs_.end(), [](const Run& run) { return bool(run.waiting); });
}

bool ChainDisplayLists::compileWaiting(std::size_t count)
{
    for (Run& run : runs_) {
        if (!run.waiting)
            continue;
        if (count == 0)
            return true;
        if (!run.list)
            run.list = glGenLists(1);
        glNewList(run.list, GL_COMPILE);
        drawSketch(*run.waiting);
        glEndList();
        run.waiting.reset();
        ++compilations_;
        --count;
    }
    return false;
}

} // namespace kv
