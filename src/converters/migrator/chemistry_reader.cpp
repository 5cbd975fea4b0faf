#include "constants/old_format.h"
#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <array>
#include <string>

namespace kv {

namespace {

// The chemical analyses of section 20: one record of 32 texts a point and depth, the point name, the
// depth and the thirty values. Every layout is in the archive encoding.

enum ChemistryVersion : std::int32_t {
    kCountedTexts = 100,
    kLines = 101,
    // any other version: lines behind a number, and only the records whose depth begins with "Ц"
};

constexpr std::size_t kTextsPerRecord = 32;
/// The later layout marks the records it keeps with the letter TSE before the depth.
constexpr char kKeptMark = '\xD6';

using OldChemistryRecord = std::array<std::string, kTextsPerRecord>;

template <class ReadText>
OldChemistryRecord readRecord(ReadText readText)
{
    OldChemistryRecord record;
    for (std::string& text : record)
        text = readText();
    return record;
}

void addAnalysis(DBProjectProxy& project, const OldChemistryRecord& record, std::string_view depth)
{
    ChemistryAnalysis analysis;
    for (std::size_t i = 0; i < analysis.values.size(); ++i)
        analysis.values[i] = fromNarrowString(record[i + 2]);
    project.addChemistry({fromNarrowString(record[0]), fromNarrowString(depth)}, analysis);
}

/// The depth of a record of the later layout: what follows its first blank, or the whole text.
std::string_view markedDepth(std::string_view text)
{
    const auto blank = text.find(' ');
    return blank == std::string_view::npos ? text : text.substr(blank + 1);
}

void readMarkedRecords(RecordReader& reader, DBProjectProxy& project)
{
    // Each record: a number, then 32 lines of at least their "\n".
    const std::size_t count = reader.readCount(4 + kTextsPerRecord);
    reader.readInt32();
    for (std::size_t i = 0; i < count; ++i) {
        reader.readInt32();
        const OldChemistryRecord record = readRecord([&] { return reader.readLine(); });
        // A record without a depth is not marked either, and is skipped like the others.
        if (!record[1].empty() && record[1].front() == kKeptMark)
            addAnalysis(project, record, markedDepth(record[1]));
    }
}

} // namespace

void readChemistry(const CompoundStorage& section, DBProjectProxy& project)
{
    auto records = openVersionedRecords(section, kOldChemistryData);
    if (!records)
        return;
    RecordReader& reader = records->reader;
    switch (records->version) {
    case kCountedTexts:
    case kLines: {
        // A counted text takes at least its length byte, a line its "\n".
        const std::size_t count = reader.readCount(kTextsPerRecord);
        for (std::size_t i = 0; i < count; ++i) {
            const OldChemistryRecord record = records->version == kCountedTexts
                                                  ? readRecord([&] { return reader.readCountedText(); })
                                                  : readRecord([&] { return reader.readLine(); });
            addAnalysis(project, record, record[1]);
        }
        break;
    }
    default:
        readMarkedRecords(reader, project);
    }
    reader.expectEnd();
}

} // namespace kv
