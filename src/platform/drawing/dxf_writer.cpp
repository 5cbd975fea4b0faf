/*
 * Turns a Drawing into the text of a DXF file. savedVersion picks the version to write, which may
 * be newer than the drawing's own; Writer::write then appends the sections in file order to one
 * string, which writeDxf hands to saveFile. The section methods go through small tag writers, and
 * handle, marker and kept themselves drop what an R12 file is written without, so callers need not
 * test for it. Modelled tables are built from their fields; other parts are replayed from kept
 * tags, or replaced by defaults or left out when an old drawing is upgraded.
 */
#include "platform/drawing/dxf_writer.h"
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

// R12 has no entity for these kinds, so a single one makes savedVersion leave R12. A kind that is
// not listed counts as writable in R12.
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

// Stops at the first entity that passes. The model space is itself one of the blocks, so it needs
// no pass of its own.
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

// A backslash also gives false, although it is ASCII: kept() then sends the value through the
// codec instead of copying its bytes.
bool isAscii(std::string_view bytes)
{
    for (unsigned char c : bytes)
        if (c >= 0x80 || c == '\\')
            return false;
    return true;
}

} // namespace

namespace dxf {

// Good for one call per Writer, because the result is moved out of out_ and the handle counter has
// advanced.
std::string Writer::write()
{
    out_.reserve(1 << 20);
    // Must come before the tables: writeBlockRecords already refers to the layout handles that are
    // reserved here, long before writeObjects writes the layouts themselves.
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

// Pads the group code on the left to three places, so 0 becomes two spaces and "0", while 100 and
// above stay as they are.
void Writer::code(int value)
{
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    const auto length = static_cast<std::size_t>(end - buffer);
    if (length < 3)
        out_.append(3 - length, ' ');
    out_.append(buffer, length);
    out_ += '\n';
}

void Writer::tag(int groupCode, std::string_view value)
{
    code(groupCode);
    out_ += value;
    out_ += '\n';
}

// to_chars without a precision gives the shortest digits that read back as the same double. A
// whole number gets ".0" to stay recognisable as a real: 5 is written as "5.0", while 2.5 and
// 1e+30 are left alone.
void Writer::real(int groupCode, double value)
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

void Writer::degrees(int groupCode, double radians)
{
    // The fewest digits from which the reader gets the same radians back.
    char buffer[32];
    std::string_view digits;
    // 30 degrees are held as about 0.5235987755982988 radians, and the product can miss 30 in its
    // last bits. Rounded to 15 digits it is "30", which is accepted if multiplying by kFromDegrees
    // gives the identical radians; otherwise 16 and then 17 digits are tried. If none of them
    // returns the same value, the 17 digits stand.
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

void Writer::integer(int groupCode, long long value)
{
    char buffer[24];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    tag(groupCode, std::string_view(buffer, static_cast<std::size_t>(end - buffer)));
}

// Handles are written in upper-case hexadecimal, so 255 becomes "FF". For R12 nothing is written
// at all, which lets the table code pass handles without asking for the version.
void Writer::handle(int groupCode, Handle value)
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

void Writer::marker(std::string_view name)
{
    if (modern_)
        tag(100, name);
}

void Writer::point(int base, const Vec3& p, bool withZ)
{
    real(base, p.x);
    real(base + 10, p.y);
    if (withZ)
        real(base + 20, p.z);
}

// Kept values are held as UTF-8, whatever the code page of the file. Plain ones are copied; the
// others are decoded and encoded again for the version being written.
void Writer::kept(const Tag& kept)
{
    // For R12 these tags are dropped: subclass markers, groups and references to handles, which
    // that output does not contain, and the later colour, line weight and plot style codes.
    if (!modern_ && (kept.code == 100 || kept.code == 102 || kept.code == 330 || kept.code == 360 ||
                     (kept.code >= 420 && kept.code <= 440) || kept.code == 370 || kept.code == 390))
        return;
    if (isAscii(kept.value))
        tag(kept.code, kept.value);
    else
        tag(kept.code, codec_.encode(dxf::fromUtf8(kept.value)));
}

void Writer::keptAll(const Tags& tags)
{
    for (const auto& item : tags)
        kept(item);
}

void Writer::writeHeader()
{
    tag(0, "SECTION");
    tag(2, "HEADER");
    tag(9, "$ACADVER");
    tag(1, versionName(version_));
    tag(9, "$DWGCODEPAGE");
    tag(3, drawing_.codePage);
    for (const auto& variable : drawing_.header) {
        // These five are written by the Writer itself from current values, so the kept ones would
        // be duplicates or out of date.
        if (variable.name == "$ACADVER" || variable.name == "$DWGCODEPAGE" || variable.name == "$HANDSEED" ||
            variable.name == "$EXTMIN" || variable.name == "$EXTMAX")
            continue;
        tag(9, variable.name);
        keptAll(variable.tags);
    }
    // The limits are computed from the drawing as it is now. Without any extents both corners
    // become the origin.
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

// The seed has to lie above every handle in use, so it is known only after the last fresh().
// Swapping out_ for an empty string lets tag() and handle() format the two tags alone, which are
// then inserted at the remembered place in the header.
void Writer::patchHandleSeed()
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

void Writer::writeClasses()
{
    tag(0, "SECTION");
    tag(2, "CLASSES");
    // When upgrading, the section is still written but stays empty.
    if (!upgrading_)
        keptAll(drawing_.classes);
    tag(0, "ENDSEC");
}

// Opens a table only; the caller adds the records and the closing ENDTAB. `count` should match the
// number of records that follow.
void Writer::tableHead(std::string_view name, Handle tableHandle, std::size_t count)
{
    tag(0, "TABLE");
    tag(2, name);
    handle(5, tableHandle);
    handle(330, 0);
    marker("AcDbSymbolTable");
    integer(70, static_cast<long long>(count));
}

void Writer::recordHead(std::string_view type, Handle recordHandle, Handle owner, std::string_view subclass)
{
    tag(0, type);
    handle(5, recordHandle);
    handle(330, owner);
    marker("AcDbSymbolTableRecord");
    marker(subclass);
}

// Gives null if the drawing kept no table of that name, and the first one if there are several.
// The pointer leads into drawing_.
const RawTable* Writer::rawTable(std::wstring_view name) const
{
    for (const auto& table : drawing_.otherTables)
        if (table.name == name)
            return &table;
    return nullptr;
}

void Writer::writeTables()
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
        // The standard names were written above, so only the remaining kept tables are left, and
        // those are not carried into an upgraded file.
        if (std::find(kStandard.begin(), kStandard.end(), table.name) == kStandard.end() && !upgrading_)
            writeRaw(table);
    }
    tag(0, "ENDSEC");
}

void Writer::writeRaw(const RawTable& table)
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

// A kept table is replayed unchanged unless the drawing is being upgraded, since records from
// before R2000 lack the handles and subclass markers of the newer form. In the other cases a new
// table is built, with a default record where one is needed.
void Writer::writeRawOrDefault(const std::wstring& name)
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
            // Only the name and the flags are taken over; handle, owner and markers have just been
            // written anew by recordHead, and old ones would repeat them.
            for (const auto& item : record.tags)
                if (item.code == 2 || item.code == 70)
                    kept(item);
        }
        tag(0, "ENDTAB");
        return;
    }
    // Copying each wide character into a char is enough here, because writeTables passes nothing
    // but ASCII names.
    const std::string ascii(name.begin(), name.end());
    // VIEW and UCS may be empty, so they get a head with count 0 and no record.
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
        const Vec3 center =
            extents.empty ? Vec3{}
                          : Vec3{(extents.min.x + extents.max.x) / 2, (extents.min.y + extents.max.y) / 2, 0};
        point(12, center, false);
        // The view is centred on the extents and 10% taller than them: a drawing 200 high gives
        // 220. The lower bound of 1 keeps a flat drawing, such as one horizontal line, from
        // getting a view of height 0.
        real(40, extents.empty ? 100.0 : std::max(1.0, (extents.max.y - extents.min.y) * 1.1));
        real(41, 1.5);
    } else if (name == L"APPID") {
        recordHead("APPID", fresh(), tableHandle, "AcDbRegAppTableRecord");
        tag(2, "ACAD");
        integer(70, 0);
    } else if (name == L"DIMSTYLE") {
        tag(0, "DIMSTYLE");
        // DIMSTYLE records carry their handle under code 105 instead of 5, which is why recordHead
        // is not used here.
        handle(105, fresh());
        handle(330, tableHandle);
        marker("AcDbSymbolTableRecord");
        marker("AcDbDimStyleTableRecord");
        tag(2, "Standard");
        integer(70, 0);
    }
    tag(0, "ENDTAB");
}

