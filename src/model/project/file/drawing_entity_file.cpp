/*
 * Writes drawing entities and terrain planes to a stream and reads them back. An entity is stored
 * as a kind code, its two ids and the fields of its kind; a block holds a further list of
 * entities, so writing and reading both recurse. `drawingEntityCode` decides what can be stored,
 * and the count and the write loop both rely on it. The write and read functions of a kind form a
 * pair: their fields have no names or lengths in the file, so a change to one needs the same
 * change in the other.
 */
#include "model/project/file/drawing_entity_file.h"

#include "base/mexception.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"

#include <algorithm>
#include <string>

namespace kv {

namespace {

/// The smallest entity, an empty block: its kind code, two empty id texts, an empty type tag and
/// the count 0.
constexpr std::size_t kEntityMinimumSize = 1 + 4 + 4 + 4 + 4;
// Bytes of one stored point, used to read the count of a point list.
constexpr std::size_t kPointSize = 12;
constexpr std::size_t kFloatSize = 4;

const std::wstring kUnknownKindError = L"Файл повреждён: неизвестный вид объекта чертежа ";
const std::wstring kNestingError = L"Файл повреждён: блоки вложены друг в друга слишком глубоко";

// An unchecked cast. It holds because the code that picks the type comes from `drawingEntityCode`,
// which has tested this same entity with `dynamic_cast`.
template <class Kind>
const Kind& as(const GLObjectDB& entity)
{
    return static_cast<const Kind&>(entity);
}

// Puts the count in front, as `readPoints` expects; an empty list is the count 0 alone.
void writePoints(std::ostream& out, const std::vector<SpacePoint>& points)
{
    writeInt32(out, static_cast<std::int32_t>(points.size()));
    for (const SpacePoint& point : points)
        writePoint(out, point);
}

void writeFloats(std::ostream& out, const std::vector<float>& values)
{
    writeInt32(out, static_cast<std::int32_t>(values.size()));
    for (float value : values)
        writeFloat(out, value);
}

std::vector<SpacePoint> readPoints(ByteReader& reader)
{
    std::vector<SpacePoint> points(reader.readCount(kPointSize));
    for (SpacePoint& point : points)
        point = reader.readPoint();
    return points;
}

std::vector<float> readFloats(ByteReader& reader)
{
    std::vector<float> values(reader.readCount(kFloatSize));
    for (float& value : values)
        value = reader.readFloat();
    return values;
}

// Counts by the same test that `writeDrawingEntities` uses to skip entries. A line, a null, an
// entity of a kind that is not stored and a block give 2, and two entities follow. If the tests
// differed, the reader would stop early or run into the next data.
std::int32_t storedCount(const GLObjectList& entities)
{
    return static_cast<std::int32_t>(std::count_if(entities.begin(), entities.end(), [](const auto& entity) {
        return entity && drawingEntityCode(*entity).has_value();
    }));
}

// Stores the line type first, while polylines and splines have it near the end; `readLine` follows
// this order.
void writeLine(std::ostream& out, const GLLineDB& line)
{
    writeByte(out, static_cast<std::uint8_t>(line.getLineType()));
    writePoint(out, line.getStart());
    writePoint(out, line.getEnd());
    writePoint(out, line.getColor());
    writeFloat(out, line.getWidth());
}

void writeText(std::ostream& out, const GLTextDB& text)
{
    writePoint(out, text.getPosition());
    writePoint(out, text.getColor());
    writeFloat(out, text.getHeight());
    writeString(out, text.getText());
    writeFloat(out, text.getRotation());
}

// The x offset goes before the y offset, although reading applies them in separate steps.
void writePolygon(std::ostream& out, const GLPolygonDB& polygon)
{
    writePoint(out, polygon.getColor());
    writePoints(out, polygon.getPoints());
    writeFloat(out, polygon.getXOffset());
    writeFloat(out, polygon.getYOffset());
}

void writePolyLine(std::ostream& out, const GLPolyLineDB& polyline)
{
    writePoint(out, polyline.getColor());
    writePoints(out, polyline.getPoints());
    writeByte(out, static_cast<std::uint8_t>(polyline.getLineType()));
    writeBool(out, polyline.isClosed());
    writeFloat(out, polyline.getWidth());
}

// The outline points are stored along with the diameter, so reading takes them over instead of
// computing them.
void writeCircle(std::ostream& out, const GLCircleDB& circle)
{
    writePoint(out, circle.getCentre());
    writePoint(out, circle.getColor());
    writePoints(out, circle.getPoints());
    writeFloat(out, circle.getDiameter());
    writeByte(out, static_cast<std::uint8_t>(circle.getFillKind()));
}

// Three lists with a count of their own, so their lengths may differ in the file; `readSpline`
// evens out the first two.
void writeSpline(std::ostream& out, const GLSplineDB& spline)
{
    writePoint(out, spline.getColor());
    writeFloats(out, spline.getXs());
    writeFloats(out, spline.getYs());
    writeFloats(out, spline.getKnots());
    writeByte(out, static_cast<std::uint8_t>(spline.getLineType()));
    writeFloat(out, spline.getWeight());
}

void writeEllipse(std::ostream& out, const GLEllipseDB& ellipse)
{
    writePoint(out, ellipse.getCentre());
    writePoint(out, ellipse.getColor());
    writeFloat(out, ellipse.getRadiusX());
    writeFloat(out, ellipse.getRadiusY());
}

void writeArc(std::ostream& out, const GLArcDB& arc)
{
    writePoint(out, arc.getCentre());
    writePoint(out, arc.getColor());
    writeFloat(out, arc.getRadius());
    writeFloat(out, arc.getStartAngle());
    writeFloat(out, arc.getEndAngle());
}

// The code and both ids come first for all kinds, which lets `readEntity` take them before it
// knows what follows.
void writeEntity(std::ostream& out, const GLObjectDB& entity, DrawingEntityCode code)
{
    writeByte(out, static_cast<std::uint8_t>(code));
    writeId(out, entity.getId());
    writeId(out, entity.getOwnerId());
    switch (code) {
    case DrawingEntityCode::Line:
        writeLine(out, as<GLLineDB>(entity));
        break;
    case DrawingEntityCode::Block:
        // The type tag is stored for blocks only. The block's entities then go through the same
        // function as the top list, with their own count and the same skipping.
        writeString(out, entity.getTypeTag());
        writeDrawingEntities(out, as<GLBlockDB>(entity).getEntities());
        break;
    case DrawingEntityCode::Text:
        writeText(out, as<GLTextDB>(entity));
        break;
    case DrawingEntityCode::Polygon:
        writePolygon(out, as<GLPolygonDB>(entity));
        break;
    case DrawingEntityCode::PolyLine:
        writePolyLine(out, as<GLPolyLineDB>(entity));
        break;
    case DrawingEntityCode::Circle:
        writeCircle(out, as<GLCircleDB>(entity));
        break;
    case DrawingEntityCode::Spline:
        writeSpline(out, as<GLSplineDB>(entity));
        break;
    case DrawingEntityCode::Ellipse:
        writeEllipse(out, as<GLEllipseDB>(entity));
        break;
    case DrawingEntityCode::Arc:
        writeArc(out, as<GLArcDB>(entity));
        break;
    default:
        break;
    }
}

// Rebuilds entities from a shared ByteReader, leaving it just behind the list. `readList` and
// `readBlock` call each other, and `nesting` carries the depth between them.
class EntityReader
{
public:
    explicit EntityReader(ByteReader& reader) : reader_(reader) {}

