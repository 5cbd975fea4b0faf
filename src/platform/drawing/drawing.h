#pragma once

#include "base/mobject.h"
#include "platform/drawing/patterns.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace kv::drawing {

// The drawing document: what a DXF file holds, as owning types. Names and texts are wide strings;
// angles are radians everywhere (the file's degrees are converted at its boundary); points are
// world coordinates. What the program does not understand is kept as the file's own tags, so
// that it survives a save.

struct Vec3
{
    double x = 0;
    double y = 0;
    double z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
};

/// One group code and its value as the file spells it, in UTF-8.
struct Tag
{
    int code = 0;
    std::string value;
    friend bool operator==(const Tag&, const Tag&) = default;
};
using Tags = std::vector<Tag>;

/// Objects of a drawing are named by handles; 0 is "none".
using Handle = std::uint64_t;

/// Indexed colours: 0 by block, 256 by layer, 1..255 the palette.
constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;

/// An entity's colour: the palette index and, when set, a true colour 0xRRGGBB that wins over it.
struct Color
{
    int index = kColorByLayer;
    std::optional<std::uint32_t> rgb{};
    friend bool operator==(const Color&, const Color&) = default;
};

/// The red, green and blue of a palette index (1..255); white for anything else.
std::array<std::uint8_t, 3> paletteRgb(int index);

/// What every entity carries besides its geometry.
struct EntityCommon
{
    Handle handle = 0;
    Handle owner = 0;
    std::wstring layer = L"0";
    /// Empty or "BYLAYER" follow the layer.
    std::wstring lineType{};
    double lineTypeScale = 1;
    Color color{};
    /// Hundredths of a millimetre; -1 by layer, -2 by block, -3 default.
    int lineWeight = -1;
    double thickness = 0;
    Vec3 extrusion{0, 0, 1};
    bool invisible = false;
    /// Codes of the entity that are not modelled (reactors, extension dictionaries, application
    /// data, extended data, plot styles...), kept in their order and written back after the
    /// modelled ones.
    Tags extra{};
};

// The geometry of each entity kind. The variant's order is `EntityKind`.

struct Line
{
    Vec3 start{};
    Vec3 end{};
};

struct Point
{
    Vec3 position{};
};

struct Circle
{
    Vec3 center{};
    double radius = 0;
};

struct Arc
{
    Vec3 center{};
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
};

struct Ellipse
{
    Vec3 center{};
    /// The end of the major axis, relative to the centre.
    Vec3 majorAxis{1, 0, 0};
    /// Minor axis length over major axis length.
    double ratio = 1;
    double startParameter = 0;
    double endParameter = 6.283185307179586;
};

/// A vertex of a flat polyline; `bulge` is the tangent of a quarter of the arc's angle.
struct FlatVertex
{
    double x = 0;
    double y = 0;
    double startWidth = 0;
    double endWidth = 0;
    double bulge = 0;
};

/// LWPOLYLINE: a flat polyline at `elevation` in its plane.
struct LwPolyline
{
    std::vector<FlatVertex> vertices{};
    bool closed = false;
    /// Applies to the vertices that give no widths of their own.
    double constantWidth = 0;
    double elevation = 0;
};

/// A VERTEX of a POLYLINE.
struct Vertex
{
    Vec3 position{};
    double startWidth = 0;
    double endWidth = 0;
    double bulge = 0;
    int flags = 0;
    Handle handle = 0;
    Tags extra{};
};

/// POLYLINE with its VERTEX entities and SEQEND: a 2-D polyline with widths, a 3-D one, or a
/// mesh (whose counts and face indices stay among the unmodelled codes).
struct Polyline
{
    enum Flag : int {
        Closed = 1,
        Is3d = 8,
        PolygonMesh = 16,
        PolyfaceMesh = 64
    };

