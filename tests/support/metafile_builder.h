#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace kv::test {

/// Writes 16-bit Windows metafiles record by record, as the old column files stored them (no
/// placeable header), so that tests draw with pictures they made themselves. Each record takes its
/// fields in the order the file keeps them.
class MetafileBuilder
{
public:
    using Bytes = std::vector<std::uint8_t>;

    /// A record of 16-bit words.
    MetafileBuilder& record(std::uint16_t function, std::initializer_list<int> words)
    {
        Bytes fields;
        for (const int word : words)
            putWord(fields, word);
        return recordBytes(function, fields);
    }

    /// A record whose fields are given as bytes, padded to whole words.
    MetafileBuilder& recordBytes(std::uint16_t function, Bytes fields)
    {
        if (fields.size() % 2)
            fields.push_back(0);
        Bytes& out = records_;
        const auto words = std::uint32_t(3 + fields.size() / 2);
        putLong(out, words);
        putWord(out, function);
        out.insert(out.end(), fields.begin(), fields.end());
        maxRecord_ = std::max(maxRecord_, words);
        return *this;
    }

    MetafileBuilder& windowOrigin(int x, int y) { return record(0x020B, {y, x}); }
    MetafileBuilder& windowExtent(int width, int height) { return record(0x020C, {height, width}); }
    MetafileBuilder& saveState() { return record(0x001E, {}); }
    MetafileBuilder& restoreState(int level) { return record(0x0127, {level}); }
    MetafileBuilder& backgroundMode(bool opaque) { return record(0x0102, {opaque ? 2 : 1}); }
    MetafileBuilder& backgroundColor(QColor color) { return colorRecord(0x0201, color); }
    MetafileBuilder& textColor(QColor color) { return colorRecord(0x0209, color); }
    MetafileBuilder& textAlign(int align) { return record(0x012E, {align}); }

    MetafileBuilder& pen(int style, int width, QColor color)
    {
        Bytes fields;
        putWord(fields, style);
        putWord(fields, width);
        putWord(fields, 0);
        putColor(fields, color);
        ++objects_;
        return recordBytes(0x02FA, fields);
    }
    MetafileBuilder& brush(int style, QColor color, int hatch = 0)
    {
        Bytes fields;
        putWord(fields, style);
        putColor(fields, color);
        putWord(fields, hatch);
        ++objects_;
        return recordBytes(0x02FC, fields);
    }
    /// `height` as the format has it: negative for the letters' height.
    MetafileBuilder& font(int height, std::string_view face, int escapement = 0)
    {
        Bytes fields;
        for (const int word : {height, 0, escapement, escapement, 400})
            putWord(fields, word);
        fields.insert(fields.end(), {0, 0, 0, 204, 0, 0, 3, 0}); // Cyrillic, no smoothing
        fields.insert(fields.end(), face.begin(), face.end());
        fields.push_back(0);
        ++objects_;
        return recordBytes(0x02FB, fields);
    }
    MetafileBuilder& select(int index) { return record(0x012D, {index}); }
    MetafileBuilder& remove(int index) { return record(0x01F0, {index}); }

    MetafileBuilder& moveTo(int x, int y) { return record(0x0214, {y, x}); }
    MetafileBuilder& lineTo(int x, int y) { return record(0x0213, {y, x}); }
    MetafileBuilder& rectangle(QRect r) { return bounded(0x041B, r, {}); }
    MetafileBuilder& ellipse(QRect r) { return bounded(0x0418, r, {}); }
    /// Arc, pie (0x081A) or chord (0x0830) of the ellipse in `r` from the ray through `start` to the
    /// ray through `end`.
    MetafileBuilder& arc(std::uint16_t function, QRect r, QPoint start, QPoint end)
    {
        return bounded(function, r, {end.y(), end.x(), start.y(), start.x()});
    }
    MetafileBuilder& roundRect(QRect r, int cornerWidth, int cornerHeight)
    {
        return bounded(0x061C, r, {cornerHeight, cornerWidth});
    }
    /// 1: the alternate rule, 2: winding.
    MetafileBuilder& fillMode(int mode) { return record(0x0106, {mode}); }
    MetafileBuilder& polygon(std::initializer_list<QPoint> points) { return pointList(0x0324, points); }
    MetafileBuilder& polyPolygon(std::initializer_list<std::initializer_list<QPoint>> polygons)
    {
        Bytes fields;
        putWord(fields, int(polygons.size()));
        for (const auto& points : polygons)
            putWord(fields, int(points.size()));
        for (const auto& points : polygons)
            for (const QPoint& p : points) {
                putWord(fields, p.x());
                putWord(fields, p.y());
            }
        return recordBytes(0x0538, fields);
    }
    MetafileBuilder& polyline(std::initializer_list<QPoint> points) { return pointList(0x0325, points); }

    /// Text as Windows-1251 bytes.
    MetafileBuilder& textOut(int x, int y, std::string_view text)
    {
        Bytes fields;
        putWord(fields, int(text.size()));
        fields.insert(fields.end(), text.begin(), text.end());
        if (text.size() % 2)
            fields.push_back(0);
        putWord(fields, y);
        putWord(fields, x);
        return recordBytes(0x0521, fields);
    }

