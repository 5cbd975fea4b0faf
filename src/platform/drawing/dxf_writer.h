/*
 * Declares the Writer, which holds all state for writing one drawing: the chosen version, the text
 * codec, the growing output and the next free handle. The constructor settles everything that
 * depends on the version, and write() then runs the section methods in order. They share out_,
 * which is only appended to until the handle seed is inserted, and next_, which only counts up.
 * The drawing is read by reference and must outlive the Writer.
 */
#pragma once

#include "platform/drawing/drawing.h"
#include "platform/drawing/dxf.h"
#include "platform/drawing/dxf_text.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kv::drawing::dxf {

/// Writes one drawing as a text DXF file: the tags, header, tables and objects in
/// `dxf_writer.cpp`, the blocks and entities in `dxf_entity_writer.cpp`.
class Writer
{

public:
    // `modern_` means that the output has handles, subclass markers and an OBJECTS section;
    // `upgrading_` that the drawing itself comes from before that, so its raw parts lack them. An
    // R12 drawing saved as R12 has both false; saved as R2010 because of a spline, it has both
    // true.
    explicit Writer(const Drawing& drawing)
        : drawing_(drawing), version_(savedVersion(drawing)), modern_(version_ >= DxfVersion::R2000),
          upgrading_(modern_ && drawing.version < DxfVersion::R2000),
          codec_(drawing.codePage, version_ >= DxfVersion::R2007), next_(drawing.handleSeed()),
          paper_(&drawing.paperSpace())
    {}

    std::string write();

private:
    // --- tags ---

    void code(int value);
    // Writes the bytes as they are. Text from the drawing goes through text(), which encodes it
    // for the file; tag() is for literals and values already encoded.
    void tag(int groupCode, std::string_view value);
    void text(int groupCode, std::wstring_view value) { tag(groupCode, codec_.encode(value)); }
    void real(int groupCode, double value);
    /// An angle given in radians, in degrees, so that 30 degrees read in come out as 30.
    void degrees(int groupCode, double radians);
    void integer(int groupCode, long long value);
    void handle(int groupCode, Handle value);
    void marker(std::string_view name);
    // The coordinates take codes ten apart: base 10 gives 10, 20 and 30. Pass `withZ` as false
    // where the format has a two-dimensional point.
    void point(int base, const Vec3& p, bool withZ = true);
    void kept(const Tag& kept);
    void keptAll(const Tags& tags);
    // Numbers start at the drawing's seed, so they do not meet handles already in use. Each call
    // uses one up, even for R12, where handle() writes nothing.
    Handle fresh() { return next_++; }

    // --- header ---

    void writeHeader();
    void patchHandleSeed();
    void writeClasses();

    // --- tables ---

    void tableHead(std::string_view name, Handle tableHandle, std::size_t count);
    void recordHead(std::string_view type, Handle recordHandle, Handle owner, std::string_view subclass);
    const RawTable* rawTable(std::wstring_view name) const;
    void writeTables();
    void writeRaw(const RawTable& table);
    void writeRawOrDefault(const std::wstring& name);

    /// A modelled table: each record with its handle, owner and name, then its own codes from
    /// `body`, then what it kept.
    template <class Item, class Body>
    void writeTable(std::string_view name, const TableHead& head, const std::vector<Item>& items,
                    std::string_view subclass, Body body)
    {
        // The count in the head is taken from `items`, so each item has to give exactly one
        // record.
        tableHead(name, head.handle, items.size());
        keptAll(head.extra);
        for (const auto& item : items) {
            recordHead(name, item.handle, head.handle, subclass);
            text(2, item.name);
            body(item);
            // Kept tags come after the modelled ones; a code that `body` writes would appear twice
            // if it were also left in `extra`.
            keptAll(item.extra);
        }
        tag(0, "ENDTAB");
    }

    void writeLineTypes();
    void writeLayers();
    void writeStyles();
    void writeBlockRecords();

    // --- blocks and entities ---

    void writeBlocks();
    void writeEntities();
    void entityHead(std::string_view type, const EntityCommon& common, Handle owner, bool paper);

    /// The "{...}" groups (reactors, extension dictionary), which come right after the handle.
    void writeGroups(const Tags& extra);

    /// The unmodelled tags of the entity's own part, then its extended data.
    void entityTail(const EntityCommon& common);
    void thicknessAndExtrusion(const EntityCommon& common, bool thickness = true);
    void writeEntity(const Entity& entity, Handle owner, bool paper);
    // The overloads are told apart by the type of the first argument; the owner and the paper flag
    // are passed through so that each can write its own head.
    void writeShape(const Line& line, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Point& shape, const EntityCommon& common, Handle owner, bool paper);

    /// The part an arc shares with a circle.
    void circlePart(std::string_view type, const Vec3& center, double radius, const EntityCommon& common,
                    Handle owner, bool paper);

    void writeShape(const Circle& circle, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Arc& arc, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Ellipse& ellipse, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const LwPolyline& polyline, const EntityCommon& common, Handle owner, bool paper);
    static std::string_view vertexSubclass(const Polyline& polyline, const Vertex& vertex);
    void writeShape(const Polyline& polyline, const EntityCommon& common, Handle owner, bool paper);
    void seqend(Handle seqendHandle, const EntityCommon& common, bool paper);
    void writeShape(const Spline& spline, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Text& shape, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const MText& shape, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Hatch& hatch, const EntityCommon& common, Handle owner, bool paper);
    void writeLoop(const HatchLoop& loop);
    void writeEdge(const HatchEdgeLine& line);
    void writeEdge(const HatchEdgeArc& arc);
    void writeEdge(const HatchEdgeEllipse& ellipse);
    void writeEdge(const HatchEdgeSpline& spline);
    void writeShape(const Insert& insert, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Face& face, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const Solid& solid, const EntityCommon& common, Handle owner, bool paper);
    void writeShape(const UnknownEntity& unknown, const EntityCommon& common, Handle owner, bool paper);

    // --- objects ---

    void prepareObjects();
    void dictionary(Handle self, Handle owner, const std::vector<std::pair<std::string, Handle>>& entries);
    void layout(Handle self, std::string_view name, int tabOrder, Handle blockRecord);
    void writeObjects();
    void writeOtherSections();

    // The members are initialised in the order declared here, not in that of the constructor's
    // list: modern_ reads version_, and upgrading_ reads modern_, so these three must keep their
    // order.
    const Drawing& drawing_;
    DxfVersion version_;
    bool modern_;
    bool upgrading_;
    TextCodec codec_;
    Handle next_;
    // The only paper block that gets a generated layout; it belongs to the drawing.
    const Block* paper_;
    std::string out_;
    // Offset in out_ just before the ENDSEC of the header, set only if modern_. It stays right as
    // long as nothing is inserted ahead of it.
    std::size_t handleSeedPosition_ = 0;
    bool generatedObjects_ = false;
    // These five stay 0 unless prepareObjects decides to generate the objects.
    Handle rootDictionary_ = 0;
    Handle groupDictionary_ = 0;
    Handle layoutDictionary_ = 0;
    Handle modelLayout_ = 0;
    Handle paperLayout_ = 0;
};

} // namespace kv::drawing::dxf