    std::vector<Vertex> vertices{};
    int flags = 0;
    double defaultStartWidth = 0;
    double defaultEndWidth = 0;
    /// The z of every vertex of a 2-D polyline.
    double elevation = 0;
    Handle seqendHandle = 0;

    bool closed() const { return flags & Closed; }
    bool is3d() const { return flags & Is3d; }
    /// A 3-D polyline or a mesh, whose vertices have their own z.
    bool spatial() const { return flags & (Is3d | PolygonMesh | PolyfaceMesh); }
};

struct Spline
{
    int degree = 3;
    /// 1 closed, 2 periodic, 4 rational, 8 planar.
    int flags = 8;
    std::vector<double> knots{};
    std::vector<Vec3> controlPoints{};
    /// Empty when every weight is 1.
    std::vector<double> weights{};
    std::vector<Vec3> fitPoints{};
};

/// TEXT: one line. `text` is literal; the file's special codes ("%%d", "^I", "\U+...") are
/// decoded on reading and literal "%%", "^" and "\" are escaped on writing.
struct Text
{
    std::wstring text{};
    Vec3 position{};
    /// The second alignment point, used when either alignment is not 0.
    Vec3 alignPoint{};
    double height = 2.5;
    double rotation = 0;
    double widthFactor = 1;
    double oblique = 0;
    std::wstring style = L"Standard";
    /// 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit.
    int horizontalAlignment = 0;
    /// 0 baseline, 1 bottom, 2 middle, 3 top.
    int verticalAlignment = 0;
};

/// MTEXT. `text` is the content with its format codes ("\P" new paragraph, "\\" a backslash...)
/// as the file holds them, "\U+" escapes decoded; `escapeMText` makes content from a literal text.
struct MText
{
    std::wstring text{};
    Vec3 position{};
    double height = 2.5;
    /// The width of the reference rectangle; 0 means no wrapping.
    double width = 0;
    /// 1 top left ... 5 middle centre ... 9 bottom right.
    int attachment = 1;
    double rotation = 0;
    std::wstring style = L"Standard";
    double lineSpacingFactor = 1;
    /// 1 left to right, 5 by style.
    int drawingDirection = 1;
};

/// One edge of a hatch boundary path.
struct HatchEdgeLine
{
    Vec3 start{};
    Vec3 end{};
};
struct HatchEdgeArc
{
    Vec3 center{};
    double radius = 0;
    double startAngle = 0;
    double endAngle = 0;
    bool counterClockwise = true;
};
struct HatchEdgeEllipse
{
    Vec3 center{};
    Vec3 majorAxis{1, 0, 0};
    double ratio = 1;
    double startAngle = 0;
    double endAngle = 6.283185307179586;
    bool counterClockwise = true;
};
struct HatchEdgeSpline
{
    int degree = 3;
    bool rational = false;
    bool periodic = false;
    std::vector<double> knots{};
    std::vector<Vec3> controlPoints{};
    std::vector<double> weights{};
};
using HatchEdge = std::variant<HatchEdgeLine, HatchEdgeArc, HatchEdgeEllipse, HatchEdgeSpline>;

/// A boundary path of a hatch: a polyline path (flag 2) or a list of edges.
struct HatchLoop
{
    enum Flag : int {
        External = 1,
        PolylinePath = 2,
        Derived = 4,
        Textbox = 8,
        Outermost = 16
    };

    int flags = External;
    std::vector<FlatVertex> polyline{};
    bool polylineClosed = true;
    std::vector<HatchEdge> edges{};
    /// The boundary objects of an associative hatch.
    std::vector<Handle> sources{};

    bool isPolyline() const { return flags & PolylinePath; }
};

/// A line family of a pattern, as the drawing holds it: already scaled and turned.
struct HatchPatternLine
{
    double angle = 0;
    Vec3 base{};
    Vec3 offset{};
    std::vector<double> dashes{};
};

