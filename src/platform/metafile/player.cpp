/*
 * Turns each metafile record into a change of the drawing state, a change of the object table, or
 * a figure on the picture. Handlers keep logical values in the state; pens, brushes, fonts and
 * coordinates are worked out from it anew when something is drawn, so a window record also affects
 * tools selected before it. Records name objects by their place in the table, and places follow
 * from the order of creation and deletion. Hence even objects that are not drawn with must take
 * one.
 */
#include "platform/metafile/player.h"

#include "platform/metafile/device_independent_bitmap.h"

#include <cmath>
#include <unordered_map>

namespace kv::metafile {

void Player::play(std::uint16_t function, FieldReader& fields)
{
    static const std::unordered_map<std::uint16_t, void (Player::*)(FieldReader&)> kHandlers = {
        {SaveState, &Player::saveState},
        {RestoreState, &Player::restoreState},
        {SetBackgroundColor, &Player::setBackgroundColor},
        {SetBackgroundMode, &Player::setBackgroundMode},
        {SetFillMode, &Player::setFillMode},
        {SetTextAlign, &Player::setTextAlign},
        {SetTextColor, &Player::setTextColor},
        {SetWindowOrigin, &Player::setWindowOrigin},
        {SetWindowExtent, &Player::setWindowExtent},
        {OffsetWindowOrigin, &Player::offsetWindowOrigin},
        {ScaleWindowExtent, &Player::scaleWindowExtent},
        {MoveTo, &Player::moveTo},
        {LineTo, &Player::lineTo},
        {Arc, &Player::arc},
        {Pie, &Player::pie},
        {Chord, &Player::chord},
        {Ellipse, &Player::ellipse},
        {RoundRect, &Player::roundRect},
        {Polygon, &Player::polygon},
        {Polyline, &Player::polyline},
        {PolyPolygon, &Player::polyPolygon},
        {TextOut, &Player::textOut},
        {ExtTextOut, &Player::extTextOut},
        {SelectObject, &Player::selectObject},
        {DeleteObject, &Player::deleteObject},
        {CreatePen, &Player::createPen},
        {CreateBrush, &Player::createBrush},
        {CreateFont, &Player::createFont},
        {CreateBitmapPatternBrush, &Player::createBitmapPatternBrush},
        {CreatePalette, &Player::createPlaceholder},
        {CreateOldPatternBrush, &Player::createPlaceholder},
        {CreateRegion, &Player::createPlaceholder},
        {StretchBitmap, &Player::stretchBitmap},
        {StretchBlitBitmap, &Player::stretchBlitBitmap},
        {BlitBitmap, &Player::blitBitmap},
    };
    // Rectangles are left out on purpose: the pictures were always shown without them.
    const auto handler = kHandlers.find(function);
    // A function without a handler changes nothing, and its fields stay unread.
    if (handler != kHandlers.end())
        (this->*handler->second)(fields);
}

QPointF Player::scale() const
{
    // A picture 200 pixels wide with an extent of 400 gives 0.5. A negative extent gives a
    // negative scale, which mirrors that axis; callers that need a size take the absolute value.
    // The handlers that set an extent refuse zero, so the division holds.
    if (!state_.windowExtent)
        return {1, 1};
    return {double(image_.width()) / state_.windowExtent->width(),
            double(image_.height()) / state_.windowExtent->height()};
}

QPointF Player::toDevice(QPointF point) const
{
    // The origin is in logical units, so it is subtracted before scaling: x 300 with origin 100
    // and scale 0.5 lands on pixel 100.
    const QPointF s = scale();
    return {(point.x() - state_.windowOrigin.x()) * s.x(), (point.y() - state_.windowOrigin.y()) * s.y()};
}

QRectF Player::toDevice(const QRect& bounds) const
{
    // Mirrored axes or swapped bounds exchange the corners, so the rectangle is normalized before
    // its size is trimmed.
    QRectF rect =
        QRectF(toDevice(QPointF(bounds.topLeft())), toDevice(QPointF(bounds.bottomRight()))).normalized();
    // At scale 1, bounds from 10 to 20 are 10 wide and become 9, so a thin outline ends on pixel
    // 19. A size that would fall below zero stays zero, which drawArc tests for.
    rect.setSize(QSizeF(std::max(0.0, rect.width() - 1), std::max(0.0, rect.height() - 1)));
    return rect;
}

QPolygonF Player::toDevice(const std::vector<QPoint>& points) const
{
    QPolygonF polygon;
    polygon.reserve(int(points.size()));
    for (const QPoint& point : points)
        polygon << toDevice(QPointF(point));
    return polygon;
}

QPen Player::pen() const
{
    // The style packs three codes: the kind in the lowest four bits, the cap in bits 8 to 11 and
    // the join in bits 12 to 15. So 0x1201 is a dashed pen with a flat cap and a bevel join.
    const LogicalPen& logical = state_.pen;
    const int kind = logical.style & 0x0F;
    if (kind == kPenNull)
        return Qt::NoPen;
    // The horizontal scale alone sets the width, whatever the line's direction. Width 3 at scale
    // 0.25 is 0.75 and takes the one-pixel branch below.
    const double width = std::min(std::abs(logical.width) * std::abs(scale().x()), largestSize());
    QPen pen(logical.color);
    static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                               Qt::DashDotDotLine};
    // Dashes and dots belong to lines of one pixel; wider ones are drawn solid.
    if (width <= 1.0) {
        // Width 0 is Qt's cosmetic pen, one pixel wide under any transformation.
        pen.setWidth(0);
        // The null kind has already returned; other kinds beyond the table are drawn solid.
        pen.setStyle(kind < 5 ? kStyles[kind] : Qt::SolidLine);
    } else {
        pen.setWidthF(width);
    }
    static constexpr Qt::PenCapStyle kCaps[] = {Qt::RoundCap, Qt::SquareCap, Qt::FlatCap};
    static constexpr Qt::PenJoinStyle kJoins[] = {Qt::RoundJoin, Qt::BevelJoin, Qt::MiterJoin};
    const int cap = (logical.style >> 8) & 0x0F;
    const int join = (logical.style >> 12) & 0x0F;
    pen.setCapStyle(cap < 3 ? kCaps[cap] : Qt::RoundCap);
    pen.setJoinStyle(join < 3 ? kJoins[join] : Qt::RoundJoin);
    return pen;
}

