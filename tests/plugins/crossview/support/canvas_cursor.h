#pragma once

#include <QPoint>
#include <QPointF>
#include <QString>

class QOpenGLWidget;

namespace kv {
class KVWidget;
}

namespace kv::test {

/// The drawing coordinates of a module's canvas as the canvas reports them through the module's
/// status messages, which is all a user sees of them: the pointer moved onto a pixel, the drawing
/// point under it, and the pixel of a drawing point.
class CanvasCursor
{
public:
    explicit CanvasCursor(KVWidget* module);

    /// A pointer move over the canvas, as the window system hands it on (the test's pointer moves
    /// arrive only once the pointer has entered the window).
    void move(QOpenGLWidget* canvas, const QPoint& pixel);
    QPointF drawingPointAt(QOpenGLWidget* canvas, const QPoint& pixel);
    /// The canvas draws without rotation, so two points fix the pixel of any other.
    QPoint pixelOf(QOpenGLWidget* canvas, double x, double y);

private:
    QString status_;
};

} // namespace kv::test
