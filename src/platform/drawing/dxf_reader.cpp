#include "platform/drawing/dxf.h"
#include "platform/drawing/dxf_text.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <unordered_map>

namespace kv::drawing {

namespace {

using dxf::TextCodec;

constexpr double kDegree = 3.14159265358979323846 / 180.0;

[[noreturn]] void fail(const std::wstring& what, std::size_t line)
{
    throw MException(L"Файл DXF повреждён: " + what + L" (строка " + std::to_wstring(line) + L").");
}

std::string_view trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

struct RawTag
{
    int code = 0;
    std::string_view value;
    std::size_t line = 0;
};

// Splits the content into group code and value pairs. Each pair is looked at once, so reading
// is linear in the file's size.
class Tokenizer
{
public:
    explicit Tokenizer(std::string_view bytes) : bytes_(bytes) { advance(); }

    bool atEnd() const { return !hasCurrent_; }
    const RawTag& current() const
    {
        if (!hasCurrent_)
            fail(L"файл обрывается", line_);
        return current_;
    }
    RawTag take()
    {
        RawTag tag = current();
        advance();
        return tag;
    }
    std::size_t remainingBytes() const { return bytes_.size() - position_; }
    std::size_t line() const { return line_; }

private:
    bool nextLine(std::string_view& line)
    {
        if (position_ >= bytes_.size())
            return false;
        const std::size_t end = bytes_.find('\n', position_);
        const std::size_t stop = end == std::string_view::npos ? bytes_.size() : end;
        line = bytes_.substr(position_, stop - position_);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        position_ = stop + 1;
        ++line_;
        return true;
    }

    void advance()
    {
        std::string_view codeLine;
        hasCurrent_ = false;
        if (!nextLine(codeLine))
            return;
        const std::string_view codeText = trim(codeLine);
        if (codeText.empty() && position_ >= bytes_.size())
            return; // a final empty line
        int code = 0;
        const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (error != std::errc() || end != codeText.data() + codeText.size())
            fail(L"неверный код группы", line_);
        std::string_view value;
        if (!nextLine(value))
            fail(L"после кода группы нет значения", line_);
        current_ = {code, value, line_};
        hasCurrent_ = true;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t line_ = 0;
    RawTag current_;
    bool hasCurrent_ = false;
};

double toDouble(const RawTag& tag)
{
    const std::string_view text = trim(tag.value);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        fail(L"неверное число", tag.line);
    return value;
}

long long toInteger(const RawTag& tag)
{
    const std::string_view text = trim(tag.value);
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size())
        return value;
    // Some writers put integers as "1.0".
    const double real = toDouble(tag);
    if (std::fabs(real) > 9e18)
        fail(L"неверное целое число", tag.line);
    return static_cast<long long>(real);
}

int toInt(const RawTag& tag)
{
    const long long value = toInteger(tag);
    if (value < INT32_MIN || value > INT32_MAX)
        fail(L"неверное целое число", tag.line);
    return static_cast<int>(value);
}

Handle toHandle(const RawTag& tag)
{
    const std::string_view text = trim(tag.value);
    Handle value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size())
        fail(L"неверная ссылка", tag.line);
    return value;
}

bool isPointCode(int code, int base)
{
    return code == base || code == base + 10 || code == base + 20;
}

/// The tags of one entity, table record or object, after its "0" tag.
struct Record
{
    std::wstring type;
    std::vector<RawTag> tags;
    std::size_t line = 0;
};

/// Reads the record's tags one after the other.
class Cursor
{
public:
    explicit Cursor(const Record& record) : tags_(record.tags), line_(record.line) {}
    bool atEnd() const { return index_ >= tags_.size(); }
    const RawTag& peek() const { return tags_[index_]; }
    const RawTag& take()
    {
        if (atEnd())
            fail(L"запись обрывается", line_);
        return tags_[index_++];
    }
    const RawTag& expect(int code)
    {
        const RawTag& tag = take();
        if (tag.code != code)
            fail(L"ожидался код " + std::to_wstring(code), tag.line);
        return tag;
    }
    double number(int code) { return toDouble(expect(code)); }
    int integer(int code) { return toInt(expect(code)); }
    std::size_t count(int code, std::size_t tagsPerItem)
    {
        const RawTag& tag = expect(code);
        const long long value = toInteger(tag);
        if (value < 0 || static_cast<std::size_t>(value) * tagsPerItem > tags_.size() - index_)
            fail(L"неверное число элементов", tag.line);
        return static_cast<std::size_t>(value);
    }
    bool next(int code) const { return !atEnd() && peek().code == code; }
    Vec3 point2(int base) { return {number(base), number(base + 10), 0}; }

private:
    const std::vector<RawTag>& tags_;
    std::size_t index_ = 0;
    std::size_t line_ = 0;
};

void setAxis(Vec3& point, int code, int base, double value)
{
    (code == base ? point.x : code == base + 10 ? point.y : point.z) = value;
}

class Reader
{
public:
    explicit Reader(std::string_view bytes) : tokens_(bytes) {}