QBrush Player::brush() const
{
    const LogicalBrush& logical = state_.brush;
    switch (logical.style) {
    case kBrushSolid:
        return logical.color;
    case kBrushNull:
        return Qt::NoBrush;
    case kBrushHatched: {
        static constexpr Qt::BrushStyle kHatches[] = {Qt::HorPattern,   Qt::VerPattern,
                                                      Qt::FDiagPattern, Qt::BDiagPattern,
                                                      Qt::CrossPattern, Qt::DiagCrossPattern};
        // Hatches are numbered 0 to 5; a higher number fills with the plain colour instead of
        // reading past the table.
        return QBrush(logical.color, logical.hatch < 6 ? kHatches[logical.hatch] : Qt::SolidPattern);
    }
    default:
        // Pattern brushes end up here, as does any style not named above. Without a bitmap there
        // is no fill.
        return logical.pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(logical.pattern);
    }
}

QFont Player::font() const
{
    const LogicalFont& logical = state_.font;
    QFont font(logical.face);
    // The sign of the height only tells what it measures, so the size comes from its absolute
    // value. Height 0 gives 12 pixels whatever the scale.
    const double height = std::abs(logical.height) * std::abs(scale().y());
    const int pixels = logical.height == 0 ? 12 : int(std::lround(std::clamp(height, 1.0, largestLetter())));
    font.setPixelSize(pixels);
    if (logical.height > 0) {
        // A positive height is that of the whole cell, leading included.
        const double cell = QFontMetricsF(font).height();
        // The font was first set to the full height so that its cell could be measured. The size
        // is then reduced in proportion: 20 pixels with a cell of 25 become 20 * 20 / 25 = 16.
        if (cell > 0)
            font.setPixelSize(std::max(1, int(std::lround(pixels * pixels / cell))));
    }
    font.setBold(logical.weight >= kBoldWeight);
    font.setItalic(logical.italic);
    font.setUnderline(logical.underline);
    font.setStrikeOut(logical.strikeOut);
    if (logical.quality == kQualityNoAntialias)
        font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// Figures call this right before drawing and may then override a setting, as an open arc does with
// the brush. Everything set here comes from the state, so such overrides do not reach the next
// figure.
void Player::prepareFigure()
{
    painter_.setPen(pen());
    painter_.setBrush(brush());
    painter_.setBackground(state_.backgroundColor);
    painter_.setBackgroundMode(state_.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
}

void Player::restoreState(FieldReader& fields)
{
    const int level = fields.readInt16();
    const auto count = std::int64_t(savedStates_.size());
    // With three states saved, level -1 gives index 2, the newest, and level 1 gives index 0, the
    // oldest. Level -4 gives -1 and level 4 gives 3; both lie outside the list and are ignored, as
    // is level 0.
    const std::int64_t kept = level < 0 ? count + level : level - 1;
    if (level == 0 || kept < 0 || kept >= count)
        return;
    state_ = savedStates_[std::size_t(kept)];
    // The restored state is dropped along with all newer ones, so it has to be copied out first.
    savedStates_.resize(std::size_t(kept));
}

void Player::setBackgroundMode(FieldReader& fields)
{
    // Any value but the opaque code means a transparent background.
    state_.opaqueBackground = fields.readUInt16() == kOpaqueBackground;
}

void Player::setFillMode(FieldReader& fields)
{
    state_.fillRule = fields.readUInt16() == kWindingFill ? Qt::WindingFill : Qt::OddEvenFill;
}

void Player::setWindowExtent(FieldReader& fields)
{
    // The record holds the height before the width, so the point's x is the width. Negative
    // extents are accepted; if either part is zero, the old extent stays whole.
    const QPoint extent = readPointYX(fields);
    if (extent.x() != 0 && extent.y() != 0)
        state_.windowExtent = QSize(extent.x(), extent.y());
}

void Player::scaleWindowExtent(FieldReader& fields)
{
    // The fields run y before x, and denominator before numerator.
    const std::int64_t yDenominator = fields.readInt16();
    const std::int64_t yNumerator = fields.readInt16();
    const std::int64_t xDenominator = fields.readInt16();
    const std::int64_t xNumerator = fields.readInt16();
    if (xDenominator == 0 || yDenominator == 0)
        return;
    // Until an extent is set, the picture's own size stands in for it, which equals the scale of 1
    // that applies then.
    const QSize extent = state_.windowExtent.value_or(image_.size());
    // Multiplying first, in 64 bits, loses nothing before the division: 5 * 3 / 2 is 7, while 5 /
    // 2 * 3 would be 6. The result is cut toward zero.
    const std::int64_t width = extent.width() * xNumerator / xDenominator;
    const std::int64_t height = extent.height() * yNumerator / yDenominator;
    // Zero would make scale() divide by zero, and the upper limit lets the value fit an int. Width
    // and height change together or not at all.
    const auto keepable = [](std::int64_t v) { return v != 0 && std::abs(v) <= kLargestExtent; };
    if (keepable(width) && keepable(height))
        state_.windowExtent = QSize(int(width), int(height));
}

void Player::addObject(GraphicsObject object)
{
    // The set is ordered, so its first element is the lowest free place. With places 0 to 4 and 1
    // and 3 deleted, new objects go to 1, then 3, then 5.
    if (freePlaces_.empty()) {
        objects_.push_back(std::move(object));
        return;
    }
    objects_[*freePlaces_.begin()] = std::move(object);
    freePlaces_.erase(freePlaces_.begin());
}

void Player::createPen(FieldReader& fields)
{
    LogicalPen pen;
    pen.style = fields.readUInt16();
    // The width is stored as a point of which only x counts; y must still be read to reach the
    // colour.
    pen.width = readPointXY(fields).x();
    pen.color = readColor(fields);
    addObject({GraphicsObject::Kind::Pen, pen, {}, {}});
}

void Player::createBrush(FieldReader& fields)
{
    LogicalBrush brush;
    brush.style = fields.readUInt16();
    brush.color = readColor(fields);
    // The word is kept for every style, but brush() looks at it for hatched brushes only.
    brush.hatch = fields.readUInt16();
    addObject({GraphicsObject::Kind::Brush, {}, brush, {}});
}

void Player::createBitmapPatternBrush(FieldReader& fields)
{
    fields.readUInt16(); // the kind of pattern: each is drawn from its bitmap
    const auto usage = metafile::ColorUsage(fields.readUInt16());
    LogicalBrush brush;
    brush.style = kBrushPattern;
    // The bitmap is whatever remains of the record, so the two words before it must be read first.
    // It is decoded once, here, and not at each use.
    brush.pattern = metafile::decodeDeviceIndependentBitmap(fields.rest(), usage);
    addObject({GraphicsObject::Kind::Brush, {}, brush, {}});
}

void Player::createFont(FieldReader& fields)
{
    // The fields have fixed places, so those not used are still read to keep the later ones in
    // step.
    LogicalFont font;
    font.height = fields.readInt16();
    fields.readInt16(); // average width: the face's own proportions are kept
    font.escapement = fields.readInt16();
    fields.readInt16(); // orientation of each letter: letters follow the line
    font.weight = fields.readInt16();
    font.italic = fields.readByte() != 0;
    font.underline = fields.readByte() != 0;
    font.strikeOut = fields.readByte() != 0;
    fields.take(3); // character set, output and clipping precision
    font.quality = fields.readByte();
    fields.readByte(); // pitch and family
    // The name fills up to 32 bytes, or fewer if the record ends sooner. It stops at the first
    // zero byte; without one, all the bytes taken are the name.
    const auto name = fields.take(std::min<std::size_t>(32, fields.remaining()));
    const auto nul = std::find(name.begin(), name.end(), std::uint8_t(0));
    font.face = windows1251Text(name.first(std::size_t(nul - name.begin())));
    addObject({GraphicsObject::Kind::Font, {}, {}, font});
}

void Player::selectObject(FieldReader& fields)
{
    const std::size_t index = fields.readUInt16();
    if (index >= objects_.size())
        return;
    // The tool is copied into the state, so deleting the object or reusing its place later leaves
    // the current tool as it is. Free places and objects of kind Other change nothing.
    const GraphicsObject& object = objects_[index];
    switch (object.kind) {
    case GraphicsObject::Kind::Pen:
        state_.pen = object.pen;
        break;
    case GraphicsObject::Kind::Brush:
        state_.brush = object.brush;
        break;
    case GraphicsObject::Kind::Font:
        state_.font = object.font;
        break;
    default:
        break;
    }
}

void Player::deleteObject(FieldReader& fields)
{
    const std::size_t index = fields.readUInt16();
    // Deleting a free place again does nothing. The table never shrinks, so the indices of the
    // other objects stay valid.
    if (index < objects_.size() && objects_[index].kind != GraphicsObject::Kind::Free) {
        objects_[index] = {};
        freePlaces_.insert(index);
    }
}

} // namespace kv::metafile
