#pragma once

#include "base/geometry.h"
#include "ui/views/draw_chain.h"
#include "ui/views/sketch.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

class QOpenGLWidget;

namespace kv {

/// The display lists of a draw chain: its views in runs of a few thousand, each run drawn into a
/// sketch of its own, drawn again only when one of its views changed or, for runs with texts, when
/// the zoom has halved or doubled and the run is in view; runs outside the visible area are not
/// drawn. A run drawn again is shown straight from its sketch's vertex arrays until
/// `compileWaiting` turns the sketch into the run's list, so that a frame never waits for a
/// compilation, which costs a software renderer several times the drawing.
/// The lists live in the context that is current when they are drawn and compiled.
class ChainDisplayLists
{
public:
    ChainDisplayLists() = default;
    ChainDisplayLists(const ChainDisplayLists&) = delete;
    ChainDisplayLists& operator=(const ChainDisplayLists&) = delete;

    /// Deletes the lists in the widget's context, when it has one, and forgets them.
    void release(QOpenGLWidget* widget);
    /// The view at `place` of the chain changed: its run is drawn again at the next draw.
    void viewChanged(std::size_t place);
    void invalidate();
    /// Shows the runs of `chain` that meet `visible`, the drawing area shown at `pixelsPerUnit`
    /// pixels a unit, drawing again what is missing or stale; runs with figures sized on screen
    /// are drawn again at any other scale, in view or not. The chain must be the one of the last
    /// `release`. Returns whether figures sized on screen were drawn, whose hit bounds may then
    /// have changed.
    bool draw(const DrawChain& chain, const PlaneRect& visible, float pixelsPerUnit);

    /// Whether some run is shown from its sketch and waits for its list.
    bool waiting() const;
    /// Compiles the lists of at most `count` waiting runs; returns whether others still wait.
    bool compileWaiting(std::size_t count);

    /// The runs drawn from their views so far (each once per change).
    std::size_t redraws() const { return redraws_; }
    /// The lists compiled so far.
    std::size_t compilations() const { return compilations_; }
    bool empty() const { return runs_.empty(); }

private:
    struct Run
    {
        std::size_t first = 0;
        std::size_t end = 0;
        unsigned list = 0;
        bool dirty = true;
        /// What the views drew, while the list does not hold it yet.
        std::unique_ptr<Sketch> waiting;
        /// What the run's figures cover, in drawing units; nothing when it drew nothing.
        std::optional<PlaneRect> bounds;
        /// Texts were drawn for `pixelsPerUnit`.
        bool scaleDependent = false;
        /// Figures were sized for `pixelsPerUnit`.
        bool screenSized = false;
        float pixelsPerUnit = 0;
    };
    void sketchAll(const DrawChain& chain, float pixelsPerUnit);
    void sketch(const DrawChain& chain, Run& run, float pixelsPerUnit);
    /// Keeps `figures` as what the run shows until its list is compiled.
    void keep(Run& run, std::unique_ptr<Sketch> figures);

    std::vector<Run> runs_;
    std::size_t redraws_ = 0;
    std::size_t compilations_ = 0;
};

} // namespace kv