    Drawing read()
    {
        clearDefaults();
        while (true) {
            const RawTag tag = tokens_.take();
            if (tag.code == 999)
                continue;
            if (tag.code != 0)
                fail(L"ожидалось начало раздела", tag.line);
            const std::string_view name = trim(tag.value);
            if (name == "EOF")
                break;
            if (name != "SECTION")
                fail(L"ожидалось начало раздела", tag.line);
            readSection();
        }
        finish();
        return std::move(drawing_);
    }

private:
    // --- sections ---

    void readSection()
    {
        const RawTag nameTag = tokens_.take();
        if (nameTag.code != 2)
            fail(L"у раздела нет имени", nameTag.line);
        const std::string name(trim(nameTag.value));
        if (name == "HEADER")
            readHeader();
        else if (name == "CLASSES")
            drawing_.classes = readRawUntilEndSection();
        else if (name == "TABLES")
            readTables();
        else if (name == "BLOCKS")
            readBlocks();
        else if (name == "ENTITIES")
            readEntitiesSection();
        else if (name == "OBJECTS")
            readObjects();
        else
            drawing_.otherSections.push_back({decode(nameTag.value), readRawUntilEndSection()});
    }

    bool atZero(std::string_view name) const
    {
        const RawTag& tag = tokens_.current();
        return tag.code == 0 && trim(tag.value) == name;
    }

    Tags readRawUntilEndSection()
    {
        Tags tags;
        while (!atZero("ENDSEC"))
            tags.push_back(toTag(tokens_.take()));
        tokens_.take();
        return tags;
    }

    void readHeader()
    {
        std::vector<std::pair<std::string, std::vector<RawTag>>> variables;
        while (!atZero("ENDSEC")) {
            const RawTag tag = tokens_.take();
            if (tag.code == 9)
                variables.push_back({std::string(trim(tag.value)), {}});
            else if (!variables.empty())
                variables.back().second.push_back(tag);
            else if (tag.code != 999)
                fail(L"значение заголовка без имени", tag.line);
        }
        tokens_.take();
        for (const auto& [name, tags] : variables) {
            if (tags.empty())
                continue;
            if (name == "$ACADVER")
                setVersion(tags.front());
            else if (name == "$DWGCODEPAGE")
                drawing_.codePage = std::string(trim(tags.front().value));
            else if (name == "$HANDSEED")
                handleSeed_ = toHandle(tags.front());
        }
        codec_ = TextCodec(drawing_.codePage, drawing_.version >= DxfVersion::R2007);
        for (const auto& [name, tags] : variables) {
            HeaderVariable variable{name, {}};
            for (const auto& tag : tags)
                variable.tags.push_back(toTag(tag));
            drawing_.header.push_back(std::move(variable));
        }
    }

    void setVersion(const RawTag& tag)
    {
        static const std::vector<std::pair<std::string_view, DxfVersion>> kVersions{
            {"AC1009", DxfVersion::R12},   {"AC1006", DxfVersion::R12},   {"AC1012", DxfVersion::R13},
            {"AC1014", DxfVersion::R14},   {"AC1015", DxfVersion::R2000}, {"AC1018", DxfVersion::R2004},
            {"AC1021", DxfVersion::R2007}, {"AC1024", DxfVersion::R2010}, {"AC1027", DxfVersion::R2013},
            {"AC1032", DxfVersion::R2018}};
        const std::string_view name = trim(tag.value);
        for (const auto& [text, version] : kVersions)
            if (name == text) {
                drawing_.version = version;
                return;
            }
        throw MException(L"Версия файла DXF " + decode(name) + L" не поддерживается.");
    }

    // --- records ---

    Record readRecord()
    {
        Record record;
        const RawTag head = tokens_.take();
        record.type = decode(trim(head.value));
        record.line = head.line;
        while (tokens_.current().code != 0)
            record.tags.push_back(tokens_.take());
        return record;
    }

    /// The record's tags as kept verbatim.
    Tags toTags(const Record& record)
    {
        Tags tags;
        tags.reserve(record.tags.size());
        for (const auto& tag : record.tags) {
            tags.push_back(toTag(tag));
            if (tag.code == 5 || tag.code == 105)
                noteHandle(tag);
        }
        return tags;
    }

    Tag toTag(const RawTag& tag) const
    {
        if (isAsciiValue(tag.value))
            return {tag.code, std::string(tag.value)};
        return {tag.code, dxf::toUtf8(codec_.decode(tag.value))};
    }

    static bool isAsciiValue(std::string_view value)
    {
        for (unsigned char c : value)
            if (c >= 0x80 || c == '\\')
                return false;
        return true;
    }