    // `nesting` is the number of blocks around this list, 0 for the outermost one.
    GLObjectList readList(int nesting)
    {
        GLObjectList entities(reader_.readCount(kEntityMinimumSize));
        for (auto& entity : entities)
            entity = readEntity(nesting);
        return entities;
    }

private:
    Ref<GLObjectDB> readEntity(int nesting)
    {
        const std::uint8_t code = reader_.readByte();
        // The entity's own id comes before its owner's, as `writeEntity` puts them.
        const Id id = reader_.readId();
        const Id ownerId = reader_.readId();
        switch (static_cast<DrawingEntityCode>(code)) {
        case DrawingEntityCode::Line:
            return readLine(id, ownerId);
        case DrawingEntityCode::Block:
            return readBlock(id, ownerId, nesting);
        case DrawingEntityCode::Text:
            return readText(id, ownerId);
        case DrawingEntityCode::Polygon:
            return readPolygon(id, ownerId);
        case DrawingEntityCode::PolyLine:
            return readPolyLine(id, ownerId);
        case DrawingEntityCode::Circle:
            return readCircle(id, ownerId);
        case DrawingEntityCode::Spline:
            return readSpline(id, ownerId);
        case DrawingEntityCode::Ellipse:
            return readEllipse(id, ownerId);
        case DrawingEntityCode::Arc:
            return readArc(id, ownerId);
        default:
            // The length of an unknown kind cannot be told, so nothing behind it could be found
            // and reading has to stop. The code is shown as a number, 200 as "200".
            throw MException(kUnknownKindError + std::to_wstring(code));
        }
    }

