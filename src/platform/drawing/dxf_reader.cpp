/*
 * Turns the bytes of a text DXF into a Drawing. parseDxf turns away binary content, then
 * Reader::read walks the sections in file order, and a section's reader consumes its tags up to
 * and including ENDSEC. Table entries, block ends and objects are gathered as records, which run
 * up to the next code 0; known codes fill fields and others are kept as tags for writing back.
 * Block records wait in a map until finish joins them to their blocks. Missing handles are given
 * out last, when the handles of the file have been noted.
 */
#include "platform/drawing/dxf_reader.h"
#include "platform/drawing/dxf.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <cctype>
#include <charconv>
#include <utility>

namespace kv::drawing {

namespace dxf {

// Expects nothing but sections at this level, with comments (code 999) between them, and stops at
// EOF without looking at what follows. The defaults must go before the first tag is read, and
// finish needs all sections behind it.
Drawing Reader::read()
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
    // A member is not moved by a plain return, hence std::move. The reader is left without its
    // drawing and serves for one read.
    return std::move(drawing_);
}

// Called with the SECTION tag already taken. The branches differ in how they read, but they must
// leave the tokens just after ENDSEC, where read() expects the next section. A section of unknown
// name is kept as tags.
void Reader::readSection()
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

// Looks at the current tag without taking it, so a loop that ends on it still has to take the end
// tag itself.
bool Reader::atZero(std::string_view name) const
{
    const RawTag& tag = tokens_.current();
    return tag.code == 0 && trim(tag.value) == name;
}

Tags Reader::readRawUntilEndSection()
{
    Tags tags;
    while (!atZero("ENDSEC"))
        tags.push_back(toTag(tokens_.take()));
    tokens_.take();
    return tags;
}

// Works in two passes. A text may stand ahead of the version or the code page that tells how to
// decode it, so the tags are first gathered raw and turned into text only when codec_ is known.
void Reader::readHeader()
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
        // A name without values has no front() to look at. It still gets its entry in the header
        // below.
        if (tags.empty())
            continue;
        if (name == "$ACADVER")
            setVersion(tags.front());
        else if (name == "$DWGCODEPAGE")
            drawing_.codePage = std::string(trim(tags.front().value));
        else if (name == "$HANDSEED")
            handleSeed_ = toHandle(tags.front());
    }
    // From R2007 on the text is UTF-8 whatever code page the header names. The comparison relies
    // on DxfVersion being declared in order of age. Sections read after this use the new codec.
    codec_ = TextCodec(drawing_.codePage, drawing_.version >= DxfVersion::R2007);
    for (const auto& [name, tags] : variables) {
        HeaderVariable variable{name, {}};
        for (const auto& tag : tags)
            variable.tags.push_back(toTag(tag));
        drawing_.header.push_back(std::move(variable));
    }
}

// The version must match an entry exactly; an unknown one is refused, not read as its nearest
// neighbour. A file without $ACADVER never gets here and stays at the R12 set by clearDefaults.
void Reader::setVersion(const RawTag& tag)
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

Record Reader::readRecord()
{
    Record record;
    readRecordInto(record);
    return record;
}

// Takes the current tag as the head whatever its code, then the tags up to the next code 0, which
// is left for the caller. The old tags are cleared, so one record can be used again and again.
void Reader::readRecordInto(Record& record)
{
    const RawTag head = tokens_.take();
    record.type = decode(trim(head.value));
    record.line = head.line;
    record.tags.clear();
    while (tokens_.current().code != 0)
        record.tags.push_back(tokens_.take());
}

Tags Reader::toTags(const Record& record)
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
        // A value that is no hexadecimal number is passed over without an error, since these tags
        // are only kept. A 105 of "2A" in a DIMSTYLE notes handle 42; its code 5 is not looked at.
        if (tag.code == handleCode &&
            std::from_chars(text.data(), text.data() + text.size(), handle, 16).ec == std::errc())
            drawing_.noteHandle(handle);
    }
    return tags;
}

// Kept values are held as UTF-8. Plain ASCII is the same there and is copied as it is, which
// spares most numbers and names the way through the codec.
Tag Reader::toTag(const RawTag& tag) const
{
    if (isAsciiValue(tag.value))
        return {tag.code, std::string(tag.value)};
    return {tag.code, dxf::toUtf8(codec_.decode(tag.value))};
}

bool Reader::isAsciiValue(std::string_view value)
{
    // The bytes are taken as unsigned, as a signed char above 0x7F would be negative and pass the
    // test. A backslash also sends the value to the codec, because it may begin an escape such as
    // \U+0416.
    for (unsigned char c : value)
        if (c >= 0x80 || c == '\\')
            return false;
    return true;
}

