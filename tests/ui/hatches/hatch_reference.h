#pragma once

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

namespace kv {

/// A picture drawn by hand from the positions that the patterns are stated with, in the pen of
/// the hatches, to compare a painted hatch with.
class ReferenceHatch
{
public:
    explicit ReferenceHatch(QSize size = {170, 40}, QColor color = Qt::black)
        : image_(size, QImage::Format_RGB32), color_(color)
    {
        image_.fill(Qt::white);
        painter_.begin(&image_);
        painter_.setPen(pen());
    }

    QPen pen() const { return QPen(QBrush(color_), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin); }

    void line(int x1, int y1, int x2, int y2)
    {
        QPainterPath path;
        path.moveTo(x1, y1);
        path.lineTo(x2, y2);
        painter_.strokePath(path, pen());
    }
    void ring(int x1, int y1, int x2, int y2) { painter_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2, y2))); }
    void cup(int x1, int y1, int x2, int y2)
    {
        painter_.drawChord(QRect(QPoint(x1, y1), QPoint(x2, y2)), 480, -3840);
    }
    void polygon(std::initializer_list<QPoint> points, QColor fill)
    {
        painter_.setBrush(fill);
        painter_.drawPolygon(std::data(points), int(points.size()), Qt::OddEvenFill);
        painter_.setBrush(Qt::NoBrush);
    }
    /// Black pixels given as rows of (row, first column, last column).
    void pixels(QPoint corner, std::initializer_list<std::tuple<int, int, int>> runs)
    {
        for (const auto& [row, first, last] : runs) {
            for (int x = first; x <= last; ++x) {
                image_.setPixel(corner + QPoint(x, row), color_.rgb());
            }
        }
    }

    QImage image()
    {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QColor color_;
    QPainter painter_;
};

/// Empty when the pictures are equal; otherwise their sizes or the count and first of the pixels
/// that differ.
inline std::string pictureDifference(const QImage& painted, const QImage& expected)
{
    if (painted.size() != expected.size()) {
        return "size differs";
    }
    int count = 0;
    QPoint first;
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) != expected.pixel(x, y) && count++ == 0) {
                first = {x, y};
            }
        }
    }
    if (count == 0) {
        return {};
    }
    std::ostringstream text;
    text << count << " pixels differ, the first at (" << first.x() << ", " << first.y() << ")";
    return text.str();
}

} // namespace kv
