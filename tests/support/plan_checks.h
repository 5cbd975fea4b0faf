#pragma once

#include "support/window_input.h"
#include "ui/excavations/excavation_model_controller.h"

#include <QImage>
#include <QOpenGLWidget>
#include <QRect>
#include <QScrollArea>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace kv::test {

// What the user sees of a plan, read from its picture: the symbols' ink against the background.

/// The pixel of the canvas that shows the drawing point `p` in the plan's view now.
inline QPoint planPixelOf(const ExcavationModelController& plan, const QOpenGLWidget* canvas,
                          const PlanePoint& p)
{
    const QVector3D n = plan.currentProjection().projection.map(QVector3D(p.x, p.y, 0));
    return {int(std::lround((n.x() + 1) / 2 * canvas->width())),
            int(std::lround(canvas->height() - (n.y() + 1) / 2 * canvas->height()))};
}

/// Where the symbol is drawn now.
inline QPoint symbolPixel(const ExcavationModelController& plan, const QOpenGLWidget* canvas,
                          const GLPointSymbolDB& symbol)
{
    return planPixelOf(
        plan, canvas,
        {symbol.getPosition().x + symbol.getXOffset(), symbol.getPosition().y + symbol.getYOffset()});
}

/// A pixel that stands out from the plan's black background.
inline bool isInk(const QColor& colour)
{
    return std::max({colour.red(), colour.green(), colour.blue()}) > 40;
}

/// The box of every inked pixel of the picture; none on a blank one.
inline std::optional<QRect> inkBox(const QImage& image)
{
    std::optional<QRect> box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixelColor(x, y)))
                box = box ? box->united(QRect(x, y, 1, 1)) : QRect(x, y, 1, 1);
    return box;
}

/// The symbols' blue, also where a small symbol is blended into the background.
inline bool isSymbolBlue(const QColor& c)
{
    return c.blue() >= 50 && c.red() <= c.blue() / 3 && c.green() <= c.blue() / 3;
}

/// The pale blue of a symbol chosen in a list.
inline bool isChosenBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() > 90 && c.red() < 160 && std::abs(c.red() - c.green()) < 30;
}

/// Some pixel within `radius` of `at` is of the colour `is` tells.
template <class Colour>
bool showsNear(const QImage& image, const QPoint& at, int radius, Colour is)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (const QPoint p = at + QPoint(dx, dy); image.rect().contains(p) && is(image.pixelColor(p)))
                return true;
    return false;
}

/// Every symbol and label of the plan lies whole inside its canvas, drawn at a useful size: no ink
/// touches the canvas's edge, each symbol shows at its place, and the ink spans most of the canvas
/// one way or the other.
inline void expectWholePlan(const ExcavationModelController& plan, QOpenGLWidget* canvas)
{
    const QImage image = canvas->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    const std::optional<QRect> ink = inkBox(image);
    ASSERT_TRUE(ink) << "the plan shows nothing";
    const QRect inner = image.rect().adjusted(1, 1, -1, -1);
    EXPECT_TRUE(inner.contains(*ink))
        << "ink from " << ink->left() << ", " << ink->top() << " to " << ink->right() << ", " << ink->bottom()
        << " on " << image.width() << " x " << image.height();
    EXPECT_GT(std::max(double(ink->width()) / image.width(), double(ink->height()) / image.height()), 0.7)
        << "the site is drawn small";
    for (const auto& symbol : plan.getRecords()) {
        const QPoint at = symbolPixel(plan, canvas, *symbol);
        EXPECT_TRUE(inner.contains(at))
            << QString::fromStdWString(symbol->getCode()).toStdString() << " at " << at.x() << ", " << at.y();
        EXPECT_TRUE(showsNear(image, at, 4, isSymbolBlue))
            << QString::fromStdWString(symbol->getCode()).toStdString();
    }
}

/// The width and the height in pixels of the blue about `at`, the centre of a symbol of some `side`
/// in pixels; its label, which starts at its upper right corner, is left out.
inline QSize symbolSpan(const QImage& image, const QPoint& at, int side)
{
    const int reach = side * 3 / 4, corner = side / 2;
    int left = at.x(), right = at.x() - 1, top = at.y(), bottom = at.y() - 1;
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint p = at + QPoint(dx, dy);
            if ((dx > corner && dy < -corner) || !image.rect().contains(p) ||
                !isSymbolBlue(image.pixelColor(p)))
                continue;
            left = std::min(left, p.x()), right = std::max(right, p.x());
            top = std::min(top, p.y()), bottom = std::max(bottom, p.y());
        }
    return {right - left + 1, bottom - top + 1};
}

/// Every symbol of the plan shows at least `pixels` wide and high, less the pixel that a figure
/// drawn without smoothing loses at its edges.
inline void expectSymbolsAtLeast(const ExcavationModelController& plan, QOpenGLWidget* canvas, int pixels)
{
    const QImage image = canvas->grabFramebuffer().convertToFormat(QImage::Format_RGB32);
    for (const auto& symbol : plan.getRecords()) {
        const QSize span = symbolSpan(image, symbolPixel(plan, canvas, *symbol), pixels);
        EXPECT_GE(std::min(span.width(), span.height()), pixels - 1)
            << QString::fromStdWString(symbol->getCode()).toStdString() << " shows " << span.width() << " x "
            << span.height();
    }
}

/// Points at each symbol of the plan a little off its centre and clicks there through the window,
/// as the user picks a borehole; `picked` tells the code of the symbol the plan took.
template <class Picked>
void expectEachSymbolPicks(const ExcavationModelController& plan, QOpenGLWidget* canvas, Picked picked)
{
    for (const auto& symbol : plan.getRecords()) {
        const QPoint at = symbolPixel(plan, canvas, *symbol) + QPoint(3, 3);
        ASSERT_TRUE(moveTo(canvas, at));
        QApplication::processEvents();
        ASSERT_TRUE(clickAt(canvas, at));
        QApplication::processEvents();
        EXPECT_EQ(QString::fromStdWString(picked()).toStdString(),
                  QString::fromStdWString(symbol->getCode()).toStdString());
    }
}

/// Scrolls the side panel to `button`, as the user scrolls it, and clicks it through its window;
/// false when it is still out of sight.
inline bool clickInSidePanel(QAbstractButton* button)
{
    for (QWidget* parent = button->parentWidget(); parent; parent = parent->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(parent))
            area->ensureWidgetVisible(button);
    QApplication::processEvents();
    if (button->visibleRegion().isEmpty())
        return false;
    const bool clicked = click(button);
    QApplication::processEvents();
    return clicked;
}

/// The symbols stand in the schematic row: one height, left to right in their order.
inline void expectOneRow(const ExcavationModelController& plan)
{
    const auto& symbols = plan.getRecords();
    ASSERT_FALSE(symbols.empty());
    const auto drawnX = [](const GLPointSymbolDB& s) { return s.getPosition().x + s.getXOffset(); };
    const float y = symbols.front()->getPosition().y + symbols.front()->getYOffset();
    for (std::size_t i = 1; i < symbols.size(); ++i) {
        EXPECT_FLOAT_EQ(symbols[i]->getPosition().y + symbols[i]->getYOffset(), y);
        EXPECT_GT(drawnX(*symbols[i]), drawnX(*symbols[i - 1]));
    }
}

} // namespace kv::test
