#pragma once

#include "base/geometry.h"
#include "constants/codes.h"
#include "constants/framework.h"
#include "ui/canvas/view_projection.h"
#include "ui/views/outline_font.h"

#include <QMatrix4x4>
#include <QOpenGLWidget>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <optional>
#include <vector>

class QMouseEvent;
class QWheelEvent;

namespace kv {

class KVWidget;

/// The view of a canvas: the visible rectangle in drawing coordinates, its projection, pan, zoom
/// about the cursor, the zoom window, the cursor position in the status bar, animations along
/// points and the outline-font display lists. It owns no widget: the widget forwards its paint,
/// resize, mouse and wheel events. The scene is drawn by the derived class in `drawScene`.
///
/// The view is kept here and loaded at every paint (native painting replaces the matrices), and
/// widget positions are mapped by arithmetic from it, in the widget's logical pixels.
class OpenGLController
{
public:
    explicit OpenGLController(KV_Modes mode);
    virtual ~OpenGLController();
    OpenGLController(const OpenGLController&) = delete;
    OpenGLController& operator=(const OpenGLController&) = delete;

    /// Draws the scene in the current projection and model-view matrix.
    virtual void drawScene() = 0;
    /// Called once the widget's OpenGL context is made; makes the font lists.
    virtual void initializeGL();
    /// The widget's mouse handlers; the defaults map the press and pan with the left or middle button.
    virtual void mousePressEvent(QMouseEvent* event) { mapMouseEvent(event); }
    virtual void mouseMoveEvent(QMouseEvent* event) { mapMousePosition(event, true); }

    /// The widget is not owned; either of the two may go first.
    void setWidget(QOpenGLWidget* widget) { widget_ = widget; }
    QOpenGLWidget* getWidget() const { return widget_; }
    void setStatusWidget(KVWidget* widget) { statusWidget_ = widget; }
    KV_Modes mode() const { return mode_; }

    const PlaneRect* getViewRect() const { return &viewRect_; }
    void setViewRect(const PlaneRect& rect) { viewRect_ = rect; }
    const PlanePoint& getViewSize() const { return viewSize_; }
    void setViewSize(const PlanePoint& size) { viewSize_ = size; }
    const SpacePoint& getBackgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(const SpacePoint& colour) { backgroundColor_ = colour; }
    const QMatrix4x4& getModelView() const { return modelView_; }
    /// The projection of the current view onto the widget as it is now.
    ViewProjection currentProjection() const;

    /// The sum of the pan steps since the last clear, in drawing units.
    PlanePoint getScrollOffset() const { return scrollOffset_; }
    /// Stores the offset and moves the view back by it; an offset of (0, 0) leaves the view.
    void setScrollOffset(const PlanePoint& offset);
    void clearOffsets();
    /// Starts a zoom window: the next press, drag and release choose the new view. The view stays
    /// as it is until then.
    void resetView();
    bool isZoomWindowActive() const { return zoomWindowActive_; }
    /// The band dragged so far, normalised, in drawing units; none before the first drag step.
    std::optional<PlaneRect> zoomBand() const;

    /// Makes the 256 glyph display lists of the canvas font. Throws MException
    /// "Ошибка инициализации OpenGL!" without a widget.
    void createFontLists();
    unsigned getFontListBase() const { return fontListBase_; }
    const GlyphMetrics* getGlyphMetrics() const;

    void paintGL();
    /// The widget's new size: the view takes its shape.
    virtual void resizeGL(int width, int height);
    /// A press: keeps the position and returns its drawing point, (0, 0) for other buttons.
    PlanePoint mapMouseEvent(QMouseEvent* event);
    /// A move: the cursor's drawing point; pans when `pan` is true and a pan button is held.
    PlanePoint mapMousePosition(QMouseEvent* event, bool pan);
    void mouseReleaseEvent(QMouseEvent* event);
    /// One zoom step about the cursor; returns the zoom count one lower forward, one higher back.
    int wheelEvent(QWheelEvent* event, int zoomCount);

    void pan(const PlanePoint& to, const PlanePoint& from);
    /// Forward (flags zero or positive as a signed 16-bit number) zooms in by 0.95, back out.
    void zoomRepeated(int flags, const PlanePoint& point, unsigned count);
    void zoomAt(int flags, const PlanePoint& point);
    /// The sheet's first placement: moved right by half its width and shrunk by 5 % about its centre.
    void zoomOutStep();
    void multiplyModelView(const PlanePoint& offset);

    PlanePoint mapWidgetPoint(const PlanePoint& widgetPoint) const;
    void showCursorPosition(const PlanePoint& widgetPoint);

    /// Moves the view's origin through the points, one every 30 ms, then calls `arrived` (at once
    /// without points); a new animation stops the running one, whose `arrived` is not called, and
    /// the timer ends with the controller.
    void animateOverPoints(const std::vector<SpacePoint>& points, std::function<void()> arrived = {});
    /// Leaves the view where it is: the owner shows the point by its marker.
    void animateToPoint(const SpacePoint& point);
    bool isAnimating() const { return animationTimer_.isActive(); }

protected:
    void update();

private:
    void project();
    /// Moves the drawing by `offset` (drawing units) across the widget.
    void moveDrawing(const PlanePoint& offset);
    void animationTick();
    float zoomFactor(int flags) const;

    QPointer<QOpenGLWidget> widget_;
    KVWidget* statusWidget_ = nullptr;
    unsigned fontListBase_ = 0;
    PlaneRect viewRect_ = kDefaultViewRect;
    PlanePoint viewSize_ = kDefaultCanvasSize;
    SpacePoint backgroundColor_;
    bool initialPlacement_ = true;
    float zoomStep_ = 0.95f;
    PlanePoint lastPanPoint_;
    KV_Modes mode_;
    bool zoomWindowActive_ = false;
    std::optional<PlanePoint> bandStart_;
    std::optional<PlanePoint> bandEnd_;
    PlanePoint scrollOffset_;
    QMatrix4x4 modelView_;
    QTimer animationTimer_;
    std::vector<SpacePoint> animationPoints_;
    std::function<void()> animationArrived_;
    std::size_t animationStep_ = 0;
};

} // namespace kv
