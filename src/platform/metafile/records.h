#pragma once

#include "platform/metafile/field_reader.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>

// The records of a 16-bit metafile that the player knows, and the objects and state they make.

namespace kv::metafile {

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
constexpr std::int64_t kLargestExtent = 0x7FFFFFFF;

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
    std::optional<QSize> windowExtent; // none: one logical unit is one pixel
    QPoint position;
};

QColor readColor(FieldReader& reader);
/// A point as the records keep it: y before x.
QPoint readPointYX(FieldReader& reader);
QPoint readPointXY(FieldReader& reader);
/// The bounds of an ellipse or rectangle record: bottom, right, top, left.
QRect readBounds(FieldReader& reader);
QString windows1251Text(std::span<const std::uint8_t> bytes);

} // namespace kv::metafile
