#include "platform/metafile/metafile_player.h"

#include "base/mexception.h"
#include "platform/metafile/device_independent_bitmap.h"
#include "platform/metafile/field_reader.h"
#include "platform/text.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace kv {

namespace {

using metafile::failDamaged;
using metafile::FieldReader;

// The header: type (1 in memory, 2 on disk), header size in words (9), version (1.0 or 3.0), the
// size in words, the object count, the largest record and an unused word.
constexpr std::size_t kHeaderSize = 18;
constexpr std::uint16_t kHeaderWords = 9;
constexpr std::size_t kRecordHeaderSize = 6; // size in words (uint32), function (uint16)

enum Function : std::uint16_t {
    EndOfFile = 0x0000,
    SaveState = 0x001E,
    RestoreState = 0x0127,
    SetBackgroundColor = 0x0201,
    SetBackgroundMode = 0x0102,
    SetFillMode = 0x0106,
    SetTextAlign = 0x012E,
    SetTextColor = 0x0209,
    SetWindowOrigin = 0x020B,
    SetWindowExtent = 0x020C,
    OffsetWindowOrigin = 0x020F,
    ScaleWindowExtent = 0x0410,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    Arc = 0x0817,
    Ellipse = 0x0418,
    Pie = 0x081A,
    Chord = 0x0830,
    RoundRect = 0x061C,
    TextOut = 0x0521,
    ExtTextOut = 0x0A32,
    Polygon = 0x0324,
    Polyline = 0x0325,
    PolyPolygon = 0x0538,
    SelectObject = 0x012D,
    DeleteObject = 0x01F0,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    CreateBitmapPatternBrush = 0x0142,
    // Objects that take a place in the table but that the player does not draw with.
    CreatePalette = 0x00F7,
    CreateOldPatternBrush = 0x01F9,
    CreateRegion = 0x06FF,
    StretchBitmap = 0x0F43,
    StretchBlitBitmap = 0x0B41,
    BlitBitmap = 0x0940,
};

// Pen, brush, text and background codes of the format.
constexpr int kPenNull = 5;
constexpr int kBrushSolid = 0;
constexpr int kBrushNull = 1;
constexpr int kBrushHatched = 2;
constexpr int kBrushPattern = 3;
constexpr int kOpaqueBackground = 2;
constexpr int kWindingFill = 2;
constexpr std::uint16_t kAlignUpdatePosition = 0x0001;
constexpr std::uint16_t kAlignHorizontal = 0x0006;
constexpr std::uint16_t kAlignRight = 0x0002;
constexpr std::uint16_t kAlignCenter = 0x0006;
constexpr std::uint16_t kAlignVertical = 0x0018;
constexpr std::uint16_t kAlignBottom = 0x0008;
constexpr std::uint16_t kAlignBaseline = 0x0018;
constexpr std::uint16_t kTextOpaque = 0x0002;
constexpr std::uint16_t kTextClipped = 0x0004;
constexpr int kQualityNoAntialias = 3;
constexpr int kBoldWeight = 600;

struct LogicalPen
{
    std::uint16_t style = 0;
    int width = 0; // logical units; 0 is one pixel
    QColor color = Qt::black;
};

struct LogicalBrush
{
    std::uint16_t style = kBrushSolid;
    QColor color = Qt::white;
    std::uint16_t hatch = 0;
    QImage pattern;
};

struct LogicalFont
{
    int height = 0;     // negative: the character height; positive: the cell height; 0: the default
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 0;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    int quality = 0;
    QString face;
};

/// An entry of the object table. Palettes, regions and old bitmap brushes take their place in it
/// as `Other`, for the player does not draw with them.
struct GraphicsObject
{
    enum class Kind {
        Free,
        Other,
        Pen,
        Brush,
        Font
    };
    Kind kind = Kind::Free;
    LogicalPen pen;
    LogicalBrush brush;
    LogicalFont font;
};

/// What the saving and restoring records keep.
struct DeviceState
{
    LogicalPen pen;
    LogicalBrush brush;
    LogicalFont font;
    QColor textColor = Qt::black;
    QColor backgroundColor = Qt::white;
    bool opaqueBackground = true;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    std::uint16_t textAlign = 0;
    QPointF windowOrigin;
    std::optional<QSizeF> windowExtent; // none: one logical unit is one pixel
    QPoint position;
};

QColor readColor(FieldReader& reader)
{
    const int red = reader.readByte();
    const int green = reader.readByte();
    const int blue = reader.readByte();
    reader.readByte(); // how the colour is given; all are taken as colours
    return QColor(red, green, blue);
}

/// A point as the records keep it: y before x.
QPoint readPointYX(FieldReader& reader)
{
    const int y = reader.readInt16();
    const int x = reader.readInt16();
    return {x, y};
}

QPoint readPointXY(FieldReader& reader)
{
    const int x = reader.readInt16();
    const int y = reader.readInt16();
    return {x, y};
}

/// The bounds of an ellipse or rectangle record: bottom, right, top, left.
QRect readBounds(FieldReader& reader)
{
    const int bottom = reader.readInt16();
    const int right = reader.readInt16();
    const int top = reader.readInt16();
    const int left = reader.readInt16();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString windows1251Text(std::span<const std::uint8_t> bytes)
{
    return QString::fromStdWString(
        fromNarrowString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

class Player
{
public:
    explicit Player(QImage& image) : image_(image), painter_(&image)
    {
        painter_.setRenderHint(QPainter::Antialiasing, false);
    }

    void play(std::uint16_t function, FieldReader& fields)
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
        if (handler != kHandlers.end())
            (this->*handler->second)(fields);
    }

private:
    // The mapping of logical units onto the picture.

    QPointF scale() const
    {
        if (!state_.windowExtent)
            return {1, 1};
        return {image_.width() / state_.windowExtent->width(),
                image_.height() / state_.windowExtent->height()};
    }

    QPointF toDevice(QPointF point) const
    {
        const QPointF s = scale();
        return {(point.x() - state_.windowOrigin.x()) * s.x(), (point.y() - state_.windowOrigin.y()) * s.y()};
    }

    /// The figure of a bounds record reaches up to, not including, its right and bottom edges.
    QRectF toDevice(const QRect& bounds) const
    {
        QRectF rect =
            QRectF(toDevice(QPointF(bounds.topLeft())), toDevice(QPointF(bounds.bottomRight()))).normalized();
        rect.setSize(QSizeF(std::max(0.0, rect.width() - 1), std::max(0.0, rect.height() - 1)));
        return rect;
    }

    QPolygonF toDevice(const std::vector<QPoint>& points) const
    {
        QPolygonF polygon;
        polygon.reserve(int(points.size()));
        for (const QPoint& point : points)
            polygon << toDevice(QPointF(point));
        return polygon;
    }

    /// No line or pen wider than a few pictures, no letter taller: damaged sizes would only cost time.
    double largestSize() const { return 4.0 * std::max(image_.width(), image_.height()); }
    double largestLetter() const { return 4.0 * image_.height(); }

    // The drawing tools of the current state, in pixels.

    QPen pen() const
    {
        const LogicalPen& logical = state_.pen;
        const int kind = logical.style & 0x0F;
        if (kind == kPenNull)
            return Qt::NoPen;
        const double width = std::min(std::abs(logical.width) * std::abs(scale().x()), largestSize());
        QPen pen(logical.color);
        static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine,
                                                   Qt::DashDotDotLine};
        // Dashes and dots belong to lines of one pixel; wider ones are drawn solid.
        if (width <= 1.0) {
            pen.setWidth(0);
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

    QBrush brush() const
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
            return QBrush(logical.color, logical.hatch < 6 ? kHatches[logical.hatch] : Qt::SolidPattern);
        }
        default:
            return logical.pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(logical.pattern);
        }
    }

    QFont font() const
    {
        const LogicalFont& logical = state_.font;
        QFont font(logical.face);
        const double height = std::abs(logical.height) * std::abs(scale().y());
        const int pixels =
            logical.height == 0 ? 12 : int(std::lround(std::clamp(height, 1.0, largestLetter())));
        font.setPixelSize(pixels);
        if (logical.height > 0) {
            // A positive height is that of the whole cell, leading included.
            const double cell = QFontMetricsF(font).height();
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

    /// The painter set up for a figure: pen, brush and the background behind hatches and dashes.
    void prepareFigure()
    {
        painter_.setPen(pen());
        painter_.setBrush(brush());
        painter_.setBackground(state_.backgroundColor);
        painter_.setBackgroundMode(state_.opaqueBackground ? Qt::OpaqueMode : Qt::TransparentMode);
    }

    // States.

    void saveState(FieldReader&) { savedStates_.push_back(state_); }

    /// A negative level counts back from the newest saved state, a positive one from the oldest.
    void restoreState(FieldReader& fields)
    {
        const int level = fields.readInt16();
        const auto count = std::int64_t(savedStates_.size());
        const std::int64_t kept = level < 0 ? count + level : level - 1;
        if (level == 0 || kept < 0 || kept >= count)
            return;
        state_ = savedStates_[std::size_t(kept)];
        savedStates_.resize(std::size_t(kept));
    }

    void setBackgroundColor(FieldReader& fields) { state_.backgroundColor = readColor(fields); }
    void setBackgroundMode(FieldReader& fields)
    {
        state_.opaqueBackground = fields.readUInt16() == kOpaqueBackground;
    }
    void setFillMode(FieldReader& fields)
    {
        state_.fillRule = fields.readUInt16() == kWindingFill ? Qt::WindingFill : Qt::OddEvenFill;
    }
    void setTextAlign(FieldReader& fields) { state_.textAlign = fields.readUInt16(); }
    void setTextColor(FieldReader& fields) { state_.textColor = readColor(fields); }

    void setWindowOrigin(FieldReader& fields) { state_.windowOrigin = readPointYX(fields); }

    /// An extent of zero width or height would map everything onto a line; it is refused.
    void setWindowExtent(FieldReader& fields)
    {
        const QPoint extent = readPointYX(fields);
        if (extent.x() != 0 && extent.y() != 0)
            state_.windowExtent = QSizeF(extent.x(), extent.y());
    }

    void offsetWindowOrigin(FieldReader& fields) { state_.windowOrigin += readPointYX(fields); }

    void scaleWindowExtent(FieldReader& fields)
    {
        const double yDenominator = fields.readInt16();
        const double yNumerator = fields.readInt16();
        const double xDenominator = fields.readInt16();
        const double xNumerator = fields.readInt16();
        if (xDenominator == 0 || yDenominator == 0 || xNumerator == 0 || yNumerator == 0)
            return;
        const QSizeF extent = state_.windowExtent.value_or(QSizeF(image_.width(), image_.height()));
        state_.windowExtent =
            QSizeF(extent.width() * xNumerator / xDenominator, extent.height() * yNumerator / yDenominator);
    }

    // Figures.

    void moveTo(FieldReader& fields) { state_.position = readPointYX(fields); }

    void lineTo(FieldReader& fields)
    {
        const QPoint end = readPointYX(fields);
        prepareFigure();
        painter_.drawLine(toDevice(QPointF(state_.position)), toDevice(QPointF(end)));
        state_.position = end;
    }

    enum class ArcKind {
        Open,
        Pie,
        Chord
    };

    /// The ellipse's arc from the ray through the start point counter-clockwise to the ray through
    /// the end point; equal rays make the whole ellipse.
    void drawArc(FieldReader& fields, ArcKind kind)
    {
        const QPoint end = readPointYX(fields);
        const QPoint start = readPointYX(fields);
        const QRectF bounds = toDevice(readBounds(fields));
        if (bounds.width() <= 0 || bounds.height() <= 0)
            return;
        const QPointF center = bounds.center();
        // The path's angles are those of the ellipse's parameter, not of the rays.
        const auto angleOf = [&](QPoint logical) {
            const QPointF d = toDevice(QPointF(logical)) - center;
            return std::atan2(-d.y() / bounds.height(), d.x() / bounds.width()) * 180.0 / M_PI;
        };
        const double startAngle = angleOf(start);
        double span = angleOf(end) - startAngle;
        if (span <= 0)
            span += 360;
        QPainterPath path;
        if (kind == ArcKind::Pie) {
            path.moveTo(center);
            path.arcTo(bounds, startAngle, span);
            path.closeSubpath();
        } else {
            path.arcMoveTo(bounds, startAngle);
            path.arcTo(bounds, startAngle, span);
            if (kind == ArcKind::Chord)
                path.closeSubpath();
        }
        prepareFigure();
        if (kind == ArcKind::Open)
            painter_.setBrush(Qt::NoBrush);
        painter_.drawPath(path);
    }

    void arc(FieldReader& fields) { drawArc(fields, ArcKind::Open); }
    void pie(FieldReader& fields) { drawArc(fields, ArcKind::Pie); }
    void chord(FieldReader& fields) { drawArc(fields, ArcKind::Chord); }

    void ellipse(FieldReader& fields)
    {
        const QRectF bounds = toDevice(readBounds(fields));
        prepareFigure();
        painter_.drawEllipse(bounds);
    }

    void roundRect(FieldReader& fields)
    {
        const QPoint corner = readPointYX(fields); // the corner ellipse's height, then its width
        const QRectF bounds = toDevice(readBounds(fields));
        const QPointF s = scale();
        prepareFigure();
        painter_.drawRoundedRect(bounds, std::abs(corner.x() * s.x()) / 2, std::abs(corner.y() * s.y()) / 2);
    }

    std::vector<QPoint> readPoints(FieldReader& fields, std::size_t count)
    {
        if (count > fields.remaining() / 4)
            failDamaged();
        std::vector<QPoint> points;
        points.reserve(count);
        for (std::size_t i = 0; i < count; ++i)
            points.push_back(readPointXY(fields));
        return points;
    }

    void polygon(FieldReader& fields)
    {
        const QPolygonF points = toDevice(readPoints(fields, fields.readUInt16()));
        prepareFigure();
        painter_.drawPolygon(points, state_.fillRule);
    }

    void polyline(FieldReader& fields)
    {
        const QPolygonF points = toDevice(readPoints(fields, fields.readUInt16()));
        prepareFigure();
        painter_.drawPolyline(points);
    }

    void polyPolygon(FieldReader& fields)
    {
        const std::size_t polygons = fields.readUInt16();
        if (polygons > fields.remaining() / 2)
            failDamaged();
        std::vector<std::size_t> counts;
        counts.reserve(polygons);
        for (std::size_t i = 0; i < polygons; ++i)
            counts.push_back(fields.readUInt16());
        QPainterPath path;
        path.setFillRule(state_.fillRule);
        for (const std::size_t count : counts) {
            path.addPolygon(toDevice(readPoints(fields, count)));
            path.closeSubpath();
        }
        prepareFigure();
        painter_.drawPath(path);
    }

    // Text.

    void textOut(FieldReader& fields)
    {
        const std::size_t count = fields.readUInt16();
        const QString text = windows1251Text(fields.take(count));
        fields.take(count % 2);
        const QPoint reference = readPointYX(fields);
        drawText(reference, text, {});
    }

    void extTextOut(FieldReader& fields)
    {
        const QPoint reference = readPointYX(fields);
        const std::size_t count = fields.readUInt16();
        const std::uint16_t options = fields.readUInt16();
        std::optional<QRectF> box;
        if (options & (kTextOpaque | kTextClipped)) {
            const QPoint topLeft = readPointXY(fields);
            const QPoint bottomRight = readPointXY(fields);
            box = QRectF(toDevice(QPointF(topLeft)), toDevice(QPointF(bottomRight))).normalized();
        }
        const QString text = windows1251Text(fields.take(count));
        fields.take(std::min(count % 2, fields.remaining()));
        std::vector<int> advances;
        if (fields.remaining() >= count * 2) {
            advances.reserve(count);
            for (std::size_t i = 0; i < count; ++i)
                advances.push_back(fields.readInt16());
        }
        painter_.save();
        if (box && (options & kTextOpaque))
            painter_.fillRect(*box, state_.backgroundColor);
        if (box && (options & kTextClipped))
            painter_.setClipRect(*box);
        drawText(reference, text, advances);
        painter_.restore();
    }

    /// Draws the text at the reference point, or at the current position when the alignment says
    /// so, aligned and turned as the state says; `advances` are the logical widths of the letters.
    void drawText(QPoint reference, const QString& text, const std::vector<int>& advances)
    {
        const bool fromPosition = state_.textAlign & kAlignUpdatePosition;
        const QPoint logical = fromPosition ? state_.position : reference;
        const QFont font = this->font();
        const QFontMetricsF metrics(font, &image_);
        const double scaleX = scale().x();

        // Given widths place each letter; without them the font spaces the text.
        std::vector<double> offsets;
        double width = 0;
        for (const int advance : advances) {
            offsets.push_back(width);
            width += advance * std::abs(scaleX);
        }
        if (advances.empty())
            width = metrics.horizontalAdvance(text);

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
        painter_.translate(toDevice(QPointF(logical)));
        painter_.rotate(-state_.font.escapement / 10.0);
        painter_.setFont(font);
        painter_.setBackgroundMode(Qt::TransparentMode);
        if (state_.opaqueBackground)
            painter_.fillRect(QRectF(left, baseline - metrics.ascent(), width, metrics.height()),
                              state_.backgroundColor);
        painter_.setPen(state_.textColor);
        if (advances.empty()) {
            painter_.drawText(QPointF(left, baseline), text);
        } else {
            for (int i = 0; i < text.size(); ++i)
                painter_.drawText(QPointF(left + offsets[std::size_t(i)], baseline), QString(text.at(i)));
        }
        painter_.restore();

        if (fromPosition && (state_.textAlign & kAlignHorizontal) != kAlignCenter) {
            const double logicalWidth = scaleX != 0 ? width / scaleX : 0;
            state_.position.rx() +=
                int(std::lround((state_.textAlign & kAlignRight) ? -logicalWidth : logicalWidth));
        }
    }

    // The object table: a new object takes the lowest free place.

    void addObject(GraphicsObject object)
    {
        if (freePlaces_.empty()) {
            objects_.push_back(std::move(object));
            return;
        }
        objects_[*freePlaces_.begin()] = std::move(object);
        freePlaces_.erase(freePlaces_.begin());
    }

    void createPlaceholder(FieldReader&) { addObject({GraphicsObject::Kind::Other, {}, {}, {}}); }

    void createPen(FieldReader& fields)
    {
        LogicalPen pen;
        pen.style = fields.readUInt16();
        pen.width = readPointXY(fields).x();
        pen.color = readColor(fields);
        addObject({GraphicsObject::Kind::Pen, pen, {}, {}});
    }

    void createBrush(FieldReader& fields)
    {
        LogicalBrush brush;
        brush.style = fields.readUInt16();
        brush.color = readColor(fields);
        brush.hatch = fields.readUInt16();
        addObject({GraphicsObject::Kind::Brush, {}, brush, {}});
    }

    void createBitmapPatternBrush(FieldReader& fields)
    {
        LogicalBrush brush;
        brush.style = fields.readUInt16();
        const auto usage = metafile::ColorUsage(fields.readUInt16());
        brush.style = kBrushPattern;
        brush.pattern = metafile::decodeDeviceIndependentBitmap(fields.rest(), usage);
        addObject({GraphicsObject::Kind::Brush, {}, brush, {}});
    }

    void createFont(FieldReader& fields)
    {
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
        const auto name = fields.take(std::min<std::size_t>(32, fields.remaining()));
        const auto nul = std::find(name.begin(), name.end(), std::uint8_t(0));
        font.face = windows1251Text(name.first(std::size_t(nul - name.begin())));
        addObject({GraphicsObject::Kind::Font, {}, {}, font});
    }

    void selectObject(FieldReader& fields)
    {
        const std::size_t index = fields.readUInt16();
        if (index >= objects_.size())
            return;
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

    void deleteObject(FieldReader& fields)
    {
        const std::size_t index = fields.readUInt16();
        if (index < objects_.size() && objects_[index].kind != GraphicsObject::Kind::Free) {
            objects_[index] = {};
            freePlaces_.insert(index);
        }
    }

    // Bitmaps.

    void drawBitmap(std::uint32_t operation, const QRect& target, const QRect& source, QImage bitmap)
    {
        const QRect part = source.normalized() & bitmap.rect();
        if (part.isEmpty())
            return;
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
        QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver; // a plain copy
        for (const Operation& known : kOperations)
            if (known.code == operation)
                mode = known.mode;
        painter_.save();
        painter_.setCompositionMode(mode);
        painter_.drawImage(area.normalized(), bitmap);
        painter_.restore();
    }

    struct Placement
    {
        QRect target;
        QRect source;
    };

    /// The source's height, width, y and x, then the target's.
    static Placement readStretch(FieldReader& fields)
    {
        const QPoint sourceSize = readPointYX(fields);
        const QPoint sourceAt = readPointYX(fields);
        const QPoint targetSize = readPointYX(fields);
        const QPoint targetAt = readPointYX(fields);
        return {QRect(targetAt, QSize(targetSize.x(), targetSize.y())),
                QRect(sourceAt, QSize(sourceSize.x(), sourceSize.y()))};
    }

    void stretchBitmap(FieldReader& fields)
    {
        const std::uint32_t operation = fields.readUInt32();
        const auto usage = metafile::ColorUsage(fields.readUInt16());
        Placement placement = readStretch(fields);
        const QImage bitmap = metafile::decodeDeviceIndependentBitmap(fields.rest(), usage);
        // Here the source rectangle counts its rows from the bottom of the bitmap.
        QRect& source = placement.source;
        source.moveTop(bitmap.height() - source.top() - source.height());
        drawBitmap(operation, placement.target, source, bitmap);
    }

    /// Records without a bitmap (a pattern blit) carry one more word in its place; they are left out.
    void stretchBlitBitmap(FieldReader& fields)
    {
        if (fields.remaining() == 22)
            return;
        const std::uint32_t operation = fields.readUInt32();
        const Placement placement = readStretch(fields);
        drawBitmap(operation, placement.target, placement.source,
                   metafile::decodeDeviceIndependentBitmap(fields.rest(), metafile::ColorUsage::Rgb));
    }

    void blitBitmap(FieldReader& fields)
    {
        if (fields.remaining() == 18)
            return;
        const std::uint32_t operation = fields.readUInt32();
        const QPoint sourceAt = readPointYX(fields);
        const QPoint size = readPointYX(fields);
        const QPoint targetAt = readPointYX(fields);
        drawBitmap(operation, QRect(targetAt, QSize(size.x(), size.y())),
                   QRect(sourceAt, QSize(size.x(), size.y())),
                   metafile::decodeDeviceIndependentBitmap(fields.rest(), metafile::ColorUsage::Rgb));
    }

    QImage& image_;
    QPainter painter_;
    DeviceState state_;
    std::vector<DeviceState> savedStates_;
    std::vector<GraphicsObject> objects_;
    std::set<std::size_t> freePlaces_;
};

/// The header's size and object count are not needed: writers disagree on the size, and the
/// object table grows as objects are made.
void checkHeader(FieldReader& header)
{
    const std::uint16_t type = header.readUInt16();
    const std::uint16_t words = header.readUInt16();
    const std::uint16_t version = header.readUInt16();
    if ((type != 1 && type != 2) || words != kHeaderWords || (version != 0x0100 && version != 0x0300))
        failDamaged();
}

/// Plays the records up to the end record; ends with MException where the bytes are damaged.
void playRecords(FieldReader& reader, QImage& image)
{
    Player player(image);
    for (;;) {
        const std::uint32_t words = reader.readUInt32();
        const std::uint16_t function = reader.readUInt16();
        if (function == EndOfFile)
            return;
        if (words < kRecordHeaderSize / 2 || words - kRecordHeaderSize / 2 > reader.remaining() / 2)
            failDamaged();
        FieldReader fields(reader.take(std::size_t(words) * 2 - kRecordHeaderSize));
        player.play(function, fields);
    }
}

} // namespace

QImage playWindowsMetafile(std::span<const std::uint8_t> bytes, const QSize& size)
{
    if (bytes.size() < kHeaderSize || size.isEmpty())
        return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    try {
        FieldReader reader(bytes);
        FieldReader header(reader.take(kHeaderSize));
        checkHeader(header);
        playRecords(reader, image);
    } catch (const MException&) {
        return {};
    }
    return image;
}

} // namespace kv
