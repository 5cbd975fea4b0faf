#include "platform/drawing/dxf.h"
#include "platform/drawing/dxf_text.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <utility>
#include <variant>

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
        // The content check looks only at the head of a file, and a value with a zero byte would be
        // written back into a head that it then refuses.
        if (value.find('\0') != std::string_view::npos)
            fail(L"в значении нулевой байт", line_);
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

/// A field of a record: the group code and the member it sets. A point member takes the code and
/// the two after it in tens (10, 20, 30); an angle in degrees is marked and turned into radians.
template <class T>
struct Field
{
    int code = 0;
    std::variant<double T::*, int T::*, bool T::*, std::wstring T::*, Vec3 T::*, Handle T::*> member;
    bool degrees = false;
};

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
        readRecordInto(record);
        return record;
    }

    /// Reads the next record into `record`, reusing its storage.
    void readRecordInto(Record& record)
    {
        const RawTag head = tokens_.take();
        record.type = decode(trim(head.value));
        record.line = head.line;
        record.tags.clear();
        while (tokens_.current().code != 0)
            record.tags.push_back(tokens_.take());
    }

    /// The record's tags as kept verbatim.
    Tags toTags(const Record& record)
    {
        Tags tags;
        tags.reserve(record.tags.size());
        // Kept tags are not interpreted, but their handles must stay unique: a handle under 5 (105
        // in a dimension style, whose 5 is a block name in old files) raises the seed above it.
        const int handleCode = record.type == L"DIMSTYLE" ? 105 : 5;
        for (const auto& tag : record.tags) {
            tags.push_back(toTag(tag));
            Handle handle = 0;
            const std::string_view text = trim(tag.value);
            if (tag.code == handleCode &&
                std::from_chars(text.data(), text.data() + text.size(), handle, 16).ec == std::errc())
                drawing_.noteHandle(handle);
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

    /// Sets the member of `target` that `fields` name for the tag's code; false when none does.
    template <class T>
    bool readField(const std::vector<Field<T>>& fields, T& target, const RawTag& tag)
    {
        for (const auto& field : fields) {
            if (const auto* point = std::get_if<Vec3 T::*>(&field.member)) {
                if (!isPointCode(tag.code, field.code))
                    continue;
                setAxis(target.**point, tag.code, field.code, toDouble(tag));
                return true;
            }
            if (field.code != tag.code)
                continue;
            std::visit(
                [&](auto member) {
                    using Value = std::remove_reference_t<decltype(target.*member)>;
                    if constexpr (std::is_same_v<Value, double>)
                        target.*member = toDouble(tag) * (field.degrees ? kDegree : 1.0);
                    else if constexpr (std::is_same_v<Value, int>)
                        target.*member = toInt(tag);
                    else if constexpr (std::is_same_v<Value, bool>)
                        target.*member = toInt(tag) != 0;
                    else if constexpr (std::is_same_v<Value, std::wstring>)
                        target.*member = decode(tag.value);
                    else if constexpr (std::is_same_v<Value, Handle>)
                        noteHandle(tag), target.*member = toHandle(tag);
                },
                field.member);
            return true;
        }
        return false;
    }

    /// Reads a record into `target` by its fields; `special` takes what the fields do not, codes
    /// that follow from the structure (subclass markers, owners...) are dropped, the rest kept.
    template <class T, class Special>
    void readFields(const Record& record, T& target, const std::vector<Field<T>>& fields,
                    std::initializer_list<int> dropped, Tags& extra, Special special)
    {
        for (const auto& tag : record.tags) {
            if (special(tag) || readField(fields, target, tag))
                continue;
            if (std::find(dropped.begin(), dropped.end(), tag.code) == dropped.end())
                extra.push_back(toTag(tag));
        }
    }
    template <class T>
    void readFields(const Record& record, T& target, const std::vector<Field<T>>& fields,
                    std::initializer_list<int> dropped, Tags& extra)
    {
        readFields(record, target, fields, dropped, extra, [](const RawTag&) { return false; });
    }

    /// What every table record has, besides its own fields: a handle, an owner, subclass markers.
    static constexpr std::initializer_list<int> kRecordStructure{100, 330};

    void readLayer(const Record& record)
    {
        static const std::vector<Field<Layer>> kFields{{5, &Layer::handle}, {2, &Layer::name},
                                                       {70, &Layer::flags}, {6, &Layer::lineType},
                                                       {290, &Layer::plot}, {370, &Layer::lineWeight}};
        Layer layer;
        layer.lineType.clear();
        readFields(record, layer, kFields, kRecordStructure, layer.extra, [&](const RawTag& tag) {
            if (tag.code == 62) {
                // A layer that is off has a negative colour.
                const int color = toInt(tag);
                layer.on = color >= 0;
                layer.color = std::abs(color);
            } else if (tag.code == 420) {
                layer.rgb = toRgb(tag);
            }
            return tag.code == 62 || tag.code == 420;
        });
        drawing_.layers.push_back(std::move(layer));
    }

    void readLineType(const Record& record)
    {
        static const std::vector<Field<LineType>> kFields{{5, &LineType::handle},
                                                          {2, &LineType::name},
                                                          {3, &LineType::description},
                                                          {70, &LineType::flags}};
        // The codes of a shape or text in a dash belong to the dash before them.
        static constexpr std::initializer_list<int> kDashCodes{74, 75, 340, 46, 50, 44, 45, 9};
        LineType lineType;
        // The alignment (72), count (73) and length (40) follow from the dashes.
        readFields(record, lineType, kFields, {100, 330, 72, 73, 40}, lineType.extra, [&](const RawTag& tag) {
            if (tag.code == 49) {
                lineType.dashes.push_back({toDouble(tag), {}});
                return true;
            }
            if (lineType.dashes.empty() ||
                std::find(kDashCodes.begin(), kDashCodes.end(), tag.code) == kDashCodes.end())
                return false;
            lineType.dashes.back().extra.push_back(toTag(tag));
            return true;
        });
        drawing_.lineTypes.push_back(std::move(lineType));
    }

    void readTextStyle(const Record& record)
    {
        static const std::vector<Field<TextStyle>> kFields{
            {5, &TextStyle::handle},       {2, &TextStyle::name},         {70, &TextStyle::flags},
            {40, &TextStyle::fixedHeight}, {41, &TextStyle::widthFactor}, {50, &TextStyle::oblique, true},
            {71, &TextStyle::generation},  {42, &TextStyle::lastHeight},  {3, &TextStyle::font},
            {4, &TextStyle::bigFont}};
        TextStyle style;
        readFields(record, style, kFields, kRecordStructure, style.extra);
        drawing_.textStyles.push_back(std::move(style));
    }

    struct BlockRecord
    {
        Handle handle = 0;
        std::wstring name;
        Tags extra;
    };

    void readBlockRecord(const Record& record)
    {
        static const std::vector<Field<BlockRecord>> kFields{{5, &BlockRecord::handle},
                                                             {2, &BlockRecord::name}};
        BlockRecord blockRecord;
        readFields(record, blockRecord, kFields, kRecordStructure, blockRecord.extra);
        blockRecordOrder_.push_back(blockRecord.name);
        blockRecords_[foldName(blockRecord.name)] = std::move(blockRecord);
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
            const auto known = blocksByName_.find(foldName(block->name));
            Block* existing = known == blocksByName_.end() ? nullptr : known->second;
            if (existing && !existing->isModelSpace() && !existing->isPaperSpace())
                fail(L"блок " + block->name + L" определён дважды", begin.line);
            if (existing) {
                // The spaces may have been made for an ENTITIES section that came first.
                readBlockBegin(begin, *existing);
            } else {
                blocksByName_.emplace(foldName(block->name), block.get());
                drawing_.blocks.push_back(std::move(block));
            }
            Block& target = existing ? *existing : *drawing_.blocks.back();
            while (!atZero("ENDBLK")) {
                if (atZero("ENDSEC") || atZero("EOF"))
                    fail(L"блок " + target.name + L" не закончен", tokens_.line());
                readEntityInto(target);
            }
            static const std::vector<Field<Block>> kEndFields{{5, &Block::endHandle}};
            readFields(readRecord(), target, kEndFields, kEntityStructure, target.endExtra);
        }
        tokens_.take();
    }

    /// What a block's entities have, besides their own fields: subclass markers, an owner, a layer.
    static constexpr std::initializer_list<int> kEntityStructure{100, 330, 8};

    void readBlockBegin(const Record& record, Block& block)
    {
        // Code 3 is the name again.
        static const std::vector<Field<Block>> kFields{{5, &Block::beginHandle}, {2, &Block::name},
                                                       {70, &Block::flags},      {10, &Block::base},
                                                       {1, &Block::xrefPath},    {4, &Block::description}};
        readFields(record, block, kFields, {100, 330, 8, 3}, block.beginExtra);
    }

    // --- entities ---

    void readEntitiesSection()
    {
        ensureSpaces();
        Block& model = drawing_.modelSpace();
        Block& paper = drawing_.paperSpace();
        while (!atZero("ENDSEC")) {
            if (tokens_.current().code == 999) {
                tokens_.take();
                continue;
            }
            readEntityInto(model, &paper);
        }
        tokens_.take();
    }

    /// Reads the next entity into the block; in the ENTITIES section one marked for the paper
    /// space goes there.
    void readEntityInto(Block& block, Block* paperSpace = nullptr)
    {
        // Entities are most of a file, so their record's storage is kept from one to the next.
        readRecordInto(entityRecord_);
        EntityRef entity = makeEntity(Line{});
        bool paper = false;
        readEntity(entityRecord_, *entity, paper);
        if (auto* polyline = entity->as<Polyline>())
            readVertices(*polyline);
        else if (auto* insert = entity->as<Insert>(); insert && followedByAttributes_)
            readAttributes(*insert);
        Block& space = paper && paperSpace ? *paperSpace : block;
        space.entities.add(std::move(entity));
    }

    void readVertices(Polyline& polyline)
    {
        while (atZero("VERTEX")) {
            Record record = readRecord();
            static const std::vector<Field<Vertex>> kFields{
                {5, &Vertex::handle},    {10, &Vertex::position}, {40, &Vertex::startWidth},
                {41, &Vertex::endWidth}, {42, &Vertex::bulge},    {70, &Vertex::flags}};
            Vertex vertex;
            readFields(record, vertex, kFields, kEntityStructure, vertex.extra);
            if (!polyline.spatial())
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
        static const std::vector<Field<EntityCommon>> kFields{
            {5, &EntityCommon::handle},         {330, &EntityCommon::owner},
            {8, &EntityCommon::layer},          {6, &EntityCommon::lineType},
            {48, &EntityCommon::lineTypeScale}, {370, &EntityCommon::lineWeight},
            {60, &EntityCommon::invisible},     {39, &EntityCommon::thickness},
            {210, &EntityCommon::extrusion}};
        switch (tag.code) {
        case 100:
            return true;
        case 62:
            common.color.index = toInt(tag);
            return true;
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

    static std::uint32_t toRgb(const RawTag& tag)
    {
        return static_cast<std::uint32_t>(toInteger(tag)) & 0xFFFFFF;
    }

    /// Reads the record into a shape of kind T by its fields; `special` takes what they do not.
    template <class T, class Special>
    T readShape(const Record& record, EntityCommon& common, bool& paper, const std::vector<Field<T>>& fields,
                Special special)
    {
        T shape;
        // From an embedded object (code 101) on, the codes mean something else and are kept.
        bool embedded = false;
        for (const auto& tag : record.tags) {
            embedded = embedded || tag.code == 101;
            if (embedded ||
                !(special(shape, tag) || readField(fields, shape, tag) || readCommon(tag, common, paper)))
                common.extra.push_back(toTag(tag));
        }
        return shape;
    }
    template <class T>
    T readShape(const Record& record, EntityCommon& common, bool& paper, const std::vector<Field<T>>& fields)
    {
        return readShape(record, common, paper, fields, [](T&, const RawTag&) { return false; });
    }

    void readEntity(const Record& record, Entity& entity, bool& paper)
    {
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
            static const std::vector<Field<Arc>> kFields{{10, &Arc::center},
                                                         {40, &Arc::radius},
                                                         {50, &Arc::startAngle, true},
                                                         {51, &Arc::endAngle, true}};
            entity.shape = readShape(record, common, paper, kFields);
        } else if (type == L"ELLIPSE") {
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
            entity.shape = readShape(record, common, paper, kFields, [](Polyline&, const RawTag& tag) {
                return tag.code == 10 || tag.code == 20 || tag.code == 66;
            });
        } else if (type == L"SPLINE") {
            entity.shape = readSpline(record, common, paper);
        } else if (type == L"TEXT") {
            static const std::vector<Field<Text>> kFields{{10, &Text::position},
                                                          {11, &Text::alignPoint},
                                                          {40, &Text::height},
                                                          {50, &Text::rotation, true},
                                                          {41, &Text::widthFactor},
                                                          {51, &Text::oblique, true},
                                                          {7, &Text::style},
                                                          {72, &Text::horizontalAlignment},
                                                          {73, &Text::verticalAlignment}};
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
            entity.shape =
                readShape(record, common, paper, kFields, [this](Insert& insert, const RawTag& tag) {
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
            entity.shape = readShape(record, common, paper, kFields, [](Face& face, const RawTag& tag) {
                return readCorner(face.corners, tag);
            });
        } else if (type == L"SOLID") {
            static const std::vector<Field<Solid>> kFields{};
            entity.shape = readShape(record, common, paper, kFields, [](Solid& solid, const RawTag& tag) {
                return readCorner(solid.corners, tag);
            });
        } else {
            entity.shape = readUnknown(record, common, paper);
        }
    }

    /// The corners of a face or solid are 10 to 13, 20 to 23 and 30 to 33.
    static bool readCorner(std::array<Vec3, 4>& corners, const RawTag& tag)
    {
        if (tag.code < 10 || tag.code > 33 || tag.code % 10 > 3)
            return false;
        const int corner = tag.code % 10;
        setAxis(corners[static_cast<std::size_t>(corner)], tag.code, corner + 10, toDouble(tag));
        return true;
    }

    LwPolyline readLwPolyline(const Record& record, EntityCommon& common, bool& paper)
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
                if (vertexField && shape.vertices.empty())
                    fail(L"данные вершины раньше её координаты x", tag.line);
                return tag.code == 90 ||
                       (!shape.vertices.empty() && readField(kVertexFields, shape.vertices.back(), tag));
            });
        return polyline;
    }

    Spline readSpline(const Record& record, EntityCommon& common, bool& paper)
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

    MText readMText(const Record& record, EntityCommon& common, bool& paper)
    {
        static const std::vector<Field<MText>> kFields{
            {10, &MText::position},   {40, &MText::height},           {41, &MText::width},
            {71, &MText::attachment}, {72, &MText::drawingDirection}, {50, &MText::rotation, true},
            {7, &MText::style},       {44, &MText::lineSpacingFactor}};
        // The content comes in pieces of code 3 and a last one of code 1; a direction vector (11)
        // stands for the rotation.
        std::wstring head;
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
        text.text = head + text.text;
        if (direction)
            text.rotation = std::atan2(direction->y, direction->x);
        return text;
    }

    UnknownEntity readUnknown(const Record& record, EntityCommon& common, bool& paper)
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
                    HatchPatternLine line;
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
        default:
            fail(L"неизвестный вид границы штриховки", typeTag.line);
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
        // The file's handles replace those of the empty drawing, which could clash with them.
        for (auto* table : {&drawing_.layerTable, &drawing_.lineTypeTable, &drawing_.styleTable,
                            &drawing_.blockRecordTable})
            *table = {};
        drawing_.version = DxfVersion::R12;
        drawing_.codePage = "ANSI_1252";
        codec_ = TextCodec(drawing_.codePage, false);
    }

    void ensureSpaces()
    {
        for (const wchar_t* name : {L"*Model_Space", L"*Paper_Space"})
            if (!drawing_.findBlock(name)) {
                drawing_.blocks.push_back(std::make_unique<Block>(name));
                blocksByName_.emplace(foldName(name), drawing_.blocks.back().get());
            }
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
    std::unordered_map<std::wstring, Block*> blocksByName_;
    Record entityRecord_;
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
    if (bytes.size() >= 6 && startsWith(bytes, "AC") && std::isdigit(static_cast<unsigned char>(bytes[2])) &&
        std::isdigit(static_cast<unsigned char>(bytes[3])) &&
        std::isdigit(static_cast<unsigned char>(bytes[4])) &&
        std::isdigit(static_cast<unsigned char>(bytes[5])))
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
