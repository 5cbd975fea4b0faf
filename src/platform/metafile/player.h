#pragma once

#include "platform/metafile/field_reader.h"
#include "platform/metafile/records.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace kv::metafile {

/// Plays the records of one metafile onto a picture: the mapping, drawing tools, states and object
/// table in `player.cpp`, the figures, texts and bitmaps in `player_figures.cpp`.
class Player
{

public:
    explicit Player(QImage& image) : image_(image), painter_(&image)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }

    void play(std::uint16_t function, FieldReader& fields);

private:
    // The mapping of logical units onto the picture.

    QPointF scale() const;
    QPointF toDevice(QPointF point) const;

    /// The figure of a bounds record reaches up to, not including, its right and bottom edges.
    QRectF toDevice(const QRect& bounds) const;
    QPolygonF toDevice(const std::vector<QPoint>& points) const;

    /// No line or pen wider than a few pictures, no letter taller: damaged sizes would only cost time.
    double largestSize() const { return 4.0 * std::max(image_.width(), image_.height()); }
    double largestLetter() const { return 4.0 * image_.height(); }

    // The drawing tools of the current state, in pixels.

    QPen pen() const;
    QBrush brush() const;
    QFont font() const;

    /// The painter set up for a figure: pen, brush and the background behind hatches and dashes.
    void prepareFigure();

    // States.

    void saveState(FieldReader&) { savedStates_.push_back(state_); }

    /// A negative level counts back from the newest saved state, a positive one from the oldest.
    void restoreState(FieldReader& fields);

    void setBackgroundColor(FieldReader& fields) { state_.backgroundColor = readColor(fields); }
    void setBackgroundMode(FieldReader& fields);
    void setFillMode(FieldReader& fields);
    void setTextAlign(FieldReader& fields) { state_.textAlign = fields.readUInt16(); }
    void setTextColor(FieldReader& fields) { state_.textColor = readColor(fields); }

    void setWindowOrigin(FieldReader& fields) { state_.windowOrigin = readPointYX(fields); }

    /// An extent of zero width or height would map everything onto a line; it is refused.
    void setWindowExtent(FieldReader& fields);

    void offsetWindowOrigin(FieldReader& fields) { state_.windowOrigin += readPointYX(fields); }

    /// Extents are whole units, as the format keeps them; a scaling that would make one zero, or
    /// too large to keep, is refused.
    void scaleWindowExtent(FieldReader& fields);

    // Figures.

    void moveTo(FieldReader& fields) { state_.position = readPointYX(fields); }

    void lineTo(FieldReader& fields);

    enum class ArcKind {
        Open,
        Pie,
        Chord
    };

    /// The ellipse's arc from the ray through the start point counter-clockwise to the ray through
    /// the end point; equal rays make the whole ellipse.
    void drawArc(FieldReader& fields, ArcKind kind);

    void arc(FieldReader& fields) { drawArc(fields, ArcKind::Open); }
    void pie(FieldReader& fields) { drawArc(fields, ArcKind::Pie); }
    void chord(FieldReader& fields) { drawArc(fields, ArcKind::Chord); }

    void ellipse(FieldReader& fields);
    void roundRect(FieldReader& fields);
    std::vector<QPoint> readPoints(FieldReader& fields, std::size_t count);
    void polygon(FieldReader& fields);
    void polyline(FieldReader& fields);
    void polyPolygon(FieldReader& fields);

    // Text.

    void textOut(FieldReader& fields);
    void extTextOut(FieldReader& fields);

    /// Draws the text at the reference point, or at the current position when the alignment says
    /// so, aligned and turned as the state says; `advances` are the logical widths of the letters.
    void drawText(QPoint reference, const QString& text, const std::vector<int>& advances);

    // The object table: a new object takes the lowest free place.

    void addObject(GraphicsObject object);

    void createPlaceholder(FieldReader&) { addObject({GraphicsObject::Kind::Other, {}, {}, {}}); }

    void createPen(FieldReader& fields);
    void createBrush(FieldReader& fields);
    void createBitmapPatternBrush(FieldReader& fields);
    void createFont(FieldReader& fields);
    void selectObject(FieldReader& fields);
    void deleteObject(FieldReader& fields);

    // Bitmaps.

    void drawBitmap(std::uint32_t operation, const QRect& target, const QRect& source, QImage bitmap);

    struct Placement
    {
        QRect target;
        QRect source;
    };

    /// The source's height, width, y and x, then the target's.
    static Placement readStretch(FieldReader& fields);
    void stretchBitmap(FieldReader& fields);

    /// Records without a bitmap (a pattern blit) carry one more word in its place; they are left out.
    void stretchBlitBitmap(FieldReader& fields);
    void blitBitmap(FieldReader& fields);

    QImage& image_;
    QPainter painter_;
    DeviceState state_;
    std::vector<DeviceState> savedStates_;
    std::vector<GraphicsObject> objects_;
    std::set<std::size_t> freePlaces_;
};

} // namespace kv::metafile
