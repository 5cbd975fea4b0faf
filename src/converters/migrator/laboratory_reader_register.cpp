#include "constants/old_format.h"
#include "converters/migrator/laboratory_reader.h"
#include "platform/text.h"

#include <array>

namespace kv {

namespace {

using enum OldField;

constexpr std::int32_t kMarkedRegisterVersion = 101;

// The head of a register entry: sample number, laboratory number, value and test kind among the
// numbers; point name, depth and two unused texts among the texts. The inline entries keep their
// texts for the end and store the one-byte code as an int32.
constexpr OldField kEntryHeadRaw[] = {Int, Int, RawText, RawText, RawText, RawText, Int, SkipByte, Int};
constexpr OldField kEntryHeadArchive[] = {Int, Int, Line, Line, Line, Line, Int, SkipByte, Int};
constexpr OldField kEntryHeadInline[] = {SkipInt, Int, Int, Int, SkipInt, Int};
constexpr OldField kEntryTailInline[] = {Line, Line, Line, Line};

// What the inline entries store around their lists and nobody reads.
constexpr OldField kBeforeList[] = {SkipInt};
constexpr OldField kBeforeFractions[] = {SkipInt, SkipReal, SkipReal};
constexpr OldField kBeforeCompression[] = {SkipInt, SkipReal};
constexpr OldField kUnusedGroupA[] = {SkipInt, SkipInt, SkipReal, SkipReal, SkipReal};
constexpr OldField kUnusedGroupB[] = {SkipInt,  SkipInt,  SkipInt,  SkipReal, SkipReal,
                                      SkipReal, SkipReal, SkipReal, SkipInt,  SkipInt};

constexpr OldField kManualNumber[] = {Int, Line};

/// The fewest bytes of an entry: its head and, per list, a presence flag or an empty count.
std::size_t minimumEntrySize(LabEncoding encoding)
{
    switch (encoding) {
    case LabEncoding::Raw:
        return minimumSize(kEntryHeadRaw) + std::size_t{4} * 4;
    case LabEncoding::Archive:
        return minimumSize(kEntryHeadArchive) + std::size_t{6} * 4;
    case LabEncoding::Inline:
        break;
    }
    return minimumSize(kEntryHeadInline) + std::size_t{6} * (4 + 4) + std::size_t{8} * 3 +
           std::size_t{2} * 4 + minimumSize(kEntryTailInline);
}

RegisterEntry entryWithHead(const OldFields& head)
{
    RegisterEntry entry;
    entry.sampleNumber = head.numbers[0];
    entry.labNumber = head.numbers[1];
    entry.testKind = head.numbers[3];
    return entry;
}

void setKey(RegisterEntry& entry, const OldFields& texts)
{
    entry.pointName = fromNarrowString(texts.texts[0]);
    entry.depth = fromNarrowString(texts.texts[1]);
}

/// A list of an entry of its record class: an int32 presence flag, and only when it is set the list.
template <class Read>
auto readPresentList(RecordReader& reader, Read&& read) -> decltype(read())
{
    if (reader.readInt32() == 0)
        return {};
    return read();
}

/// An entry in its record class's form: raw without the swelling and shrinkage lists, or archive.
RegisterEntry readClassEntry(RecordReader& reader, LabEncoding encoding)
{
    const OldFields head =
        readFields(reader, encoding == LabEncoding::Raw ? kEntryHeadRaw : kEntryHeadArchive);
    RegisterEntry entry = entryWithHead(head);
    setKey(entry, head);
    entry.indexValues = readPresentList(reader, [&] { return readIndexValues(reader, encoding); });
    entry.fractions = readPresentList(reader, [&] { return readFractions(reader, encoding); });
    entry.compressionRows = readPresentList(reader, [&] { return readCompressionRows(reader, encoding); });
    entry.shearRows = readPresentList(reader, [&] { return readShearRows(reader, encoding); });
    if (encoding == LabEncoding::Archive) {
        entry.swellingRows = readPresentList(reader, [&] { return readSwellingRows(reader, encoding); });
        entry.shrinkageRows = readPresentList(reader, [&] { return readShrinkageRows(reader, encoding); });
    }
    return entry;
}

/// An entry read field by field, its lists counted, its texts at the end.
RegisterEntry readInlineEntry(RecordReader& reader)
{
    constexpr LabEncoding encoding = LabEncoding::Inline;
    RegisterEntry entry = entryWithHead(readFields(reader, kEntryHeadInline));
    readFields(reader, kBeforeList);
    entry.indexValues = readIndexValues(reader, encoding);
    readFields(reader, kBeforeFractions);
    entry.fractions = readFractions(reader, encoding);
    readFields(reader, kBeforeCompression);
    entry.compressionRows = readCompressionRows(reader, encoding);
    readFields(reader, kBeforeList);
    entry.shearRows = readShearRows(reader, encoding);
    readFields(reader, kBeforeList);
    entry.swellingRows = readSwellingRows(reader, encoding);
    readFields(reader, kBeforeList);
    entry.shrinkageRows = readShrinkageRows(reader, encoding);
    skipFieldList(reader, kUnusedGroupA);
    skipFieldList(reader, kUnusedGroupB);
    setKey(entry, readFields(reader, kEntryTailInline));
    return entry;
}

// The tags of a marked register (version 101), which is read and not converted.
constexpr std::array kEndsOfRegister{-333, -5};
constexpr std::int32_t kIgnoredTag = -555;
constexpr std::array kTagsWithGroupValue{-888, -999};
constexpr std::int32_t kTagWithoutGroupValue = -777;
constexpr std::array kEndsOfItems{-1, -2, -7, -9};
constexpr std::int32_t kItemsWithoutValues = -1; // a group value that leaves items of types 2 and 3 bare

bool holds(const auto& values, std::int32_t value)
{
    return std::ranges::find(values, value) != std::ranges::end(values);
}

void readMarkedItem(RecordReader& reader, std::uint8_t type, std::int32_t groupValue)
{
    const bool bare = groupValue == kItemsWithoutValues;
    switch (type) {
    case 0:
        reader.readInt32();
        reader.readCountedText();
        reader.readInt32();
        break;
    case 1:
        reader.readCountedText();
        break;
    case 2:
        if (!bare)
            reader.readInt32();
        break;
    case 3:
        if (!bare) {
            reader.readInt32();
            reader.readCountedText();
        }
        break;
    default:
        break;
    }
}

void readMarkedRegister(RecordReader& reader)
{
    for (std::int32_t tag = reader.readInt32(); !holds(kEndsOfRegister, tag); tag = reader.readInt32()) {
        if (tag == kIgnoredTag)
            continue;
        reader.readInt32();
        if (holds(kTagsWithGroupValue, tag) || tag == kTagWithoutGroupValue)
            reader.readInt32();
        const std::uint8_t type = reader.readByte();
        const std::int32_t groupValue = holds(kTagsWithGroupValue, tag) ? reader.readInt32() : 0;
        for (std::int32_t item = reader.readInt32(); !holds(kEndsOfItems, item); item = reader.readInt32())
            readMarkedItem(reader, type, groupValue);
    }
}

std::vector<ManualLabNumber> readManualNumbers(const CompoundStorage& section, DBProjectProxy& project)
{
    std::vector<ManualLabNumber> numbers;
    // Every record version stores the numbers alike.
    readDataStorage(section, kOldManualLabNumbersData, VersionFields::VersionOnly,
                    [&](std::int32_t, RecordReader& reader) {
                        project.labOptionC = reader.readInt32();
                        numbers = readFieldList(reader, kManualNumber, [](const OldFields& fields) {
                            return ManualLabNumber{fields.numbers[0], fromNarrowString(fields.texts[0])};
                        });
                        return true;
                    });
    return numbers;
}

} // namespace

void readManualNumbersAndRegister(const CompoundStorage& section, DBProjectProxy& project,
                                  const LabWorkingLists& lists)
{
    const std::vector<ManualLabNumber> manualNumbers = readManualNumbers(section, project);
    readDataStorage(
        section, kOldSampleRegisterData, VersionFields::VersionAndNumber,
        [&](std::int32_t version, RecordReader& reader) {
            if (version == kMarkedRegisterVersion) {
                readMarkedRegister(reader); // read to its end, then named as not converted
                return false;
            }
            const LabEncoding encoding = *countedListEncoding(version);
            if (encoding != LabEncoding::Raw) {
                reader.readInt32();
                project.labOptionA = reader.readInt32() != 0;
            }
            std::vector<RegisterEntry> entries;
            for (std::size_t count = reader.readCount(minimumEntrySize(encoding)); count > 0; --count)
                entries.push_back(encoding == LabEncoding::Inline ? readInlineEntry(reader)
                                                                  : readClassEntry(reader, encoding));
            convertRegister(entries, manualNumbers, lists, project);
            return true;
        });
}

} // namespace kv
