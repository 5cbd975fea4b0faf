#include "constants/old_format.h"
#include "converters/common/old_storage.h"
#include "converters/common/record_reader.h"
#include "converters/migrator/section_line_record.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include <string>
#include <vector>

namespace kv {

namespace {

// The engineering-geological columns of section 17: each column's name and the excavations it was
// drawn for. Every layout is in the archive encoding.

enum IgkVersion : std::int32_t {
    kCountedGroups = 100,
    kSectionLineRecords = 101,
    // any other version: counted columns of lines
};

/// The column name that ends the groups of the first layout.
const std::string kLastGroup = "888";
/// The tag that ends one group of the first layout.
constexpr std::int32_t kGroupEnd = 777;

/// A column and its excavations in file order.
struct OldIgkColumn
{
    std::string name;
    std::vector<std::string> excavations;
};

void addColumn(DBProjectProxy& project, const OldIgkColumn& column)
{
    const std::wstring name = fromNarrowString(column.name);
    for (const std::string& excavation : column.excavations)
        if (!excavation.empty())
            project.addIgkColumn(name, fromNarrowString(excavation));
}

/// Groups of a name and excavation blocks, up to the name "888"; only a group's last excavation
/// counts.
void readCountedGroups(RecordReader& reader, DBProjectProxy& project)
{
    for (;;) {
        OldIgkColumn column{reader.readCountedText(), {}};
        if (column.name == kLastGroup)
            return;
        std::string excavation;
        while (reader.readInt32() != kGroupEnd) {
            excavation = reader.readCountedText();
            for (int i = 0; i < 4; ++i)
                reader.readInt32();
        }
        column.excavations.push_back(std::move(excavation));
        addColumn(project, column);
    }
}

OldIgkColumn readCountedColumn(RecordReader& reader)
{
    constexpr std::size_t kExcavationSize = 6 * 4 + 1;
    reader.readInt32();
    const std::size_t excavations = reader.readCount(kExcavationSize);
    OldIgkColumn column{reader.readLine(), {}};
    column.excavations.reserve(excavations);
    for (std::size_t i = 0; i < excavations; ++i) {
        for (int field = 0; field < 6; ++field)
            reader.readInt32();
        column.excavations.push_back(reader.readLine());
    }
    return column;
}

} // namespace

void readIgkColumns(const CompoundStorage& section, DBProjectProxy& project)
{
    auto records = openVersionedRecords(section, kOldIgkColumnsData);
    if (!records)
        return;
    RecordReader& reader = records->reader;
    switch (records->version) {
    case kCountedGroups:
        readCountedGroups(reader, project);
        break;
    case kSectionLineRecords: {
        const std::size_t columns = reader.readCount(4 + 1);
        for (std::size_t i = 0; i < columns; ++i) {
            const OldSectionLine line = readSectionLineRecord(reader);
            for (const SectionPointRef& point : line.points)
                if (!point.excavation.empty())
                    project.addIgkColumn(line.name, point.excavation);
        }
        reader.expectEnd();
        break;
    }
    default: {
        reader.readInt32();
        const std::size_t columns = reader.readCount(4 + 4 + 1);
        for (std::size_t i = 0; i < columns; ++i)
            addColumn(project, readCountedColumn(reader));
        reader.expectEnd();
    }
    }
}

} // namespace kv
