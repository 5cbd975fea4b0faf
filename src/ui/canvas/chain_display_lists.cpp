#include "ui/canvas/chain_display_lists.h"

#include "ui/canvas/sketch_renderer.h"

#include <QOpenGLWidget>

#include <GL/gl.h>

#include <algorithm>

namespace kv {

namespace {

// A display list holds at most this many views or vertices, so that a change compiles little again.
constexpr std::size_t kRunViews = 4096;
constexpr std::size_t kRunVertices = 65536;

// Line widths reach past the figures' vertices by a few pixels: the test is generous.
bool overlaps(const PlaneRect& a, const PlaneRect& b)
{
    const float marginX = 0.02f * b.getWidth(), marginY = 0.02f * b.getHeight();
    return a.getX() <= b.getX() + b.getWidth() + marginX && b.getX() - marginX <= a.getX() + a.getWidth() &&
           a.getY() <= b.getY() + b.getHeight() + marginY && b.getY() - marginY <= a.getY() + a.getHeight();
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

void ChainDisplayLists::compileScratch(Run& run)
{
    if (!run.list)
        run.list = glGenLists(1);
    scratch_.dropRepeatedLines();
    glNewList(run.list, GL_COMPILE);
    drawSketch(scratch_);
    glEndList();
    run.bounds = scratch_.bounds();
    run.scaleDependent = scratch_.dependsOnScale();
    run.pixelsPerUnit = scratch_.pixelsPerUnit();
    run.dirty = false;
    ++compilations_;
    scratch_.clear();
}

void ChainDisplayLists::compile(const DrawChain& chain, Run& run)
{
    const auto& views = chain.getViews();
    scratch_.clear();
    for (std::size_t i = run.first; i < run.end && i < views.size(); ++i)
        if (views[i])
            views[i]->draw(scratch_);
    compileScratch(run);
}

void ChainDisplayLists::compileAll(const DrawChain& chain)
{
    // Views go into a run until it is full; its list is then compiled from what they drew.
    const auto& views = chain.getViews();
    scratch_.clear();
    Run run;
    const auto close = [&](std::size_t end) {
        run.end = end;
        compileScratch(run);
        runs_.push_back(run);
        run = Run{end, end, 0, true, std::nullopt, false, 0};
    };
    for (std::size_t i = 0; i < views.size(); ++i) {
        if (views[i])
            views[i]->draw(scratch_);
        if (i + 1 - run.first >= kRunViews || scratch_.vertexCount() >= kRunVertices)
            close(i + 1);
    }
    if (run.first < views.size())
        close(views.size());
}

void ChainDisplayLists::draw(const DrawChain& chain, const PlaneRect& visible, float pixelsPerUnit)
{
    scratch_.setPixelsPerUnit(pixelsPerUnit);
    if (runs_.empty())
        compileAll(chain);
    for (Run& run : runs_) {
        // Texts at another level of detail cover the same area, so a run out of view waits for it;
        // a run whose views changed may have moved into view and is compiled at once.
        const bool rescaled = run.scaleDependent && (pixelsPerUnit > 2 * run.pixelsPerUnit ||
                                                     2 * pixelsPerUnit < run.pixelsPerUnit);
        const bool shown = run.bounds && overlaps(*run.bounds, visible);
        if (run.dirty || (rescaled && shown))
            compile(chain, run);
        if (run.bounds && overlaps(*run.bounds, visible))
            glCallList(run.list);
    }
}

} // namespace kv
