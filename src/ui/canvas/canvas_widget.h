#pragma once

#include <QOpenGLWidget>

class QLabel;

namespace kv {

class OpenGLController;

/// The OpenGL widget of a canvas: it forwards painting, resizing, the mouse and the wheel to its
/// controller. Without a working OpenGL it shows a message in its place.
class CanvasWidget : public QOpenGLWidget
{
    Q_OBJECT

public:
    /// The controller is not owned; it gets this widget.
    CanvasWidget(OpenGLController* controller, QWidget* parent = nullptr);

    /// The message shown when OpenGL cannot be used; empty while it works.
    QString openGlProblem() const { return problem_; }
    /// Called by a controller that goes before its widget: the widget then draws nothing.
    void forgetController(const OpenGLController* controller);
    /// The wheel steps so far (one lower per step forward).
    int zoomCount() const { return zoomCount_; }
    /// The controller the widget draws for; null once it has gone.
    OpenGLController* controller() const { return controller_; }

protected:
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void showProblem(const QString& text);

    OpenGLController* controller_;
    QString problem_;
    QLabel* message_ = nullptr;
    bool ready_ = false;
    int zoomCount_ = 0;
};

} // namespace kv

namespace kv {

/// Why OpenGL cannot be used here ("" when it can): tried with a context of the canvas's format.
QString openGlProblem();

/// The canvas widget of `controller`, or, when OpenGL cannot be used, a label that says so.
QWidget* createCanvasWidget(OpenGLController* controller, QWidget* parent = nullptr);

} // namespace kv
