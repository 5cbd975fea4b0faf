#pragma once

#include "base/geometry.h"
#include "converters/common/record_reader.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kv {

// The drawing model of the older program: the CAD entities of a terrain model or a profile drawing,
// in the archive encoding. Reals of the file become floats; every point lies in the plane z = 0.
// Texts stay 8-bit, as the file holds them. Hatches and triangles are read past and only counted:
// the current project holds neither.

/// The code before every entity record of a list.
enum class OldEntityCode : std::int32_t {
    Line = 1,
    Block = 2,
    Text = 3,
    Solid = 4,
    PolyLine = 5,
    Point = 6,
    Circle = 7,
    Spline = 8,
    Hatch = 9,
    Ellipse = 10,
    Triangle = 14,
    Arc = 15,
    Polygon = 16,
    Group = 17, // members go to the lists of their own kinds
};

struct OldLine
{
    SpacePoint start;
    SpacePoint end;
    std::int32_t lineType = 0;
    float width = 0;
    SpacePoint colour;
};

struct OldText
{
    SpacePoint position;
    std::string text; // paragraph breaks already replaced
    float height = 0;
    float rotation = 0; // kept by the texts of profiles only
    SpacePoint colour;
};

/// A solid or a polygon: a filled outline.
struct OldOutline
{
    std::vector<float> xs;
    std::vector<float> ys;
    SpacePoint colour;
};

struct OldPolyLine
{
    std::vector<float> xs;
    std::vector<float> ys;
    std::int32_t lineType = 0;
    bool closed = false;
    float width = 0;
    SpacePoint colour;
};

struct OldPoint
{
    SpacePoint position;
    SpacePoint colour;
};

struct OldCircle
{
    SpacePoint centre;
    float diameter = 0;
    SpacePoint colour;
};

/// Of the five arrays of a spline the first, the second and the fifth are carried on.
struct OldSpline
{
    std::vector<float> controlPoints;
    std::vector<float> secondPoints;
    std::vector<float> knots;
    std::int32_t lineType = 0;
    float lineWeight = 0;
    SpacePoint colour;
};

struct OldEllipse
{
    SpacePoint centre;
    float radius1 = 0;
    float radius2 = 0;
    SpacePoint colour;
};

struct OldArc
{
    SpacePoint centre;
    float radius = 0;
    float startAngle = 0;
    float endAngle = 0;
    SpacePoint colour;
};

/// A triangle of the terrain surface.
struct OldPlane
{
    SpacePoint corner1;
    SpacePoint corner2;
    SpacePoint corner3;
};

struct OldBlock;

/// Entities grouped by kind, the kinds in the order in which they are rebuilt; each list in file
/// order.
struct OldEntities
{
    std::vector<OldLine> lines;
    std::vector<OldBlock> blocks;
    std::vector<OldText> texts;
    std::vector<OldOutline> solids;
    std::vector<OldPolyLine> polylines;
    std::vector<OldPoint> points;
    std::vector<OldCircle> circles;
    std::vector<OldSpline> splines;
    std::vector<OldEllipse> ellipses;
    std::vector<OldArc> arcs;
    std::vector<OldOutline> polygons;
    std::size_t hatchesAndTriangles = 0; // read, never rebuilt

    /// No entity of any kind was read.
    bool empty() const;
};

struct OldBlock
{
    OldEntities members;
};

/// What a terrain model file holds.
struct OldTerrainModel
{
    OldEntities entities;
    std::vector<OldPlane> planes;
    std::vector<std::string> levels0;
    std::vector<std::string> levels1;
};

/// Reads the entities of a drawing model from the archive fields of `reader`. `nesting` is the
/// number of blocks around the list being read in the project that the entities become; blocks
/// nested deeper than the project reader of the main program accepts are damage.
class OldModelReader
{
public:
    explicit OldModelReader(RecordReader& reader) : reader_(reader) {}

    /// The record of `code` (any code of `OldEntityCode` but a group), added to `into`; false for
    /// a group, for which nothing is read: callers read groups themselves, as the layouts differ.
    /// A code the format does not define is damage.
    bool readEntity(std::int32_t code, OldEntities& into, int nesting);
    /// The text record of the profile drawings, which keeps its rotation.
    OldText readProfileText();
    OldPolyLine readPolyLine();
    /// Eight-byte reals as floats, `count` of them.
    void skipReals(int count);

    RecordReader& fields() { return reader_; }

private:
    OldBlock readBlock(int nesting);
    /// A colour and two real arrays, the outline's x and y.
    OldOutline readOutline();
    std::vector<float> readRealArray();
    OldText readText();

    RecordReader& reader_;
};

/// Damage for a code that the model format does not define (11 to 13, below 1 or above 17): read
/// as a code that carries nothing, it would take the reading out of step and drop the entities
/// after it unseen.
void checkEntityCode(std::int32_t code);

/// The paragraph breaks "\P" of a CAD text become single spaces.
std::string replaceParagraphBreaks(std::string text);

/// The record-array count: 16 bits, 0xFFFF followed by 32 bits; checked against the rest of the
/// stream for elements of `elementSize` bytes.
std::size_t readArrayCount(RecordReader& reader, std::size_t elementSize);

/// Reads a terrain model file of format `version` (100 to 105; any other reads nothing) for a
/// project of format `projectVersion`, to the end of `reader`: bytes after the model are damage.
OldTerrainModel readTerrainModelFile(RecordReader& reader, int version, int projectVersion);

/// The model file `fileName` of the archive embedded in a data stream: an int32 byte count and the
/// ZIP or RAR archive, unpacked in memory. A missing file, a damaged archive or a file of more than
/// 1 GiB is damage.
std::string readEmbeddedModelFile(RecordReader& reader, const std::wstring& fileName);

} // namespace kv
