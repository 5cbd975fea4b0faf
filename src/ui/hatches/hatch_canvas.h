#pragma once

#include <QColor>
#include <QImage>
#include <QLine>
#include <QPen>
#include <QPoint>
#include <QRect>

#include <initializer_list>
#include <vector>

class QPainter;

namespace kv {

/// The box with the corners (x1, y1) and (x2, y2), both inside it, as the patterns give their boxes.
inline QRect hatchBox(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

/// The drawing primitives that the ground patterns and feature marks are made of. Every position
/// that follows the frame comes from its right R and bottom B (inclusive, so 169 and 39 in the frame
/// of 170 x 40) by integer division; everything is drawn in one colour and never antialiased.
class HatchCanvas
{
public:
    HatchCanvas(QPainter& painter, const QRect& frame, const QColor& color);

    int right() const { return right_; }
    int bottom() const { return bottom_; }
    // The shorthands of the patterns: thirds and quarters of the frame.
    int b3() const { return bottom_ / 3; }
    int b4() const { return bottom_ / 4; }
    int r2() const { return right_ / 2; }
    int r3() const { return right_ / 3; }
    int r4() const { return right_ / 4; }
    int r5() const { return right_ / 5; }

    /// Width 2, square caps, bevel joins, in the hatch colour.
    QPen pen(Qt::PenStyle style = Qt::SolidLine) const;
    void setStandardPen();
    /// Fills the shapes drawn from now on; the brush stays for the marks drawn over the pattern.
    void setSolidBrush(const QColor& color);
    void setHatchBrush() { setSolidBrush(color_); }
    void clearBrush();

    /// The segments as one path stroked with a fresh pen of the style.
    void lines(const std::vector<QLine>& segments, Qt::PenStyle style = Qt::SolidLine);
    void line(int x1, int y1, int x2, int y2, Qt::PenStyle style = Qt::SolidLine);

    // Shapes in a box, drawn with the painter's current pen and brush.
    void ring(const QRect& box);
    void rightHalfArc(const QRect& box);
    void leftHalfArc(const QRect& box);
    /// Right half-arc in x..x+10 and left half-arc in x+10..x+20: two arcs bowed towards each other.
    void halfArcPair(int x, int top, int bottom);
    /// The outline from 30 degrees clockwise through the bottom to 150, closed by its chord: a bowl.
    void cup(const QRect& box);
    /// The upper sector from 10 to 170 degrees with its radii to the centre.
    void dome(const QRect& box);
    void arc(const QRect& box, int startSixteenths, int spanSixteenths);
    void rectangle(const QRect& box);

    /// A polyline through the corners and back over the first edge, so every corner is joined alike.
    void closedOutline(std::initializer_list<QPoint> corners);
    /// A polygon with the odd-even rule, filled with the current brush.
    void polygon(std::initializer_list<QPoint> points);

    /// The black pixels of the symbol picture of the key, in the hatch colour, with the picture's
    /// top-left corner at each place. A key without a picture draws nothing.
    void stamp(int key, const std::vector<QPoint>& places);
    /// Stamps at (k * (R / parts) - shift, y) for k = 1 to parts: symbols spread across the width.
    void stampAcross(int key, int parts, int shift, int y);
    /// The size of the symbol picture of the key; empty when it has none.
    QSize symbolSize(int key) const;

    /// Rings `size` wide and `size` - 1 high, `count` to a row, in row 1, 2 or 3 of the frame.
    void dotRow(int count, int row, int size);
    /// The dot rows of 4, 3 and 4 rings.
    void dotField(int size);

    /// The lines at a third and two thirds of the height.
    void bandLines();
    /// The lines at one, two and three quarters of the height.
    void courseLines();
    /// Four courses of bricks from the top: a line over each, joints 40 apart in the first and
    /// third course and at 20 * j + `offset` in the others, `joints` to a course.
    void brickRows(int joints, int offset);

private:
    QImage symbol(int key) const;

    QPainter& painter_;
    int right_;
    int bottom_;
    QColor color_;
};

} // namespace kv
