// The classifiers of a project's engineering-geological elements (section 22 of an older project):
// each element's geological index, ground codes and hatch, in the record layout of its version.

#include "constants/old_format.h"
#include "converters/common/classifier_records.h"
#include "converters/common/old_storage.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <cstddef>
#include <optional>
#include <string>

namespace kv {

namespace {

// The record versions: 100 and 101 raw records (101 with the element's order), 102 archive
// records, every later version the blocks of format 1.03.
constexpr std::int32_t kRawClassifiers = 100;
constexpr std::int32_t kOrderedRawClassifiers = 101;
constexpr std::int32_t kArchiveClassifiers = 102;

/// The option value that sets the project's stratigraphic option.
constexpr std::int32_t kOptionOn = 1;
/// The third leading value of the records that do not store it.
constexpr std::int32_t kNoThirdValue = -1;

// The smallest record of each layout, for checking the count against the stream: numbers of 4
// bytes, raw texts of their count alone, lines of their "\n" alone.
constexpr std::size_t kRawIndexSize = 11 * 4 + 4;
constexpr std::size_t kRawRecordSize = 4 + 4 + kRawIndexSize + (8 + 4) + 12;
constexpr std::size_t kOrderedRawRecordSize = kRawRecordSize + 4;
constexpr std::size_t kArchiveRecordSize = 4 + (4 + 1) + (11 * 5 + 4) + (8 + 4 + 1) + 12;
constexpr std::size_t kBlockRecordSize = 16 + 1 + (4 + 11 + 4) + (12 + 1) + 16;

struct OldIgeClassifier
{
    std::string name;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = kNoThirdValue;
    OldGeologicalIndex index;
    OldGroundCodes codes;
    OldHatch hatch;
};

/// Versions 100 and 101: the number, the name, the index, the ground codes with a description
/// that is not kept, the hatch, and in 101 the order. Without one, the order is the record's place.
OldIgeClassifier readRawClassifier(RecordReader& reader, bool ordered, std::int32_t position)
{
    OldIgeClassifier record;
    record.value1 = reader.readInt32();
    record.name = reader.readRawText();
    record.index = readGeologicalIndex(reader, OldEncoding::Raw);
    record.codes = readGroundCodes(reader);
    reader.readRawText();
    record.hatch = readHatch(reader);
    record.value2 = ordered ? reader.readInt32() : position;
    return record;
}

/// Version 102: as the raw records without the order, each text a line after its unused length.
OldIgeClassifier readArchiveClassifier(RecordReader& reader, std::int32_t position)
{
    OldIgeClassifier record;
    record.value1 = reader.readInt32();
    reader.readInt32();
    record.name = reader.readLine();
    record.index = readGeologicalIndex(reader, OldEncoding::Archive);
    record.codes = readGroundCodes(reader);
    reader.readInt32();
    reader.readLine();
    record.hatch = readHatch(reader);
    record.value2 = position;
    return record;
}

/// Format 1.03: the three leading values, the name and the three blocks. The project's ground
/// block ends with a description line that the column's lacks.
OldIgeClassifier readBlockClassifier(RecordReader& reader)
{
    OldIgeClassifier record;
    reader.readInt32();
    record.value1 = reader.readInt32();
    record.value2 = reader.readInt32();
    record.value3 = reader.readInt32();
    record.name = reader.readLine();
    record.index = readIndexBlock(reader);
    record.codes = readColumnGroundBlock(reader);
    reader.readLine();
    record.hatch = readHatchBlock(reader);
    return record;
}

/// Index texts are codes of the index font, one byte a character, not Windows-1251 letters.
std::wstring indexCodes(const std::string& bytes)
{
    std::wstring codes;
    codes.reserve(bytes.size());
    for (const char byte : bytes)
        codes.push_back(static_cast<wchar_t>(static_cast<unsigned char>(byte)));
    return codes;
}

std::vector<std::uint8_t> pictureBytes(const std::string& bytes)
{
    return {bytes.begin(), bytes.end()};
}

StratigraphicParam toStratigraphicParam(const OldIgeClassifier& record)
{
    StratigraphicParam param;
    param.order1 = record.value1;
    param.order2 = record.value2;
    param.order3 = record.value3;
    for (std::size_t i = 0; i < kColumnLayerIndexTexts.size(); ++i)
        param.index.*kColumnLayerIndexTexts[i] = indexCodes(record.index.texts[i]);
    param.index.picture = pictureBytes(record.index.picture);
    // In a project 0 is a ground code of its own; 777 and, for the feature, 0 mean none.
    const std::int32_t ground = record.codes.groundCode;
    const std::int32_t feature = record.codes.featureCode;
    param.groundCode = ground == kOldNoBackgroundCode ? kOldNoGroundCode : ground;
    param.featureCode = feature == 0 || feature == kOldNoBackgroundCode ? kOldNoGroundCode : feature;
    param.backgroundCode = record.hatch.backgroundCode;
    param.hatchPicture = pictureBytes(record.hatch.picture);
    return param;
}

/// Reads the records after the header of their version, in stream order.
template <class ReadRecord>
void addClassifiers(RecordReader& reader, std::size_t recordSize, DBProjectProxy& project,
                    ReadRecord readRecord)
{
    const std::size_t count = reader.readCount(recordSize);
    for (std::size_t i = 0; i < count; ++i) {
        const OldIgeClassifier record = readRecord(static_cast<std::int32_t>(i + 1));
        project.addStratigraphicIge(fromNarrowString(record.name), toStratigraphicParam(record));
    }
    reader.expectEnd();
}

void readOption(RecordReader& reader, DBProjectProxy& project)
{
    project.stratigraphicOption = reader.readInt32() == kOptionOn;
}

} // namespace

void readStratigraphicIges(const CompoundStorage& section, DBProjectProxy& project)
{
    auto records = openVersionedRecords(section, kOldStratigraphicIgeData);
    if (!records)
        return;
    RecordReader& reader = records->reader;
    switch (records->version) {
    case kRawClassifiers:
        return addClassifiers(reader, kRawRecordSize, project, [&](std::int32_t position) {
            return readRawClassifier(reader, false, position);
        });
    case kOrderedRawClassifiers:
        readOption(reader, project);
        return addClassifiers(reader, kOrderedRawRecordSize, project, [&](std::int32_t position) {
            return readRawClassifier(reader, true, position);
        });
    case kArchiveClassifiers:
        readOption(reader, project);
        return addClassifiers(reader, kArchiveRecordSize, project,
                              [&](std::int32_t position) { return readArchiveClassifier(reader, position); });
    default:
        readOption(reader, project);
        reader.readInt32();
        return addClassifiers(reader, kBlockRecordSize, project,
                              [&](std::int32_t) { return readBlockClassifier(reader); });
    }
}

} // namespace kv
