/*
 * Turns the tag records of a drawing's entities into `Entity` objects and puts them into a block's
 * space. `readEntityInto` drives one entity: it reads the record, `readEntity` picks the shape by
 * type name, and a POLYLINE or INSERT then pulls its VERTEX or ATTRIB records from the same token
 * stream before the next entity is read. Most shapes are filled tag by tag through `readShape`,
 * while HATCH walks its record with a `Cursor` because its codes change meaning with their place.
 * In modelled entities, tags that no step claims go to `common.extra` in their order, so that they
 * can be written back. Control also passes through the member `followedByAttributes_`, which
 * `readEntity` sets and `readEntityInto` tests straight afterwards.
 */
#include "platform/drawing/dxf_reader.h"

#include "base/mexception.h"

#include <cmath>
#include <optional>
#include <utility>

namespace kv::drawing::dxf {

// Offers each tag to `special`, then to the field table, then to `readCommon`; the first that
// returns true claims it and the later ones never see it. Returning true without storing anything
// is therefore the way to drop a tag on purpose, and returning false for a tag that was used would
// also leave a copy in `common.extra`.
template <class T, class Special>
T Reader::readShape(const Record& record, EntityCommon& common, bool& paper,
                    const std::vector<Field<T>>& fields, Special special)
{
    // Codes absent from the record leave the defaults of the type: a TEXT without code 40 keeps
    // the height 2.5.
    T shape;
    // From an embedded object (code 101) on, the codes mean something else and are kept.
    bool embedded = false;
    for (const auto& tag : record.tags) {
        // Once set, this stays set to the end of the record, and the 101 tag itself is kept too.
        // Without it a 10 or 40 inside the embedded object would overwrite the position or height
        // already read.
        embedded = embedded || tag.code == 101;
        if (embedded ||
            !(special(shape, tag) || readField(fields, shape, tag) || readCommon(tag, common, paper)))
            common.extra.push_back(toTag(tag));
    }
    return shape;
}

// For shapes that need no handling of their own: the callback claims nothing, so every tag before
// a 101 goes straight to the field table.
template <class T>
T Reader::readShape(const Record& record, EntityCommon& common, bool& paper,
                    const std::vector<Field<T>>& fields)
{
    return readShape(record, common, paper, fields, [](T&, const RawTag&) { return false; });
}

// Expects the stream to stand after the section's head, and consumes the closing ENDSEC as well.
void Reader::readEntitiesSection()
{
    // Comes before the two references are taken. They stay valid while entities are read, since
    // `Drawing::blocks` holds its blocks by pointer.
    ensureSpaces();
    Block& model = drawing_.modelSpace();
    Block& paper = drawing_.paperSpace();
    while (!atZero("ENDSEC")) {
        // Code 999 is a comment in DXF; between entities it is passed over and not kept.
        if (tokens_.current().code == 999) {
            tokens_.take();
            continue;
        }
        readEntityInto(model, &paper);
    }
    tokens_.take();
}

// Reads one entity with the records that belong to it. With a null `paperSpace` the entity stays
// in `block` whatever its code 67 says.
void Reader::readEntityInto(Block& block, Block* paperSpace)
{
    // Entities are most of a file, so their record's storage is kept from one to the next.
    readRecordInto(entityRecord_);
    // The line is a placeholder: every branch of `readEntity` assigns the shape. Pointers from
    // `as` must therefore be taken after that call, since the assignment can change the variant's
    // alternative.
    EntityRef entity = makeEntity(Line{});
    bool paper = false;
    readEntity(entityRecord_, *entity, paper);
    if (auto* polyline = entity->as<Polyline>())
        readVertices(*polyline);
    else if (auto* insert = entity->as<Insert>(); insert && followedByAttributes_)
        readAttributes(*insert);
    // Code 67 is not stored in the entity; choosing the space here is its whole effect.
    Block& space = paper && paperSpace ? *paperSpace : block;
    // Appends to the space directly, not through `Drawing::addEntity`, which gives handles: the
    // entity keeps the one from the file.
    space.entities.add(std::move(entity));
}

// Needs the flags and elevation of the polyline already read, because they decide the z of each
// vertex. Stops at the first record that is not a VERTEX; a polyline with none stays empty.
void Reader::readVertices(Polyline& polyline)
{
    while (atZero("VERTEX")) {
        Record record = readRecord();
        static const std::vector<Field<Vertex>> kFields{{5, &Vertex::handle},      {10, &Vertex::position},
                                                        {40, &Vertex::startWidth}, {41, &Vertex::endWidth},
                                                        {42, &Vertex::bulge},      {70, &Vertex::flags}};
        Vertex vertex;
        readFields(record, vertex, kFields, kEntityStructure, vertex.extra);
        // In a flat polyline the common elevation replaces the z of the vertex: with flags 1 and
        // elevation 5 each vertex gets z = 5. With flags 8 (3-D) each keeps its own.
        if (!polyline.spatial())
            vertex.position.z = polyline.elevation;
        polyline.vertices.push_back(std::move(vertex));
    }
    polyline.seqendHandle = readSeqend();
}

// Attributes are held as raw tags with only the handle picked out. They are not added to an
// `EntitySpace`, so their `space()` stays null and the insert's references are what keeps them.
void Reader::readAttributes(Insert& insert)
{
    while (atZero("ATTRIB")) {
        Record record = readRecord();
        EntityRef attribute = makeEntity(UnknownEntity{record.type, toTags(record)});
        for (const auto& tag : record.tags)
            if (tag.code == 5)
                attribute->common.handle = toHandle(tag);
        insert.attributes.push_back(std::move(attribute));
    }
    insert.seqendHandle = readSeqend();
}

// Returns the handle of the closing SEQEND. When another record comes next, nothing is consumed
// and the result is 0; a SEQEND without a handle also gives 0 but is consumed.
Handle Reader::readSeqend()
{
    if (!atZero("SEQEND"))
        return 0; // some writers leave it out
    Record record = readRecord();
    for (const auto& tag : record.tags)
        if (tag.code == 5) {
            noteHandle(tag);
            return toHandle(tag);
        }
    return 0;
}

// Handles the codes shared by all kinds and returns whether the tag was claimed. `paper` is
// written only when code 67 occurs, so the caller must set it beforehand.
bool Reader::readCommon(const RawTag& tag, EntityCommon& common, bool& paper)
{
    static const std::vector<Field<EntityCommon>> kFields{
        {5, &EntityCommon::handle},     {330, &EntityCommon::owner},        {8, &EntityCommon::layer},
        {6, &EntityCommon::lineType},   {48, &EntityCommon::lineTypeScale}, {370, &EntityCommon::lineWeight},
        {60, &EntityCommon::invisible}, {39, &EntityCommon::thickness},     {210, &EntityCommon::extrusion}};
    switch (tag.code) {
    // Subclass markers are claimed and dropped, so they do not pile up in `extra`. Those after a
    // code 101 never get here and are kept.
    case 100:
        return true;
    case 62:
        common.color.index = toInt(tag);
        return true;
    // The palette index from code 62 is left alone; both may be present, and the true colour wins.
    case 420:
        common.color.rgb = toRgb(tag);
        return true;
    case 67:
        paper = toInt(tag) != 0;
        return true;
    default:
        return readField(kFields, common, tag);
    }
}

std::uint32_t Reader::toRgb(const RawTag& tag)
{
    // Keeps the low 24 bits, the 0xRRGGBB part: 16711680 gives 0xFF0000, and whatever stands in
    // the top byte is cut off.
    return static_cast<std::uint32_t>(toInteger(tag)) & 0xFFFFFF;
}

// Chooses the reader by the exact type name and fills the shape, the common data and `paper`.
// Records that follow the entity are left to `readEntityInto`. The field tables are static, so
// they are built once and not for each entity.
void Reader::readEntity(const Record& record, Entity& entity, bool& paper)
{
    // Reset for every record; otherwise an INSERT with attributes would leave the flag set for a
    // later INSERT that has no code 66.
    followedByAttributes_ = false;
    const std::wstring& type = record.type;
    EntityCommon& common = entity.common;
    if (type == L"LINE") {
        static const std::vector<Field<Line>> kFields{{10, &Line::start}, {11, &Line::end}};
        entity.shape = readShape(record, common, paper, kFields);
    } else if (type == L"POINT") {
        static const std::vector<Field<Point>> kFields{{10, &Point::position}};
        entity.shape = readShape(record, common, paper, kFields);
    } else if (type == L"CIRCLE") {
        static const std::vector<Field<Circle>> kFields{{10, &Circle::center}, {40, &Circle::radius}};
        entity.shape = readShape(record, common, paper, kFields);
    } else if (type == L"ARC") {
        // The `true` marks a field given in degrees, which is turned into radians on reading: 90
        // becomes about 1.5708.
        static const std::vector<Field<Arc>> kFields{
            {10, &Arc::center}, {40, &Arc::radius}, {50, &Arc::startAngle, true}, {51, &Arc::endAngle, true}};
        entity.shape = readShape(record, common, paper, kFields);
    } else if (type == L"ELLIPSE") {
        // Codes 41 and 42 are parameters already in radians, so they carry no degree mark, unlike
        // the angles of an arc.
        static const std::vector<Field<Ellipse>> kFields{{10, &Ellipse::center},
                                                         {11, &Ellipse::majorAxis},
                                                         {40, &Ellipse::ratio},
                                                         {41, &Ellipse::startParameter},
                                                         {42, &Ellipse::endParameter}};
        entity.shape = readShape(record, common, paper, kFields);
    } else if (type == L"LWPOLYLINE") {
        entity.shape = readLwPolyline(record, common, paper);
    } else if (type == L"POLYLINE") {
        // The vertices follow as entities of their own; 66 says so, 10 and 20 are always 0.
        static const std::vector<Field<Polyline>> kFields{{70, &Polyline::flags},
                                                          {40, &Polyline::defaultStartWidth},
                                                          {41, &Polyline::defaultEndWidth},
                                                          {30, &Polyline::elevation}};
        // Claimed without being stored, so that they do not land in `extra`. Code 30 is left to
        // the table, where it is the elevation.
        entity.shape = readShape(record, common, paper, kFields, [](Polyline&, const RawTag& tag) {
            return tag.code == 10 || tag.code == 20 || tag.code == 66;
        });
    } else if (type == L"SPLINE") {
        entity.shape = readSpline(record, common, paper);
    } else if (type == L"TEXT") {
        static const std::vector<Field<Text>> kFields{
            {10, &Text::position},       {11, &Text::alignPoint},          {40, &Text::height},
            {50, &Text::rotation, true}, {41, &Text::widthFactor},         {51, &Text::oblique, true},
            {7, &Text::style},           {72, &Text::horizontalAlignment}, {73, &Text::verticalAlignment}};
        // The content needs two steps that a plain field does not have: decoding the file's text,
        // then the special codes, so "45%%d" becomes "45°".
        Text text = readShape(record, common, paper, kFields, [this](Text& shape, const RawTag& tag) {
            if (tag.code == 1)
                shape.text = dxf::decodeTextCodes(decode(tag.value));
            return tag.code == 1;
        });
        entity.shape = std::move(text);
    } else if (type == L"MTEXT") {
        entity.shape = readMText(record, common, paper);
    } else if (type == L"HATCH") {
        entity.shape = readHatch(record, common, paper);
    } else if (type == L"INSERT") {
        static const std::vector<Field<Insert>> kFields{
            {2, &Insert::block},      {10, &Insert::position}, {50, &Insert::rotation, true},
            {70, &Insert::columns},   {71, &Insert::rows},     {44, &Insert::columnSpacing},
            {45, &Insert::rowSpacing}};
        // The scale is handled here because its codes do not follow the x, y, z pattern of a point
        // (10, 20, 30). Each axis is set alone: a lone 41 of 2 gives the scale (2, 1, 1).
        entity.shape = readShape(record, common, paper, kFields, [this](Insert& insert, const RawTag& tag) {
            // The scales are 41, 42 and 43; attributes follow when 66 is set.
            if (tag.code >= 41 && tag.code <= 43)
                (tag.code == 41   ? insert.scale.x
                 : tag.code == 42 ? insert.scale.y
                                  : insert.scale.z) = toDouble(tag);
            else if (tag.code == 66)
                followedByAttributes_ = toInt(tag) != 0;
            return (tag.code >= 41 && tag.code <= 43) || tag.code == 66;
        });
    } else if (type == L"3DFACE") {
        static const std::vector<Field<Face>> kFields{{70, &Face::invisibleEdges}};
        entity.shape = readShape(record, common, paper, kFields,
                                 [](Face& face, const RawTag& tag) { return readCorner(face.corners, tag); });
    } else if (type == L"SOLID") {
        static const std::vector<Field<Solid>> kFields{};
        entity.shape = readShape(record, common, paper, kFields, [](Solid& solid, const RawTag& tag) {
            return readCorner(solid.corners, tag);
        });
    } else {
        entity.shape = readUnknown(record, common, paper);
    }
}

// The last digit of the code is the corner and the tens digit the axis: 10 to 13 are x, 20 to 23
// y, 30 to 33 z. Anything else is refused and goes on to the other readers, as with the thickness,
// code 39.
bool Reader::readCorner(std::array<Vec3, 4>& corners, const RawTag& tag)
{
    if (tag.code < 10 || tag.code > 33 || tag.code % 10 > 3)
        return false;
    const int corner = tag.code % 10;
    // The base passed is the x code of this corner. For code 22 the corner is 2 and the base 12;
    // the difference of 10 means y.
    setAxis(corners[static_cast<std::size_t>(corner)], tag.code, corner + 10, toDouble(tag));
    return true;
}

// Vertices are built as the tags arrive, so the order within the record matters: each vertex field
// belongs to the last x before it.
LwPolyline Reader::readLwPolyline(const Record& record, EntityCommon& common, bool& paper)
{
    // The count (90) follows from the vertices; each vertex begins with its x (10).
    static const std::vector<Field<LwPolyline>> kFields{{43, &LwPolyline::constantWidth},
                                                        {38, &LwPolyline::elevation}};
    static const std::vector<Field<FlatVertex>> kVertexFields{{20, &FlatVertex::y},
                                                              {40, &FlatVertex::startWidth},
                                                              {41, &FlatVertex::endWidth},
                                                              {42, &FlatVertex::bulge}};
    LwPolyline polyline =
        readShape(record, common, paper, kFields, [&](LwPolyline& shape, const RawTag& tag) {
            if (tag.code == 70) {
                // Only the lowest bit decides: 129 & 1 is 1, so the polyline is closed.
                shape.closed = toInt(tag) & 1;
                return true;
            }
            if (tag.code == 10) {
                shape.vertices.push_back({});
                shape.vertices.back().x = toDouble(tag);
                return true;
            }
            // A vertex field kept before the first x would be written after the last vertex.
            const bool vertexField = tag.code == 20 || (tag.code >= 40 && tag.code <= 42);
            // Codes 43, 38 and 90 belong to the whole polyline and may come before the first
            // vertex; 20 and 40 to 42 may not.
            if (vertexField && shape.vertices.empty())
                fail(L"данные вершины раньше её координаты x", tag.line);
            // Codes 43 and 38 are not in the vertex table, so they give false here and reach
            // `kFields`.
            return tag.code == 90 ||
                   (!shape.vertices.empty() && readField(kVertexFields, shape.vertices.back(), tag));
        });
    return polyline;
}

Spline Reader::readSpline(const Record& record, EntityCommon& common, bool& paper)
{
    // The counts (72, 73, 74) follow from the lists; each point begins with its x.
    static const std::vector<Field<Spline>> kFields{{70, &Spline::flags}, {71, &Spline::degree}};
    return readShape(record, common, paper, kFields, [](Spline& spline, const RawTag& tag) {
        switch (tag.code) {
        case 72:
        case 73:
        case 74:
            return true;
        case 40:
            spline.knots.push_back(toDouble(tag));
            return true;
        case 41:
            spline.weights.push_back(toDouble(tag));
            return true;
        case 10:
            spline.controlPoints.push_back({toDouble(tag), 0, 0});
            return true;
        case 11:
            spline.fitPoints.push_back({toDouble(tag), 0, 0});
            return true;
        default:
            break;
        }
        // The last digit picks the list and the tens digit the axis: 30 sets the z of the last
        // control point, 21 the y of the last fit point. For unrelated codes `list` also names the
        // fit points, but the test below returns before it is used.
        const bool control = tag.code == 20 || tag.code == 30;
        const bool fit = tag.code == 21 || tag.code == 31;
        auto& list = control ? spline.controlPoints : spline.fitPoints;
        if (!(control || fit))
            return false;
        // Kept before the first x, it would be written after the last point.
        if (list.empty())
            fail(L"координата точки раньше её координаты x", tag.line);
        (tag.code / 10 == 2 ? list.back().y : list.back().z) = toDouble(tag);
        return true;
    });
}

// Gathers the pieces of the content and the direction while the tags are read, and settles text
// and rotation afterwards, when all are known.
MText Reader::readMText(const Record& record, EntityCommon& common, bool& paper)
{
    static const std::vector<Field<MText>> kFields{
        {10, &MText::position},   {40, &MText::height},           {41, &MText::width},
        {71, &MText::attachment}, {72, &MText::drawingDirection}, {50, &MText::rotation, true},
        {7, &MText::style},       {44, &MText::lineSpacingFactor}};
    // The content comes in pieces of code 3 and a last one of code 1; a direction vector (11)
    // stands for the rotation.
    std::wstring head;
    // Stays empty unless a direction is given. Each axis tag rebuilds the vector from the one so
    // far, so 11 = 0 and then 21 = 1 give (0, 1, 0).
    std::optional<Vec3> direction;
    MText text = readShape(record, common, paper, kFields, [&](MText& shape, const RawTag& tag) {
        if (tag.code == 3)
            head += decode(tag.value);
        else if (tag.code == 1)
            shape.text = std::exchange(head, {}) + decode(tag.value);
        else if (isPointCode(tag.code, 11))
            setAxis(direction.emplace(direction.value_or(Vec3{})), tag.code, 11, toDouble(tag));
        return tag.code == 3 || tag.code == 1 || isPointCode(tag.code, 11);
    });
    // Covers content that never got a code 1: pieces "ab" and "cd" alone give "abcd". After a code
    // 1 `head` has been emptied by the exchange, so the same pieces are not put in front twice.
    text.text = head + text.text;
    // Applied after all tags, so the vector wins over code 50 wherever the two stand. (0, 1) gives
    // a quarter turn, about 1.5708.
    if (direction)
        text.rotation = std::atan2(direction->y, direction->x);
    return text;
}

// Every tag stays in `tags`, including those copied into `common`, which serve to find the
// entity's handle, layer and space. `readShape` is not used, so `extra` stays empty and no tag is
// held twice.
UnknownEntity Reader::readUnknown(const Record& record, EntityCommon& common, bool& paper)
{
    UnknownEntity unknown{record.type, toTags(record)};
    for (const auto& tag : record.tags) {
        if (tag.code == 5)
            common.handle = toHandle(tag);
        else if (tag.code == 8)
            common.layer = decode(tag.value);
        else if (tag.code == 67)
            paper = toInt(tag) != 0;
    }
    return unknown;
}

// The same code means different things by place: 10 is the elevation point, a path vertex or a
// seed point. The counts 91, 78 and 98 therefore each start a list that is read strictly in order,
// and only tags outside the lists go to `takeLoose`.
Hatch Reader::readHatch(const Record& record, EntityCommon& common, bool& paper)
{
    Hatch hatch;
    Cursor cursor(record);
    auto takeLoose = [&](const RawTag& tag) {
        // Of the elevation point only the z (30) is stored.
        if (isPointCode(tag.code, 10) && tag.code != 10 && tag.code != 20) {
            if (tag.code == 30)
                hatch.elevation = toDouble(tag);
            return;
        }
        switch (tag.code) {
        case 10:
        case 20:
            break; // the elevation point's x and y are 0
        case 2:
            hatch.pattern = decode(tag.value);
            break;
        case 70:
            hatch.solid = toInt(tag) != 0;
            break;
        case 71:
            hatch.associative = toInt(tag) != 0;
            break;
        case 75:
            hatch.style = toInt(tag);
            break;
        case 76:
            hatch.patternType = toInt(tag);
            break;
        case 52:
            hatch.patternAngle = toDouble(tag) * kDegree;
            break;
        case 41:
            hatch.patternScale = toDouble(tag);
            break;
        case 77:
            hatch.patternDouble = toInt(tag) != 0;
            break;
        default:
            // Same fallback as in `readShape`: first the common codes, then `extra`.
            if (!readCommon(tag, common, paper))
                common.extra.push_back(toTag(tag));
            break;
        }
    };
    while (!cursor.atEnd()) {
        // Only looks at the tag; the branch taken consumes it.
        const RawTag& tag = cursor.peek();
        if (tag.code == 91) {
            const std::size_t loops = cursor.count(91, 2);
            for (std::size_t i = 0; i < loops; ++i)
                hatch.loops.push_back(readHatchLoop(cursor));
        } else if (tag.code == 78) {
            // The second argument of `count` is never above the number of tags one item takes.
            // Here it is six: 53, 43, 44, 45, 46 and 79. Keep it in step if the items read below
            // change.
            const std::size_t lines = cursor.count(78, 6);
            for (std::size_t i = 0; i < lines; ++i) {
                HatchPatternLine line;
                line.angle = cursor.number(53) * kDegree;
                // Braces evaluate their parts from left to right, so 43 is read before 44. As
                // arguments of an ordinary function call the two reads would have no fixed order.
                line.base = {cursor.number(43), cursor.number(44), 0};
                line.offset = {cursor.number(45), cursor.number(46), 0};
                const std::size_t dashes = cursor.count(79, 1);
                for (std::size_t k = 0; k < dashes; ++k)
                    line.dashes.push_back(cursor.number(49));
                hatch.patternLines.push_back(std::move(line));
            }
        } else if (tag.code == 98) {
            const std::size_t seeds = cursor.count(98, 2);
            for (std::size_t i = 0; i < seeds; ++i)
                hatch.seedPoints.push_back(cursor.point2(10));
        } else {
            takeLoose(cursor.take());
        }
    }
    return hatch;
}

// Reads one path, from its flags to its source handles, and leaves the cursor at the next path.
// The flags come first because they decide the layout: 7 (1 + 2 + 4) contains bit 2 and means a
// polyline, 5 means edges.
HatchLoop Reader::readHatchLoop(Cursor& cursor)
{
    HatchLoop loop;
    loop.flags = cursor.integer(92);
    if (loop.isPolyline()) {
        // In a polyline path 72 tells whether bulges are given; in an edge path the same code is
        // the kind of edge.
        const bool bulges = cursor.integer(72) != 0;
        loop.polylineClosed = cursor.integer(73) != 0;
        const std::size_t count = cursor.count(93, 2);
        for (std::size_t i = 0; i < count; ++i) {
            FlatVertex vertex;
            vertex.x = cursor.number(10);
            vertex.y = cursor.number(20);
            // A vertex may lack its bulge even when the path announces them; it then keeps 0, a
            // straight segment.
            if (bulges && cursor.next(42))
                vertex.bulge = cursor.number(42);
            loop.polyline.push_back(vertex);
        }
    } else {
        const std::size_t count = cursor.count(93, 3);
        for (std::size_t i = 0; i < count; ++i)
            loop.edges.push_back(readHatchEdge(cursor));
    }
    // These handles must be consumed here. Left to `takeLoose`, each 330 would reach `readCommon`
    // and overwrite the owner of the hatch.
    if (cursor.next(97)) {
        const std::size_t sources = cursor.count(97, 1);
        for (std::size_t i = 0; i < sources; ++i)
            loop.sources.push_back(toHandle(cursor.expect(330)));
    }
    return loop;
}

// An edge starts with its kind in code 72: 1 line, 2 arc, 3 ellipse, 4 spline. Each kind has a
// fixed order of tags, so the reads below must keep theirs.
HatchEdge Reader::readHatchEdge(Cursor& cursor)
{
    const RawTag& typeTag = cursor.take();
    if (typeTag.code != 72)
        fail(L"неверная граница штриховки", typeTag.line);
    switch (toInt(typeTag)) {
    case 1: {
        HatchEdgeLine line;
        line.start = cursor.point2(10);
        line.end = cursor.point2(11);
        return line;
    }
    case 2: {
        HatchEdgeArc arc;
        arc.center = cursor.point2(10);
        arc.radius = cursor.number(40);
        // Angles are converted to radians but otherwise kept as the file gives them, also for
        // clockwise arcs; whoever uses them must look at `counterClockwise`.
        arc.startAngle = cursor.number(50) * kDegree;
        arc.endAngle = cursor.number(51) * kDegree;
        arc.counterClockwise = cursor.integer(73) != 0;
        return arc;
    }
    case 3: {
        HatchEdgeEllipse ellipse;
        ellipse.center = cursor.point2(10);
        ellipse.majorAxis = cursor.point2(11);
        ellipse.ratio = cursor.number(40);
        // Degrees here, unlike the parameters of an ELLIPSE entity.
        ellipse.startAngle = cursor.number(50) * kDegree;
        ellipse.endAngle = cursor.number(51) * kDegree;
        ellipse.counterClockwise = cursor.integer(73) != 0;
        return ellipse;
    }
    case 4: {
        HatchEdgeSpline spline;
        spline.degree = cursor.integer(94);
        spline.rational = cursor.integer(73) != 0;
        spline.periodic = cursor.integer(74) != 0;
        // Both counts stand before both lists, so they are read together before the first knot.
        const std::size_t knots = cursor.count(95, 1);
        const std::size_t controls = cursor.count(96, 2);
        for (std::size_t i = 0; i < knots; ++i)
            spline.knots.push_back(cursor.number(40));
        for (std::size_t i = 0; i < controls; ++i) {
            spline.controlPoints.push_back(cursor.point2(10));
            // The presence of a 42 decides, not `rational`; without any the weights stay empty.
            if (cursor.next(42))
                spline.weights.push_back(cursor.number(42));
        }
        if (cursor.next(97)) {
            // Fit data: points and end tangents, which follow from the control points.
            const std::size_t fits = cursor.count(97, 2);
            // The points are read only to move the cursor past them, and their values are dropped.
            for (std::size_t i = 0; i < fits; ++i)
                cursor.point2(11);
            for (int code : {12, 13})
                if (cursor.next(code))
                    cursor.point2(code);
        }
        return spline;
    }
    default:
        // The number of tags in an edge depends on its kind, so an unknown one cannot be stepped
        // over and reading ends here.
        fail(L"неизвестный вид границы штриховки", typeTag.line);
    }
}

} // namespace kv::drawing::dxf
