/*
 * Tries OpenGL out before a canvas is made, then passes the widget's events to a controller it
 * does not own. The flag ready_ is the gate: initializeGL sets it once the controller has made its
 * GL objects, and forgetController clears it together with the pointer. The painting, resizing and
 * input handlers therefore test ready_ alone before they use the controller. A failure, found by
 * the probe, in initializeGL or after showing, ends as a text label.
 */
#include "ui/canvas/canvas_widget.h"

#include "base/mexception.h"
#include "constants/framework.h"
#include "ui/canvas/opengl_controller.h"

#include <QLabel>
#include <QMouseEvent>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTimer>
#include <QVBoxLayout>

#include <GL/gl.h>

namespace kv {

namespace {

QString openGlFailure()
{
    return QString::fromStdWString(kOpenGlInitError);
}

QSurfaceFormat canvasFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    // The canvas is drawn with glBegin and display lists, which a core profile does not offer.
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(16); // a request: a virtual display gives 4
    return format;
}

QLabel* makeMessage(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setAutoFillBackground(true);
    return label;
}

} // namespace

QString openGlProblem()
{
    QOpenGLContext context;
    context.setFormat(canvasFormat());
    if (!context.create() || context.isOpenGLES())
        return openGlFailure();
    QOffscreenSurface surface;
    // The surface takes the format the context really got, which may differ from the requested
    // one; the two must match for makeCurrent.
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return openGlFailure();
    context.doneCurrent();
    return {};
}

QWidget* createCanvasWidget(OpenGLController* controller, QWidget* parent)
{
    const QString problem = openGlProblem();
    if (!problem.isEmpty())
        return makeMessage(problem, parent);
    return new CanvasWidget(controller, parent);
}

CanvasWidget::CanvasWidget(OpenGLController* controller, QWidget* parent)
    : QOpenGLWidget(parent), controller_(controller)
{
    // The format must be set before the widget is first shown, because the context is made from it
    // then.
    setFormat(canvasFormat());
    setMouseTracking(true); // hovering needs moves without a button
    controller_->setWidget(this);
}

void CanvasWidget::forgetController(const OpenGLController* controller)
{
    // A call from a controller other than the widget's own changes nothing.
    if (controller_ != controller)
        return;
    controller_ = nullptr;
    ready_ = false;
}

void CanvasWidget::showProblem(const QString& text)
{
    problem_ = text;
    // The label and its layout are made once; a later problem only replaces the text.
    if (!message_) {
        message_ = makeMessage(text, this);
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(message_);
    }
    message_->setText(text);
    message_->show();
}

void CanvasWidget::showEvent(QShowEvent* event)
{
    QOpenGLWidget::showEvent(event);
    // A context that could not be made never calls initializeGL: say so once the widget is up.
    QTimer::singleShot(0, this, [this] {
        // A text already set by initializeGL is more exact and is kept.
        if (!isValid() && problem_.isEmpty())
            showProblem(openGlFailure());
    });
}

void CanvasWidget::initializeGL()
{
    if (!context() || context()->isOpenGLES() || !glGetString(GL_VERSION)) {
        showProblem(openGlFailure());
        return;
    }
    if (!controller_)
        return;
    try {
        controller_->initializeGL();
        // Set only after the controller's setup has returned: if it throws, ready_ stays false and
        // the controller gets no events.
        ready_ = true;
    } catch (const MException& error) {
        showProblem(QString::fromStdWString(error.getMessage()));
    }
}

void CanvasWidget::resizeGL(int width, int height)
{
    if (ready_)
        controller_->resizeGL(width, height);
}

void CanvasWidget::paintGL()
{
    if (ready_)
        controller_->paintGL();
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    QOpenGLWidget::mousePressEvent(event);
    if (ready_)
        controller_->mousePressEvent(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    QOpenGLWidget::mouseMoveEvent(event);
    if (ready_)
        controller_->mouseMoveEvent(event);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QOpenGLWidget::mouseReleaseEvent(event);
    if (ready_)
        controller_->mouseReleaseEvent(event);
}

void CanvasWidget::wheelEvent(QWheelEvent* event)
{
    QOpenGLWidget::wheelEvent(event);
    if (ready_)
        zoomCount_ = controller_->wheelEvent(event, zoomCount_);
}

} // namespace kv
