/*
 * Reads the drawings of older projects from a RecordReader, entity by entity, into plain lists
 * grouped by kind. readTerrainModelFile admits the known versions and hands the reader to
 * TerrainModelFileReader, which walks the sections in stored order and passes single entities to
 * OldModelReader::readEntity; that picks a layout by the entity's code and recurses for the
 * members of blocks. They all advance one shared reader, and entities carry no length, so fields
 * that nobody needs are still read to reach what follows. Codes, counts and sizes that cannot be
 * right end the read through throwDamaged.
 */
#include "converters/migrator/old_drawing_model.h"

#include "converters/common/kv_exception.h"
#include "model/project/file/drawing_entity_file.h"
#include "platform/storage/archive_entry.h"

namespace kv {

namespace {

// Bytes of a stored real; readArrayCount uses it to bound the count of an array before the values
// are read.
constexpr std::size_t kRealSize = 8;
constexpr std::size_t kCodeSize = 4;
constexpr std::size_t kPlaneSize = std::size_t{9} * 4; // three corners of three 32-bit values
/// An embedded model file larger than this is taken for a hostile archive.
constexpr std::size_t kModelFileLimit = std::size_t(1) << 30;

constexpr int kFirstTerrainVersion = 100;
// From this version on a group has members to read, skipped texts are lines instead of counted
// texts, and the planes come before the two level lists, which then hold lines too.
constexpr int kFirstVersionWithGroups = 102;
constexpr int kLastTerrainVersion = 105;
/// The project format whose terrain models hold a further list of texts.
constexpr int kProjectVersionWithTextList = 103;

/// The records that follow a block in the list of skipped records; only their text differs in
/// kind, so each layout is its fields in order.
enum class Field {
    Int,
    Real,
    // Stored as a counted text before version 102 and as a line from then on; skipFields makes the
    // choice, so one layout serves both.
    Text
};
constexpr Field kSkippedLayoutA[] = {
    Field::Int, Field::Real, Field::Real, Field::Real, Field::Int, Field::Int, Field::Int,  Field::Real,
    Field::Int, Field::Real, Field::Real, Field::Int,  Field::Int, Field::Int, Field::Text, Field::Real};
constexpr Field kSkippedLayoutB[] = {Field::Int, Field::Real, Field::Real, Field::Real, Field::Int,
                                     Field::Int, Field::Int,  Field::Real, Field::Real, Field::Int,
                                     Field::Int, Field::Int,  Field::Text, Field::Real};

// Reals take eight bytes in the file but are kept as float, so digits beyond about the seventh are
// lost here.
float readReal(RecordReader& reader)
{
    return static_cast<float>(reader.readDouble());
}

// Two doubles, 16 bytes; z is not stored and becomes 0. The corners of planes go through
// readFloatPoint instead, whose three floats take 12 bytes.
SpacePoint readRealPoint(RecordReader& reader)
{
    const float x = readReal(reader);
    const float y = readReal(reader);
    return {x, y, 0};
}

SpacePoint readColour(RecordReader& reader)
{
    const float red = reader.readFloat();
    const float green = reader.readFloat();
    const float blue = reader.readFloat();
    return {red, green, blue};
}

SpacePoint readFloatPoint(RecordReader& reader)
{
    return readColour(reader); // three floats, x, y and z
}

/// A list of counted texts in the count encoding of record arrays.
std::vector<std::string> readStringList(RecordReader& reader)
{
    // Each text is taken to need at least one byte, so a count above the bytes left is refused
    // before the vector is allocated.
    std::vector<std::string> texts(readArrayCount(reader, 1));
    for (std::string& text : texts)
        text = reader.readCountedText();
    return texts;
}

/// An int32 count, then that many line texts.
std::vector<std::string> readLineList(RecordReader& reader)
{
    std::vector<std::string> texts(reader.readCount(1));
    for (std::string& text : texts)
        text = reader.readLine();
    return texts;
}

std::vector<OldPlane> readPlaneList(RecordReader& reader)
{
    std::vector<OldPlane> planes(reader.readCount(kPlaneSize));
    for (OldPlane& plane : planes) {
        plane.corner1 = readFloatPoint(reader);
        plane.corner2 = readFloatPoint(reader);
        plane.corner3 = readFloatPoint(reader);
    }
    return planes;
}

class TerrainModelFileReader
{
public:
    TerrainModelFileReader(RecordReader& reader, int version, int projectVersion)
        : reader_(reader), model_(reader), version_(version), projectVersion_(projectVersion)
    {}

