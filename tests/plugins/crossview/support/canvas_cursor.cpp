/*
 * Reads a canvas's drawing coordinates from the status text its module emits. The constructor
 * keeps the latest text, each pointer move refreshes it, and the other methods parse it or
 * interpolate from it.
 */
#include "plugins/crossview/support/canvas_cursor.h"
#include "support/window_input.h"

#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QOpenGLWidget>
#include <QStringList>

#include <cmath>

namespace kv::test {

CanvasCursor::CanvasCursor(KVWidget* module)
{
    // The lambda holds `this` while the connection's lifetime follows `module`, so the cursor must
    // outlive the module's last status message.
    QObject::connect(module, &KVWidget::signalShowStatusMessage, module,
                     [this](const std::wstring& text) { status_ = QString::fromStdWString(text); });
}

void CanvasCursor::move(QOpenGLWidget* canvas, const QPoint& pixel)
{
    EXPECT_TRUE(moveTo(canvas, pixel));
    QApplication::processEvents();
}

QPointF CanvasCursor::drawingPointAt(QOpenGLWidget* canvas, const QPoint& pixel)
{
    move(canvas, pixel);
    const QStringList parts = status_.split(QStringLiteral(", "));
    EXPECT_EQ(parts.size(), 2) << status_.toStdString();
    return parts.size() == 2 ? QPointF(parts[0].toDouble(), parts[1].toDouble()) : QPointF();
}

QPoint CanvasCursor::pixelOf(QOpenGLWidget* canvas, double x, double y)
{
    const QPoint a(10, 10);
    const QPoint b(canvas->width() - 10, canvas->height() - 10);
    const QPointF pa = drawingPointAt(canvas, a);
    const QPointF pb = drawingPointAt(canvas, b);
    // Pixels per drawing unit: if pixels 10 and 210 read 100 and 200, sx is 2 and x = 150 lands on
    // pixel 110.
    const double sx = (b.x() - a.x()) / (pb.x() - pa.x());
    const double sy = (b.y() - a.y()) / (pb.y() - pa.y());
    return {int(std::lround(a.x() + (x - pa.x()) * sx)), int(std::lround(a.y() + (y - pa.y()) * sy))};
}

} // namespace kv::test