    Ref<GLObjectDB> readLine(const Id& id, const Id& ownerId)
    {
        // The fields are read into locals first because the constructor takes them in another
        // order, and the order in which arguments are evaluated is not fixed. The other kinds do
        // the same.
        const auto lineType = static_cast<LineType>(reader_.readByte());
        const SpacePoint start = reader_.readPoint();
        const SpacePoint end = reader_.readPoint();
        const SpacePoint color = reader_.readPoint();
        const float width = reader_.readFloat();
        return makeRef<GLLineDB>(id, start, end, width, color, lineType, ownerId);
    }

    Ref<GLObjectDB> readBlock(const Id& id, const Id& ownerId, int nesting)
    {
        // Bounds the recursion, which a damaged file could otherwise drive until the stack runs
        // out. With a limit of 2, a block inside a block would pass and a third level would be
        // refused, even an empty one.
        if (nesting >= kMaxBlockNesting)
            throw MException(kNestingError);
        std::wstring typeTag = reader_.readSizedString();
        // The tag is already read at this point; `readList` is the only argument here that moves
        // the reader.
        return makeRef<GLBlockDB>(id, readList(nesting + 1), ownerId, std::move(typeTag));
    }

    Ref<GLObjectDB> readText(const Id& id, const Id& ownerId)
    {
        const SpacePoint position = reader_.readPoint();
        const SpacePoint color = reader_.readPoint();
        const float height = reader_.readFloat();
        std::wstring text = reader_.readSizedString();
        const float rotation = reader_.readFloat();
        return makeRef<GLTextDB>(id, std::move(text), position, height, color, rotation, ownerId);
    }

    Ref<GLObjectDB> readPolygon(const Id& id, const Id& ownerId)
    {
        const SpacePoint color = reader_.readPoint();
        std::vector<SpacePoint> points = readPoints(reader_);
        const float xOffset = reader_.readFloat();
        const float yOffset = reader_.readFloat();
        // The constructor takes only the y offset, so the x offset is set afterwards.
        auto polygon = makeRef<GLPolygonDB>(id, std::move(points), color, yOffset, ownerId);
        polygon->setXOffset(xOffset);
        return polygon;
    }

    Ref<GLObjectDB> readPolyLine(const Id& id, const Id& ownerId)
    {
        const SpacePoint color = reader_.readPoint();
        const std::vector<SpacePoint> points = readPoints(reader_);
        const auto lineType = static_cast<LineType>(reader_.readByte());
        const bool closed = reader_.readBool();
        const float width = reader_.readFloat();
        // A closed polyline is stored ending with its first point, which a new one appends; it is
        // built from the points before that, so that it gets the corridors it had, and then keeps
        // the stored points exactly.
        std::vector<SpacePoint> given = points;
        // Stored points A, B, C, A are given as A, B, C, and the constructor adds the last A
        // again. A single point is its own first and last, so the size test keeps it from being
        // removed.
        if (closed && given.size() >= 2 && given.back() == given.front())
            given.pop_back();
        // `closed` has to be passed here and not set later, as the constructor does the closing.
        // `setPoints` below then replaces the result with the stored list, also when that list did
        // not end with its first point.
        auto polyline = makeRef<GLPolyLineDB>(id, given, color, width, closed, lineType, ownerId);
        if (closed)
            polyline->setPoints(points);
        return polyline;
    }

    Ref<GLObjectDB> readCircle(const Id& id, const Id& ownerId)
    {
        const SpacePoint centre = reader_.readPoint();
        const SpacePoint color = reader_.readPoint();
        std::vector<SpacePoint> points = readPoints(reader_);
        const float diameter = reader_.readFloat();
        const auto fill = static_cast<CircleFill>(reader_.readByte());
        return makeRef<GLCircleDB>(id, centre, std::move(points), diameter, fill, color, ownerId);
    }

