#pragma once

#include "ui/canvas/chain_display_lists.h"
#include "ui/canvas/opengl_controller.h"
#include "ui/canvas/view_index.h"
#include "ui/views/draw_chain.h"
#include "ui/views/sketch.h"

#include <QTimer>

#include <functional>
#include <optional>
#include <unordered_map>

namespace kv {

/// A canvas of views: draws a draw chain in display lists of a few thousand views each, which are
/// drawn again only when one of their views changes, and finds the view under the pointer through
/// an index. Hovering highlights that view; a click toggles its pick. What was drawn again is shown
/// from its vertex arrays and compiled into its list once the canvas has painted nothing for a
/// moment, one list at a time, so that neither the first frame nor a hover waits for compiling.
class ViewCanvasController : public OpenGLController
{
public:
    explicit ViewCanvasController(KV_Modes mode);
    ~ViewCanvasController() override;

    /// Shows the views of `chain`, drawn in its order.
    void setChain(Ref<DrawChain> chain);
    const Ref<DrawChain>& chain() const { return chain_; }
    /// Draws `view` again at the next paint; call it after changing a view's state from outside.
    void viewChanged(KVView* view);
    /// Draws every view again at the next paint.
    void invalidateScene();

    void drawScene() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    /// The view drawn on top whose hit test is true for `point`; null when none.
    KVView* findHit(const PlanePoint& point);
    /// Highlights the view under `point` (and only it); returns it.
    KVView* hoverAt(const PlanePoint& point);
    KVView* highlighted() const { return highlighted_; }
    /// Toggles the pick of the highlighted view; returns it, null when nothing is under the pointer.
    KVView* togglePickOfHighlighted();
    /// Called after a click has toggled the pick of a view.
    void setPickHandler(std::function<void(KVView*)> handler) { pickHandler_ = std::move(handler); }

    /// The runs of views drawn again for the scene so far (each once per change).
    std::size_t redrawnChunks() const { return lists_.redraws(); }
    /// The display lists compiled for the scene so far.
    std::size_t compiledChunks() const { return lists_.compilations(); }
    /// Whether some of the scene is shown from vertex arrays and waits to be compiled.
    bool compilationWaiting() const { return lists_.waiting(); }

    /// The drawing area the widget shows now.
    PlaneRect visibleArea() const;
    /// The pixels a drawing unit takes on the widget now; 0 without a widget.
    float pixelsPerUnit() const;

private:
    void releaseLists();
    void buildIndex(float scale);
    /// Compiles one waiting list and comes back for the next one after the events waiting.
    void compileInIdleTime();

    Ref<DrawChain> chain_;
    ViewIndex index_;
    /// The pixels a unit at which the index's views were last sized; empty when it is to be built.
    std::optional<float> indexedScale_;
    ChainDisplayLists lists_;
    std::unordered_map<const KVView*, std::size_t> places_;
    /// The views whose hit test was true at the last search: their end grips may have to go.
    std::vector<std::size_t> lastHits_;
    KVView* highlighted_ = nullptr;
    std::function<void(KVView*)> pickHandler_;
    QTimer idleCompilation_;
};

} // namespace kv
