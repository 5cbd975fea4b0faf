/*
 * Keeps a canvas's view as two parts, the visible rectangle viewRect_ and the matrix modelView_,
 * and changes them on mouse, wheel and timer events. In StaticProbing mode pan and zoom go into
 * the matrix and the sheet keeps its projection; in the other modes they change the rectangle,
 * which project() then fits to the widget. paintGL loads both parts before drawScene, and
 * mapWidgetPoint reads the same two, so mouse positions match what is painted. A zoom window runs
 * from resetView through press and drag to mouseReleaseEvent, which applies the band.
 */
#include "ui/canvas/opengl_controller.h"

#include "base/mexception.h"
#include "platform/text.h"
#include "ui/canvas/canvas_widget.h"
#include "ui/kv_widget.h"

#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QPainter>
#include <QWheelEvent>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

namespace kv {

namespace {

constexpr int kAnimationInterval = 30; // ms
// GL_MULTISAMPLE_FILTER_HINT_NV
constexpr GLenum kMultisampleFilterHint = 0x8534;

SpacePoint backgroundOf(KV_Modes mode)
{
    if (mode == KV_Modes::StaticProbing)
        return {0.5f, 0.5f, 0.5f};
    if (mode == KV_Modes::IgkSetup)
        return {1, 1, 1};
    return {0, 0, 0};
}

bool isPanButton(Qt::MouseButtons buttons)
{
    return buttons & (Qt::LeftButton | Qt::MiddleButton);
}

/// Forward: the low 16 bits zero or positive as a signed number.
bool isForward(int flags)
{
    // Only the low 16 bits count: 120 is forward, -120 (low bits 0xFF88) is back, and 40000 is
    // back too, since it reads as -25536.
    return static_cast<std::int16_t>(flags & 0xFFFF) >= 0;
}

} // namespace

OpenGLController::OpenGLController(KV_Modes mode) : backgroundColor_(backgroundOf(mode)), mode_(mode)
{
    animationTimer_.setInterval(kAnimationInterval);
    // The lambda needs no context object: the timer is a member, so the connection ends with the
    // controller.
    QObject::connect(&animationTimer_, &QTimer::timeout, [this] { animationTick(); });
}

OpenGLController::~OpenGLController()
{
    // The cast gives null when the widget has already gone or is not a CanvasWidget; then there is
    // nobody to tell.
    if (auto* canvas = qobject_cast<CanvasWidget*>(widget_.data()))
        canvas->forgetController(this);
}

void OpenGLController::initializeGL()
{
    createFontLists();
}

void OpenGLController::update()
{
    if (widget_)
        widget_->update();
}

ViewProjection OpenGLController::currentProjection() const
{
    if (!widget_)
        return projectView(viewRect_, mode_, 0, 0);
    return projectView(viewRect_, mode_, widget_->width(), widget_->height());
}

void OpenGLController::project()
{
    // A widget without an area has no shape to fit, so the rectangle is kept until there is one.
    if (widget_ && widget_->width() > 0 && widget_->height() > 0)
        viewRect_ = currentProjection().view;
}

const GlyphMetrics* OpenGLController::getGlyphMetrics() const
{
    return canvasFont().metrics().data();
}

void OpenGLController::createFontLists()
{
    if (!widget_)
        throw MException(kOpenGlInitError);
    const OutlineFont& font = canvasFont();
    // The 256 lists are numbered in a row, so a character's list is the base plus its code: code
    // 65 is at base + 65.
    fontListBase_ = glGenLists(256);
    for (int code = 0; code < 256; ++code) {
        glNewList(fontListBase_ + code, GL_COMPILE);
        const auto& triangles = font.glyphTriangles(static_cast<unsigned char>(code));
        glBegin(GL_TRIANGLES);
        for (const PlanePoint& p : triangles)
            glVertex2f(p.x, p.y);
        glEnd();
        // The advance is part of the list: lists called one after another set their glyphs side by
        // side, and the shift stays in the current matrix until the caller restores it.
        glTranslatef(font.metrics()[code].cellIncX, 0, 0);
        glEndList();
    }
}

void OpenGLController::resizeGL(int width, int height)
{
    (void)width;
    (void)height;
    project();
    // The first placement is made again at each new size until a zoom step or a zoom band clears
    // the flag.
    if (mode_ == KV_Modes::StaticProbing && initialPlacement_)
        zoomOutStep();
    update();
}

void OpenGLController::paintGL()
{
    if (!widget_ || widget_->width() <= 0 || widget_->height() <= 0)
        return;
    project();
    const ViewProjection projection = currentProjection();
    QPainter painter(widget_);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.beginNativePainting();
    // Native painting has replaced the matrices: load the view at every paint.
    const qreal ratio = widget_->devicePixelRatioF();
    // The projection counts logical pixels, the viewport device pixels: a width of 800 at a ratio
    // of 1.5 gives 1200.
    glViewport(0, 0, GLsizei(std::lround(projection.viewportWidth * ratio)),
               GLsizei(std::lround(projection.viewportHeight * ratio)));
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixf(projection.projection.constData());
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixf(modelView_.constData());
    glClearColor(backgroundColor_.x, backgroundColor_.y, backgroundColor_.z, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    GLint sampleBuffers = 0, samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
    glGetIntegerv(GL_SAMPLES, &samples);
    const bool multisample = sampleBuffers && samples;
    // With sample buffers the samples smooth the edges. Without them smoothing writes coverage
    // into alpha, which shows only with blending on.
    if (multisample) {
        glEnable(GL_MULTISAMPLE);
        glEnable(GL_LINE_SMOOTH);
        glHint(kMultisampleFilterHint, GL_NICEST);
    } else {
        for (const auto& [capability, hint] : {std::pair{GL_LINE_SMOOTH, GL_LINE_SMOOTH_HINT},
                                               {GL_POINT_SMOOTH, GL_POINT_SMOOTH_HINT},
                                               {GL_POLYGON_SMOOTH, GL_POLYGON_SMOOTH_HINT}}) {
            glEnable(capability);
            glHint(hint, GL_NICEST);
        }
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    drawScene();
    // Drawn after the scene so that it lies on top. Its corners are in drawing units, so it relies
    // on drawScene leaving the matrices as they were loaded.
    if (const auto band = zoomBand()) {
        const bool black = backgroundColor_ == SpacePoint{0, 0, 0};
        glColor3f(black ? 1.0f : 0.0f, black ? 1.0f : 0.0f, black ? 1.0f : 0.0f);
        const PlanePoint corners[] = {band->getCorner00(), band->getCorner10(), band->getCorner11(),
                                      band->getCorner01()};
        glBegin(GL_LINES);
        for (int i = 0; i < 4; ++i) {
            glVertex2f(corners[i].x, corners[i].y);
            glVertex2f(corners[(i + 1) % 4].x, corners[(i + 1) % 4].y);
        }
        glEnd();
    }
    glFlush();
    glFinish();
    // The state enabled above is switched off again before QPainter takes the context back.
    if (multisample) {
        glDisable(GL_MULTISAMPLE);
        glDisable(GL_LINE_SMOOTH);
    } else {
        glDisable(GL_LINE_SMOOTH);
        glDisable(GL_POINT_SMOOTH);
        glDisable(GL_POLYGON_SMOOTH);
        glDisable(GL_BLEND);
    }
    painter.endNativePainting();
    painter.end();
}

PlanePoint OpenGLController::mapWidgetPoint(const PlanePoint& widgetPoint) const
{
    if (!widget_)
        return {};
    return unprojectScreenPoint(currentProjection(), modelView_, widget_->height(), widgetPoint);
}

void OpenGLController::showCursorPosition(const PlanePoint& widgetPoint)
{
    if (!statusWidget_)
        return; // nobody shows it
    const PlanePoint p = mapWidgetPoint(widgetPoint);
    emit statusWidget_->signalShowStatusMessage(floatListToString({p.x, p.y}));
}

PlanePoint OpenGLController::mapMouseEvent(QMouseEvent* event)
{
    // buttons() holds all buttons that are down, so a right press while the left is held passes
    // this test.
    if (!isPanButton(event->buttons()))
        return {};
    const PlanePoint p{float(event->localPos().x()), float(event->localPos().y())};
    if (zoomWindowActive_) {
        // The start is kept in drawing units. Dropping the old end makes zoomBand() return nothing
        // until the first drag step.
        bandStart_ = mapWidgetPoint(p);
        bandEnd_.reset();
        return {};
    }
    // Kept in widget pixels, because each pan changes the drawing point that lies under a pixel.
    lastPanPoint_ = p;
    return mapWidgetPoint(p);
}

PlanePoint OpenGLController::mapMousePosition(QMouseEvent* event, bool panning)
{
    const PlanePoint p{float(event->localPos().x()), float(event->localPos().y())};
    showCursorPosition(p);
    if (zoomWindowActive_) {
        if ((event->buttons() & Qt::LeftButton) && bandStart_) {
            bandEnd_ = mapWidgetPoint(p);
            update();
        }
        return {};
    }
    // Mapped before the pan below, so the returned point belongs to the view as it was before this
    // move.
    const PlanePoint result = mapWidgetPoint(p);
    if (isPanButton(event->buttons())) {
        // (0, 0) stands for no earlier point: the pan then starts here with a step of zero instead
        // of jumping from the corner.
        if (lastPanPoint_.isZero())
            lastPanPoint_ = p;
        if (panning)
            pan(result, mapWidgetPoint(lastPanPoint_));
        // Also stored when the caller does not pan, so that a later pan starts from the latest
        // position.
        lastPanPoint_ = p;
    }
    return result;
}

std::optional<PlaneRect> OpenGLController::zoomBand() const
{
    if (!zoomWindowActive_ || !bandStart_ || !bandEnd_)
        return std::nullopt;
    // The drag may go in any direction: from (30, 10) to (10, 40) gives the corner (10, 10) and a
    // size of 20 by 30.
    const float left = std::min(bandStart_->x, bandEnd_->x), bottom = std::min(bandStart_->y, bandEnd_->y);
    return PlaneRect(left, bottom, std::fabs(bandStart_->x - bandEnd_->x),
                     std::fabs(bandStart_->y - bandEnd_->y));
}

void OpenGLController::mouseReleaseEvent(QMouseEvent*)
{
    // Read before the state is cleared below, as zoomBand() returns nothing once the zoom window
    // is off. A click without a drag gives no band: the view stays and the zoom window ends.
    const auto band = zoomBand();
    if (band && !band->isEmpty()) {
        initialPlacement_ = false;
        // The new view's width follows from the band's height and the sheet's ratio; the dragged
        // width is not used for it.
        const float width = band->getHeight() * kSheetRatio;
        if (mode_ == KV_Modes::StaticProbing) {
            // The sheet keeps its projection: the band is brought onto it by the model-view matrix.
            const ViewProjection projection = currentProjection();
            const PlaneRect& sheet = projection.view;
            const float sheetHeight = std::fabs(sheet.origin.y - sheet.size.y);
            const float factor = sheetHeight / band->getHeight();
            // The band is in drawing units, before the model-view matrix, so the matrix is built
            // anew and not multiplied onto the old one. The last call acts first: the band's
            // corner goes to (0, 0), is scaled there and lands on the sheet's corner. A sheet
            // height of 600 and a band height of 150 give a factor of 4.
            modelView_.setToIdentity();
            modelView_.translate(sheet.origin.x, std::min(sheet.origin.y, sheet.size.y));
            modelView_.scale(factor, factor, 1);
            modelView_.translate(-band->getX(), -band->getY());
        } else {
            viewRect_ = PlaneRect(band->getX(), band->getY(), width, band->getHeight());
            project();
        }
        scrollOffset_ = {};
    }
    zoomWindowActive_ = false;
    bandStart_.reset();
    bandEnd_.reset();
    update();
}

float OpenGLController::zoomFactor(int flags) const
{
    return isForward(flags) ? zoomStep_ : 1 / zoomStep_;
}

int OpenGLController::wheelEvent(QWheelEvent* event, int zoomCount)
{
    const int delta = event->angleDelta().y();
    if (delta == 0)
        return zoomCount; // a sideways scroll zooms neither way
    scrollOffset_ = {};
    zoomWindowActive_ = false;
    bandStart_.reset();
    bandEnd_.reset();
    const PlanePoint p = mapWidgetPoint({float(event->position().x()), float(event->position().y())});
    // A count of 0 still makes one step, so an event zooms once however large its delta is.
    zoomRepeated(delta, p, 0);
    return isForward(delta) ? zoomCount - 1 : zoomCount + 1;
}

void OpenGLController::zoomRepeated(int flags, const PlanePoint& point, unsigned count)
{
    initialPlacement_ = false;
    for (unsigned i = 0; i < std::max(count, 1u); ++i) {
        if (mode_ == KV_Modes::StaticProbing)
            modelView_ *= makeZoomMatrix(zoomFactor(flags), point);
        else
            zoomAt(flags, point);
    }
    update();
}

void OpenGLController::zoomAt(int flags, const PlanePoint& point)
{
    // The factor acts on the visible rectangle, so 0.95 shows less of the drawing: a width of 100
    // becomes 95, and the step back, 1 / 0.95, restores it.
    const QMatrix4x4 zoom = makeZoomMatrix(zoomFactor(flags), point);
    const QPointF origin = zoom.map(QPointF(viewRect_.origin.x, viewRect_.origin.y));
    const QPointF corner =
        zoom.map(QPointF(viewRect_.origin.x + viewRect_.size.x, viewRect_.origin.y + viewRect_.size.y));
    viewRect_ = PlaneRect(float(origin.x()), float(origin.y()), float(corner.x() - origin.x()),
                          float(corner.y() - origin.y()));
    project();
    update();
}

void OpenGLController::zoomOutStep()
{
    const PlanePoint& s = viewSize_;
    // Built from the identity, so repeated calls do not add up. The last call acts first: the
    // shift right, then the scaling about the view's centre. With a width of 100, x = 0 goes to 50
    // and stays there, while x = 100 goes to 150 and then to 145.
    QMatrix4x4 m;
    m.translate(s.x / 2, s.y / 2);
    m.scale(zoomStep_, zoomStep_, 1);
    m.translate(-s.x / 2, -s.y / 2);
    m.translate(s.x / 2, 0);
    modelView_ = m;
    update();
}

void OpenGLController::multiplyModelView(const PlanePoint& offset)
{
    // QMatrix4x4::translate multiplies on the right, so the offset is in drawing units and is
    // scaled by the zoom already in the matrix.
    modelView_.translate(offset.x, offset.y);
    update();
}

void OpenGLController::moveDrawing(const PlanePoint& offset)
{
    if (mode_ == KV_Modes::StaticProbing) {
        multiplyModelView(offset); // the sheet keeps its projection
        return;
    }
    // Moving the drawing right by 3 means moving the visible rectangle left by 3.
    viewRect_.origin = viewRect_.origin.minus(offset);
    project();
    update();
}

void OpenGLController::pan(const PlanePoint& to, const PlanePoint& from)
{
    const PlanePoint d = to.minus(from);
    scrollOffset_.add(d);
    moveDrawing(d);
}

void OpenGLController::setScrollOffset(const PlanePoint& offset)
{
    scrollOffset_ = offset;
    if (!offset.isZero())
        moveDrawing(offset);
}

// viewRect_ is left alone: in modes that pan and zoom by the rectangle, the view stays where it
// was moved.
void OpenGLController::clearOffsets()
{
    scrollOffset_ = {};
    bandStart_.reset();
    bandEnd_.reset();
    modelView_.setToIdentity();
    update();
}

void OpenGLController::resetView()
{
    zoomWindowActive_ = true;
    bandStart_.reset();
    bandEnd_.reset();
}

void OpenGLController::animateOverPoints(const std::vector<SpacePoint>& points, std::function<void()> arrived)
{
    animationTimer_.stop();
    animationStep_ = 0;
    animationPoints_ = points;
    animationArrived_ = std::move(arrived);
    // Without points the callback runs inside this call. It is taken out of the member first, so
    // that it may itself start a new animation.
    if (!animationPoints_.empty())
        animationTimer_.start();
    else if (const auto done = std::exchange(animationArrived_, {}))
        done();
}

void OpenGLController::animateToPoint(const SpacePoint&)
{
    // The view stays where it is: callers show the point by their marker.
}

void OpenGLController::animationTick()
{
    project();
    // The end is noticed one tick after the last point: three points take ticks one to three, and
    // the fourth stops the timer and calls back.
    if (animationStep_ >= animationPoints_.size()) {
        animationTimer_.stop();
        update();
        if (const auto done = std::exchange(animationArrived_, {}))
            done();
        return;
    }
    const SpacePoint& p = animationPoints_[animationStep_++];
    // The point becomes the rectangle's origin, not its centre; z is not used.
    viewRect_.origin = {p.x, p.y};
    if (widget_)
        viewSize_ = {float(widget_->width()), float(widget_->height())};
    update();
}

} // namespace kv
