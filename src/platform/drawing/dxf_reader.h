#pragma once

#include "platform/drawing/drawing.h"
#include "platform/drawing/dxf_tags.h"
#include "platform/drawing/dxf_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace kv::drawing::dxf {

/// Reads one text DXF file into a drawing: the sections, tables, blocks and objects in
/// `dxf_reader.cpp`, the entities in `dxf_entity_reader.cpp`.
class Reader
{

public:
    explicit Reader(std::string_view bytes) : tokens_(bytes) {}

    Drawing read();

private:
    // --- sections ---

    void readSection();
    bool atZero(std::string_view name) const;
    Tags readRawUntilEndSection();
    void readHeader();
    void setVersion(const RawTag& tag);

    // --- records ---

    Record readRecord();

    /// Reads the next record into `record`, reusing its storage.
    void readRecordInto(Record& record);

    /// The record's tags as kept verbatim.
    Tags toTags(const Record& record);
    Tag toTag(const RawTag& tag) const;
    static bool isAsciiValue(std::string_view value);

    std::wstring decode(std::string_view value) const { return codec_.decode(value); }

    void noteHandle(const RawTag& tag);

    // --- tables ---

    void readTables();
    void readTable();
    void readTableHead(const Record& head, TableHead& table);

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
    void readLayer(const Record& record);
    void readLineType(const Record& record);
    void readTextStyle(const Record& record);

    struct BlockRecord
    {
        Handle handle = 0;
        std::wstring name;
        Tags extra;
    };
    void readBlockRecord(const Record& record);

    // --- blocks ---

    void readBlocks();

    /// What a block's entities have, besides their own fields: subclass markers, an owner, a layer.
    static constexpr std::initializer_list<int> kEntityStructure{100, 330, 8};
    void readBlockBegin(const Record& record, Block& block);

    // --- entities ---

    void readEntitiesSection();

    /// Reads the next entity into the block; in the ENTITIES section one marked for the paper
    /// space goes there.
    void readEntityInto(Block& block, Block* paperSpace = nullptr);
    void readVertices(Polyline& polyline);
    void readAttributes(Insert& insert);
    Handle readSeqend();

    /// Takes a code shared by every entity; false when it is not one.
    bool readCommon(const RawTag& tag, EntityCommon& common, bool& paper);
    static std::uint32_t toRgb(const RawTag& tag);

    /// Reads the record into a shape of kind T by its fields; `special` takes what they do not.
    template <class T, class Special>
    T readShape(const Record& record, EntityCommon& common, bool& paper, const std::vector<Field<T>>& fields,
                Special special);
    template <class T>
    T readShape(const Record& record, EntityCommon& common, bool& paper, const std::vector<Field<T>>& fields);

    void readEntity(const Record& record, Entity& entity, bool& paper);

    /// The corners of a face or solid are 10 to 13, 20 to 23 and 30 to 33.
    static bool readCorner(std::array<Vec3, 4>& corners, const RawTag& tag);
    LwPolyline readLwPolyline(const Record& record, EntityCommon& common, bool& paper);
    Spline readSpline(const Record& record, EntityCommon& common, bool& paper);
    MText readMText(const Record& record, EntityCommon& common, bool& paper);
    UnknownEntity readUnknown(const Record& record, EntityCommon& common, bool& paper);
    Hatch readHatch(const Record& record, EntityCommon& common, bool& paper);
    HatchLoop readHatchLoop(Cursor& cursor);
    HatchEdge readHatchEdge(Cursor& cursor);

    // --- objects ---

    void readObjects();

    // --- the drawing as a whole ---

    void clearDefaults();
    void ensureSpaces();
    void finish();
    void assignMissingHandles();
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

} // namespace kv::drawing::dxf
