#pragma once

#include "base/geometry.h"
#include "ui/views/draw_chain.h"
#include "ui/views/sketch.h"

#include <cstddef>
#include <optional>
#include <vector>

class QOpenGLWidget;

namespace kv {

/// The display lists of a draw chain: its views in runs of a few thousand, each run compiled into a
/// list from what its views drew, compiled again only when one of its views changed or, for runs
/// with texts, when the zoom has halved or doubled and the run is in view; runs outside the visible
/// area are not called.
/// The lists live in the context that is current when they are drawn.
class ChainDisplayLists
{
public:
    ChainDisplayLists() = default;
    ChainDisplayLists(const ChainDisplayLists&) = delete;
    ChainDisplayLists& operator=(const ChainDisplayLists&) = delete;

    /// Deletes the lists in the widget's context, when it has one, and forgets them.
    void release(QOpenGLWidget* widget);
    /// The view at `place` of the chain changed: its run is compiled again at the next draw.
    void viewChanged(std::size_t place);
    void invalidate();
    /// Calls the lists of `chain` (compiling what is missing or stale) that meet `visible`, the
    /// drawing area shown at `pixelsPerUnit` pixels a unit. The chain must be the one of the last
    /// `release`.
    void draw(const DrawChain& chain, const PlaneRect& visible, float pixelsPerUnit);

    /// The lists compiled so far (each once per change).
    std::size_t compilations() const { return compilations_; }
    bool empty() const { return runs_.empty(); }

private:
    struct Run
    {
        std::size_t first = 0;
        std::size_t end = 0;
        unsigned list = 0;
        bool dirty = true;
        /// What the run's figures cover, in drawing units; nothing when it drew nothing.
        std::optional<PlaneRect> bounds;
        /// Texts were drawn for `pixelsPerUnit`.
        bool scaleDependent = false;
        float pixelsPerUnit = 0;
    };
    void compileAll(const DrawChain& chain);
    void compile(const DrawChain& chain, Run& run);
    void compileScratch(Run& run);

    std::vector<Run> runs_;
    Sketch scratch_;
    std::size_t compilations_ = 0;
};

} // namespace kv