struct Hatch
{
    /// "SOLID" for a solid fill.
    std::wstring pattern = L"SOLID";
    bool solid = true;
    /// 0 user-defined, 1 predefined, 2 custom.
    int patternType = 1;
    double patternAngle = 0;
    double patternScale = 1;
    bool patternDouble = false;
    bool associative = false;
    /// 0 normal (odd parity), 1 outermost, 2 ignore islands.
    int style = 0;
    double elevation = 0;
    std::vector<HatchLoop> loops{};
    std::vector<HatchPatternLine> patternLines{};
    std::vector<Vec3> seedPoints{};
};

class Entity;

/// INSERT: a reference to a block, with its attributes (ATTRIB entities, kept as they are).
struct Insert
{
    std::wstring block{};
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    double rotation = 0;
    int columns = 1;
    int rows = 1;
    double columnSpacing = 0;
    double rowSpacing = 0;
    std::vector<Ref<Entity>> attributes{};
    Handle seqendHandle = 0;
};

/// 3DFACE; `invisibleEdges` has bit i set when edge i is hidden.
struct Face
{
    std::array<Vec3, 4> corners{};
    int invisibleEdges = 0;
};

/// SOLID (a filled triangle or quadrilateral). The corners are in the file's order, which runs
/// 1, 2, 4, 3 around the outline.
struct Solid
{
    std::array<Vec3, 4> corners{};
};

/// An entity of a kind not modelled: its type and every tag after the type, as read.
struct UnknownEntity
{
    std::wstring type{};
    Tags tags{};
};

using Shape = std::variant<Line, Point, Circle, Arc, Ellipse, LwPolyline, Polyline, Spline, Text, MText,
                           Hatch, Insert, Face, Solid, UnknownEntity>;

enum class EntityKind {
    Line,
    Point,
    Circle,
    Arc,
    Ellipse,
    LwPolyline,
    Polyline,
    Spline,
    Text,
    MText,
    Hatch,
    Insert,
    Face,
    Solid,
    Unknown
};

class EntitySpace;

/// One entity. Shared by reference so that an object that names it can tell when it is deleted.
class Entity : public MObject
{
public:
    explicit Entity(Shape shape = Line{}, EntityCommon common = {})
        : common(std::move(common)), shape(std::move(shape))
    {}

    EntityKind kind() const { return static_cast<EntityKind>(shape.index()); }
    /// The DXF type name ("LINE", "3DFACE", ...; an unknown entity's own type).
    std::wstring dxfType() const;

    /// The space that holds it; null once it is deleted.
    EntitySpace* space() const { return space_; }
    bool isDeleted() const { return space_ == nullptr; }

    template <class T>
    T* as()
    {
        return std::get_if<T>(&shape);
    }
    template <class T>
    const T* as() const
    {
        return std::get_if<T>(&shape);
    }

    EntityCommon common;
    Shape shape;

private:
    friend class EntitySpace;
    EntitySpace* space_ = nullptr;
};

using EntityRef = Ref<Entity>;

/// Makes a new entity of the shape, not yet in any space.
EntityRef makeEntity(Shape shape, EntityCommon common = {});

/// The entities of one block or of the model space, in drawing order. Deleting is constant time:
/// the entity is marked and the list is compacted when next read.
class EntitySpace
{
public:
    explicit EntitySpace(Handle owner = 0) : owner_(owner) {}
    EntitySpace(const EntitySpace&) = delete;
    EntitySpace& operator=(const EntitySpace&) = delete;
    ~EntitySpace();

    /// Appends the entity (taken out of any other space) and makes this space its owner.
    Entity& add(EntityRef entity);
    /// Takes the entity out; it stays alive while somebody holds it, marked deleted.
    void remove(Entity& entity);
    /// Takes every entity out.
    void clear();

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    /// The entity at `index` in drawing order; the index must be below `size()`.
    Entity& at(std::size_t index) const;
    /// The entities in drawing order.
    const std::vector<EntityRef>& entities() const;

