/*
 * Implements the drawing primitives on top of a borrowed QPainter. Line work is stroked with a pen
 * built for each call, while outlines and filled shapes use the pen and brush set on the painter,
 * so those depend on earlier calls. Stamps recolour the black pixels of a symbol picture, and the
 * row and brick helpers derive their places from the frame's right and bottom edges.
 */
#include "ui/hatches/hatch_canvas.h"

#include "constants/hatches.h"

#include <QBrush>
#include <QPainter>
#include <QPainterPath>
#include <QString>

namespace kv {

// The painter is held by reference and must outlive the canvas. The frame's left and top are not
// kept, so patterns are laid out from (0, 0).
HatchCanvas::HatchCanvas(QPainter& painter, const QRect& frame, const QColor& color)
    : painter_(painter), right_(frame.right()), bottom_(frame.bottom()), color_(color)
{}

QPen HatchCanvas::pen(Qt::PenStyle style) const
{
    return QPen(QBrush(color_, Qt::SolidPattern), 2.0, style, Qt::SquareCap, Qt::BevelJoin);
}

void HatchCanvas::setStandardPen()
{
    painter_.setPen(pen());
}

void HatchCanvas::setSolidBrush(const QColor& color)
{
    painter_.setBrush(QBrush(color, Qt::SolidPattern));
}

void HatchCanvas::clearBrush()
{
    painter_.setBrush(Qt::NoBrush);
}

// Stroking a path leaves the painter's own pen alone and ignores its brush, so a filled mark drawn
// earlier cannot fill the space between segments.
void HatchCanvas::lines(const std::vector<QLine>& segments, Qt::PenStyle style)
{
    QPainterPath path;
    for (const QLine& segment : segments) {
        path.moveTo(segment.p1());
        path.lineTo(segment.p2());
    }
    painter_.strokePath(path, pen(style));
}

void HatchCanvas::line(int x1, int y1, int x2, int y2, Qt::PenStyle style)
{
    lines({QLine(x1, y1, x2, y2)}, style);
}

void HatchCanvas::ring(const QRect& box)
{
    painter_.drawEllipse(box);
}

// Angles in sixteenths of a degree, counter-clockwise from three o'clock.
void HatchCanvas::rightHalfArc(const QRect& box)
{
    // From twelve o'clock, the negative span goes clockwise through three to six.
    painter_.drawArc(box, 90 * 16, -180 * 16);
}

void HatchCanvas::leftHalfArc(const QRect& box)
{
    painter_.drawArc(box, 90 * 16, 180 * 16);
}

void HatchCanvas::halfArcPair(int x, int top, int bottom)
{
    rightHalfArc(hatchBox(x, top, x + 10, bottom));
    leftHalfArc(hatchBox(x + 10, top, x + 20, bottom));
}

void HatchCanvas::cup(const QRect& box)
{
    painter_.drawChord(box, 30 * 16, -240 * 16);
}

void HatchCanvas::dome(const QRect& box)
{
    painter_.drawPie(box, 10 * 16, 160 * 16);
}

void HatchCanvas::arc(const QRect& box, int startSixteenths, int spanSixteenths)
{
    painter_.drawArc(box, startSixteenths, spanSixteenths);
}

void HatchCanvas::rectangle(const QRect& box)
{
    painter_.drawRects(&box, 1);
}

// At least one corner is needed. Corners A, B, C become A, B, C, A, B, while four corners become
// A, B, C, D, A without the repeated edge.
void HatchCanvas::closedOutline(std::initializer_list<QPoint> corners)
{
    std::vector<QPoint> points(corners);
    points.push_back(points[0]);
    if (corners.size() == 3) {
        points.push_back(points[1]);
    }
    painter_.drawPolyline(points.data(), int(points.size()));
}

void HatchCanvas::polygon(std::initializer_list<QPoint> points)
{
    painter_.drawPolygon(std::data(points), int(points.size()), Qt::OddEvenFill);
}

QImage HatchCanvas::symbol(int key) const
{
    const auto entry = kGroundHatchImages.find(key);
    if (entry == kGroundHatchImages.end()) {
        return {};
    }
    return QImage(QString::fromStdWString(entry->second));
}

QSize HatchCanvas::symbolSize(int key) const
{
    return symbol(key).size();
}

void HatchCanvas::stamp(int key, const std::vector<QPoint>& places)
{
    // The picture is null both for an unknown key and for a file that cannot be loaded.
    const QImage picture = symbol(key);
    if (picture.isNull()) {
        return;
    }
    // Only the pure black pixels are marks; the rest of the picture leaves the hatch as it is.
    QImage stencil(picture.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it has to be cleared before the marks are set.
    stencil.fill(Qt::transparent);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The comparison includes alpha: a dark grey or a transparent black pixel is no match.
            if (picture.pixel(x, y) == qRgb(0, 0, 0)) {
                stencil.setPixel(x, y, color_.rgb());
            }
        }
    }
    for (const QPoint& place : places) {
        painter_.drawImage(place, stencil);
    }
}

void HatchCanvas::stampAcross(int key, int parts, int shift, int y)
{
    std::vector<QPoint> places;
    for (int k = 1; k <= parts; ++k) {
        // The division comes first and drops the remainder: four parts of 169 are 42 wide, so a
        // shift of 40 gives x 2, 44, 86 and 128.
        places.emplace_back(k * (right_ / parts) - shift, y);
    }
    stamp(key, places);
}

void HatchCanvas::dotRow(int count, int row, int size)
{
    if (count < 1) {
        return;
    }
    // Four rings give a step of 32 and, at size 5, boxes from x 33 to 37, 65 to 69 and so on;
    // three give a step of 46. The guard above keeps a count of 0 out of the division.
    const int step = right_ / count - 10;
    const int top = b3() * (row - 1);
    for (int k = 1; k <= count; ++k) {
        ring(hatchBox(k * step + 1, top + 5, k * step + size, top + size + 3));
    }
}

void HatchCanvas::dotField(int size)
{
    dotRow(4, 1, size);
    dotRow(3, 2, size);
    dotRow(4, 3, size);
}

void HatchCanvas::bandLines()
{
    line(0, b3(), right_, b3());
    line(0, 2 * b3(), right_, 2 * b3());
}

void HatchCanvas::courseLines()
{
    for (int k = 1; k <= 3; ++k) {
        line(0, k * b4(), right_, k * b4());
    }
}

void HatchCanvas::brickRows(int joints, int offset)
{
    for (int course = 0; course < 4; ++course) {
        const int top = course * b4();
        line(0, top, right_, top);
        for (int j = 1; j <= joints; ++j) {
            // Seven joints and offset 10 give x 40, 80, 120 in the even courses and 30, 50, 70 in
            // the odd ones; joints past the right edge are clipped.
            const int x = course % 2 == 0 ? 40 * j : 20 * j + offset;
            line(x, top, x, top + b4());
        }
    }
}

} // namespace kv