void Reader::noteHandle(const RawTag& tag)
{
    const Handle handle = toHandle(tag);
    drawing_.noteHandle(handle);
}

void Reader::readTables()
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

// Four tables have fields of their own in the drawing. Others, such as VPORT or DIMSTYLE, are kept
// as raw tags with their records, in the order of the file.
void Reader::readTable()
{
    const RawTag nameTag = tokens_.take();
    if (nameTag.code != 2)
        fail(L"у таблицы нет имени", nameTag.line);
    const std::string name(trim(nameTag.value));
    Record head;
    head.line = nameTag.line;
    // The head is collected here and not by readRecord, because the TABLE tag and the name have
    // been taken already.
    while (tokens_.current().code != 0)
        head.tags.push_back(tokens_.take());
    // A null pointer marks a table that is kept raw; it decides both how the head is read and
    // whether raw is stored at the end.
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

void Reader::readTableHead(const Record& head, TableHead& table)
{
    for (const auto& tag : head.tags) {
        // The comma makes one statement of two calls: the handle is noted, so that no new one
        // repeats it, and stored. The codes 70, 100 and 330 are dropped, and the rest is kept.
        if (tag.code == 5)
            noteHandle(tag), table.handle = toHandle(tag);
        else if (tag.code != 70 && tag.code != 100 && tag.code != 330)
            table.extra.push_back(toTag(tag));
    }
}

void Reader::readLayer(const Record& record)
{
    static const std::vector<Field<Layer>> kFields{{5, &Layer::handle}, {2, &Layer::name},
                                                   {70, &Layer::flags}, {6, &Layer::lineType},
                                                   {290, &Layer::plot}, {370, &Layer::lineWeight}};
    Layer layer;
    // Whatever line type a new layer starts with is dropped, so the name stays empty unless the
    // file gives a code 6.
    layer.lineType.clear();
    // The function handles the codes that do not map to one field and returns whether it used the
    // tag.
    readFields(record, layer, kFields, kRecordStructure, layer.extra, [&](const RawTag& tag) {
        if (tag.code == 62) {
            // A layer that is off has a negative colour.
            const int color = toInt(tag);
            // A 62 of -7 gives a layer that is off with colour 7; a 0 counts as on.
            layer.on = color >= 0;
            layer.color = std::abs(color);
        } else if (tag.code == 420) {
            layer.rgb = toRgb(tag);
        }
        return tag.code == 62 || tag.code == 420;
    });
    drawing_.layers.push_back(std::move(layer));
}

// A code 49 opens a dash, and the codes of a shape or text that follow are kept with it. After 49
// "0.5", 49 "-0.2", 74 "2", the 74 belongs to the second dash.
void Reader::readLineType(const Record& record)
{
    static const std::vector<Field<LineType>> kFields{
        {5, &LineType::handle}, {2, &LineType::name}, {3, &LineType::description}, {70, &LineType::flags}};
    // The codes of a shape or text in a dash belong to the dash before them.
    static constexpr std::initializer_list<int> kDashCodes{74, 75, 340, 46, 50, 44, 45, 9};
    LineType lineType;
    // The alignment (72), count (73) and length (40) follow from the dashes.
    readFields(record, lineType, kFields, {100, 330, 72, 73, 40}, lineType.extra, [&](const RawTag& tag) {
        if (tag.code == 49) {
            lineType.dashes.push_back({toDouble(tag), {}});
            return true;
        }
        // Before the first 49 there is no dash to add to, and back() on an empty vector is
        // undefined, so this test comes first.
        if (lineType.dashes.empty() ||
            std::find(kDashCodes.begin(), kDashCodes.end(), tag.code) == kDashCodes.end())
            return false;
        lineType.dashes.back().extra.push_back(toTag(tag));
        return true;
    });
    drawing_.lineTypes.push_back(std::move(lineType));
}

void Reader::readTextStyle(const Record& record)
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

// Block records normally come in TABLES, before the blocks they belong to, so they wait under
// their folded name for finish. If a name comes twice, the later record replaces the earlier one.
void Reader::readBlockRecord(const Record& record)
{
    static const std::vector<Field<BlockRecord>> kFields{{5, &BlockRecord::handle}, {2, &BlockRecord::name}};
    BlockRecord blockRecord;
    readFields(record, blockRecord, kFields, kRecordStructure, blockRecord.extra);
    // The name is copied before the record is moved away below. The list lets finish go through
    // leftover records in the order of the file.
    blockRecordOrder_.push_back(blockRecord.name);
    blockRecords_[foldName(blockRecord.name)] = std::move(blockRecord);
}

void Reader::readBlocks()
{
    while (!atZero("ENDSEC")) {
        if (tokens_.current().code == 999) {
            tokens_.take();
            continue;
        }
        Record begin = readRecord();
        if (begin.type != L"BLOCK")
            fail(L"ожидалось начало блока", begin.line);
        // The name that decides whether the block exists is known only after its begin has been
        // read, so it is first read into a block of its own.
        auto block = std::make_unique<Block>();
        readBlockBegin(begin, *block);
        const auto known = blocksByName_.find(foldName(block->name));
        Block* existing = known == blocksByName_.end() ? nullptr : known->second;
        // A second definition is an error for ordinary blocks. Only the model and paper spaces may
        // be there already.
        if (existing && !existing->isModelSpace() && !existing->isPaperSpace())
            fail(L"блок " + block->name + L" определён дважды", begin.line);
        if (existing) {
            // The spaces may have been made for an ENTITIES section that came first.
            readBlockBegin(begin, *existing);
        } else {
            // The map holds a plain pointer, taken before the block is moved into the drawing. It
            // stays valid when the vector grows, because the vector moves the unique_ptr and not
            // the block.
            blocksByName_.emplace(foldName(block->name), block.get());
            drawing_.blocks.push_back(std::move(block));
        }
        Block& target = existing ? *existing : *drawing_.blocks.back();
        while (!atZero("ENDBLK")) {
            // Without this test a block that lacks its ENDBLK would take the end of the section,
            // or of the file, for an entity.
            if (atZero("ENDSEC") || atZero("EOF"))
                fail(L"блок " + target.name + L" не закончен", tokens_.line());
            readEntityInto(target);
        }
        static const std::vector<Field<Block>> kEndFields{{5, &Block::endHandle}};
        // The ENDBLK is still the current tag, so it is read as a record of its own, with its
        // handle and kept tags going to the end part of the same block.
        readFields(readRecord(), target, kEndFields, kEntityStructure, target.endExtra);
    }
    tokens_.take();
}

void Reader::readBlockBegin(const Record& record, Block& block)
{
    // Code 3 is the name again.
    static const std::vector<Field<Block>> kFields{{5, &Block::beginHandle}, {2, &Block::name},
                                                   {70, &Block::flags},      {10, &Block::base},
                                                   {1, &Block::xrefPath},    {4, &Block::description}};
    // The markers (100), the owner (330), the layer (8) and the repeated name (3) are not kept,
    // since the writer produces them itself; kept as well, they would appear twice.
    readFields(record, block, kFields, {100, 330, 8, 3}, block.beginExtra);
}

// Objects are not interpreted. They are kept as tags, and toTags notes their handles so that new
// ones stay clear of them.
void Reader::readObjects()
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

// Must run before the first tag: it empties what a new drawing comes with, so that only the file's
// own entries are left.
void Reader::clearDefaults()
{
    drawing_.layers.clear();
    drawing_.lineTypes.clear();
    drawing_.textStyles.clear();
    drawing_.blocks.clear();
    // The file's handles replace those of the empty drawing, which could clash with them.
    for (auto* table :
         {&drawing_.layerTable, &drawing_.lineTypeTable, &drawing_.styleTable, &drawing_.blockRecordTable})
        *table = {};
    // These hold for a file whose header names neither version nor code page, or that has no
    // header. The codec is set along with them, as text may be decoded before any header is read.
    drawing_.version = DxfVersion::R12;
    drawing_.codePage = "ANSI_1252";
    codec_ = TextCodec(drawing_.codePage, false);
}

// Adds the spaces that are not there yet, so calling it again changes nothing. They are also
// entered in blocksByName_, where readBlocks finds them when their BLOCK comes later.
void Reader::ensureSpaces()
{
    for (const wchar_t* name : {L"*Model_Space", L"*Paper_Space"})
        if (!drawing_.findBlock(name)) {
            drawing_.blocks.push_back(std::make_unique<Block>(name));
            blocksByName_.emplace(foldName(name), drawing_.blocks.back().get());
        }
}

// The order counts. The spaces must exist before the records are shared out, or theirs would look
// like records without a block, and new handles come last, after the seed and the handles of the
// file are known.
void Reader::finish()
{
    ensureSpaces();
    if (!drawing_.findLayer(L"0")) {
        Layer layer;
        layer.name = L"0";
        // Layer "0" goes to the front of the list, ahead of the file's own layers.
        drawing_.layers.insert(drawing_.layers.begin(), std::move(layer));
    }
    // Takes the seed of the header into account, so that new handles also stay clear of the range
    // the file says it has used.
    drawing_.noteHandle(handleSeed_);
    for (auto& block : drawing_.blocks) {
        if (auto found = blockRecords_.find(foldName(block->name)); found != blockRecords_.end()) {
            block->recordHandle = found->second.handle;
            block->recordExtra = std::move(found->second.extra);
            // What has found its block is erased, so the loop below meets only the records that
            // are left over.
            blockRecords_.erase(found);
        }
    }
    // A block record without its block keeps its entry as an empty block.
    for (const auto& name : blockRecordOrder_) {
        // A name may be listed twice while the map holds one record; the second time it is no
        // longer found and is skipped.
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

// Fills in only handles that are 0, which is how a file without handles arrives here; those read
// from the file stay as they are. It must run after the last handle has been noted, or a new one
// could equal one of the file's.
void Reader::assignMissingHandles()
{
    auto give = [this](Handle& handle) {
        if (handle == 0)
            handle = drawing_.newHandle();
    };
    for (auto* table :
         {&drawing_.layerTable, &drawing_.lineTypeTable, &drawing_.styleTable, &drawing_.blockRecordTable})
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
        // The record handle has to be given first, because from here on it is the owner of the
        // block's entities. Whatever owner the file named for them is replaced.
        block->entities.setOwner(block->recordHandle);
        for (const auto& entity : block->entities.entities()) {
            entity->common.owner = block->recordHandle;
            give(entity->common.handle);
            if (auto* polyline = entity->as<Polyline>()) {
                for (auto& vertex : polyline->vertices)
                    give(vertex.handle);
                // A polyline is always written with a SEQEND, so it always needs this handle. An
                // insert gets one only if it has attributes, since the writer leaves out its
                // SEQEND otherwise.
                give(polyline->seqendHandle);
            } else if (auto* insert = entity->as<Insert>(); insert && !insert->attributes.empty()) {
                for (auto& attribute : insert->attributes)
                    give(attribute->common.handle);
                give(insert->seqendHandle);
            }
        }
    }
}

} // namespace dxf

namespace {

bool startsWith(std::string_view bytes, std::string_view prefix)
{
    // substr stops at the end of a shorter text, so input shorter than the prefix, even empty,
    // compares as unequal.
    return bytes.substr(0, prefix.size()) == prefix;
}

/// Refuses what is no text DXF: binary DXF, DWG and other binary content.
void checkTextContent(std::string_view bytes)
{
    static const std::wstring kAskForText =
        L" Сохраните чертёж в текстовом формате DXF и откройте его снова.";
    // The signatures are tested before the search for zero bytes, as binary files usually contain
    // such bytes too and would get the general message instead of the one that names their format.
    if (startsWith(bytes, "AutoCAD Binary DXF"))
        throw MException(L"Файл записан в двоичном формате DXF." + kAskForText);
    // A DWG file begins with its version, such as AC1032, while a text DXF begins with a group
    // code, which is a number. The casts are needed because isdigit is undefined for negative
    // values.
    if (bytes.size() >= 6 && startsWith(bytes, "AC") && std::isdigit(static_cast<unsigned char>(bytes[2])) &&
        std::isdigit(static_cast<unsigned char>(bytes[3])) &&
        std::isdigit(static_cast<unsigned char>(bytes[4])) &&
        std::isdigit(static_cast<unsigned char>(bytes[5])))
        throw MException(L"Файл является чертежом DWG." + kAskForText);
    // Only the first 4096 bytes are searched, which keeps the test quick for large drawings; a
    // zero byte further on is not noticed here.
    const std::string_view head = bytes.substr(0, 4096);
    if (head.find('\0') != std::string_view::npos)
        throw MException(L"Файл не является текстовым файлом DXF." + kAskForText);
}

} // namespace

Drawing parseDxf(std::string_view bytes)
{
    // A UTF-8 byte order mark is removed first, or it would hide the signatures and spoil the
    // first group code. It has no say in how text is decoded; the header decides that.
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    checkTextContent(bytes);
    return dxf::Reader(bytes).read();
}

Drawing readDxf(const QString& path)
{
    // parseDxf gets only a view, so the bytes are held here until it has returned.
    const std::string bytes = readFile(path);
    return parseDxf(bytes);
}

} // namespace kv::drawing
