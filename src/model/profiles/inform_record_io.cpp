/*
 * Writes trees of profile records as project file bytes, reads them back and compares two trees
 * field by field. The bytes carry no field names, so writeRecord and writeRow must emit fields in
 * exactly the order in which readRecord and readRow take them. A new field therefore has to be
 * added on both sides, in the smallest-size constants and in sameContent. Writing checks the depth
 * of the whole tree first, while reading checks depth and counts as it goes and can throw partway
 * through.
 */
#include "model/profiles/inform_record_io.h"

#include "base/mexception.h"

#include <algorithm>
#include <cstddef>

namespace kv {

namespace {

const std::wstring kBadCountError =
    L"Файл повреждён: неверное число элементов в информационной записи профиля";
const std::wstring kTooDeepError = L"Информационные записи профиля вложены слишком глубоко";

// The fewest bytes each entry takes in the file: a text or an id is at least its count, a point three
// floats, a bool one byte.
constexpr std::size_t kTextBytes = 4;
constexpr std::size_t kInt32Bytes = 4;
constexpr std::size_t kPointBytes = 12;
// Comes to 40 bytes: five texts or ids, two numbers and three list counts. It must never exceed
// what a real row can take, or readCount would refuse good files.
constexpr std::size_t kSmallestRow =
    3 * kTextBytes /* ids */ + 2 * kTextBytes /* texts */ + 2 * kInt32Bytes + 3 * kInt32Bytes /* counts */;
// Comes to 45 bytes: the header 12, the module 4, the name 4, three ids 12, the flag 1 and three
// counts 12.
constexpr std::size_t kSmallestRecord = kInt32Bytes + 2 * kTextBytes + kInt32Bytes + kTextBytes +
                                        3 * kTextBytes + 1 + 3 * kInt32Bytes /* counts */;
constexpr std::size_t kSmallestNamedPoint = kTextBytes + kPointBytes;
constexpr std::size_t kSmallestLink = kInt32Bytes + kTextBytes;

// Levels start at 1, so 256 passes and 257 throws. This also bounds how deep the recursive
// functions go when writing and reading.
void checkLevel(int level)
{
    if (level > kMaxInformNesting)
        throw MException(kTooDeepError);
}

void writeCount(std::ostream& out, std::size_t count)
{
    writeInt32(out, static_cast<std::int32_t>(count));
}

// Nesting is checked in full before the first byte goes out, so a refused record leaves nothing behind.
void checkRowNesting(const PropertyGridItem& row, int level)
{
    checkLevel(level);
    for (const auto& child : row.getChildren())
        checkRowNesting(*child, level + 1);
}

void checkRecordNesting(const InformRecord& record, int level)
{
    checkLevel(level);
    // Rows start again at level 1 in every record, so the two limits are separate: a break at
    // level 256 may still hold 256 levels of rows.
    for (const auto& row : record.getRows())
        checkRowNesting(*row, 1);
    for (const auto& object : record.getObjects())
        checkRecordNesting(*object, level + 1);
}

void writeRow(std::ostream& out, const PropertyGridItem& row)
{
    // Null for a plain row. The defaults written in place of its absent fields keep one layout for
    // both kinds, so readRow needs no marker to tell them apart.
    const auto* profileRow = dynamic_cast<const ProfilePropertyGridItem*>(&row);
    writeId(out, row.getId());
    writeId(out, row.getOwnerId());
    writeString(out, row.getText().first);
    writeString(out, row.getText().second);
    writeInt32(out, static_cast<std::int32_t>(row.getKind()));
    writeInt32(out, profileRow ? profileRow->getActionCode() : 0);
    writeId(out, profileRow ? profileRow->getValueId() : Id{});

    const std::vector<NamedPoint> noPoints;
    const auto& points = profileRow ? profileRow->getNamedPoints() : noPoints;
    writeCount(out, points.size());
    for (const auto& point : points) {
        writeString(out, point.text);
        writePoint(out, point.point);
    }
    const auto& linked = row.getLinkedRecords();
    writeCount(out, linked.size());
    for (const auto& text : linked)
        writeString(out, text);

    writeCount(out, row.getChildren().size());
    for (const auto& child : row.getChildren())
        writeRow(out, *child);
}

void writeRecord(std::ostream& out, const InformRecord& record)
{
    const InformLink& header = record.getHeader();
    writeInt32(out, static_cast<std::int32_t>(header.type));
    writeId(out, header.first);
    writeId(out, header.second);
    writeInt32(out, static_cast<std::int32_t>(record.getKind()));
    writeString(out, record.getName());
    writeId(out, record.getId());
    writeId(out, record.getOwnerId());
    writeId(out, record.getSectionId());
    writeBool(out, record.isFlagSet());

    writeCount(out, record.getRows().size());
    for (const auto& row : record.getRows())
        writeRow(out, *row);
    writeCount(out, record.getLinks().size());
    for (const auto& link : record.getLinks()) {
        writeInt32(out, static_cast<std::int32_t>(link.kind));
        writeId(out, link.rowId);
    }
    writeCount(out, record.getObjects().size());
    for (const auto& object : record.getObjects())
        writeRecord(out, *object);
}

Id readId(ByteReader& reader)
{
    return idFromText(reader.readSizedString());
}

SpacePoint readPoint(ByteReader& reader)
{
    SpacePoint point;
    point.x = reader.readFloat();
    point.y = reader.readFloat();
    point.z = reader.readFloat();
    return point;
}

/// A count that the bytes left can hold, each entry taking at least `smallestEntry` bytes. Lists grow
/// as their entries are read rather than by the count: in nested lists, counts that each fit the
/// bytes left could still add up to far more than the file holds.
std::size_t readCount(ByteReader& reader, std::size_t smallestEntry)
{
    const std::int32_t count = reader.readInt32();
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 100 bytes
    // left and rows of at least 40, 100 / 40 gives 2, so a count of 3 throws.
    if (count < 0 || static_cast<std::size_t>(count) > reader.remaining() / smallestEntry)
        throw MException(kBadCountError);
    return static_cast<std::size_t>(count);
}

Ref<PropertyGridItem> readRow(ByteReader& reader, int level)
{
    // Checked before any field is read, so a damaged file that nests without end is stopped here
    // rather than by running out of stack.
    checkLevel(level);
    const Id id = readId(reader);
    const Id ownerId = readId(reader);
    PropertyText texts;
    // Each field is read in a statement of its own, because the order in which function arguments
    // are evaluated is not fixed and these reads must follow the file.
    texts.first = reader.readSizedString();
    texts.second = reader.readSizedString();
    const auto kind = static_cast<PropertyEditorKind>(reader.readInt32());
    const std::int32_t actionCode = reader.readInt32();

    auto row = makeRef<ProfilePropertyGridItem>(PropertyGridItem(id, texts, kind, {}, ownerId), actionCode);
    row->setValueId(readId(reader));

    // Set as a whole: setNamedPoint would toggle away a text that the list holds twice.
    std::vector<NamedPoint> points;
    // The initialiser runs once, so the count is taken from the file a single time, just before
    // the entries it announces. The other lists are read the same way.
    for (std::size_t i = readCount(reader, kSmallestNamedPoint); i > 0; --i) {
        std::wstring text = reader.readSizedString();
        points.push_back({std::move(text), readPoint(reader)});
    }
    row->setNamedPoints(std::move(points));

    std::vector<std::wstring> linked;
    for (std::size_t i = readCount(reader, kTextBytes); i > 0; --i)
        linked.push_back(reader.readSizedString());
    row->setLinkedRecords(linked);

    PropertyGridItemList children;
    for (std::size_t i = readCount(reader, kSmallestRow); i > 0; --i)
        children.push_back(readRow(reader, level + 1));
    row->setChildren(std::move(children));
    return row;
}

Ref<InformRecord> readRecord(ByteReader& reader, int level)
{
    checkLevel(level);
    InformLink header;
    header.type = static_cast<InformRecordKind>(reader.readInt32());
    header.first = readId(reader);
    header.second = readId(reader);
    const auto kind = static_cast<KV_Modes>(reader.readInt32());
    std::wstring name = reader.readSizedString();
    const Id id = readId(reader);
    const Id ownerId = readId(reader);
    const Id sectionId = readId(reader);
    const bool flag = reader.readBool();

    PropertyGridItemList rows;
    // Level 1 again, as in checkRecordNesting, so that reading accepts the same depths as writing.
    for (std::size_t i = readCount(reader, kSmallestRow); i > 0; --i)
        rows.push_back(readRow(reader, 1));

    std::vector<InformRecordLink> links;
    for (std::size_t i = readCount(reader, kSmallestLink); i > 0; --i) {
        // Hides the record's own kind inside this loop. ProfileRole has a fixed int32 base, so a
        // number that names no role is still a valid value and is written back unchanged.
        const auto kind = static_cast<ProfileRole>(reader.readInt32());
        links.push_back({kind, readId(reader)});
    }

    // The constructor takes the fields in a different order from the file, with ownerId last. The
    // flag and the breaks have no parameter and are set afterwards.
    auto record = makeRef<InformRecord>(kind, id, sectionId, header, std::move(rows), std::move(links),
                                        std::move(name), ownerId);
    record->setFlag(flag);

    InformRecordList objects;
    for (std::size_t i = readCount(reader, kSmallestRecord); i > 0; --i)
        objects.push_back(readRecord(reader, level + 1));
    record->setObjects(std::move(objects));
    return record;
}

// Compares the objects behind the references, not the references, so separately read copies can be
// equal; entries must not be null. Order matters, and giving both ends makes lists of different
// lengths unequal instead of reading past the shorter one.
template <class T>
bool sameLists(const std::vector<Ref<T>>& a, const std::vector<Ref<T>>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const Ref<T>& x, const Ref<T>& y) { return sameContent(*x, *y); });
}

} // namespace

