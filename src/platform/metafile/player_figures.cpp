/*
 * Reads the records that draw and paints them with the current state. A handler first takes its
 * fields in the order the record stores them, then maps them to pixels, sets up the painter and
 * draws. Lines and text share the current position, which is kept in logical units and so follows
 * later window changes. Painter settings that figures do not reset themselves, such as clipping,
 * rotation and composition mode, are changed only between a save and a restore.
 */
#include "platform/metafile/player.h"

#include "platform/metafile/device_independent_bitmap.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <string>

namespace kv::metafile {

void Player::lineTo(FieldReader& fields)
{
    const QPoint end = readPointYX(fields);
    prepareFigure();
    painter_.drawLine(toDevice(QPointF(state_.position)), toDevice(QPointF(end)));
    // The position moves only after drawing, since it is also the start of this line.
    state_.position = end;
}

void Player::drawArc(FieldReader& fields, ArcKind kind)
{
    // The record stores the end point before the start point, and the bounds last.
    const QPoint end = readPointYX(fields);
    const QPoint start = readPointYX(fields);
    const QRectF bounds = toDevice(readBounds(fields));
    // An ellipse without width or height is not drawn; angleOf would divide by zero.
    if (bounds.width() <= 0 || bounds.height() <= 0)
        return;
    const QPointF center = bounds.center();
    // The path's angles are those of the ellipse's parameter, not of the rays.
    const auto angleOf = [&](QPoint logical) {
        // Dividing by the width and height turns the ellipse into a circle. In one 200 by 100, a
        // point 100 right and 50 above the centre gives 45 degrees, though its ray rises by about
        // 27. The y is negated because pixels count downward while Qt's arc angles run
        // counter-clockwise.
        const QPointF d = toDevice(QPointF(logical)) - center;
        return std::atan2(-d.y() / bounds.height(), d.x() / bounds.width()) * 180.0 / M_PI;
    };
    const double startAngle = angleOf(start);
    double span = angleOf(end) - startAngle;
    // The arc must run counter-clockwise, so the span must be positive: from 90 to 0 degrees it is
    // -90 + 360 = 270. Equal angles give 360, the whole ellipse.
    if (span <= 0)
        span += 360;
    QPainterPath path;
    if (kind == ArcKind::Pie) {
        // Starting at the centre makes arcTo add the first straight side; closing the path adds
        // the second.
        path.moveTo(center);
        path.arcTo(bounds, startAngle, span);
        path.closeSubpath();
    } else {
        // Without this move, arcTo would draw a line from the path's initial point at 0, 0 to the
        // start of the arc.
        path.arcMoveTo(bounds, startAngle);
        path.arcTo(bounds, startAngle, span);
        if (kind == ArcKind::Chord)
            path.closeSubpath();
    }
    prepareFigure();
    // drawPath would fill even an open path. This must follow prepareFigure, which sets the brush.
    if (kind == ArcKind::Open)
        painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
}

void Player::ellipse(FieldReader& fields)
{
    const QRectF bounds = toDevice(readBounds(fields));
    prepareFigure();
    painter_.drawEllipse(bounds);
}

void Player::roundRect(FieldReader& fields)
{
    const QPoint corner = readPointYX(fields); // the corner ellipse's height, then its width
    const QRectF bounds = toDevice(readBounds(fields));
    const QPointF s = scale();
    prepareFigure();
    // The record gives the corner ellipse's full size and Qt wants radii, hence the halves: a
    // width of 40 at scale 0.5 gives a radius of 10. The absolute value covers mirrored axes.
    painter_.drawRoundedRect(bounds, std::abs(corner.x() * s.x()) / 2, std::abs(corner.y() * s.y()) / 2);
}

std::vector<QPoint> Player::readPoints(FieldReader& fields, std::size_t count)
{
    // A point takes four bytes. Checking the count against what is left stops a damaged record
    // before memory is reserved for it.
    if (count > fields.remaining() / 4)
        failDamaged();
    std::vector<QPoint> points;
    points.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        points.push_back(readPointXY(fields));
    return points;
}

void Player::polygon(FieldReader& fields)
{
    // The count is read as an argument, so it is taken before readPoints looks at how much
    // remains.
    const QPolygonF points = toDevice(readPoints(fields, fields.readUInt16()));
    prepareFigure();
    painter_.drawPolygon(points, state_.fillRule);
}

void Player::polyline(FieldReader& fields)
{
    const QPolygonF points = toDevice(readPoints(fields, fields.readUInt16()));
    prepareFigure();
    painter_.drawPolyline(points);
}

void Player::polyPolygon(FieldReader& fields)
{
    // All the counts come first, then the points of all polygons in one run, so the counts are
    // gathered before any point is read.
    const std::size_t polygons = fields.readUInt16();
    if (polygons > fields.remaining() / 2)
        failDamaged();
    std::vector<std::size_t> counts;
    counts.reserve(polygons);
    for (std::size_t i = 0; i < polygons; ++i)
        counts.push_back(fields.readUInt16());
    // One path for all polygons lets the fill rule work across them: with the odd-even rule, a
    // polygon inside another leaves a hole.
    QPainterPath path;
    path.setFillRule(state_.fillRule);
    for (const std::size_t count : counts) {
        path.addPolygon(toDevice(readPoints(fields, count)));
        path.closeSubpath();
    }
    prepareFigure();
    painter_.drawPath(path);
}

void Player::textOut(FieldReader& fields)
{
    const std::size_t count = fields.readUInt16();
    const QString text = windows1251Text(fields.take(count));
    // The string is padded to an even length; after 5 letters one byte is skipped to reach the
    // reference point.
    fields.take(count % 2);
    const QPoint reference = readPointYX(fields);
    drawText(reference, text, {});
}

void Player::extTextOut(FieldReader& fields)
{
    const QPoint reference = readPointYX(fields);
    const std::size_t count = fields.readUInt16();
    const std::uint16_t options = fields.readUInt16();
    std::optional<QRectF> box;
    // The rectangle is in the record only when one of these options is set. Reading it otherwise
    // would swallow the start of the text.
    if (options & (kTextOpaque | kTextClipped)) {
        const QPoint topLeft = readPointXY(fields);
        const QPoint bottomRight = readPointXY(fields);
        box = QRectF(toDevice(QPointF(topLeft)), toDevice(QPointF(bottomRight))).normalized();
    }
    const QString text = windows1251Text(fields.take(count));
    // The padding byte may be absent when the text ends the record, so no more is taken than
    // remains.
    fields.take(std::min(count % 2, fields.remaining()));
    std::vector<int> advances;
    // The widths are optional. Unless there is one for each letter, none is used and the font
    // spaces the text.
    if (fields.remaining() >= count * 2) {
        advances.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            advances.push_back(fields.readInt16());
    }
    // The clipping must end with this text, or it would cut off the figures of later records.
    painter_.save();
    if (box && (options & kTextOpaque))
        painter_.fillRect(*box, state_.backgroundColor);
    if (box && (options & kTextClipped))
        painter_.setClipRect(*box);
    drawText(reference, text, advances);
    painter_.restore();
}

void Player::drawText(QPoint reference, const QString& text, const std::vector<int>& advances)
{
    const bool fromPosition = state_.textAlign & kAlignUpdatePosition;
    const QPoint logical = fromPosition ? state_.position : reference;
    const QFont font = this->font();
    const QFontMetricsF metrics(font, &image_);
    const double scaleX = scale().x();

    // Given widths place each letter; without them the font spaces the text.
    std::vector<double> offsets;
    // Each offset is the sum of the widths before it: 10, 12 and 8 at scale 2 give offsets 0, 20
    // and 44 and a width of 60.
    double width = 0;
    for (const int advance : advances) {
        offsets.push_back(width);
        width += advance * std::abs(scaleX);
    }
    if (advances.empty())
        width = metrics.horizontalAdvance(text);

    // From here on, positions are relative to the reference point, which becomes the painter's
    // origin below. A right-aligned text 60 wide starts at -60, a centred one at -30.
    double left = 0;
    switch (state_.textAlign & kAlignHorizontal) {
    case kAlignRight:
        left = -width;
        break;
    case kAlignCenter:
        left = -width / 2;
        break;
    default:
        break;
    }
    // Qt places text by its baseline. By default the reference point is the top of the text, so
    // the baseline lies one ascent below it.
    double baseline = metrics.ascent();
    switch (state_.textAlign & kAlignVertical) {
    case kAlignBottom:
        baseline = -metrics.descent();
        break;
    case kAlignBaseline:
        baseline = 0;
        break;
    default:
        break;
    }

    painter_.save();
    // Moving before turning makes the text rotate about its reference point. Qt turns clockwise
    // for positive angles and the escapement counts tenths the other way, so 900 becomes -90
    // degrees.
    painter_.translate(toDevice(QPointF(logical)));
    painter_.rotate(-state_.font.escapement / 10.0);
    painter_.setFont(font);
    // The background is painted once for the whole text. In opaque mode, letters drawn one by one
    // would each paint their own and could cover parts of their neighbours.
    painter_.setBackgroundMode(Qt::TransparentMode);
    if (state_.opaqueBackground)
        painter_.fillRect(QRectF(left, baseline - metrics.ascent(), width, metrics.height()),
                          state_.backgroundColor);
    painter_.setPen(state_.textColor);
    if (advances.empty()) {
        painter_.drawText(QPointF(left, baseline), text);
    } else {
        // Needs an offset for each letter, so the text may not be longer than the list of
        // advances.
        for (int i = 0; i < text.size(); ++i)
            painter_.drawText(QPointF(left + offsets[std::size_t(i)], baseline), QString(text.at(i)));
    }
    painter_.restore();

    // Centred text leaves the position alone. It must be excluded here, because its code contains
    // the bit for right alignment tested below.
    if (fromPosition && (state_.textAlign & kAlignHorizontal) != kAlignCenter) {
        // The width is in pixels and the position in logical units: 60 pixels at scale 2 move it
        // by 30. At scale -2 it moves by -30, which is still 60 pixels to the right on the
        // picture.
        const double logicalWidth = scaleX != 0 ? width / scaleX : 0;
        state_.position.rx() +=
            int(std::lround((state_.textAlign & kAlignRight) ? -logicalWidth : logicalWidth));
    }
}

void Player::drawBitmap(std::uint32_t operation, const QRect& target, const QRect& source, QImage bitmap)
{
    // The source is limited to the bitmap's own area; a null bitmap or a source wholly outside it
    // draws nothing.
    const QRect part = source.normalized() & bitmap.rect();
    if (part.isEmpty())
        return;
    // QRect's right edge is one less than left plus width, so the far corner is built from the
    // size: left 10 and width 5 give 15, not 14. The area is left unnormalized because its signs
    // say whether to mirror.
    const QRectF area(toDevice(QPointF(target.topLeft())),
                      toDevice(QPointF(target.topLeft() + QPoint(target.width(), target.height()))));
    bitmap = bitmap.copy(part).mirrored(area.width() < 0, area.height() < 0);
    struct Operation
    {
        std::uint32_t code;
        QPainter::CompositionMode mode;
    };
    static constexpr Operation kOperations[] = {
        {0x008800C6, QPainter::RasterOp_SourceAndDestination},
        {0x00EE0086, QPainter::RasterOp_SourceOrDestination},
        {0x00660046, QPainter::RasterOp_SourceXorDestination},
        {0x00330008, QPainter::RasterOp_NotSource},
    };
    // Operations not in the table are also drawn as a plain copy.
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver; // a plain copy
    for (const Operation& known : kOperations)
        if (known.code == operation)
            mode = known.mode;
    painter_.save();
    painter_.setCompositionMode(mode);
    painter_.drawImage(area.normalized(), bitmap);
    painter_.restore();
}

Player::Placement Player::readStretch(FieldReader& fields)
{
    // Sizes are stored like points, height before width, so x is the width. They may be negative,
    // which drawBitmap handles.
    const QPoint sourceSize = readPointYX(fields);
    const QPoint sourceAt = readPointYX(fields);
    const QPoint targetSize = readPointYX(fields);
    const QPoint targetAt = readPointYX(fields);
    return {QRect(targetAt, QSize(targetSize.x(), targetSize.y())),
            QRect(sourceAt, QSize(sourceSize.x(), sourceSize.y()))};
}

void Player::stretchBitmap(FieldReader& fields)
{
    const std::uint32_t operation = fields.readUInt32();
    const auto usage = metafile::ColorUsage(fields.readUInt16());
    Placement placement = readStretch(fields);
    const QImage bitmap = metafile::decodeDeviceIndependentBitmap(fields.rest(), usage);
    // Here the source rectangle counts its rows from the bottom of the bitmap.
    QRect& source = placement.source;
    // In a bitmap 100 rows high, a source 30 high at row 10 from the bottom starts at row 100 - 10
    // - 30 = 60 from the top.
    source.moveTop(bitmap.height() - source.top() - source.height());
    drawBitmap(operation, placement.target, source, bitmap);
}

void Player::stretchBlitBitmap(FieldReader& fields)
{
    // The operation takes 4 bytes and the eight placement words 16; with the one extra word that
    // makes 22.
    if (fields.remaining() == 22)
        return;
    const std::uint32_t operation = fields.readUInt32();
    const Placement placement = readStretch(fields);
    drawBitmap(operation, placement.target, placement.source,
               metafile::decodeDeviceIndependentBitmap(fields.rest(), metafile::ColorUsage::Rgb));
}

void Player::blitBitmap(FieldReader& fields)
{
    // Here 4 bytes of operation, six words and the extra word make 18.
    if (fields.remaining() == 18)
        return;
    const std::uint32_t operation = fields.readUInt32();
    const QPoint sourceAt = readPointYX(fields);
    // One size serves both source and target, so only the window mapping can stretch this bitmap.
    const QPoint size = readPointYX(fields);
    const QPoint targetAt = readPointYX(fields);
    drawBitmap(operation, QRect(targetAt, QSize(size.x(), size.y())),
               QRect(sourceAt, QSize(size.x(), size.y())),
               metafile::decodeDeviceIndependentBitmap(fields.rest(), metafile::ColorUsage::Rgb));
}

} // namespace kv::metafile