    Handle owner() const { return owner_; }
    void setOwner(Handle owner) { owner_ = owner; }

private:
    void compact() const;

    Handle owner_ = 0;
    mutable std::vector<EntityRef> entities_;
    mutable std::size_t removed_ = 0;
};

/// A layer of the LAYER table.
struct Layer
{
    enum Flag : int {
        Frozen = 1,
        Locked = 4
    };

    std::wstring name{};
    /// The palette index, 1..255.
    int color = 7;
    std::optional<std::uint32_t> rgb{};
    bool on = true;
    int flags = 0;
    std::wstring lineType = L"Continuous";
    bool plot = true;
    int lineWeight = -3;
    Handle handle = 0;
    Tags extra{};

    bool frozen() const { return flags & Frozen; }
    bool visible() const { return on && !frozen(); }
};

/// One element of a line type: a dash (positive), a gap (negative) or a dot (0); `extra` holds the
/// codes of a shape or text in it.
struct Dash
{
    double length = 0;
    Tags extra{};
};

struct LineType
{
    std::wstring name{};
    std::wstring description{};
    int flags = 0;
    std::vector<Dash> dashes{};
    Handle handle = 0;
    Tags extra{};

    double patternLength() const;
};

struct TextStyle
{
    std::wstring name{};
    int flags = 0;
    double fixedHeight = 0;
    double widthFactor = 1;
    double oblique = 0;
    int generation = 0;
    double lastHeight = 2.5;
    /// The font file ("times.ttf") or the shape file.
    std::wstring font{};
    std::wstring bigFont{};
    Handle handle = 0;
    /// Extended data included; a TrueType family name lives there under the application "ACAD".
    Tags extra{};
};

/// A block definition, the model space and paper spaces included, with its block record.
class Block
{
public:
    explicit Block(std::wstring name = {}) : name(std::move(name)) {}

    std::wstring name{};
    Vec3 base{};
    /// 1 anonymous, 2 has attributes, 4 external reference...
    int flags = 0;
    std::wstring description{};
    std::wstring xrefPath{};
    Handle recordHandle = 0;
    Handle beginHandle = 0;
    Handle endHandle = 0;
    /// The unmodelled codes of the BLOCK_RECORD entry, the BLOCK and the ENDBLK.
    Tags recordExtra{};
    Tags beginExtra{};
    Tags endExtra{};
    EntitySpace entities{};

    bool isModelSpace() const;
    bool isPaperSpace() const;
};

/// A table that the program does not model (VPORT, VIEW, UCS, APPID, DIMSTYLE...), kept whole.
struct RawRecord
{
    std::wstring type{};
    Tags tags{};
};
struct RawTable
{
    std::wstring name{};
    /// The tags of the TABLE head after its name.
    Tags head{};
    std::vector<RawRecord> records{};
};

/// The head of a modelled table.
struct TableHead
{
    Handle handle = 0;
    Tags extra{};
};

/// A header variable ("$EXTMIN") with its tags, as the file has them.
struct HeaderVariable
{
    std::string name;
    Tags tags{};
};

/// A section that the program does not model (THUMBNAILIMAGE, ACDSDATA...), kept whole.
struct RawSection
{
    std::wstring name{};
    Tags tags{};
};

struct Extents
{
    Vec3 min{};
    Vec3 max{};
    bool empty = true;
    void add(const Vec3& point);
};

/// The versions the reader knows, by their header names.
enum class DxfVersion {
    R12,
    R13,
    R14,
    R2000,
    R2004,
    R2007,
    R2010,
    R2013,
    R2018
};
/// "AC1009" ... "AC1032".
std::string versionName(DxfVersion version);

class Drawing
{
public:
    /// A new drawing: version 2010, layer "0", the line types "ByBlock", "ByLayer" and
    /// "Continuous", the text style "Standard", the model space and a paper space.
    Drawing();
    Drawing(Drawing&&) noexcept;
    Drawing& operator=(Drawing&&) noexcept;
    ~Drawing();