    std::wstring decode(std::string_view value) const { return codec_.decode(value); }

    void noteHandle(const RawTag& tag)
    {
        const Handle handle = toHandle(tag);
        drawing_.noteHandle(handle);
    }

    // --- tables ---

    void readTables()
    {
        while (!atZero("ENDSEC")) {
            const RawTag tag = tokens_.take();
            if (tag.code == 999)
                continue;
            if (tag.code != 0 || trim(tag.value) != "TABLE")
                fail(L"ожидалась таблица", tag.line);
            readTable();
        }
        tokens_.take();
    }

    void readTable()
    {
        const RawTag nameTag = tokens_.take();
        if (nameTag.code != 2)
            fail(L"у таблицы нет имени", nameTag.line);
        const std::string name(trim(nameTag.value));
        Record head;
        head.line = nameTag.line;
        while (tokens_.current().code != 0)
            head.tags.push_back(tokens_.take());
        TableHead* known = name == "LAYER"          ? &drawing_.layerTable
                           : name == "LTYPE"        ? &drawing_.lineTypeTable
                           : name == "STYLE"        ? &drawing_.styleTable
                           : name == "BLOCK_RECORD" ? &drawing_.blockRecordTable
                                                    : nullptr;
        RawTable raw{decode(name), {}, {}};
        if (known)
            readTableHead(head, *known);
        else
            raw.head = toTags(head);
        while (!atZero("ENDTAB")) {
            Record record = readRecord();
            if (name == "LAYER")
                readLayer(record);
            else if (name == "LTYPE")
                readLineType(record);
            else if (name == "STYLE")
                readTextStyle(record);
            else if (name == "BLOCK_RECORD")
                readBlockRecord(record);
            else
                raw.records.push_back({record.type, toTags(record)});
        }
        tokens_.take();
        if (!known)
            drawing_.otherTables.push_back(std::move(raw));
    }

    void readTableHead(const Record& head, TableHead& table)
    {
        for (const auto& tag : head.tags) {
            if (tag.code == 5)
                noteHandle(tag), table.handle = toHandle(tag);
            else if (tag.code != 70 && tag.code != 100 && tag.code != 330)
                table.extra.push_back(toTag(tag));
        }
    }

    /// Handles, owners and subclass markers, common to every table record; true when taken.
    template <class Item>
    bool takeRecordCommon(const RawTag& tag, Item& item)
    {
        if (tag.code == 5 || tag.code == 105) {
            noteHandle(tag);
            item.handle = toHandle(tag);
            return true;
        }
        return tag.code == 100 || tag.code == 330;
    }

    void readLayer(const Record& record)
    {
        Layer layer;
        layer.lineType.clear();
        for (const auto& tag : record.tags) {
            if (takeRecordCommon(tag, layer))
                continue;
            switch (tag.code) {
            case 2: layer.name = decode(tag.value); break;
            case 70: layer.flags = toInt(tag); break;
            case 62: {
                const int color = toInt(tag);
                layer.on = color >= 0;
                layer.color = std::abs(color);
                break;
            }
            case 420: layer.rgb = static_cast<std::uint32_t>(toInteger(tag)) & 0xFFFFFF; break;
            case 6: layer.lineType = decode(tag.value); break;
            case 290: layer.plot = toInt(tag) != 0; break;
            case 370: layer.lineWeight = toInt(tag); break;
            default: layer.extra.push_back(toTag(tag)); break;
            }
        }
        drawing_.layers.push_back(std::move(layer));
    }

    void readLineType(const Record& record)
    {
        LineType lineType;
        bool inDashes = false;
        for (const auto& tag : record.tags) {
            if (takeRecordCommon(tag, lineType))
                continue;
            if (tag.code == 49) {
                lineType.dashes.push_back({toDouble(tag), {}});
                inDashes = true;
                continue;
            }
            if (inDashes && (tag.code == 74 || tag.code == 75 || tag.code == 340 || tag.code == 46
                             || tag.code == 50 || tag.code == 44 || tag.code == 45 || tag.code == 9)) {
                lineType.dashes.back().extra.push_back(toTag(tag));
                continue;
            }
            switch (tag.code) {
            case 2: lineType.name = decode(tag.value); break;
            case 3: lineType.description = decode(tag.value); break;
            case 70: lineType.flags = toInt(tag); break;
            case 72: case 73: case 40: break; // alignment, count and length follow from the dashes
            default: lineType.extra.push_back(toTag(tag)); break;
            }
        }
        drawing_.lineTypes.push_back(std::move(lineType));
    }

