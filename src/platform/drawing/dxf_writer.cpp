#include "platform/drawing/dxf.h"
#include "platform/drawing/dxf_text.h"

#include "platform/files.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace kv::drawing {

namespace {

constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
constexpr double kFromDegrees = 3.14159265358979323846 / 180.0;

bool needsNewerThanR12(const Entity& entity)
{
    switch (entity.kind()) {
    case EntityKind::Ellipse:
    case EntityKind::LwPolyline:
    case EntityKind::Spline:
    case EntityKind::MText:
    case EntityKind::Hatch:
        return true;
    default:
        return false;
    }
}

bool hasTrueColor(const Entity& entity)
{
    return entity.common.color.rgb.has_value();
}

template <class Test>
bool anyEntity(const Drawing& drawing, Test test)
{
    for (const auto& block : drawing.blocks)
        for (const auto& entity : block->entities.entities())
            if (test(*entity))
                return true;
    return false;
}

bool anyLayerTrueColor(const Drawing& drawing)
{
    for (const auto& layer : drawing.layers)
        if (layer.rgb)
            return true;
    return false;
}

bool isAscii(std::string_view bytes)
{
    for (unsigned char c : bytes)
        if (c >= 0x80 || c == '\\')
            return false;
    return true;
}

/// Codes of the entity's common part that the model keeps among its unmodelled tags.
bool isEntityLevelCode(int code)
{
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

class Writer
{
public:
    explicit Writer(const Drawing& drawing)
        : drawing_(drawing), version_(savedVersion(drawing)), modern_(version_ >= DxfVersion::R2000),
          upgrading_(modern_ && drawing.version < DxfVersion::R2000),
          codec_(drawing.codePage, version_ >= DxfVersion::R2007), next_(drawing.handleSeed()),
          paper_(&drawing.paperSpace())
    {}

    std::string write()
    {
        out_.reserve(1 << 20);
        prepareObjects();
        writeHeader();
        if (modern_)
            writeClasses();
        writeTables();
        writeBlocks();
        writeEntities();
        if (modern_)
            writeObjects();
        if (!upgrading_)
            writeOtherSections();
        tag(0, "EOF");
        return std::move(out_);
    }

private:
    // --- tags ---

    void code(int value)
    {
        char buffer[16];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        const auto length = static_cast<std::size_t>(end - buffer);
        if (length < 3)
            out_.append(3 - length, ' ');
        out_.append(buffer, length);
        out_ += '\n';
    }
    void tag(int groupCode, std::string_view value)
    {
        code(groupCode);
        out_ += value;
        out_ += '\n';
    }
    void text(int groupCode, std::wstring_view value) { tag(groupCode, codec_.encode(value)); }
    void real(int groupCode, double value)
    {
        char buffer[32];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        std::string_view digits(buffer, static_cast<std::size_t>(end - buffer));
        code(groupCode);
        out_ += digits;
        if (digits.find_first_of(".eE") == std::string_view::npos)
            out_ += ".0";
        out_ += '\n';
    }
    /// An angle given in radians, in degrees, so that 30 degrees read in come out as 30.
    void degrees(int groupCode, double radians)
    {
        // The fewest digits from which the reader gets the same radians back.
        char buffer[32];
        std::string_view digits;
        for (int precision = 15; precision <= 17; ++precision) {
            auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, radians * kToDegrees,
                                              std::chars_format::general, precision);
            digits = std::string_view(buffer, static_cast<std::size_t>(end - buffer));
            double back = 0;
            std::from_chars(digits.data(), digits.data() + digits.size(), back);
            if (back * kFromDegrees == radians)
                break;
        }
        code(groupCode);
        out_ += digits;
        if (digits.find_first_of(".eEn") == std::string_view::npos)
            out_ += ".0";
        out_ += '\n';
    }
    void integer(int groupCode, long long value)
    {
        char buffer[24];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
        tag(groupCode, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
    }
    void handle(int groupCode, Handle value)
    {
        if (!modern_)
            return;
        char buffer[24];
        auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, 16);
        std::string hex(buffer, static_cast<std::size_t>(end - buffer));
        for (char& c : hex)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        tag(groupCode, hex);
    }
    void marker(std::string_view name)
    {
        if (modern_)
            tag(100, name);
    }
    void point(int base, const Vec3& p, bool withZ = true)
    {
        real(base, p.x);
        real(base + 10, p.y);
        if (withZ)
            real(base + 20, p.z);
    }
    void kept(const Tag& kept)
    {
        if (!modern_ && (kept.code == 100 || kept.code == 102 || kept.code == 330 || kept.code == 360 ||
                         (kept.code >= 420 && kept.code <= 440) || kept.code == 370 || kept.code == 390))
            return;
        if (isAscii(kept.value))
            tag(kept.code, kept.value);
        else
            tag(kept.code, codec_.encode(dxf::fromUtf8(kept.value)));
    }
    void keptAll(const Tags& tags)
    {
        for (const auto& item : tags)
            kept(item);
    }
    Handle fresh() { return next_++; }

    // --- header ---

    void writeHeader()
    {
        tag(0, "SECTION");
        tag(2, "HEADER");
        tag(9, "$ACADVER");
        tag(1, versionName(version_));
        tag(9, "$DWGCODEPAGE");
        tag(3, drawing_.codePage);
        for (const auto& variable : drawing_.header) {
            if (variable.name == "$ACADVER" || variable.name == "$DWGCODEPAGE" ||
                variable.name == "$HANDSEED" || variable.name == "$EXTMIN" || variable.name == "$EXTMAX")
                continue;
            tag(9, variable.name);
            keptAll(variable.tags);
        }
        Extents extents = drawing_.extents();
        if (extents.empty)
            extents = {{0, 0, 0}, {0, 0, 0}, false};
        tag(9, "$EXTMIN");
        point(10, extents.min);
        tag(9, "$EXTMAX");
        point(10, extents.max);
        if (modern_) {
            // Written last, so it also covers the handles given out below.
            handleSeedPosition_ = out_.size();
        }
        tag(0, "ENDSEC");
    }

    void patchHandleSeed()
    {
        if (!modern_)
            return;
        std::string saved;
        saved.swap(out_);
        tag(9, "$HANDSEED");
        handle(5, next_);
        saved.insert(handleSeedPosition_, out_);
        out_.swap(saved);
    }

    void writeClasses()
    {
        tag(0, "SECTION");
        tag(2, "CLASSES");
        if (!upgrading_)
            keptAll(drawing_.classes);
        tag(0, "ENDSEC");
    }

    // --- tables ---

    void tableHead(std::string_view name, Handle tableHandle, std::size_t count)
    {
        tag(0, "TABLE");
        tag(2, name);
        handle(5, tableHandle);
        handle(330, 0);
        marker("AcDbSymbolTable");
        integer(70, static_cast<long long>(count));
    }
    void recordHead(std::string_view type, Handle recordHandle, Handle owner, std::string_view subclass)
    {
        tag(0, type);
        handle(5, recordHandle);
        handle(330, owner);
        marker("AcDbSymbolTableRecord");
        marker(subclass);
    }

    const RawTable* rawTable(std::wstring_view name) const
    {
        for (const auto& table : drawing_.otherTables)
            if (table.name == name)
                return &table;
        return nullptr;
    }

    void writeTables()
    {
        tag(0, "SECTION");
        tag(2, "TABLES");
        writeRawOrDefault(L"VPORT");
        writeLineTypes();
        writeLayers();
        writeStyles();
        for (const wchar_t* name : {L"VIEW", L"UCS", L"APPID", L"DIMSTYLE"})
            writeRawOrDefault(name);
        if (modern_)
            writeBlockRecords();
        for (const auto& table : drawing_.otherTables) {
            static const std::array<std::wstring_view, 5> kStandard{L"VPORT", L"VIEW", L"UCS", L"APPID",
                                                                    L"DIMSTYLE"};
            if (std::find(kStandard.begin(), kStandard.end(), table.name) == kStandard.end() && !upgrading_)
                writeRaw(table);
        }
        tag(0, "ENDSEC");
    }

    void writeRaw(const RawTable& table)
    {
        tag(0, "TABLE");
        text(2, table.name);
        keptAll(table.head);
        for (const auto& record : table.records) {
            text(0, record.type);
            keptAll(record.tags);
        }
        tag(0, "ENDTAB");
    }

    void writeRawOrDefault(const std::wstring& name)
    {
        const RawTable* table = rawTable(name);
        if (table && !upgrading_)
            return writeRaw(*table);
        const Handle tableHandle = fresh();
        if (name == L"APPID" && table) {
            // Extended data names its applications, so they come along, in the newer form.
            tableHead("APPID", tableHandle, table->records.size());
            for (const auto& record : table->records) {
                recordHead("APPID", fresh(), tableHandle, "AcDbRegAppTableRecord");
                for (const auto& item : record.tags)
                    if (item.code == 2 || item.code == 70)
                        kept(item);
            }
            tag(0, "ENDTAB");
            return;
        }
        const std::string ascii(name.begin(), name.end());
        const bool withRecord = name == L"VPORT" || name == L"APPID" || name == L"DIMSTYLE";
        tableHead(ascii, tableHandle, withRecord ? 1 : 0);
        if (name == L"DIMSTYLE")
            marker("AcDbDimStyleTable");
        if (name == L"VPORT") {
            recordHead("VPORT", fresh(), tableHandle, "AcDbViewportTableRecord");
            tag(2, "*Active");
            integer(70, 0);
            point(10, {0, 0, 0}, false);
            point(11, {1, 1, 0}, false);
            const Extents extents = drawing_.extents();
            const Vec3 center = extents.empty ? Vec3{}
                                              : Vec3{(extents.min.x + extents.max.x) / 2,
                                                     (extents.min.y + extents.max.y) / 2, 0};
            point(12, center, false);
            real(40, extents.empty ? 100.0 : std::max(1.0, (extents.max.y - extents.min.y) * 1.1));
            real(41, 1.5);
        } else if (name == L"APPID") {
            recordHead("APPID", fresh(), tableHandle, "AcDbRegAppTableRecord");
            tag(2, "ACAD");
            integer(70, 0);
        } else if (name == L"DIMSTYLE") {
            tag(0, "DIMSTYLE");
            handle(105, fresh());
            handle(330, tableHandle);
            marker("AcDbSymbolTableRecord");
            marker("AcDbDimStyleTableRecord");
            tag(2, "Standard");
            integer(70, 0);
        }
        tag(0, "ENDTAB");
    }

    /// A modelled table: each record with its handle, owner and name, then its own codes from
    /// `body`, then what it kept.
    template <class Item, class Body>
    void writeTable(std::string_view name, const TableHead& head, const std::vector<Item>& items,
                    std::string_view subclass, Body body)
    {
        tableHead(name, head.handle, items.size());
        keptAll(head.extra);
        for (const auto& item : items) {
            recordHead(name, item.handle, head.handle, subclass);
            text(2, item.name);
            body(item);
            keptAll(item.extra);
        }
        tag(0, "ENDTAB");
    }

    void writeLineTypes()
    {
        writeTable("LTYPE", drawing_.lineTypeTable, drawing_.lineTypes, "AcDbLinetypeTableRecord",
                   [this](const LineType& lineType) {
                       integer(70, lineType.flags);
                       text(3, lineType.description);
                       integer(72, 65);
                       integer(73, static_cast<long long>(lineType.dashes.size()));
                       real(40, lineType.patternLength());
                       for (const auto& dash : lineType.dashes) {
                           real(49, dash.length);
                           if (!dash.extra.empty())
                               keptAll(dash.extra);
                           else if (modern_)
                               integer(74, 0);
                       }
                   });
    }

    void writeLayers()
    {
        writeTable("LAYER", drawing_.layerTable, drawing_.layers, "AcDbLayerTableRecord",
                   [this](const Layer& layer) {
                       integer(70, layer.flags);
                       // A layer that is off has a negative colour.
                       const int color = std::clamp(layer.color, 1, 255);
                       integer(62, layer.on ? color : -color);
                       if (modern_ && layer.rgb)
                           integer(420, *layer.rgb);
                       text(6, layer.lineType.empty() ? std::wstring(L"Continuous") : layer.lineType);
                       if (modern_) {
                           if (!layer.plot)
                               integer(290, 0);
                           integer(370, layer.lineWeight);
                       }
                   });
    }

    void writeStyles()
    {
        writeTable("STYLE", drawing_.styleTable, drawing_.textStyles, "AcDbTextStyleTableRecord",
                   [this](const TextStyle& style) {
                       integer(70, style.flags);
                       real(40, style.fixedHeight);
                       real(41, style.widthFactor);
                       degrees(50, style.oblique);
                       integer(71, style.generation);
                       real(42, style.lastHeight);
                       text(3, style.font);
                       text(4, style.bigFont);
                   });
    }

    void writeBlockRecords()
    {
        tableHead("BLOCK_RECORD", drawing_.blockRecordTable.handle, drawing_.blocks.size());
        keptAll(drawing_.blockRecordTable.extra);
        for (const auto& block : drawing_.blocks) {
            recordHead("BLOCK_RECORD", block->recordHandle, drawing_.blockRecordTable.handle,
                       "AcDbBlockTableRecord");
            text(2, block->name);
            bool hasLayout = false;
            for (const auto& item : block->recordExtra)
                hasLayout = hasLayout || item.code == 340;
            if (!hasLayout && generatedObjects_) {
                if (block->isModelSpace())
                    handle(340, modelLayout_);
                else if (block.get() == paper_)
                    handle(340, paperLayout_);
            }
            keptAll(block->recordExtra);
        }
        tag(0, "ENDTAB");
    }

    // --- blocks and entities ---

    void writeBlocks()
    {
        tag(0, "SECTION");
        tag(2, "BLOCKS");
        for (const auto& block : drawing_.blocks) {
            const bool space = block->isModelSpace() || block.get() == paper_;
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
            text(3, block->name);
            text(1, block->xrefPath);
            if (!block->description.empty())
                text(4, block->description);
            keptAll(block->beginExtra);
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

    void writeEntities()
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

    void entityHead(std::string_view type, const EntityCommon& common, Handle owner, bool paper)
    {
        tag(0, type);
        handle(5, common.handle);
        if (modern_)
            writeGroups(common.extra);
        handle(330, owner);
        marker("AcDbEntity");
        if (paper)
            integer(67, 1);
        text(8, common.layer.empty() ? std::wstring(L"0") : common.layer);
        if (!common.lineType.empty())
            text(6, common.lineType);
        if (common.color.index != kColorByLayer)
            integer(62, common.color.index);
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

    /// The "{...}" groups (reactors, extension dictionary), which come right after the handle.
    void writeGroups(const Tags& extra)
    {
        bool inGroup = false;
        for (const auto& item : extra) {
            if (item.code == 102)
                inGroup = !item.value.empty() && item.value[0] == '{';
            if (inGroup || item.code == 102)
                kept(item);
        }
    }

    /// The unmodelled tags of the entity's own part, then its extended data.
    void entityTail(const EntityCommon& common)
    {
        bool inGroup = false;
        for (const auto& item : common.extra) {
            if (item.code == 102) {
                inGroup = !item.value.empty() && item.value[0] == '{';
                continue;
            }
            if (!inGroup && item.code < 1000 && !isEntityLevelCode(item.code))
                kept(item);
        }
        for (const auto& item : common.extra)
            if (item.code >= 1000)
                kept(item);
    }

    void thicknessAndExtrusion(const EntityCommon& common, bool thickness = true)
    {
        if (thickness && common.thickness != 0)
            real(39, common.thickness);
        if (common.extrusion != Vec3{0, 0, 1})
            point(210, common.extrusion);
    }

    void writeEntity(const Entity& entity, Handle owner, bool paper)
    {
        const EntityCommon& common = entity.common;
        std::visit([&](const auto& shape) { writeShape(shape, common, owner, paper); }, entity.shape);
    }

    void writeShape(const Line& line, const EntityCommon& common, Handle owner, bool paper)
    {
        entityHead("LINE", common, owner, paper);
        marker("AcDbLine");
        if (common.thickness != 0)
            real(39, common.thickness);
        point(10, line.start);
        point(11, line.end);
        thicknessAndExtrusion(common, false);
        entityTail(common);
    }

    void writeShape(const Point& shape, const EntityCommon& common, Handle owner, bool paper)
    {
        entityHead("POINT", common, owner, paper);
        marker("AcDbPoint");
        point(10, shape.position);
        thicknessAndExtrusion(common);
        entityTail(common);
    }

    /// The part an arc shares with a circle.
    void circlePart(std::string_view type, const Vec3& center, double radius, const EntityCommon& common,
                    Handle owner, bool paper)
    {
        entityHead(type, common, owner, paper);
        marker("AcDbCircle");
        point(10, center);
        real(40, radius);
        thicknessAndExtrusion(common);
    }

    void writeShape(const Circle& circle, const EntityCommon& common, Handle owner, bool paper)
    {
        circlePart("CIRCLE", circle.center, circle.radius, common, owner, paper);
        entityTail(common);
    }

    void writeShape(const Arc& arc, const EntityCommon& common, Handle owner, bool paper)
    {
        circlePart("ARC", arc.center, arc.radius, common, owner, paper);
        marker("AcDbArc");
        degrees(50, arc.startAngle);
        degrees(51, arc.endAngle);
        entityTail(common);
    }

    void writeShape(const Ellipse& ellipse, const EntityCommon& common, Handle owner, bool paper)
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

    void writeShape(const LwPolyline& polyline, const EntityCommon& common, Handle owner, bool paper)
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
        for (const auto& vertex : polyline.vertices) {
            real(10, vertex.x);
            real(20, vertex.y);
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

    static std::string_view vertexSubclass(const Polyline& polyline, const Vertex& vertex)
    {
        constexpr int kFaceRecord = 128, kMeshVertex = 64;
        if (polyline.flags & Polyline::PolyfaceMesh)
            return (vertex.flags & kFaceRecord) && !(vertex.flags & kMeshVertex) ? ""
                                                                                 : "AcDbPolyFaceMeshVertex";
        if (polyline.flags & Polyline::PolygonMesh)
            return "AcDbPolygonMeshVertex";
        return polyline.is3d() ? "AcDb3dPolylineVertex" : "AcDb2dVertex";
    }

    void writeShape(const Polyline& polyline, const EntityCommon& common, Handle owner, bool paper)
    {
        entityHead("POLYLINE", common, owner, paper);
        marker(polyline.className());
        integer(66, 1);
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
            if (!polyline.spatial()) {
                if (vertex.startWidth != 0)
                    real(40, vertex.startWidth);
                if (vertex.endWidth != 0)
                    real(41, vertex.endWidth);
                if (vertex.bulge != 0)
                    real(42, vertex.bulge);
            }
            integer(70, polyline.is3d() ? (vertex.flags | 32) : vertex.flags);
            keptAll(vertex.extra);
        }
        seqend(polyline.seqendHandle, common, paper);
    }

    void seqend(Handle seqendHandle, const EntityCommon& common, bool paper)
    {
        tag(0, "SEQEND");
        handle(5, seqendHandle ? seqendHandle : fresh());
        handle(330, common.handle);
        marker("AcDbEntity");
        if (paper)
            integer(67, 1);
        text(8, common.layer.empty() ? std::wstring(L"0") : common.layer);
    }

    void writeShape(const Spline& spline, const EntityCommon& common, Handle owner, bool paper)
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

    void writeShape(const Text& shape, const EntityCommon& common, Handle owner, bool paper)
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
        if (shape.horizontalAlignment != 0 || shape.verticalAlignment != 0)
            point(11, shape.alignPoint);
        thicknessAndExtrusion(common, false);
        marker("AcDbText");
        if (shape.verticalAlignment != 0)
            integer(73, shape.verticalAlignment);
        entityTail(common);
    }

    void writeShape(const MText& shape, const EntityCommon& common, Handle owner, bool paper)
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

    void writeShape(const Hatch& hatch, const EntityCommon& common, Handle owner, bool paper)
    {
        entityHead("HATCH", common, owner, paper);
        marker("AcDbHatch");
        point(10, {0, 0, hatch.elevation});
        point(210, common.extrusion);
        text(2, hatch.pattern);
        integer(70, hatch.solid ? 1 : 0);
        integer(71, hatch.associative ? 1 : 0);
        integer(91, static_cast<long long>(hatch.loops.size()));
        for (const auto& loop : hatch.loops)
            writeLoop(loop);
        integer(75, hatch.style);
        integer(76, hatch.patternType);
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

    void writeLoop(const HatchLoop& loop)
    {
        integer(92, loop.flags);
        if (loop.isPolyline()) {
            bool bulges = false;
            for (const auto& vertex : loop.polyline)
                bulges = bulges || vertex.bulge != 0;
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

    void writeEdge(const HatchEdgeLine& line)
    {
        integer(72, 1);
        point(10, line.start, false);
        point(11, line.end, false);
    }
    void writeEdge(const HatchEdgeArc& arc)
    {
        integer(72, 2);
        point(10, arc.center, false);
        real(40, arc.radius);
        degrees(50, arc.startAngle);
        degrees(51, arc.endAngle);
        integer(73, arc.counterClockwise ? 1 : 0);
    }
    void writeEdge(const HatchEdgeEllipse& ellipse)
    {
        integer(72, 3);
        point(10, ellipse.center, false);
        point(11, ellipse.majorAxis, false);
        real(40, ellipse.ratio);
        degrees(50, ellipse.startAngle);
        degrees(51, ellipse.endAngle);
        integer(73, ellipse.counterClockwise ? 1 : 0);
    }
    void writeEdge(const HatchEdgeSpline& spline)
    {
        integer(72, 4);
        integer(94, spline.degree);
        integer(73, spline.rational ? 1 : 0);
        integer(74, spline.periodic ? 1 : 0);
        integer(95, static_cast<long long>(spline.knots.size()));
        integer(96, static_cast<long long>(spline.controlPoints.size()));
        for (double knot : spline.knots)
            real(40, knot);
        for (std::size_t i = 0; i < spline.controlPoints.size(); ++i) {
            point(10, spline.controlPoints[i], false);
            if (i < spline.weights.size())
                real(42, spline.weights[i]);
        }
        integer(97, 0);
    }

    void writeShape(const Insert& insert, const EntityCommon& common, Handle owner, bool paper)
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

    void writeShape(const Face& face, const EntityCommon& common, Handle owner, bool paper)
    {
        entityHead("3DFACE", common, owner, paper);
        marker("AcDbFace");
        for (int i = 0; i < 4; ++i)
            point(10 + i, face.corners[static_cast<std::size_t>(i)]);
        if (face.invisibleEdges != 0)
            integer(70, face.invisibleEdges);
        entityTail(common);
    }

    void writeShape(const Solid& solid, const EntityCommon& common, Handle owner, bool paper)
    {
        entityHead("SOLID", common, owner, paper);
        marker("AcDbTrace");
        for (int i = 0; i < 4; ++i)
            point(10 + i, solid.corners[static_cast<std::size_t>(i)]);
        thicknessAndExtrusion(common);
        entityTail(common);
    }

    void writeShape(const UnknownEntity& unknown, const EntityCommon& common, Handle owner, bool paper)
    {
        text(0, unknown.type);
        bool hasHandle = false;
        for (const auto& item : unknown.tags)
            hasHandle = hasHandle || item.code == 5;
        if (modern_ && !hasHandle) {
            // An entity of an older file gets what a newer one needs before its own codes.
            handle(5, common.handle);
            handle(330, owner);
            marker("AcDbEntity");
        }
        (void)paper;
        keptAll(unknown.tags);
    }

    // --- objects ---

    void prepareObjects()
    {
        generatedObjects_ = modern_ && (upgrading_ || drawing_.objects.empty());
        if (!generatedObjects_)
            return;
        rootDictionary_ = fresh();
        groupDictionary_ = fresh();
        layoutDictionary_ = fresh();
        modelLayout_ = fresh();
        paperLayout_ = fresh();
    }

    void dictionary(Handle self, Handle owner, const std::vector<std::pair<std::string, Handle>>& entries)
    {
        tag(0, "DICTIONARY");
        handle(5, self);
        handle(330, owner);
        marker("AcDbDictionary");
        integer(281, 1);
        for (const auto& [name, entry] : entries) {
            tag(3, name);
            handle(350, entry);
        }
    }

    void layout(Handle self, std::string_view name, int tabOrder, Handle blockRecord)
    {
        tag(0, "LAYOUT");
        handle(5, self);
        handle(330, layoutDictionary_);
        marker("AcDbPlotSettings");
        tag(1, "");
        tag(2, "");
        tag(4, "");
        tag(6, "");
        for (int code = 40; code <= 49; ++code)
            real(code, 0);
        real(140, 0);
        real(141, 0);
        real(142, 1);
        real(143, 1);
        integer(70, 688);
        integer(72, 0);
        integer(73, 0);
        integer(74, 5);
        tag(7, "");
        integer(75, 16);
        real(147, 1);
        real(148, 0);
        real(149, 0);
        marker("AcDbLayout");
        tag(1, name);
        integer(70, 1);
        integer(71, tabOrder);
        point(10, {0, 0, 0}, false);
        point(11, {420, 297, 0}, false);
        point(12, {0, 0, 0});
        point(14, {0, 0, 0});
        point(15, {0, 0, 0});
        real(146, 0);
        point(13, {0, 0, 0});
        point(16, {1, 0, 0});
        point(17, {0, 1, 0});
        integer(76, 0);
        handle(330, blockRecord);
    }

    void writeObjects()
    {
        tag(0, "SECTION");
        tag(2, "OBJECTS");
        if (generatedObjects_) {
            dictionary(rootDictionary_, 0,
                       {{"ACAD_GROUP", groupDictionary_}, {"ACAD_LAYOUT", layoutDictionary_}});
            dictionary(groupDictionary_, rootDictionary_, {});
            dictionary(layoutDictionary_, rootDictionary_,
                       {{"Layout1", paperLayout_}, {"Model", modelLayout_}});
            layout(modelLayout_, "Model", 0, drawing_.modelSpace().recordHandle);
            layout(paperLayout_, "Layout1", 1, paper_->recordHandle);
        } else {
            for (const auto& object : drawing_.objects) {
                text(0, object.type);
                keptAll(object.tags);
            }
        }
        tag(0, "ENDSEC");
        patchHandleSeed();
    }

    void writeOtherSections()
    {
        for (const auto& section : drawing_.otherSections) {
            tag(0, "SECTION");
            text(2, section.name);
            keptAll(section.tags);
            tag(0, "ENDSEC");
        }
    }

    const Drawing& drawing_;
    DxfVersion version_;
    bool modern_;
    bool upgrading_;
    dxf::TextCodec codec_;
    Handle next_;
    const Block* paper_;
    std::string out_;
    std::size_t handleSeedPosition_ = 0;
    bool generatedObjects_ = false;
    Handle rootDictionary_ = 0;
    Handle groupDictionary_ = 0;
    Handle layoutDictionary_ = 0;
    Handle modelLayout_ = 0;
    Handle paperLayout_ = 0;
};

} // namespace

DxfVersion savedVersion(const Drawing& drawing)
{
    const DxfVersion version = drawing.version;
    if (version == DxfVersion::R12) {
        const bool needsNewer = anyLayerTrueColor(drawing) || anyEntity(drawing, [](const Entity& e) {
                                    return needsNewerThanR12(e) || hasTrueColor(e);
                                });
        return needsNewer ? DxfVersion::R2010 : DxfVersion::R12;
    }
    if (version < DxfVersion::R2000)
        return DxfVersion::R2010;
    if (version < DxfVersion::R2004 && (anyLayerTrueColor(drawing) || anyEntity(drawing, hasTrueColor)))
        return DxfVersion::R2010;
    return version;
}

std::string formatDxf(const Drawing& drawing)
{
    return Writer(drawing).write();
}

void writeDxf(const Drawing& drawing, const QString& path)
{
    saveFile(path, formatDxf(drawing));
}

} // namespace kv::drawing