void writeInformRecord(std::ostream& out, const InformRecord& record)
{
    checkRecordNesting(record, 1);
    writeRecord(out, record);
}

void writeInformRecords(std::ostream& out, const InformRecordList& records)
{
    // A separate pass over all records: if the last one is too deep, the throw comes before even
    // the count is written.
    for (const auto& record : records)
        checkRecordNesting(*record, 1);
    writeCount(out, records.size());
    for (const auto& record : records)
        writeRecord(out, *record);
}

// Expects no count in front and stops right after the record's last break, so other data may
// follow in the same reader.
Ref<InformRecord> readInformRecord(ByteReader& reader)
{
    return readRecord(reader, 1);
}

InformRecordList readInformRecords(ByteReader& reader)
{
    InformRecordList records;
    for (std::size_t i = readCount(reader, kSmallestRecord); i > 0; --i)
        records.push_back(readRecord(reader, 1));
    return records;
}

// A plain row equals a profile row with action code 0, the null value id and no named points,
// provided the shared fields match. Without this, a plain row would differ from its own copy after
// being written and read back, since readRow makes profile rows.
bool sameContent(const PropertyGridItem& a, const PropertyGridItem& b)
{
    const auto* profileA = dynamic_cast<const ProfilePropertyGridItem*>(&a);
    const auto* profileB = dynamic_cast<const ProfilePropertyGridItem*>(&b);
    const std::int32_t actionA = profileA ? profileA->getActionCode() : 0;
    const std::int32_t actionB = profileB ? profileB->getActionCode() : 0;
    const Id valueIdA = profileA ? profileA->getValueId() : Id{};
    const Id valueIdB = profileB ? profileB->getValueId() : Id{};
    const std::vector<NamedPoint> noPoints;
    const auto& pointsA = profileA ? profileA->getNamedPoints() : noPoints;
    const auto& pointsB = profileB ? profileB->getNamedPoints() : noPoints;
    return a.getId() == b.getId() && a.getOwnerId() == b.getOwnerId() && a.getText() == b.getText() &&
           a.getKind() == b.getKind() && actionA == actionB && valueIdA == valueIdB && pointsA == pointsB &&
           a.getLinkedRecords() == b.getLinkedRecords() && sameLists(a.getChildren(), b.getChildren());
}

bool sameContent(const InformRecord& a, const InformRecord& b)
{
    // The simple fields come first, so a difference there ends the comparison before the row and
    // break trees are walked.
    return a.getHeader() == b.getHeader() && a.getKind() == b.getKind() && a.getName() == b.getName() &&
           a.getId() == b.getId() && a.getOwnerId() == b.getOwnerId() &&
           a.getSectionId() == b.getSectionId() && a.isFlagSet() == b.isFlagSet() &&
           sameLists(a.getRows(), b.getRows()) && a.getLinks() == b.getLinks() &&
           sameLists(a.getObjects(), b.getObjects());
}

} // namespace kv