    void readTextStyle(const Record& record)
    {
        TextStyle style;
        for (const auto& tag : record.tags) {
            if (takeRecordCommon(tag, style))
                continue;
            switch (tag.code) {
            case 2: style.name = decode(tag.value); break;
            case 70: style.flags = toInt(tag); break;
            case 40: style.fixedHeight = toDouble(tag); break;
            case 41: style.widthFactor = toDouble(tag); break;
            case 50: style.oblique = toDouble(tag) * kDegree; break;
            case 71: style.generation = toInt(tag); break;
            case 42: style.lastHeight = toDouble(tag); break;
            case 3: style.font = decode(tag.value); break;
            case 4: style.bigFont = decode(tag.value); break;
            default: style.extra.push_back(toTag(tag)); break;
            }
        }
        drawing_.textStyles.push_back(std::move(style));
    }

    struct BlockRecord
    {
        Handle handle = 0;
        Tags extra;
    };

    void readBlockRecord(const Record& record)
    {
        BlockRecord blockRecord;
        std::wstring name;
        for (const auto& tag : record.tags) {
            if (takeRecordCommon(tag, blockRecord))
                continue;
            if (tag.code == 2)
                name = decode(tag.value);
            else
                blockRecord.extra.push_back(toTag(tag));
        }
        blockRecordOrder_.push_back(name);
        blockRecords_[foldName(name)] = std::move(blockRecord);
    }

    static std::wstring foldName(std::wstring_view name)
    {
        return QString::fromWCharArray(name.data(), static_cast<int>(name.size())).toCaseFolded().toStdWString();
    }

    // --- blocks ---

    void readBlocks()
    {
        while (!atZero("ENDSEC")) {
            if (tokens_.current().code == 999) {
                tokens_.take();
                continue;
            }
            Record begin = readRecord();
            if (begin.type != L"BLOCK")
                fail(L"ожидалось начало блока", begin.line);
            auto block = std::make_unique<Block>();
            readBlockBegin(begin, *block);
            if (drawing_.findBlock(block->name))
                fail(L"блок " + block->name + L" определён дважды", begin.line);
            Block& target = *block;
            drawing_.blocks.push_back(std::move(block));
            while (!atZero("ENDBLK"))
                readEntityInto(target);
            Record end = readRecord();
            for (const auto& tag : end.tags) {
                if (tag.code == 5)
                    noteHandle(tag), target.endHandle = toHandle(tag);
                else if (tag.code != 100 && tag.code != 330 && tag.code != 8)
                    target.endExtra.push_back(toTag(tag));
            }
        }
        tokens_.take();
    }

    void readBlockBegin(const Record& record, Block& block)
    {
        for (const auto& tag : record.tags) {
            if (isPointCode(tag.code, 10)) {
                setAxis(block.base, tag.code, 10, toDouble(tag));
                continue;
            }
            switch (tag.code) {
            case 5: noteHandle(tag), block.beginHandle = toHandle(tag); break;
            case 2: block.name = decode(tag.value); break;
            case 3: break; // the name again
            case 70: block.flags = toInt(tag); break;
            case 1: block.xrefPath = decode(tag.value); break;
            case 4: block.description = decode(tag.value); break;
            case 100: case 330: case 8: break;
            default: block.beginExtra.push_back(toTag(tag)); break;
            }
        }
    }

    // --- entities ---

    void readEntitiesSection()
    {
        ensureSpaces();
        while (!atZero("ENDSEC")) {
            if (tokens_.current().code == 999) {
                tokens_.take();
                continue;
            }
            readEntityInto(drawing_.modelSpace(), true);
        }
        tokens_.take();
    }

    void readEntityInto(Block& block, bool topLevel = false)
    {
        Record record = readRecord();
        EntityRef entity = makeEntity(Line{});
        bool paper = false;
        readEntity(record, *entity, paper);
        if (auto* polyline = entity->as<Polyline>())
            readVertices(*polyline);
        else if (auto* insert = entity->as<Insert>(); insert && followedByAttributes_)
            readAttributes(*insert);
        Block& space = topLevel && paper ? drawing_.paperSpace() : block;
        space.entities.add(std::move(entity));
    }

    void readVertices(Polyline& polyline)
    {
        while (atZero("VERTEX")) {
            Record record = readRecord();
            Vertex vertex;
            for (const auto& tag : record.tags) {
                if (isPointCode(tag.code, 10)) {
                    setAxis(vertex.position, tag.code, 10, toDouble(tag));
                    continue;
                }
                switch (tag.code) {
                case 5: noteHandle(tag), vertex.handle = toHandle(tag); break;
                case 40: vertex.startWidth = toDouble(tag); break;
                case 41: vertex.endWidth = toDouble(tag); break;
                case 42: vertex.bulge = toDouble(tag); break;
                case 70: vertex.flags = toInt(tag); break;
                case 100: case 330: case 8: break;
                default: vertex.extra.push_back(toTag(tag)); break;
                }
            }
            if (!polyline.is3d())
                vertex.position.z = polyline.elevation;
            polyline.vertices.push_back(std::move(vertex));
        }
        polyline.seqendHandle = readSeqend();
    }