void Writer::writeLineTypes()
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
                       // What was kept for a dash replaces the default 74, so the code is not
                       // written twice.
                       if (!dash.extra.empty())
                           keptAll(dash.extra);
                       else if (modern_)
                           integer(74, 0);
                   }
               });
}

void Writer::writeLayers()
{
    writeTable("LAYER", drawing_.layerTable, drawing_.layers, "AcDbLayerTableRecord",
               [this](const Layer& layer) {
                   integer(70, layer.flags);
                   // A layer that is off has a negative colour.
                   const int color = std::clamp(layer.color, 1, 255);
                   // The clamp to 1..255 also keeps the sign meaningful: colour 0 on a layer that
                   // is off becomes -1, whereas a negated 0 would read as on. Colour 300 becomes
                   // 255.
                   integer(62, layer.on ? color : -color);
                   if (modern_ && layer.rgb)
                       integer(420, *layer.rgb);
                   text(6, layer.lineType.empty() ? std::wstring(L"Continuous") : layer.lineType);
                   if (modern_) {
                       // Plotting is the default, so only a layer that is not plotted gets the
                       // flag.
                       if (!layer.plot)
                           integer(290, 0);
                       integer(370, layer.lineWeight);
                   }
               });
}

void Writer::writeStyles()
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

void Writer::writeBlockRecords()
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
        // A layout reference among the kept tags wins. Otherwise the model space and the one block
        // in paper_ are linked to the generated layouts; further paper blocks get no link.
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

