/*
 * Reads the small values that records are built from, moving the reader past each one. Each field
 * is read in a statement of its own, since C++ does not fix the order in which function arguments
 * are evaluated.
 */
#include "platform/metafile/records.h"

#include "platform/text.h"

#include <string_view>

namespace kv::metafile {

QColor readColor(FieldReader& reader)
{
    const int red = reader.readByte();
    const int green = reader.readByte();
    const int blue = reader.readByte();
    reader.readByte(); // how the colour is given; all are taken as colours
    return QColor(red, green, blue);
}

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

QRect readBounds(FieldReader& reader)
{
    const int bottom = reader.readInt16();
    const int right = reader.readInt16();
    const int top = reader.readInt16();
    const int left = reader.readInt16();
    // Built from two corners, the rectangle returns exactly these edges from right() and bottom(),
    // which the player's mapping uses.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QString windows1251Text(std::span<const std::uint8_t> bytes)
{
    return QString::fromStdWString(
        fromNarrowString(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
}

} // namespace kv::metafile
