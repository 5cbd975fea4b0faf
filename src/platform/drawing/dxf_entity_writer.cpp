/*
 * Writes the BLOCKS and ENTITIES sections of a DXF text, one code and value at a time. Both
 * section methods hand their entities to writeEntity, which picks the writeShape overload for the
 * shape held in the variant. Apart from the one for unknown entities, an overload writes the
 * common head, then its own codes under subclass markers, then the tail of kept tags. The order is
 * part of the format, as a code takes its meaning from the marker or tag before it. Kept tags are
 * split between head and tail by shared rules, and modern_ decides what older files go without.
 */
#include "platform/drawing/dxf_writer.h"

#include <algorithm>
#include <cmath>

namespace kv::drawing::dxf {

namespace {

// One turn in radians, the unit angles have until degrees() writes them; as the end of an arc edge
// it comes out as 360.
constexpr double kFullTurn = 6.283185307179586;
/// How much less than a full turn an arc edge may span and still be one, in radians.
constexpr double kFullTurnSlack = 1e-9;

/// Codes of the entity's common part that the model keeps among its unmodelled tags.
bool isEntityLevelCode(int code)
{
    // entityHead writes the tags with these codes under AcDbEntity and entityTail passes over
    // them. Both ask this one list, so a code added here moves from the tail to the head and is
    // neither lost nor written in both.
    switch (code) {
    case 92:
    case 160:
    case 284:
    case 310:
    case 347:
    case 348:
    case 390:
    case 430:
    case 440:
        return true;
    default:
        return false;
    }
}

} // namespace

// Blocks go out in the order the drawing holds them, each as a BLOCK, its entities and an ENDBLK.
// The begin and end parts have handles of their own, but both name the block record as owner.
void Writer::writeBlocks()
{
    tag(0, "SECTION");
    tag(2, "BLOCKS");
    for (const auto& block : drawing_.blocks) {
        // Only the model space and the paper space in paper_ count here, because writeEntities
        // puts their contents in ENTITIES. A further paper space block is treated like an ordinary
        // one and keeps its entities between BLOCK and ENDBLK.
        const bool space = block->isModelSpace() || block.get() == paper_;
        // Without modern_ the two spaces get no block at all, and their entities appear in
        // ENTITIES alone.
        if (space && !modern_)
            continue;
        tag(0, "BLOCK");
        handle(5, block->beginHandle);
        handle(330, block->recordHandle);
        marker("AcDbEntity");
        if (block->isPaperSpace())
            integer(67, 1);
        tag(8, "0");
        marker("AcDbBlockBegin");
        text(2, block->name);
        integer(70, block->flags);
        point(10, block->base);
        // The name goes out twice, under 2 and under 3; the reader takes it from 2 and drops 3.
        text(3, block->name);
        text(1, block->xrefPath);
        if (!block->description.empty())
            text(4, block->description);
        keptAll(block->beginExtra);
        // For the two spaces the BLOCK is followed at once by its ENDBLK; writing their entities
        // here as well would put them in the file twice.
        if (!space)
            for (const auto& entity : block->entities.entities())
                writeEntity(*entity, block->recordHandle, false);
        tag(0, "ENDBLK");
        handle(5, block->endHandle);
        handle(330, block->recordHandle);
        marker("AcDbEntity");
        if (block->isPaperSpace())
            integer(67, 1);
        tag(8, "0");
        marker("AcDbBlockEnd");
        keptAll(block->endExtra);
    }
    tag(0, "ENDSEC");
}

// Model space comes first, then the paper space. Both share one section, so the true passed for
// paper makes entityHead add code 67, which marks an entity as lying in paper space. paper_ is
// dereferenced without a test and must point to a block by now.
void Writer::writeEntities()
{
    tag(0, "SECTION");
    tag(2, "ENTITIES");
    const Block& model = drawing_.modelSpace();
    for (const auto& entity : model.entities.entities())
        writeEntity(*entity, model.recordHandle, false);
    const Block& paper = *paper_;
    for (const auto& entity : paper.entities.entities())
        writeEntity(*entity, paper.recordHandle, true);
    tag(0, "ENDSEC");
}

// Writes what entities have in common, in fixed order: type, handle, groups, owner, marker, then
// the properties. A property equal to its default is left out, since a reader assumes the default
// when the code is absent. A new property belongs after the AcDbEntity marker and before the
// shape's own marker.
void Writer::entityHead(std::string_view type, const EntityCommon& common, Handle owner, bool paper)
{
    tag(0, type);
    handle(5, common.handle);
    // Groups in braces stand between the handle and the owner. entityTail skips them in either
    // case, so without modern_ they are not written.
    if (modern_)
        writeGroups(common.extra);
    handle(330, owner);
    marker("AcDbEntity");
    if (paper)
        integer(67, 1);
    // An entity without a layer goes on layer "0", which the reader also makes sure a drawing has.
    text(8, common.layer.empty() ? std::wstring(L"0") : common.layer);
    if (!common.lineType.empty())
        text(6, common.lineType);
    if (common.color.index != kColorByLayer)
        integer(62, common.color.index);
    // The true colour is written beside the index of code 62, not in its place, so a program that
    // knows only indexed colours still finds one.
    if (modern_ && common.color.rgb)
        integer(420, *common.color.rgb);
    if (modern_ && common.lineWeight != -1)
        integer(370, common.lineWeight);
    if (common.lineTypeScale != 1)
        real(48, common.lineTypeScale);
    if (common.invisible)
        integer(60, 1);
    for (const auto& item : common.extra)
        if (isEntityLevelCode(item.code))
            kept(item);
}

// Picks out the groups that code 102 brackets. A 102 whose value begins with '{' opens a group and
// any other 102 closes it. From 102 "{ACAD_REACTORS", 330 "1F", 102 "}", 40 "2.5" the first three
// tags are written and the 40 is left to entityTail.
void Writer::writeGroups(const Tags& extra)
{
    bool inGroup = false;
    for (const auto& item : extra) {
        if (item.code == 102)
            inGroup = !item.value.empty() && item.value[0] == '{';
        // The closing 102 has just set inGroup to false, so it needs the second test to be written
        // with its group.
        if (inGroup || item.code == 102)
            kept(item);
    }
}

// Writes the kept tags that entityHead did not take. It must come after the shape's own codes and
// before any VERTEX, attribute or SEQEND, because tags after a code 0 belong to the next entity.
void Writer::entityTail(const EntityCommon& common)
{
    bool inGroup = false;
    for (const auto& item : common.extra) {
        // The same bracket rule as in writeGroups; if the two differed, a tag in a group could be
        // written twice or not at all.
        if (item.code == 102) {
            inGroup = !item.value.empty() && item.value[0] == '{';
            continue;
        }
        if (!inGroup && item.code < 1000 && !isEntityLevelCode(item.code))
            kept(item);
    }
    // Codes from 1000 up are extended data, which DXF wants at the very end of an entity, hence a
    // second pass. Kept tags 1001, 1070, 40 therefore go out as 40, 1001, 1070.
    for (const auto& item : common.extra)
        if (item.code >= 1000)
            kept(item);
}

// Callers pass false when they have already written code 39 at a place of their own, or when their
// shape writes no thickness. The extrusion is left out when it is the default (0, 0, 1).
void Writer::thicknessAndExtrusion(const EntityCommon& common, bool thickness)
{
    if (thickness && common.thickness != 0)
        real(39, common.thickness);
    if (common.extrusion != Vec3{0, 0, 1})
        point(210, common.extrusion);
}

// The generic lambda is compiled for each alternative of the variant, so a new kind of shape does
// not build until it has a writeShape overload.
void Writer::writeEntity(const Entity& entity, Handle owner, bool paper)
{
    const EntityCommon& common = entity.common;
    std::visit([&](const auto& shape) { writeShape(shape, common, owner, paper); }, entity.shape);
}

void Writer::writeShape(const Line& line, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("LINE", common, owner, paper);
    marker("AcDbLine");
    // The thickness goes before the points here, so thicknessAndExtrusion is told below not to
    // write it again.
    if (common.thickness != 0)
        real(39, common.thickness);
    point(10, line.start);
    point(11, line.end);
    thicknessAndExtrusion(common, false);
    entityTail(common);
}

void Writer::writeShape(const Point& shape, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("POINT", common, owner, paper);
    marker("AcDbPoint");
    point(10, shape.position);
    thicknessAndExtrusion(common);
    entityTail(common);
}

// The part that circles and arcs share. It leaves entityTail to the caller, because an arc still
// has its AcDbArc codes to write before the kept tags.
void Writer::circlePart(std::string_view type, const Vec3& center, double radius, const EntityCommon& common,
                        Handle owner, bool paper)
{
    entityHead(type, common, owner, paper);
    marker("AcDbCircle");
    point(10, center);
    real(40, radius);
    thicknessAndExtrusion(common);
}

void Writer::writeShape(const Circle& circle, const EntityCommon& common, Handle owner, bool paper)
{
    circlePart("CIRCLE", circle.center, circle.radius, common, owner, paper);
    entityTail(common);
}

void Writer::writeShape(const Arc& arc, const EntityCommon& common, Handle owner, bool paper)
{
    circlePart("ARC", arc.center, arc.radius, common, owner, paper);
    marker("AcDbArc");
    degrees(50, arc.startAngle);
    degrees(51, arc.endAngle);
    entityTail(common);
}

// Start and end are parameters of the ellipse and go out in radians through real(), while the
// angles of an arc are turned into degrees.
void Writer::writeShape(const Ellipse& ellipse, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("ELLIPSE", common, owner, paper);
    marker("AcDbEllipse");
    point(10, ellipse.center);
    point(11, ellipse.majorAxis);
    thicknessAndExtrusion(common, false);
    real(40, ellipse.ratio);
    real(41, ellipse.startParameter);
    real(42, ellipse.endParameter);
    entityTail(common);
}

// The vertices are plain pairs of x and y, so their common height is written once under 38. The
// count under 90 is taken from the list itself and cannot disagree with it.
void Writer::writeShape(const LwPolyline& polyline, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("LWPOLYLINE", common, owner, paper);
    marker("AcDbPolyline");
    integer(90, static_cast<long long>(polyline.vertices.size()));
    integer(70, polyline.closed ? 1 : 0);
    if (polyline.constantWidth != 0)
        real(43, polyline.constantWidth);
    if (polyline.elevation != 0)
        real(38, polyline.elevation);
    if (common.thickness != 0)
        real(39, common.thickness);
    // Code 10 opens a vertex, and the 40, 41 and 42 up to the next 10 belong to it, so x must come
    // first.
    for (const auto& vertex : polyline.vertices) {
        real(10, vertex.x);
        real(20, vertex.y);
        // The widths go out as a pair if either is set: a start of 0 and an end of 2 give 40 with
        // 0 and 41 with 2.
        if (vertex.startWidth != 0 || vertex.endWidth != 0) {
            real(40, vertex.startWidth);
            real(41, vertex.endWidth);
        }
        if (vertex.bulge != 0)
            real(42, vertex.bulge);
    }
    thicknessAndExtrusion(common, false);
    entityTail(common);
}

// An empty result stands for a face record, which writeShape gives a marker of its own in place of
// two. In a polyface mesh, vertex flags of 128 alone mean such a record, while 192, which is 128
// with 64, is a corner of the mesh. The mesh flags are asked before is3d(), so they win over it.
std::string_view Writer::vertexSubclass(const Polyline& polyline, const Vertex& vertex)
{
    constexpr int kFaceRecord = 128, kMeshVertex = 64;
    if (polyline.flags & Polyline::PolyfaceMesh)
        return (vertex.flags & kFaceRecord) && !(vertex.flags & kMeshVertex) ? "" : "AcDbPolyFaceMeshVertex";
    if (polyline.flags & Polyline::PolygonMesh)
        return "AcDbPolygonMeshVertex";
    return polyline.is3d() ? "AcDb3dPolylineVertex" : "AcDb2dVertex";
}

// A polyline is a run of entities: the POLYLINE, a VERTEX for each point and a closing SEQEND. The
// vertices and the SEQEND name the polyline's handle as their owner and take over its layer.
void Writer::writeShape(const Polyline& polyline, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("POLYLINE", common, owner, paper);
    marker(polyline.className());
    // Announces that vertices follow, up to the SEQEND.
    integer(66, 1);
    // The point carries nothing but the elevation in its z. A spatial polyline writes 0 there, as
    // its vertices have heights of their own.
    point(10, {0, 0, polyline.spatial() ? 0 : polyline.elevation});
    integer(70, polyline.flags);
    if (polyline.defaultStartWidth != 0)
        real(40, polyline.defaultStartWidth);
    if (polyline.defaultEndWidth != 0)
        real(41, polyline.defaultEndWidth);
    thicknessAndExtrusion(common);
    entityTail(common);
    for (const auto& vertex : polyline.vertices) {
        tag(0, "VERTEX");
        // A vertex with no handle gets a new one, for instance one added since the drawing was
        // read.
        handle(5, vertex.handle ? vertex.handle : fresh());
        handle(330, common.handle);
        marker("AcDbEntity");
        if (paper)
            integer(67, 1);
        text(8, common.layer.empty() ? std::wstring(L"0") : common.layer);
        const std::string_view subclass = vertexSubclass(polyline, vertex);
        if (subclass.empty()) {
            marker("AcDbFaceRecord");
        } else {
            marker("AcDbVertex");
            marker(subclass);
        }
        point(10, vertex.position);
        // Widths and bulges describe a flat polyline and are left out for spatial ones.
        if (!polyline.spatial()) {
            if (vertex.startWidth != 0)
                real(40, vertex.startWidth);
            if (vertex.endWidth != 0)
                real(41, vertex.endWidth);
            if (vertex.bulge != 0)
                real(42, vertex.bulge);
        }
        // Vertices of a 3D polyline must carry the bit 32. Setting it with "or" keeps the other
        // flags and does no harm if it is there already: 0 and 32 both give 32.
        integer(70, polyline.is3d() ? (vertex.flags | 32) : vertex.flags);
        keptAll(vertex.extra);
    }
    seqend(polyline.seqendHandle, common, paper);
}

// Ends the vertices of a polyline or the attributes of an insert. Its owner is the entity it
// closes, not the block, and a handle of 0 is replaced by a new one.
void Writer::seqend(Handle seqendHandle, const EntityCommon& common, bool paper)
{
    tag(0, "SEQEND");
    handle(5, seqendHandle ? seqendHandle : fresh());
    handle(330, common.handle);
    marker("AcDbEntity");
    if (paper)
        integer(67, 1);
    text(8, common.layer.empty() ? std::wstring(L"0") : common.layer);
}

// The counts under 72, 73 and 74 precede the lists they measure. Weights have no count of their
// own and are written as many as there are. The extrusion comes ahead of the flags, so
// thicknessAndExtrusion is not used.
void Writer::writeShape(const Spline& spline, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("SPLINE", common, owner, paper);
    marker("AcDbSpline");
    if (common.extrusion != Vec3{0, 0, 1})
        point(210, common.extrusion);
    integer(70, spline.flags);
    integer(71, spline.degree);
    integer(72, static_cast<long long>(spline.knots.size()));
    integer(73, static_cast<long long>(spline.controlPoints.size()));
    integer(74, static_cast<long long>(spline.fitPoints.size()));
    for (double knot : spline.knots)
        real(40, knot);
    for (double weight : spline.weights)
        real(41, weight);
    for (const auto& p : spline.controlPoints)
        point(10, p);
    for (const auto& p : spline.fitPoints)
        point(11, p);
    entityTail(common);
}

void Writer::writeShape(const Text& shape, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("TEXT", common, owner, paper);
    marker("AcDbText");
    if (common.thickness != 0)
        real(39, common.thickness);
    point(10, shape.position);
    real(40, shape.height);
    text(1, dxf::encodeTextCodes(shape.text, !codec_.utf8()));
    if (shape.rotation != 0)
        degrees(50, shape.rotation);
    if (shape.widthFactor != 1)
        real(41, shape.widthFactor);
    if (shape.oblique != 0)
        degrees(51, shape.oblique);
    text(7, shape.style);
    if (shape.horizontalAlignment != 0)
        integer(72, shape.horizontalAlignment);
    // The second point matters only for a text aligned other than by default, so it goes out as
    // soon as one of the two alignments is set.
    if (shape.horizontalAlignment != 0 || shape.verticalAlignment != 0)
        point(11, shape.alignPoint);
    thicknessAndExtrusion(common, false);
    // The marker is written a second time on purpose: in a TEXT the vertical alignment stands in a
    // second AcDbText part.
    marker("AcDbText");
    if (shape.verticalAlignment != 0)
        integer(73, shape.verticalAlignment);
    entityTail(common);
}

void Writer::writeShape(const MText& shape, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("MTEXT", common, owner, paper);
    marker("AcDbMText");
    point(10, shape.position);
    real(40, shape.height);
    if (shape.width != 0)
        real(41, shape.width);
    integer(71, shape.attachment);
    integer(72, shape.drawingDirection);
    // Long contents go in pieces of 250 characters, the last one under code 1.
    constexpr std::size_t kPiece = 250;
    std::wstring_view content = shape.text;
    // With 600 characters this writes 250 and 250 under code 3 and leaves 100 for code 1. Exactly
    // 250 go under code 1 alone, and an empty text still gets its one empty code 1.
    while (content.size() > kPiece) {
        text(3, content.substr(0, kPiece));
        content.remove_prefix(kPiece);
    }
    text(1, content);
    text(7, shape.style);
    thicknessAndExtrusion(common, false);
    if (shape.rotation != 0)
        degrees(50, shape.rotation);
    integer(73, 1);
    real(44, shape.lineSpacingFactor);
    entityTail(common);
}

// Codes such as 10, 41, 70 to 79 and 97 are used again with other meanings further on in a hatch,
// so a reader goes by position and the counts. Moving a line here, or in writeLoop and writeEdge,
// changes what the numbers after it mean.
void Writer::writeShape(const Hatch& hatch, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("HATCH", common, owner, paper);
    marker("AcDbHatch");
    point(10, {0, 0, hatch.elevation});
    // Written even when it is the default, unlike in the other shapes.
    point(210, common.extrusion);
    text(2, hatch.pattern);
    integer(70, hatch.solid ? 1 : 0);
    integer(71, hatch.associative ? 1 : 0);
    integer(91, static_cast<long long>(hatch.loops.size()));
    for (const auto& loop : hatch.loops)
        writeLoop(loop);
    integer(75, hatch.style);
    integer(76, hatch.patternType);
    // Angle, scale and pattern lines go out only for a patterned hatch; the seed points follow in
    // both cases.
    if (!hatch.solid) {
        degrees(52, hatch.patternAngle);
        real(41, hatch.patternScale);
        integer(77, hatch.patternDouble ? 1 : 0);
        integer(78, static_cast<long long>(hatch.patternLines.size()));
        for (const auto& line : hatch.patternLines) {
            degrees(53, line.angle);
            real(43, line.base.x);
            real(44, line.base.y);
            real(45, line.offset.x);
            real(46, line.offset.y);
            integer(79, static_cast<long long>(line.dashes.size()));
            for (double dash : line.dashes)
                real(49, dash);
        }
    }
    integer(98, static_cast<long long>(hatch.seedPoints.size()));
    for (const auto& seed : hatch.seedPoints)
        point(10, seed, false);
    entityTail(common);
}

// A loop is either one polyline or a list of edges, and code 93 counts the vertices or the edges
// accordingly. The count of source entities under 97 is written even when it is 0.
void Writer::writeLoop(const HatchLoop& loop)
{
    integer(92, loop.flags);
    if (loop.isPolyline()) {
        bool bulges = false;
        for (const auto& vertex : loop.polyline)
            bulges = bulges || vertex.bulge != 0;
        // Code 72 says for the whole loop whether vertices have a bulge, so it is all or none:
        // bulges of 0, 0.5 and 0 give a 72 of 1 and three codes 42, zeros included.
        integer(72, bulges ? 1 : 0);
        integer(73, loop.polylineClosed ? 1 : 0);
        integer(93, static_cast<long long>(loop.polyline.size()));
        for (const auto& vertex : loop.polyline) {
            real(10, vertex.x);
            real(20, vertex.y);
            if (bulges)
                real(42, vertex.bulge);
        }
    } else {
        integer(93, static_cast<long long>(loop.edges.size()));
        for (const auto& edge : loop.edges)
            std::visit([this](const auto& item) { writeEdge(item); }, edge);
    }
    integer(97, static_cast<long long>(loop.sources.size()));
    for (Handle source : loop.sources)
        handle(330, source);
}

// Code 72 opens an edge and gives its kind: 1 for a line, 2 for an arc, 3 for an ellipse and 4 for
// a spline. It must come first, as the codes after it are read by that kind.
void Writer::writeEdge(const HatchEdgeLine& line)
{
    integer(72, 1);
    point(10, line.start, false);
    point(11, line.end, false);
}

void Writer::writeEdge(const HatchEdgeArc& arc)
{
    integer(72, 2);
    point(10, arc.center, false);
    real(40, arc.radius);
    // A full turn is written from 0° to 360° whatever its start, so that a reader that brings
    // angles into one turn does not find its two ends the same and take it for a point.
    const bool fullTurn = std::abs(arc.endAngle - arc.startAngle) >= kFullTurn - kFullTurnSlack;
    degrees(50, fullTurn ? 0 : arc.startAngle);
    degrees(51, fullTurn ? kFullTurn : arc.endAngle);
    integer(73, arc.counterClockwise ? 1 : 0);
}

// The angles of an elliptic edge go out in degrees, unlike the parameters of an ELLIPSE entity.
void Writer::writeEdge(const HatchEdgeEllipse& ellipse)
{
    integer(72, 3);
    point(10, ellipse.center, false);
    point(11, ellipse.majorAxis, false);
    real(40, ellipse.ratio);
    degrees(50, ellipse.startAngle);
    degrees(51, ellipse.endAngle);
    integer(73, ellipse.counterClockwise ? 1 : 0);
}

void Writer::writeEdge(const HatchEdgeSpline& spline)
{
    integer(72, 4);
    integer(94, spline.degree);
    integer(73, spline.rational ? 1 : 0);
    integer(74, spline.periodic ? 1 : 0);
    integer(95, static_cast<long long>(spline.knots.size()));
    integer(96, static_cast<long long>(spline.controlPoints.size()));
    for (double knot : spline.knots)
        real(40, knot);
    // A weight directly follows its own control point, not in a list after them as in the SPLINE
    // entity. Points beyond the end of the weights go without one.
    for (std::size_t i = 0; i < spline.controlPoints.size(); ++i) {
        point(10, spline.controlPoints[i], false);
        if (i < spline.weights.size())
            real(42, spline.weights[i]);
    }
    integer(97, 0);
}

// The attributes follow the insert as entities of their own, owned by it and closed by a SEQEND.
// Code 66 announces them, so the 66, the attributes and the SEQEND are written together or not at
// all.
void Writer::writeShape(const Insert& insert, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("INSERT", common, owner, paper);
    marker("AcDbBlockReference");
    if (!insert.attributes.empty())
        integer(66, 1);
    text(2, insert.block);
    point(10, insert.position);
    if (insert.scale.x != 1)
        real(41, insert.scale.x);
    if (insert.scale.y != 1)
        real(42, insert.scale.y);
    if (insert.scale.z != 1)
        real(43, insert.scale.z);
    if (insert.rotation != 0)
        degrees(50, insert.rotation);
    // One count other than 1 brings out all four codes of the array: 3 columns and 1 row give 70
    // with 3, 71 with 1 and both spacings.
    if (insert.columns != 1 || insert.rows != 1) {
        integer(70, insert.columns);
        integer(71, insert.rows);
        real(44, insert.columnSpacing);
        real(45, insert.rowSpacing);
    }
    thicknessAndExtrusion(common, false);
    entityTail(common);
    if (insert.attributes.empty())
        return;
    for (const auto& attribute : insert.attributes)
        writeEntity(*attribute, common.handle, paper);
    seqend(insert.seqendHandle, common, paper);
}

void Writer::writeShape(const Face& face, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("3DFACE", common, owner, paper);
    marker("AcDbFace");
    // The four corners take the codes 10, 11, 12 and 13 in the order they are stored.
    for (int i = 0; i < 4; ++i)
        point(10 + i, face.corners[static_cast<std::size_t>(i)]);
    if (face.invisibleEdges != 0)
        integer(70, face.invisibleEdges);
    entityTail(common);
}

void Writer::writeShape(const Solid& solid, const EntityCommon& common, Handle owner, bool paper)
{
    entityHead("SOLID", common, owner, paper);
    marker("AcDbTrace");
    for (int i = 0; i < 4; ++i)
        point(10 + i, solid.corners[static_cast<std::size_t>(i)]);
    thicknessAndExtrusion(common);
    entityTail(common);
}

// The kept tags already hold the entity's layer, colour and the rest, so neither entityHead nor
// entityTail is called, and paper adds nothing.
void Writer::writeShape(const UnknownEntity& unknown, const EntityCommon& common, Handle owner, bool paper)
{
    text(0, unknown.type);
    bool hasHandle = false;
    for (const auto& item : unknown.tags)
        hasHandle = hasHandle || item.code == 5;
    // A code 5 among the tags shows that the entity brings its own handle; a second one in front
    // of it would be a duplicate.
    if (modern_ && !hasHandle) {
        // An entity of an older file gets what a newer one needs before its own codes.
        handle(5, common.handle);
        handle(330, owner);
        marker("AcDbEntity");
    }
    (void)paper;
    keptAll(unknown.tags);
}

} // namespace kv::drawing::dxf