    // The calls follow the order of the sections in the file. No section has a length to jump by,
    // so moving or dropping one call makes the later ones read the wrong bytes.
    OldTerrainModel read()
    {
        OldTerrainModel terrain;
        model_.skipReals(8);
        readEntityList(terrain.entities);
        skipRecordsWithBlocks();
        if (version_ < kFirstVersionWithGroups) {
            terrain.levels0 = readStringList(reader_);
            terrain.levels1 = readStringList(reader_);
            terrain.planes = readPlaneList(reader_);
            return terrain;
        }
        // This depends on the project's format, not on the model's version, and is reached only
        // from version 102 on, because older models have returned above. The texts join those of
        // the entity list.
        if (projectVersion_ == kProjectVersionWithTextList)
            readTextList(terrain.entities);
        terrain.planes = readPlaneList(reader_);
        terrain.levels0 = readLineList(reader_);
        terrain.levels1 = readLineList(reader_);
        return terrain;
    }

private:
    void readEntityList(OldEntities& entities)
    {
        for (std::size_t n = reader_.readCount(kCodeSize); n > 0; --n) {
            const std::int32_t code = reader_.readInt32();
            if (code == static_cast<std::int32_t>(OldEntityCode::Group) &&
                version_ >= kFirstVersionWithGroups)
                readGroup(entities);
            else
                model_.readEntity(code, entities, 0);
        }
    }

    /// The members of a group join the lists of their kinds.
    void readGroup(OldEntities& entities)
    {
        // The members start at nesting 0, as a group does not count as a block level.
        for (std::size_t k = reader_.readCount(kCodeSize); k > 0; --k)
            model_.readEntity(reader_.readInt32(), entities, 0);
    }

    /// Records of the older program that begin with a block; read past, nothing of them is kept.
    void skipRecordsWithBlocks()
    {
        // The smallest record is its code and the member count of an empty block, four bytes each.
        for (std::size_t m = reader_.readCount(2 * kCodeSize); m > 0; --m) {
            const std::int32_t code = reader_.readInt32();
            OldEntities discarded;
            // The code just read names the record, not an entity, so the block's code is supplied
            // here. It selects the fields to skip only after the block has been read.
            model_.readEntity(static_cast<std::int32_t>(OldEntityCode::Block), discarded, 0);
            switch (code) {
            case 11:
            case 111:
            case 112:
                skipFields(kSkippedLayoutA);
                break;
            case 12:
            case 13:
            case 121:
            case 122:
            case 131:
            case 132:
                skipFields(kSkippedLayoutB);
                break;
            // Records with other codes end with their block and have no fields to skip.
            default:
                break;
            }
        }
    }

    template <std::size_t N>
    void skipFields(const Field (&layout)[N])
    {
        for (const Field field : layout) {
            if (field == Field::Int)
                reader_.readInt32();
            else if (field == Field::Real)
                reader_.readDouble();
            else if (version_ < kFirstVersionWithGroups)
                reader_.readCountedText();
            else
                reader_.readLine();
        }
    }

    /// Text records without their codes.
    void readTextList(OldEntities& entities)
    {
        // Each record starts directly with the text's fields, so the entity code is supplied
        // instead of read.
        for (std::size_t k = reader_.readCount(kCodeSize); k > 0; --k)
            model_.readEntity(static_cast<std::int32_t>(OldEntityCode::Text), entities, 0);
    }