// Decides whether the OBJECTS section is generated or replayed, and reserves handles for the
// generated one. Dictionaries, layouts and block records refer to each other, so all five numbers
// must exist before the first of them is written.
void Writer::prepareObjects()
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

// `entries` pairs each name with the handle of its object; an empty list gives a valid empty
// dictionary. The root is written with owner 0.
void Writer::dictionary(Handle self, Handle owner, const std::vector<std::pair<std::string, Handle>>& entries)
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

void Writer::layout(Handle self, std::string_view name, int tabOrder, Handle blockRecord)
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
    // Codes such as 1 and 70 occur on both sides of this marker with different meanings, so the
    // tags must stay in their own part.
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
    // The second 330 of the object: the first names the owning dictionary, this one the block the
    // layout shows. The block record points back with its 340.
    handle(330, blockRecord);
}

void Writer::writeObjects()
{
    tag(0, "SECTION");
    tag(2, "OBJECTS");
    if (generatedObjects_) {
        dictionary(rootDictionary_, 0,
                   {{"ACAD_GROUP", groupDictionary_}, {"ACAD_LAYOUT", layoutDictionary_}});
        dictionary(groupDictionary_, rootDictionary_, {});
        dictionary(layoutDictionary_, rootDictionary_, {{"Layout1", paperLayout_}, {"Model", modelLayout_}});
        layout(modelLayout_, "Model", 0, drawing_.modelSpace().recordHandle);
        layout(paperLayout_, "Layout1", 1, paper_->recordHandle);
    } else {
        for (const auto& object : drawing_.objects) {
            text(0, object.type);
            keptAll(object.tags);
        }
    }
    tag(0, "ENDSEC");
    // No fresh() may follow this call, or the seed in the header would be too low.
    patchHandleSeed();
}

void Writer::writeOtherSections()
{
    for (const auto& section : drawing_.otherSections) {
        tag(0, "SECTION");
        text(2, section.name);
        keptAll(section.tags);
        tag(0, "ENDSEC");
    }
}

} // namespace dxf

// The version is raised only when it has to be. R12 stays R12 unless an entity kind or a true
// colour needs more; other versions before R2000 are not written at all and become R2010.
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
    // True colours came with R2004, so a drawing of R2000 that has one on a layer or an entity is
    // saved as R2010; without any it keeps its version.
    if (version < DxfVersion::R2004 && (anyLayerTrueColor(drawing) || anyEntity(drawing, hasTrueColor)))
        return DxfVersion::R2010;
    return version;
}

std::string formatDxf(const Drawing& drawing)
{
    return dxf::Writer(drawing).write();
}

// The whole text is built before saveFile is called, so an exception while formatting comes before
// any writing.
void writeDxf(const Drawing& drawing, const QString& path)
{
    saveFile(path, formatDxf(drawing));
}

} // namespace kv::drawing
