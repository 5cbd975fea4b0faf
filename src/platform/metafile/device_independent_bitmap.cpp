/*
 * Reads header, colour table and pixel rows in that order from one FieldReader, each step leaving
 * it where the next begins, so the calls cannot be reordered. The layout taken from the header
 * decides how many bytes the later steps take and how each pixel is unpacked. Values that cannot
 * hold end in failDamaged, while a way of storing colours that is not handled gives a null image
 * before the table is read.
 */
#include "platform/metafile/device_independent_bitmap.h"

#include "platform/metafile/field_reader.h"

#include <QVector>

#include <cstdlib>

namespace kv::metafile {

namespace {

constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kUncompressed = 0;
constexpr std::int64_t kMaximumPixels = std::int64_t(1) << 25; // 128 MB of 32-bit pixels

// Both kinds of header fill this; the short one leaves compression and usedColors at their
// defaults, which mean plain rows and a full colour table.
struct BitmapLayout
{
    std::int64_t width = 0;
    std::int64_t height = 0; // negative: the top row comes first
    int bitsPerPixel = 0;
    std::uint32_t compression = kUncompressed;
    std::uint32_t usedColors = 0;
    bool coreHeader = false;
};

BitmapLayout readLayout(FieldReader& reader)
{
    BitmapLayout layout;
    const std::uint32_t headerSize = reader.readUInt32();
    if (headerSize == kCoreHeaderSize) {
        layout.coreHeader = true;
        layout.width = reader.readUInt16();
        layout.height = reader.readUInt16();
        reader.readUInt16(); // planes
        layout.bitsPerPixel = reader.readUInt16();
        return layout;
    }
    if (headerSize < kInfoHeaderSize)
        failDamaged();
    layout.width = reader.readInt32();
    layout.height = reader.readInt32();
    reader.readUInt16(); // planes
    layout.bitsPerPixel = reader.readUInt16();
    layout.compression = reader.readUInt32();
    reader.take(12); // image size and resolution
    layout.usedColors = reader.readUInt32();
    reader.readUInt32(); // important colours
    // Skips the rest of a longer header so that the colour table starts in the right place; the
    // size check above keeps this subtraction from wrapping.
    reader.take(headerSize - kInfoHeaderSize);
    return layout;
}

QVector<QRgb> readColorTable(FieldReader& reader, const BitmapLayout& layout)
{
    if (layout.bitsPerPixel > 8)
        return {};
    const std::uint32_t full = 1u << layout.bitsPerPixel;
    const std::uint32_t count = layout.usedColors == 0 ? full : layout.usedColors;
    if (count > full)
        failDamaged();
    const std::size_t entrySize = layout.coreHeader ? 3 : 4;
    const auto table = reader.take(count * entrySize);
    // Sized for every index the depth can express, not for the entries given, so pixelAt needs no
    // check: with 4 bits and 10 entries, indices 10 to 15 are black.
    QVector<QRgb> colors(int(full), qRgb(0, 0, 0));
    for (std::uint32_t i = 0; i < count; ++i) {
        const auto entry = table.subspan(i * entrySize, 3); // blue, green, red
        colors[int(i)] = qRgb(entry[2], entry[1], entry[0]);
    }
    return colors;
}

QRgb pixelAt(std::span<const std::uint8_t> row, std::int64_t x, int bits, const QVector<QRgb>& colors)
{
    switch (bits) {
    case 1:
    case 4:
    case 8: {
        const std::int64_t bit = x * bits;
        // The leftmost pixel sits in the highest bits. With 4 bits, x = 2 gives bit 8, so byte 1
        // shifted by 4; x = 3 gives the same byte shifted by 0.
        const int shift = 8 - bits - int(bit % 8);
        const int index = (row[std::size_t(bit / 8)] >> shift) & ((1 << bits) - 1);
        return colors[index];
    }
    case 16: {
        const int value = row[std::size_t(x * 2)] | row[std::size_t(x * 2 + 1)] << 8;
        // Stretches 0..31 onto 0..255, so 31 becomes 255 and 16 becomes 131; the mask also drops
        // the unused top bit.
        const auto five = [](int v) { return (v & 31) * 255 / 31; };
        return qRgb(five(value >> 10), five(value >> 5), five(value));
    }
    default: {
        const std::size_t at = std::size_t(x * (bits / 8));
        return qRgb(row[at + 2], row[at + 1], row[at]);
    }
    }
}

bool isSupportedDepth(int bits)
{
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

} // namespace

QImage decodeDeviceIndependentBitmap(std::span<const std::uint8_t> bytes, ColorUsage usage)
{
    FieldReader reader(bytes);
    const BitmapLayout layout = readLayout(reader);
    if (layout.width <= 0 || layout.height == 0 || !isSupportedDepth(layout.bitsPerPixel))
        failDamaged();
    if (layout.compression != kUncompressed || (usage != ColorUsage::Rgb && layout.bitsPerPixel <= 8))
        return {};
    const QVector<QRgb> colors = readColorTable(reader, layout);

    const std::int64_t rows = std::llabs(layout.height);
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, which take 12 bytes.
    const std::int64_t stride = (layout.width * layout.bitsPerPixel + 31) / 32 * 4;
    // Checked before the image is allocated: the rows must be in the bytes, and the image stays
    // within what an image reader would allocate for a picture.
    const auto left = std::int64_t(reader.remaining());
    // Dividing avoids an overflowing product, and stride is above zero because width is. Passing
    // this also keeps width and rows within int for the casts below.
    if (stride > left || rows > left / stride || layout.width * rows > kMaximumPixels)
        failDamaged();
    const auto pixels = reader.take(std::size_t(stride * rows));

    QImage image(int(layout.width), int(rows), QImage::Format_RGB32);
    if (image.isNull())
        failDamaged();
    for (std::int64_t stored = 0; stored < rows; ++stored) {
        const auto row = pixels.subspan(std::size_t(stored * stride), std::size_t(stride));
        // With a positive height the bottom row is stored first: of 10 rows, stored row 0 goes to
        // y = 9.
        const int y = int(layout.height > 0 ? rows - 1 - stored : stored);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (std::int64_t x = 0; x < layout.width; ++x)
            line[x] = pixelAt(row, x, layout.bitsPerPixel, colors);
    }
    return image;
}

} // namespace kv::metafile