    RecordReader& reader_;
    OldModelReader model_;
    int version_;
    int projectVersion_;
};

} // namespace

bool OldEntities::empty() const
{
    return lines.empty() && blocks.empty() && texts.empty() && solids.empty() && polylines.empty() &&
           points.empty() && circles.empty() && splines.empty() && ellipses.empty() && arcs.empty() &&
           polygons.empty() && hatchesAndTriangles == 0;
}

// Reads the fields that follow an entity's code and adds the entity to the list of its kind.
// Returns true once the entity is read, false for a group, whose members the caller must read; an
// undefined code throws. Each case must read its layout to the last field, even the parts it
// drops, or the next code is taken from the middle of this entity.
bool OldModelReader::readEntity(std::int32_t code, OldEntities& into, int nesting)
{
    RecordReader& r = reader_;
    switch (static_cast<OldEntityCode>(code)) {
    case OldEntityCode::Line: {
        OldLine line;
        line.start = readRealPoint(r);
        line.end = readRealPoint(r);
        line.width = readReal(r);
        line.lineType = r.readInt32();
        line.colour = readColour(r);
        into.lines.push_back(line);
        return true;
    }
    case OldEntityCode::Block:
        into.blocks.push_back(readBlock(nesting));
        return true;
    case OldEntityCode::Text:
        into.texts.push_back(readText());
        return true;
    case OldEntityCode::Solid:
        // Solids and polygons share one layout; only the list they land in tells them apart
        // afterwards.
        into.solids.push_back(readOutline());
        return true;
    case OldEntityCode::Polygon:
        into.polygons.push_back(readOutline());
        return true;
    case OldEntityCode::PolyLine:
        into.polylines.push_back(readPolyLine());
        return true;
    case OldEntityCode::Point: {
        OldPoint point;
        point.position = readRealPoint(r);
        point.colour = readColour(r);
        into.points.push_back(point);
        return true;
    }
    case OldEntityCode::Circle: {
        OldCircle circle;
        circle.centre = readRealPoint(r);
        circle.diameter = readReal(r);
        circle.colour = readColour(r);
        into.circles.push_back(circle);
        return true;
    }
    case OldEntityCode::Spline: {
        OldSpline spline;
        spline.colour = readColour(r);
        spline.lineWeight = static_cast<float>(r.readInt32());
        spline.lineType = r.readInt32();
        spline.controlPoints = readRealArray();
        spline.secondPoints = readRealArray();
        // Two arrays that are not kept, read only to reach the knots behind them.
        readRealArray();
        readRealArray();
        spline.knots = readRealArray();
        into.splines.push_back(std::move(spline));
        return true;
    }
    case OldEntityCode::Hatch:
        // A hatch is read past and only counted: 24 bytes of numbers, then an outline whose result
        // is dropped. The count still makes OldEntities::empty return false.
        r.readInt32();
        r.readDouble();
        r.readDouble();
        r.readInt32();
        readOutline();
        ++into.hatchesAndTriangles;
        return true;
    case OldEntityCode::Ellipse: {
        OldEllipse ellipse;
        ellipse.centre = readRealPoint(r);
        ellipse.radius1 = readReal(r);
        ellipse.radius2 = readReal(r);
        ellipse.colour = readColour(r);
        readRealArray(); // the outline's points, made anew by the current record
        readRealArray();
        into.ellipses.push_back(ellipse);
        return true;
    }
    case OldEntityCode::Triangle:
        r.readInt32();
        readOutline();
        ++into.hatchesAndTriangles;
        return true;
    case OldEntityCode::Arc: {
        OldArc arc;
        arc.centre = readRealPoint(r);
        arc.radius = readReal(r);
        arc.startAngle = readReal(r);
        arc.endAngle = readReal(r);
        arc.colour = readColour(r);
        into.arcs.push_back(arc);
        return true;
    }
    case OldEntityCode::Group:
        return false;
    }
    // The length of an undefined entity is unknown, so nothing after it could be found; the check
    // throws instead of reading on.
    checkEntityCode(code);
    return false;
}

// Differs from readText in layout: the height comes before the text, four unused reals and a
// rotation stand between them, and the text is a line, not a counted text.
OldText OldModelReader::readProfileText()
{
    OldText text;
    text.position = readRealPoint(reader_);
    text.colour = readColour(reader_);
    text.height = readReal(reader_);
    skipReals(4);
    text.rotation = readReal(reader_);
    text.text = replaceParagraphBreaks(reader_.readLine());
    return text;
}

OldPolyLine OldModelReader::readPolyLine()
{
    OldPolyLine polyline;
    polyline.colour = readColour(reader_);
    polyline.width = readReal(reader_);
    // Only the value 1 closes the line; any other number leaves it open.
    polyline.closed = reader_.readInt32() == 1;
    polyline.lineType = reader_.readInt32();
    reader_.readInt32();
    polyline.xs = readRealArray();
    polyline.ys = readRealArray();
    return polyline;
}

void OldModelReader::skipReals(int count)
{
    for (int i = 0; i < count; ++i)
        reader_.readDouble();
}

OldBlock OldModelReader::readBlock(int nesting)
{
    // Stops the recursion through readEntity before deeply nested input can exhaust the stack. An
    // outermost block has nesting 0, so with a limit of 2 a block and one inside it would pass and
    // a third level would throw.
    if (nesting >= kMaxBlockNesting)
        throwDamaged();
    OldBlock block;
    for (std::size_t n = reader_.readCount(kCodeSize); n > 0; --n)
        readEntity(reader_.readInt32(), block.members, nesting + 1);
    return block;
}

OldOutline OldModelReader::readOutline()
{
    OldOutline outline;
    outline.colour = readColour(reader_);
    outline.xs = readRealArray();
    outline.ys = readRealArray();
    return outline;
}

std::vector<float> OldModelReader::readRealArray()
{
    std::vector<float> values(readArrayCount(reader_, kRealSize));
    for (float& value : values)
        value = readReal(reader_);
    return values;
}

OldText OldModelReader::readText()
{
    OldText text;
    text.position = readRealPoint(reader_);
    text.colour = readColour(reader_);
    text.text = replaceParagraphBreaks(reader_.readCountedText());
    text.height = readReal(reader_);
    return text;
}

// Turns each "\P" into one space: "A\PB" becomes "A B". A lower-case "\p" and a backslash at the
// very end stay as they are.
std::string replaceParagraphBreaks(std::string text)
{
    // A space never begins a break, so one pass leaves none behind.
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'P') {
            result.push_back(' ');
            // Steps over the P; the loop's own increment steps over the backslash.
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

void checkEntityCode(std::int32_t code)
{
    // Codes 11 to 13 were never given to an entity.
    const bool defined = (code >= static_cast<std::int32_t>(OldEntityCode::Line) &&
                          code <= static_cast<std::int32_t>(OldEntityCode::Ellipse)) ||
                         (code >= static_cast<std::int32_t>(OldEntityCode::Triangle) &&
                          code <= static_cast<std::int32_t>(OldEntityCode::Group));
    if (!defined)
        throwDamaged();
}

// Reads a count of 16 bits, or of 32 bits after the mark 0xFFFF: 300 takes two bytes, while 70000
// is stored as 0xFFFF and then 70000, six bytes in all.
std::size_t readArrayCount(RecordReader& reader, std::size_t elementSize)
{
    constexpr std::uint16_t kLongerCount = 0xFFFF;
    std::size_t count = reader.readUInt16();
    if (count == kLongerCount)
        count = reader.readUInt32();
    // Dividing the bytes left avoids the overflow that multiplying a huge count could cause;
    // elementSize must not be 0. With 20 bytes left and 8-byte elements, 2 passes and 3 throws.
    if (count > reader.remaining() / elementSize)
        throwDamaged();
    return count;
}

OldTerrainModel readTerrainModelFile(RecordReader& reader, int version, int projectVersion)
{
    // An unknown version yields an empty model without reading anything, so the reader stays where
    // it was and the end is not checked.
    if (version < kFirstTerrainVersion || version > kLastTerrainVersion)
        return {};
    OldTerrainModel terrain = TerrainModelFileReader(reader, version, projectVersion).read();
    reader.expectEnd();
    return terrain;
}

std::string readEmbeddedModelFile(RecordReader& reader, const std::wstring& fileName)
{
    const std::int32_t size = reader.readInt32();
    // Must come before the cast below, which would turn -1 into the largest size_t.
    if (size < 0)
        throwDamaged();
    const std::string archive = reader.readBytes(static_cast<std::size_t>(size));
    try {
        // An archive without the named file gives an empty result and falls through to the same
        // throwDamaged as a damaged archive, so callers meet one kind of error for both.
        if (auto file = readArchiveFile(archive, fileName, kModelFileLimit))
            return std::move(*file);
    } catch (const ArchiveDamage&) {
    }
    throwDamaged();
}

} // namespace kv
