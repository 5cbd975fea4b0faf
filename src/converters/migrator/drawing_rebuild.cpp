/*
 * Turns the plain records of an older drawing model into current drawing objects with fresh ids.
 * appendRebuilt and rebuildBlock call each other to follow nested blocks, passing down the owner
 * id and the block tag. rebuildEntities starts that recursion without an owner, while
 * rebuildNamedGroups starts it once a group with the group's block as owner. applyTerrainModel
 * stores the terrain results in the project.
 */
#include "converters/migrator/drawing_rebuild.h"

#include "converters/common/kv_exception.h"
#include "converters/common/old_paths.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "platform/text.h"

namespace kv {

namespace {

// Used where no group name is at hand: for terrain blocks, and for blocks nested in a group with
// an empty name.
const std::wstring kBlockTag = L"GLBlockDB";
/// An old point becomes a small disk.
constexpr float kPointDiameter = 0.5f;

// Shared by solids and polygons, which both become GLPolygonDB and differ afterwards only in their
// place in the list.
Ref<GLObjectDB> rebuildOutline(const OldOutline& outline, const Id& owner)
{
    return makeRef<GLPolygonDB>(createGuid(), makePoints(outline.xs, outline.ys), outline.colour, 0.0f,
                                owner);
}

/// Appends the rebuilt `entities` to `out`, owned by `owner`; `blockTag` tags the blocks among them.
void appendRebuilt(GLObjectList& out, const OldEntities& entities, const Id& owner,
                   const std::wstring& blockTag);

// The id is made before the contents because the members may need it as their owner. A null owner
// means this is the outermost block, so its own id is passed down; otherwise the received owner
// goes on unchanged. With a line in block B inside block A, the line gets A's id, while B sits in
// A's contents with a null owner.
Ref<GLObjectDB> rebuildBlock(const OldBlock& block, const Id& owner, const std::wstring& tag)
{
    const Id id = createGuid();
    GLObjectList contents;
    appendRebuilt(contents, block.members, owner.isNull() ? id : owner, tag);
    return makeRef<GLBlockDB>(id, std::move(contents), Id{}, tag);
}

// Objects are added after whatever the list already holds, grouped by kind, so the sequence of
// these loops decides the order of the result. Nested blocks recurse through rebuildBlock until a
// block has no blocks among its members.
void appendRebuilt(GLObjectList& out, const OldEntities& entities, const Id& owner,
                   const std::wstring& blockTag)
{
    for (const OldLine& line : entities.lines)
        out.push_back(makeRef<GLLineDB>(createGuid(), line.start, line.end, line.width, line.colour,
                                        mapLineType(line.lineType), owner));
    for (const OldBlock& block : entities.blocks)
        out.push_back(rebuildBlock(block, owner, blockTag));
    for (const OldText& text : entities.texts)
        out.push_back(makeRef<GLTextDB>(createGuid(), fromNarrowString(text.text), text.position, text.height,
                                        text.colour, text.rotation, owner));
    for (const OldOutline& solid : entities.solids)
        out.push_back(rebuildOutline(solid, owner));
    for (const OldPolyLine& polyline : entities.polylines)
        // A closed one gets its first point once more at the end from the record itself.
        out.push_back(makeRef<GLPolyLineDB>(createGuid(), makePoints(polyline.xs, polyline.ys),
                                            polyline.colour, polyline.width, polyline.closed,
                                            mapLineType(polyline.lineType), owner));
    // Points and circles both become GLCircleDB with an empty point list; the fill tells them
    // apart, a disk for a point and a ring for a circle.
    for (const OldPoint& point : entities.points)
        out.push_back(makeRef<GLCircleDB>(createGuid(), point.position, std::vector<SpacePoint>(),
                                          kPointDiameter, CircleFill::Disk, point.colour, owner));
    for (const OldCircle& circle : entities.circles)
        out.push_back(makeRef<GLCircleDB>(createGuid(), circle.centre, std::vector<SpacePoint>(),
                                          circle.diameter, CircleFill::Ring, circle.colour, owner));
    for (const OldSpline& spline : entities.splines)
        out.push_back(makeRef<GLSplineDB>(createGuid(), spline.controlPoints, spline.secondPoints,
                                          spline.knots, spline.colour, mapLineType(spline.lineType),
                                          spline.lineWeight, owner));
    for (const OldEllipse& ellipse : entities.ellipses)
        out.push_back(makeRef<GLEllipseDB>(createGuid(), ellipse.centre, ellipse.radius1, ellipse.radius2,
                                           ellipse.colour, owner));
    for (const OldArc& arc : entities.arcs)
        out.push_back(makeRef<GLArcDB>(createGuid(), arc.centre, arc.radius, arc.startAngle, arc.endAngle,
                                       arc.colour, owner));
    for (const OldOutline& polygon : entities.polygons)
        out.push_back(rebuildOutline(polygon, owner));
}

// Keeps order and count, so an empty text stays in its place as an entry.
std::vector<std::wstring> wideTexts(const std::vector<std::string>& texts)
{
    std::vector<std::wstring> wide;
    wide.reserve(texts.size());
    for (const std::string& text : texts)
        wide.push_back(fromNarrowString(text));
    return wide;
}

} // namespace

// The numbering differs between old and new, so a plain cast of the argument would be wrong: old 2
// stays 2, but old 4 becomes 3. Zero, negative and unknown values all give KeepsPattern.
LineType mapLineType(std::int32_t oldLineType)
{
    switch (oldLineType) {
    case 1:
        return LineType::Dashed;
    case 2:
        return static_cast<LineType>(2);
    case 3:
        return LineType::Dotted;
    case 4:
        return static_cast<LineType>(3);
    default:
        return LineType::KeepsPattern;
    }
}

std::vector<SpacePoint> makePoints(const std::vector<float>& xs, const std::vector<float>& ys)
{
    // Checked before the loop, which indexes ys by the positions of xs. Three xs with two ys count
    // as damage; two xs with three ys give two points and the extra y is ignored.
    if (ys.size() < xs.size())
        throwDamaged();
    std::vector<SpacePoint> points;
    points.reserve(xs.size());
    for (std::size_t i = 0; i < xs.size(); ++i)
        points.push_back({xs[i], ys[i], 0});
    return points;
}

GLObjectList rebuildEntities(const OldEntities& entities)
{
    GLObjectList rebuilt;
    // The null owner leaves top-level entities unowned and lets each top-level block own its
    // members.
    appendRebuilt(rebuilt, entities, Id{}, kBlockTag);
    return rebuilt;
}

TerrainPlaneList rebuildPlanes(const std::vector<OldPlane>& planes)
{
    TerrainPlaneList rebuilt;
    rebuilt.reserve(planes.size());
    // The older plane supplies three corners; the fourth point is passed as a default SpacePoint.
    for (const OldPlane& plane : planes)
        rebuilt.push_back(
            makeRef<GLPlaneDB>(createGuid(), plane.corner1, plane.corner2, plane.corner3, SpacePoint{}));
    return rebuilt;
}

// A group without entities still yields a block, with empty contents. The group's id is the owner
// from the start, so members at every depth belong to the group's block and not to a block nested
// in it.
GLObjectList rebuildNamedGroups(const OldProfileGroups& groups)
{
    GLObjectList blocks;
    for (const auto& [name, members] : groups) {
        const std::wstring tag = fromNarrowString(name);
        const Id id = createGuid();
        GLObjectList contents;
        // With an empty name the nested blocks fall back to the default tag, while the group's own
        // block below keeps the empty one.
        appendRebuilt(contents, members, id, tag.empty() ? kBlockTag : tag);
        blocks.push_back(makeRef<GLBlockDB>(id, std::move(contents), Id{}, tag));
    }
    return blocks;
}

// Empty parts are skipped, so whatever the project already holds for them stays. Entities and
// planes that are present replace the project's whole list, while the two level lists are added
// under the keys 0 and 1.
void applyTerrainModel(const OldTerrainModel& terrain, DBProjectProxy& project)
{
    if (!terrain.levels0.empty())
        project.addTerrainModelLevels(0, wideTexts(terrain.levels0));
    if (!terrain.levels1.empty())
        project.addTerrainModelLevels(1, wideTexts(terrain.levels1));
    if (!terrain.entities.empty())
        project.terrainModelEntities = rebuildEntities(terrain.entities);
    if (!terrain.planes.empty())
        project.terrainModelPlanes = rebuildPlanes(terrain.planes);
}

} // namespace kv