    Ref<GLObjectDB> readSpline(const Id& id, const Id& ownerId)
    {
        const SpacePoint color = reader_.readPoint();
        std::vector<float> xs = readFloats(reader_);
        std::vector<float> ys = readFloats(reader_);
        std::vector<float> knots = readFloats(reader_);
        // Each control point needs both coordinates.
        const std::size_t controlPoints = std::min(xs.size(), ys.size());
        // With 5 x values and 3 y values, both lists are cut to 3. The knots keep their stored
        // length.
        xs.resize(controlPoints);
        ys.resize(controlPoints);
        const auto lineType = static_cast<LineType>(reader_.readByte());
        const float weight = reader_.readFloat();
        return makeRef<GLSplineDB>(id, std::move(xs), std::move(ys), std::move(knots), color, lineType,
                                   weight, ownerId);
    }

    Ref<GLObjectDB> readEllipse(const Id& id, const Id& ownerId)
    {
        const SpacePoint centre = reader_.readPoint();
        const SpacePoint color = reader_.readPoint();
        const float radiusX = reader_.readFloat();
        const float radiusY = reader_.readFloat();
        return makeRef<GLEllipseDB>(id, centre, radiusX, radiusY, color, ownerId);
    }

    Ref<GLObjectDB> readArc(const Id& id, const Id& ownerId)
    {
        const SpacePoint centre = reader_.readPoint();
        const SpacePoint color = reader_.readPoint();
        const float radius = reader_.readFloat();
        const float startAngle = reader_.readFloat();
        const float endAngle = reader_.readFloat();
        return makeRef<GLArcDB>(id, centre, radius, startAngle, endAngle, color, ownerId);
    }

    ByteReader& reader_;
};

} // namespace

// Gives the code an entity is stored under, or nothing when its kind has no place in the file. The
// writers leave such entities out without an error.
std::optional<DrawingEntityCode> drawingEntityCode(const GLObjectDB& entity)
{
    // The first kind that matches decides, so a record derived from a stored kind is stored as it.
    if (dynamic_cast<const GLLineDB*>(&entity))
        return DrawingEntityCode::Line;
    if (dynamic_cast<const GLBlockDB*>(&entity))
        return DrawingEntityCode::Block;
    if (dynamic_cast<const GLTextDB*>(&entity))
        return DrawingEntityCode::Text;
    if (dynamic_cast<const GLPolygonDB*>(&entity))
        return DrawingEntityCode::Polygon;
    if (dynamic_cast<const GLPolyLineDB*>(&entity))
        return DrawingEntityCode::PolyLine;
    if (dynamic_cast<const GLCircleDB*>(&entity))
        return DrawingEntityCode::Circle;
    if (dynamic_cast<const GLSplineDB*>(&entity))
        return DrawingEntityCode::Spline;
    if (dynamic_cast<const GLEllipseDB*>(&entity))
        return DrawingEntityCode::Ellipse;
    if (dynamic_cast<const GLArcDB*>(&entity))
        return DrawingEntityCode::Arc;
    return std::nullopt;
}

void writeDrawingEntities(std::ostream& out, const GLObjectList& entities)
{
    writeInt32(out, storedCount(entities));
    for (const auto& entity : entities) {
        // Nulls are skipped here and not counted by `storedCount`, so they vanish from the saved
        // list and the entities behind them move up.
        if (!entity)
            continue;
        if (const auto code = drawingEntityCode(*entity))
            writeEntity(out, *entity, *code);
    }
}

GLObjectList readDrawingEntities(ByteReader& reader)
{
    // Starts at depth 0, so the separate lists of one file do not add to each other's nesting.
    return EntityReader(reader).readList(0);
}

// Stores the id and three corners. There is no kind code, so planes cannot be mixed into an entity
// list.
void writeTerrainPlane(std::ostream& out, const GLPlaneDB& plane)
{
    writeId(out, plane.getId());
    writePoint(out, plane.getP1());
    writePoint(out, plane.getP2());
    writePoint(out, plane.getP3());
}

Ref<GLPlaneDB> readTerrainPlane(ByteReader& reader)
{
    const Id id = reader.readId();
    const SpacePoint p1 = reader.readPoint();
    const SpacePoint p2 = reader.readPoint();
    const SpacePoint p3 = reader.readPoint();
    // The file has no colour for a plane; the last argument is a default point in its place.
    return makeRef<GLPlaneDB>(id, p1, p2, p3, SpacePoint{});
}

} // namespace kv