    DxfVersion version = DxfVersion::R2010;
    /// The code page of texts before 2007 ("ANSI_1251"); later files are UTF-8.
    std::string codePage = "ANSI_1251";

    /// Every header variable in the file's order. `$ACADVER`, `$HANDSEED`, `$DWGCODEPAGE`,
    /// `$EXTMIN` and `$EXTMAX` are set by the writer.
    std::vector<HeaderVariable> header{};
    std::vector<Layer> layers{};
    std::vector<LineType> lineTypes{};
    std::vector<TextStyle> textStyles{};
    /// In file order; the model space and the paper spaces are blocks too.
    std::vector<std::unique_ptr<Block>> blocks{};
    TableHead layerTable{};
    TableHead lineTypeTable{};
    TableHead styleTable{};
    TableHead blockRecordTable{};
    /// Tables kept whole, in file order (VPORT, VIEW, UCS, APPID, DIMSTYLE...).
    std::vector<RawTable> otherTables{};
    /// The body of the CLASSES section.
    Tags classes{};
    /// Every object of the OBJECTS section, each with its tags.
    std::vector<RawRecord> objects{};
    std::vector<RawSection> otherSections{};

    Block& modelSpace() const;
    /// The paper space of the active layout.
    Block& paperSpace() const;

    /// Look-ups by name ignore case, as DXF names do.
    Layer* findLayer(std::wstring_view name);
    const Layer* findLayer(std::wstring_view name) const;
    /// The layer of that name, added at the end with colour 7 when missing.
    Layer& addLayer(const std::wstring& name);
    LineType* findLineType(std::wstring_view name);
    LineType& addLineType(LineType lineType);
    TextStyle* findTextStyle(std::wstring_view name);
    TextStyle& addTextStyle(const std::wstring& name);
    /// Linear in the blocks; code that looks up many names keeps its own index of `foldName`s.
    Block* findBlock(std::wstring_view name) const;
    /// A new empty block of that name; throws MException when one exists.
    Block& addBlock(const std::wstring& name);
    /// Deletes a block and its entities; the model and paper spaces cannot be deleted.
    void removeBlock(Block& block);

    /// Gives the entity a handle, and its vertices, and appends it to the space.
    Entity& addEntity(Block& space, EntityRef entity);
    /// A handle that no object of the drawing has.
    Handle newHandle();
    Handle handleSeed() const { return nextHandle_; }
    /// Raises the seed above a handle seen in a file.
    void noteHandle(Handle handle);

    /// $EXTMIN/$EXTMAX when the header holds real ones, else the extents of the model space.
    Extents extents() const;
    /// The extents of the model space's entities, block references through their blocks.
    Extents entityExtents() const;

    /// The point under a header variable, when it has one.
    std::optional<Vec3> headerPoint(std::string_view name) const;
    void setHeaderPoint(const std::string& name, const Vec3& point);
    HeaderVariable* findHeader(std::string_view name);
    const HeaderVariable* findHeader(std::string_view name) const;

private:
    Handle nextHandle_ = 1;
};

/// A name in the form that look-ups compare: DXF names ignore case.
std::wstring foldName(std::wstring_view name);

/// The pattern lines a hatch carries for the lines of a pattern file drawn at `scale` and turned by
/// `angle` (radians): angles in radians, base points and offsets in drawing coordinates.
std::vector<HatchPatternLine> hatchPatternLines(const std::vector<kv::PatternLine>& lines, double scale,
                                                double angle);

/// MTEXT content that shows `literal` unchanged: "\", "{", "}" and "^" are escaped.
std::wstring escapeMText(std::wstring_view literal);
/// The text an MTEXT content shows, format codes removed and "\P" as a line break.
std::wstring plainMText(std::wstring_view content);

} // namespace kv::drawing