    void readAttributes(Insert& insert)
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

    Handle readSeqend()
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

    /// Takes a code shared by every entity; false when it is not one.
    bool readCommon(const RawTag& tag, EntityCommon& common, bool& paper)
    {
        switch (tag.code) {
        case 5: noteHandle(tag), common.handle = toHandle(tag); return true;
        case 330: common.owner = toHandle(tag); return true;
        case 100: return true;
        case 8: common.layer = decode(tag.value); return true;
        case 6: common.lineType = decode(tag.value); return true;
        case 48: common.lineTypeScale = toDouble(tag); return true;
        case 62: common.color.index = toInt(tag); return true;
        case 420: common.color.rgb = static_cast<std::uint32_t>(toInteger(tag)) & 0xFFFFFF; return true;
        case 370: common.lineWeight = toInt(tag); return true;
        case 60: common.invisible = toInt(tag) != 0; return true;
        case 67: paper = toInt(tag) != 0; return true;
        case 39: common.thickness = toDouble(tag); return true;
        case 210: common.extrusion.x = toDouble(tag); return true;
        case 220: common.extrusion.y = toDouble(tag); return true;
        case 230: common.extrusion.z = toDouble(tag); return true;
        default: return false;
        }
    }

    void readEntity(const Record& record, Entity& entity, bool& paper)
    {
        followedByAttributes_ = false;
        const std::wstring& type = record.type;
        EntityCommon& common = entity.common;
        auto generic = [&](auto&& take) {
            for (const auto& tag : record.tags)
                if (!take(tag) && !readCommon(tag, common, paper))
                    common.extra.push_back(toTag(tag));
        };
        if (type == L"LINE") {
            Line line;
            generic([&](const RawTag& t) {
                if (isPointCode(t.code, 10))
                    return setAxis(line.start, t.code, 10, toDouble(t)), true;
                if (isPointCode(t.code, 11))
                    return setAxis(line.end, t.code, 11, toDouble(t)), true;
                return false;
            });
            entity.shape = line;
        } else if (type == L"POINT") {
            Point point;
            generic([&](const RawTag& t) {
                return isPointCode(t.code, 10) && (setAxis(point.position, t.code, 10, toDouble(t)), true);
            });
            entity.shape = point;
        } else if (type == L"CIRCLE" || type == L"ARC") {
            Arc arc;
            generic([&](const RawTag& t) {
                if (isPointCode(t.code, 10))
                    return setAxis(arc.center, t.code, 10, toDouble(t)), true;
                if (t.code == 40)
                    return arc.radius = toDouble(t), true;
                if (t.code == 50)
                    return arc.startAngle = toDouble(t) * kDegree, true;
                if (t.code == 51)
                    return arc.endAngle = toDouble(t) * kDegree, true;
                return false;
            });
            if (type == L"CIRCLE")
                entity.shape = Circle{arc.center, arc.radius};
            else
                entity.shape = arc;
        } else if (type == L"ELLIPSE") {
            Ellipse ellipse;
            generic([&](const RawTag& t) {
                if (isPointCode(t.code, 10))
                    return setAxis(ellipse.center, t.code, 10, toDouble(t)), true;
                if (isPointCode(t.code, 11))
                    return setAxis(ellipse.majorAxis, t.code, 11, toDouble(t)), true;
                if (t.code == 40)
                    return ellipse.ratio = toDouble(t), true;
                if (t.code == 41)
                    return ellipse.startParameter = toDouble(t), true;
                if (t.code == 42)
                    return ellipse.endParameter = toDouble(t), true;
                return false;
            });
            entity.shape = ellipse;
        } else if (type == L"LWPOLYLINE") {
            LwPolyline polyline;
            generic([&](const RawTag& t) {
                switch (t.code) {
                case 90: return true; // the count follows from the vertices
                case 70: polyline.closed = toInt(t) & 1; return true;
                case 43: polyline.constantWidth = toDouble(t); return true;
                case 38: polyline.elevation = toDouble(t); return true;
                case 10: polyline.vertices.push_back({}); polyline.vertices.back().x = toDouble(t); return true;
                default: break;
                }
                if (polyline.vertices.empty() || (t.code != 20 && t.code != 40 && t.code != 41 && t.code != 42))
                    return false;
                FlatVertex& vertex = polyline.vertices.back();
                (t.code == 20 ? vertex.y : t.code == 40 ? vertex.startWidth : t.code == 41 ? vertex.endWidth : vertex.bulge) =
                    toDouble(t);
                return true;
            });
            entity.shape = std::move(polyline);
        } else if (type == L"POLYLINE") {
            Polyline polyline;
            generic([&](const RawTag& t) {
                switch (t.code) {
                case 70: polyline.flags = toInt(t); return true;
                case 40: polyline.defaultStartWidth = toDouble(t); return true;
                case 41: polyline.defaultEndWidth = toDouble(t); return true;
                case 30: polyline.elevation = toDouble(t); return true;
                case 10: case 20: case 66: return true;
                default: return false;
                }
            });
            entity.shape = std::move(polyline);
        } else if (type == L"SPLINE") {
            Spline spline;
            generic([&](const RawTag& t) {
                switch (t.code) {
                case 70: spline.flags = toInt(t); return true;
                case 71: spline.degree = toInt(t); return true;
                case 72: case 73: case 74: return true;
                case 40: spline.knots.push_back(toDouble(t)); return true;
                case 41: spline.weights.push_back(toDouble(t)); return true;
                case 10: spline.controlPoints.push_back({toDouble(t), 0, 0}); return true;
                case 11: spline.fitPoints.push_back({toDouble(t), 0, 0}); return true;
                default: break;
                }
                const bool control = t.code == 20 || t.code == 30;
                const bool fit = t.code == 21 || t.code == 31;
                auto& list = control ? spline.controlPoints : spline.fitPoints;
                if (!(control || fit) || list.empty())
                    return false;
                (t.code / 10 == 2 ? list.back().y : list.back().z) = toDouble(t);
                return true;
            });
            entity.shape = std::move(spline);
        } else if (type == L"TEXT") {
            Text text;
            text.style.clear();
            generic([&](const RawTag& t) {
                if (isPointCode(t.code, 10))
                    return setAxis(text.position, t.code, 10, toDouble(t)), true;
                if (isPointCode(t.code, 11))
                    return setAxis(text.alignPoint, t.code, 11, toDouble(t)), true;
                switch (t.code) {
                case 1: text.text = dxf::decodeTextCodes(decode(t.value)); return true;
                case 40: text.height = toDouble(t); return true;
                case 50: text.rotation = toDouble(t) * kDegree; return true;
                case 41: text.widthFactor = toDouble(t); return true;
                case 51: text.oblique = toDouble(t) * kDegree; return true;
                case 7: text.style = decode(t.value); return true;
                case 72: text.horizontalAlignment = toInt(t); return true;
                case 73: text.verticalAlignment = toInt(t); return true;
                default: return false;
                }
            });
            if (text.style.empty())
                text.style = L"Standard";
            entity.shape = std::move(text);
        } else if (type == L"MTEXT") {
            MText text;
            std::wstring head;
            bool directionRead = false;
            Vec3 direction{1, 0, 0};
            generic([&](const RawTag& t) {
                if (isPointCode(t.code, 10))
                    return setAxis(text.position, t.code, 10, toDouble(t)), true;
                if (isPointCode(t.code, 11))
                    return directionRead = true, setAxis(direction, t.code, 11, toDouble(t)), true;
                switch (t.code) {
                case 3: head += decode(t.value); return true;
                case 1: text.text = head + decode(t.value); head.clear(); return true;
                case 40: text.height = toDouble(t); return true;
                case 41: text.width = toDouble(t); return true;
                case 71: text.attachment = toInt(t); return true;
                case 72: text.drawingDirection = toInt(t); return true;
                case 50: text.rotation = toDouble(t) * kDegree; return true;
                case 7: text.style = decode(t.value); return true;
                case 44: text.lineSpacingFactor = toDouble(t); return true;
                default: return false;
                }
            });
            if (!head.empty())
                text.text = head + text.text;
            if (directionRead)
                text.rotation = std::atan2(direction.y, direction.x);
            entity.shape = std::move(text);
        } else if (type == L"HATCH") {
            entity.shape = readHatch(record, common, paper);
        } else if (type == L"INSERT") {
            Insert insert;
            generic([&](const RawTag& t) {
                if (isPointCode(t.code, 10))
                    return setAxis(insert.position, t.code, 10, toDouble(t)), true;
                switch (t.code) {
                case 2: insert.block = decode(t.value); return true;
                case 41: insert.scale.x = toDouble(t); return true;
                case 42: insert.scale.y = toDouble(t); return true;
                case 43: insert.scale.z = toDouble(t); return true;
                case 50: insert.rotation = toDouble(t) * kDegree; return true;
                case 70: insert.columns = toInt(t); return true;
                case 71: insert.rows = toInt(t); return true;
                case 44: insert.columnSpacing = toDouble(t); return true;
                case 45: insert.rowSpacing = toDouble(t); return true;
                case 66: followedByAttributes_ = toInt(t) != 0; return true;
                default: return false;
                }
            });
            entity.shape = std::move(insert);
        } else if (type == L"3DFACE" || type == L"SOLID") {
            std::array<Vec3, 4> corners{};
            int flags = 0;
            generic([&](const RawTag& t) {
                if (t.code >= 10 && t.code <= 33 && t.code % 10 <= 3) {
                    setAxis(corners[t.code % 10], t.code, t.code % 10 + 10, toDouble(t));
                    return true;
                }
                if (t.code == 70 && type == L"3DFACE")
                    return flags = toInt(t), true;
                return false;
            });
            if (type == L"3DFACE")
                entity.shape = Face{corners, flags};
            else
                entity.shape = Solid{corners};
        } else {
            UnknownEntity unknown{type, toTags(record)};
            for (const auto& tag : record.tags) {
                if (tag.code == 5)
                    common.handle = toHandle(tag);
                else if (tag.code == 8)
                    common.layer = decode(tag.value);
                else if (tag.code == 67)
                    paper = toInt(tag) != 0;
            }
            entity.shape = std::move(unknown);
        }
    }