    /// Text with options (2: fill `box` with the background colour, 4: clip to it) and, when
    /// given, the width of each letter.
    MetafileBuilder& extTextOut(int x, int y, std::string_view text, int options, QRect box,
                                const std::vector<int>& widths = {})
    {
        Bytes fields;
        for (const int word : {y, x, int(text.size()), options})
            putWord(fields, word);
        if (options & 6)
            for (const int word : {box.x(), box.y(), box.x() + box.width(), box.y() + box.height()})
                putWord(fields, word);
        fields.insert(fields.end(), text.begin(), text.end());
        if (text.size() % 2)
            fields.push_back(0);
        for (const int width : widths)
            putWord(fields, width);
        return recordBytes(0x0A32, fields);
    }

    /// A bitmap record that stretches `bitmap`, whole, onto `target`.
    MetafileBuilder& stretchBitmap(QRect target, const Bytes& bitmap, int width, int height)
    {
        Bytes fields;
        putLong(fields, 0x00CC0020); // copy
        putWord(fields, 0);          // colours
        for (const int word : {height, width, 0, 0, target.height(), target.width(), target.y(), target.x()})
            putWord(fields, word);
        fields.insert(fields.end(), bitmap.begin(), bitmap.end());
        return recordBytes(0x0F43, fields);
    }

    /// The file: the header, the records and the end record.
    Bytes bytes() const
    {
        Bytes out;
        const auto words = std::uint32_t(9 + records_.size() / 2 + 3);
        putWord(out, 1);      // in memory
        putWord(out, 9);      // header words
        putWord(out, 0x0300); // version
        putLong(out, words);
        putWord(out, objects_);
        putLong(out, std::max<std::uint32_t>(maxRecord_, 3));
        putWord(out, 0);
        out.insert(out.end(), records_.begin(), records_.end());
        putLong(out, 3);
        putWord(out, 0);
        return out;
    }

    /// An uncompressed bitmap of the image, as records embed it: 24 bits a pixel, or 1, 4 or 8 with a
    /// colour table of the image's colours. Bottom row first unless `topDown`.
    static Bytes bitmap(const QImage& image, int bits = 24, bool topDown = false)
    {
        std::vector<QRgb> table;
        if (bits <= 8)
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (std::find(table.begin(), table.end(), image.pixel(x, y)) == table.end())
                        table.push_back(image.pixel(x, y));
        Bytes out;
        putLong(out, 40);
        putLong(out, std::uint32_t(image.width()));
        putLong(out, std::uint32_t(topDown ? -image.height() : image.height()));
        putWord(out, 1);
        putWord(out, bits);
        for (const std::uint32_t field : {0u, 0u, 0u, 0u, std::uint32_t(table.size()), 0u})
            putLong(out, field);
        for (const QRgb color : table)
            out.insert(out.end(), {std::uint8_t(qBlue(color)), std::uint8_t(qGreen(color)),
                                   std::uint8_t(qRed(color)), 0});
        const std::size_t stride = std::size_t(image.width() * bits + 31) / 32 * 4;
        for (int row = 0; row < image.height(); ++row) {
            const int y = topDown ? row : image.height() - 1 - row;
            Bytes line(stride, 0);
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                if (bits == 24) {
                    for (int c = 0; c < 3; ++c)
                        line[std::size_t(x * 3 + c)] = std::uint8_t(pixel >> (8 * c)); // blue, green, red
                    continue;
                }
                const auto index = std::size_t(std::find(table.begin(), table.end(), pixel) - table.begin());
                const std::size_t bit = std::size_t(x * bits);
                line[bit / 8] |=
                    std::uint8_t(index << (8 - bits - bit % 8)); // the leftmost pixel in the high bits
            }
            out.insert(out.end(), line.begin(), line.end());
        }
        return out;
    }

    /// A brush that fills with the bitmap.
    MetafileBuilder& patternBrush(const Bytes& bitmap)
    {
        Bytes fields;
        putWord(fields, 5); // a bitmap pattern
        putWord(fields, 0); // colours
        fields.insert(fields.end(), bitmap.begin(), bitmap.end());
        ++objects_;
        return recordBytes(0x0142, fields);
    }

    static void putWord(Bytes& out, int word)
    {
        out.push_back(std::uint8_t(word & 0xFF));
        out.push_back(std::uint8_t((word >> 8) & 0xFF));
    }
    static void putLong(Bytes& out, std::uint32_t value)
    {
        putWord(out, int(value & 0xFFFF));
        putWord(out, int(value >> 16));
    }

private:
    static void putColor(Bytes& out, QColor color)
    {
        out.insert(out.end(),
                   {std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()), 0});
    }
    MetafileBuilder& colorRecord(std::uint16_t function, QColor color)
    {
        Bytes fields;
        putColor(fields, color);
        return recordBytes(function, fields);
    }
    /// A record that ends with the bounds bottom, right, top, left after `leading` words.
    MetafileBuilder& bounded(std::uint16_t function, QRect r, std::initializer_list<int> leading)
    {
        Bytes fields;
        for (const int word : leading)
            putWord(fields, word);
        for (const int word : {r.y() + r.height(), r.x() + r.width(), r.y(), r.x()})
            putWord(fields, word);
        return recordBytes(function, fields);
    }
    MetafileBuilder& pointList(std::uint16_t function, std::initializer_list<QPoint> points)
    {
        Bytes fields;
        putWord(fields, int(points.size()));
        for (const QPoint& p : points) {
            putWord(fields, p.x());
            putWord(fields, p.y());
        }
        return recordBytes(function, fields);
    }

    Bytes records_;
    std::uint32_t maxRecord_ = 0;
    int objects_ = 0;
};

} // namespace kv::test
