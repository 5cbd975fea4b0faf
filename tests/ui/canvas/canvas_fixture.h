/*
 * Puts a live canvas on screen for a test, feeds it records and synthetic input, and reads back
 * what it drew. Records become views in a draw chain that the controller holds and the widget
 * paints; a grabbed frame then gives pixels for the colour checks. Input goes straight to the
 * widget as mouse and wheel events, and its effect is read from the controller or the next frame.
 * The constructor shows the widget before views are built, as their context takes the glyph lists
 * from the controller.
 */
#pragma once

#include "ui/canvas/canvas_widget.h"
#include "ui/canvas/view_canvas_controller.h"
#include "ui/views/view_factory.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace kv::test {

/// A real canvas widget on the virtual display, 400 x 400 pixels, showing 100 drawing units of
/// height from (0, 0): a unit is 4 pixels, and the drawing point (x, y) is the pixel (4x, 400 - 4y).
struct CanvasFixture
{
    static constexpr int kSide = 400;
    // Pixels per drawing unit for the view set in the constructor, 400 / 100; after a test sets
    // another view, pixelOf() and colourAt() no longer match it.
    static constexpr float kUnit = 4;

    explicit CanvasFixture(KV_Modes mode = KV_Modes::Section)
        : controller(std::make_unique<ViewCanvasController>(mode)),
          widget(std::make_unique<CanvasWidget>(controller.get()))
    {
        widget->resize(kSide, kSide);
        controller->setViewRect({0, 0, 100, 100});
        widget->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(widget.get()));
        EXPECT_TRUE(widget->openGlProblem().isEmpty()) << widget->openGlProblem().toStdString();
    }
    ~CanvasFixture()
    {
        // The views go while the widget still lives, then the widget; by member order alone
        // `records` would be destroyed first. The controller must not be null here, while a widget
        // already reset is simply passed over.
        controller->setChain(nullptr);
        widget.reset();
    }

    /// Shows the views of `shown` (the records stay held by the fixture).
    void show(GLObjectList shown, ICheckDrawMode* checker = nullptr)
    {
        records = std::move(shown);
        std::vector<Ref<KVView>> views;
        appendViews(records, context(checker), views);
        controller->setChain(makeRef<DrawChain>(std::move(views)));
    }
    ViewContext context(ICheckDrawMode* checker = nullptr) const
    {
        return {int(controller->getFontListBase()), controller->getGlyphMetrics(), checker};
    }

    QImage frame() { return widget->grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
    static QPoint pixelOf(float x, float y)
    {
        // Rows count downwards while y grows upwards: (30, 50) gives (120, 200), and y = 0 gives
        // row 400, one past the last.
        return {int(std::lround(x * kUnit)), int(std::lround(kSide - y * kUnit))};
    }
    QColor colourAt(float x, float y) { return frame().pixelColor(pixelOf(x, y)); }
    void saveFrame(const QString& name)
    {
        QDir().mkpath(KV_SCREENSHOT_FOLDER);
        frame().save(QDir(KV_SCREENSHOT_FOLDER).filePath(name + ".png"));
    }

    void send(QEvent::Type type, const QPoint& at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        QMouseEvent event(type, at, widget->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(widget.get(), &event);
    }
    void press(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonPress, at, button, button);
    }
    void move(const QPoint& at, Qt::MouseButtons held = Qt::NoButton)
    {
        send(QEvent::MouseMove, at, Qt::NoButton, held);
    }
    void release(const QPoint& at, Qt::MouseButton button = Qt::LeftButton)
    {
        send(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void drag(const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
    {
        press(from, button);
        move((from + to) / 2, button);
        move(to, button);
        release(to, button);
    }
    void wheel(const QPoint& at, int delta)
    {
        // The step is an angle in eighths of a degree, 120 for one notch of a common wheel.
        QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(widget.get(), &event);
    }

    // Declared before the widget, whose construction takes this pointer.
    std::unique_ptr<ViewCanvasController> controller;
    std::unique_ptr<CanvasWidget> widget;
    GLObjectList records;
};

/// Colours compare within a margin: lines and disks are smoothed at their edges.
inline bool isColour(const QColor& pixel, const SpacePoint& colour, float margin = 0.12f)
{
    return std::fabs(pixel.redF() - colour.x) <= margin && std::fabs(pixel.greenF() - colour.y) <= margin &&
           std::fabs(pixel.blueF() - colour.z) <= margin;
}

/// The pixel shows at least a quarter of `colour` over `background`, as a smoothed edge does.
inline bool isInk(const QColor& pixel, const SpacePoint& colour, const SpacePoint& background)
{
    const float v[3] = {float(pixel.redF()) - background.x, float(pixel.greenF()) - background.y,
                        float(pixel.blueF()) - background.z};
    const float d[3] = {colour.x - background.x, colour.y - background.y, colour.z - background.z};
    const float dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    // Equal colours give no direction to measure along, and the division below would be by zero.
    if (dd == 0)
        return isColour(pixel, colour);
    // The share of the way from background to colour; the residual is the distance off that line.
    // Green over black: (0, 0.3, 0) gives 0.3 with residual 0 and passes, while grey (0.3, 0.3,
    // 0.3) also gives 0.3 but with residual 0.42 and fails.
    const float t = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / dd;
    float residual = 0;
    for (int i = 0; i < 3; ++i)
        residual += (v[i] - t * d[i]) * (v[i] - t * d[i]);
    return t >= 0.25f && std::sqrt(residual) < 0.25f;
}

inline std::string describe(const QColor& c)
{
    return "(" + std::to_string(c.redF()) + ", " + std::to_string(c.greenF()) + ", " +
           std::to_string(c.blueF()) + ")";
}

} // namespace kv::test