    Hatch readHatch(const Record& record, EntityCommon& common, bool& paper)
    {
        Hatch hatch;
        Cursor cursor(record);
        auto takeLoose = [&](const RawTag& tag) {
            if (isPointCode(tag.code, 10) && tag.code != 10 && tag.code != 20) {
                if (tag.code == 30)
                    hatch.elevation = toDouble(tag);
                return;
            }
            switch (tag.code) {
            case 10: case 20: break; // the elevation point's x and y are 0
            case 2: hatch.pattern = decode(tag.value); break;
            case 70: hatch.solid = toInt(tag) != 0; break;
            case 71: hatch.associative = toInt(tag) != 0; break;
            case 75: hatch.style = toInt(tag); break;
            case 76: hatch.patternType = toInt(tag); break;
            case 52: hatch.patternAngle = toDouble(tag) * kDegree; break;
            case 41: hatch.patternScale = toDouble(tag); break;
            case 77: hatch.patternDouble = toInt(tag) != 0; break;
            default:
                if (!readCommon(tag, common, paper))
                    common.extra.push_back(toTag(tag));
                break;
            }
        };
        while (!cursor.atEnd()) {
            const RawTag& tag = cursor.peek();
            if (tag.code == 91) {
                const std::size_t loops = cursor.count(91, 2);
                for (std::size_t i = 0; i < loops; ++i)
                    hatch.loops.push_back(readHatchLoop(cursor));
            } else if (tag.code == 78) {
                const std::size_t lines = cursor.count(78, 6);
                for (std::size_t i = 0; i < lines; ++i) {
                    PatternLine line;
                    line.angle = cursor.number(53) * kDegree;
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

    HatchLoop readHatchLoop(Cursor& cursor)
    {
        HatchLoop loop;
        loop.flags = cursor.integer(92);
        if (loop.isPolyline()) {
            const bool bulges = cursor.integer(72) != 0;
            loop.polylineClosed = cursor.integer(73) != 0;
            const std::size_t count = cursor.count(93, 2);
            for (std::size_t i = 0; i < count; ++i) {
                FlatVertex vertex;
                vertex.x = cursor.number(10);
                vertex.y = cursor.number(20);
                if (bulges && cursor.next(42))
                    vertex.bulge = cursor.number(42);
                loop.polyline.push_back(vertex);
            }
        } else {
            const std::size_t count = cursor.count(93, 3);
            for (std::size_t i = 0; i < count; ++i)
                loop.edges.push_back(readHatchEdge(cursor));
        }
        if (cursor.next(97)) {
            const std::size_t sources = cursor.count(97, 1);
            for (std::size_t i = 0; i < sources; ++i)
                loop.sources.push_back(toHandle(cursor.expect(330)));
        }
        return loop;
    }

    HatchEdge readHatchEdge(Cursor& cursor)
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
            const std::size_t knots = cursor.count(95, 1);
            const std::size_t controls = cursor.count(96, 2);
            for (std::size_t i = 0; i < knots; ++i)
                spline.knots.push_back(cursor.number(40));
            for (std::size_t i = 0; i < controls; ++i) {
                spline.controlPoints.push_back(cursor.point2(10));
                if (cursor.next(42))
                    spline.weights.push_back(cursor.number(42));
            }
            if (cursor.next(97)) {
                // Fit data: points and end tangents, which follow from the control points.
                const std::size_t fits = cursor.count(97, 2);
                for (std::size_t i = 0; i < fits; ++i)
                    cursor.point2(11);
                for (int code : {12, 13})
                    if (cursor.next(code))
                        cursor.point2(code);
            }
            return spline;
        }
        default: fail(L"неизвестный вид границы штриховки", typeTag.line);
        }
    }

    // --- objects ---

    void readObjects()
    {
        while (!atZero("ENDSEC")) {
            if (tokens_.current().code == 999) {
                tokens_.take();
                continue;
            }
            Record record = readRecord();
            drawing_.objects.push_back({record.type, toTags(record)});
        }
        tokens_.take();
    }

    // --- the drawing as a whole ---

    void clearDefaults()
    {
        drawing_.layers.clear();
        drawing_.lineTypes.clear();
        drawing_.textStyles.clear();
        drawing_.blocks.clear();
        drawing_.version = DxfVersion::R12;
        drawing_.codePage = "ANSI_1252";
        codec_ = TextCodec(drawing_.codePage, false);
    }

    void ensureSpaces()
    {
        for (const wchar_t* name : {L"*Model_Space", L"*Paper_Space"})
            if (!drawing_.findBlock(name))
                drawing_.blocks.push_back(std::make_unique<Block>(name));
    }

    void finish()
    {
        ensureSpaces();
        if (!drawing_.findLayer(L"0")) {
            Layer layer;
            layer.name = L"0";
            drawing_.layers.insert(drawing_.layers.begin(), std::move(layer));
        }
        drawing_.noteHandle(handleSeed_);
        for (auto& block : drawing_.blocks) {
            if (auto found = blockRecords_.find(foldName(block->name)); found != blockRecords_.end()) {
                block->recordHandle = found->second.handle;
                block->recordExtra = std::move(found->second.extra);
                blockRecords_.erase(found);
            }
        }
        // A block record without its block keeps its entry as an empty block.
        for (const auto& name : blockRecordOrder_) {
            auto found = blockRecords_.find(foldName(name));
            if (found == blockRecords_.end())
                continue;
            auto block = std::make_unique<Block>(name);
            block->recordHandle = found->second.handle;
            block->recordExtra = std::move(found->second.extra);
            drawing_.blocks.push_back(std::move(block));
            blockRecords_.erase(found);
        }
        assignMissingHandles();
    }

    void assignMissingHandles()
    {
        auto give = [this](Handle& handle) {
            if (handle == 0)
                handle = drawing_.newHandle();
        };
        for (auto* table : {&drawing_.layerTable, &drawing_.lineTypeTable, &drawing_.styleTable,
                            &drawing_.blockRecordTable})
            give(table->handle);
        for (auto& layer : drawing_.layers)
            give(layer.handle);
        for (auto& lineType : drawing_.lineTypes)
            give(lineType.handle);
        for (auto& style : drawing_.textStyles)
            give(style.handle);
        for (auto& block : drawing_.blocks) {
            give(block->recordHandle);
            give(block->beginHandle);
            give(block->endHandle);
            block->entities.setOwner(block->recordHandle);
            for (const auto& entity : block->entities.entities()) {
                entity->common.owner = block->recordHandle;
                give(entity->common.handle);
                if (auto* polyline = entity->as<Polyline>()) {
                    for (auto& vertex : polyline->vertices)
                        give(vertex.handle);
                    give(polyline->seqendHandle);
                } else if (auto* insert = entity->as<Insert>(); insert && !insert->attributes.empty()) {
                    for (auto& attribute : insert->attributes)
                        give(attribute->common.handle);
                    give(insert->seqendHandle);
                }
            }
        }
    }

    Tokenizer tokens_;
    Drawing drawing_;
    TextCodec codec_{"ANSI_1252", false};
    Handle handleSeed_ = 0;
    bool followedByAttributes_ = false;
    std::unordered_map<std::wstring, BlockRecord> blockRecords_;
    std::vector<std::wstring> blockRecordOrder_;
};

bool startsWith(std::string_view bytes, std::string_view prefix)
{
    return bytes.substr(0, prefix.size()) == prefix;
}

/// Refuses what is no text DXF: binary DXF, DWG and other binary content.
void checkTextContent(std::string_view bytes)
{
    static const std::wstring kAskForText =
        L" Сохраните чертёж в текстовом формате DXF и откройте его снова.";
    if (startsWith(bytes, "AutoCAD Binary DXF"))
        throw MException(L"Файл записан в двоичном формате DXF." + kAskForText);
    if (bytes.size() >= 6 && startsWith(bytes, "AC") && std::isdigit(static_cast<unsigned char>(bytes[2]))
        && std::isdigit(static_cast<unsigned char>(bytes[3])) && std::isdigit(static_cast<unsigned char>(bytes[4]))
        && std::isdigit(static_cast<unsigned char>(bytes[5])))
        throw MException(L"Файл является чертежом DWG." + kAskForText);
    const std::string_view head = bytes.substr(0, 4096);
    if (head.find('\0') != std::string_view::npos)
        throw MException(L"Файл не является текстовым файлом DXF." + kAskForText);
}

} // namespace

Drawing parseDxf(std::string_view bytes)
{
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    checkTextContent(bytes);
    return Reader(bytes).read();
}

Drawing readDxf(const QString& path)
{
    const std::string bytes = readFile(path);
    return parseDxf(bytes);
}

} // namespace kv::drawing
