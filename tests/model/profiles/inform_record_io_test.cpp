/*
 * Pins the binary form of profile records: what is written comes back equal, lies in the expected
 * field order, and is refused with MException when it is cut short, claims more entries than it
 * holds or nests too deep. A sample window with rows, links and breaks runs through several tests
 * by way of encode and decode. Other tests build their bytes by hand, so a change to the field
 * order has to be repeated in the layout test and in the two head writers. The nesting test pairs
 * such bytes with an equal record built in memory.
 */
#include "model/profiles/inform_record_io.h"

#include "base/mexception.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>

namespace kv {
namespace {

// 10 + n keeps the last group at its 12 digits for n from 0 to 89: fixedId(8) ends in 18.
Id fixedId(int n)
{
    return idFromText(L"00000000-0000-0000-0000-0000000000" + std::to_wstring(10 + n));
}

Ref<ProfilePropertyGridItem> makeRow(PropertyEditorKind kind, const std::wstring& name,
                                     const std::wstring& value, ProfileRole action, const Id& ownerId = {})
{
    return makeRef<ProfilePropertyGridItem>(PropertyGridItem(newId(), {name, value}, kind, {}, ownerId),
                                            static_cast<std::int32_t>(action));
}

// A window with nested rows, named points, linked texts, links of known and unknown kinds, a plain
// row and two breaks, one of them with rows of its own.
Ref<InformRecord> makeWindow()
{
    auto caption =
        makeRow(PropertyEditorKind::Caption, L"Характеристики профиля", L"Окно «1»", ProfileRole::WindowName);
    auto picket = makeRow(PropertyEditorKind::Picket, L"Начальный пикет", L"12+34.56",
                          ProfileRole::StartPicket, caption->getId());
    picket->setNamedPoint(L"пересечение", {500.25f, -3.5f, 0});
    // Floats that rounding or a detour through short text would spoil: a tiny one, one near the
    // top of the float range, and a negative zero.
    picket->setNamedPoint(L"край", {1e-7f, 3e38f, -0.0f});
    auto block =
        makeRow(PropertyEditorKind::Chooser, L"Блок рельефа", L"", ProfileRole::ReliefBlock, picket->getId());
    block->setValueId(newId());
    // The owner id names the parent, while addChild puts the row under it; the sample keeps the
    // two in step.
    picket->addChild(block);
    caption->addChild(picket);

    auto boreholes = makeRow(PropertyEditorKind::Checkable, L"Скважины", kAllBoreholesSelectedText,
                             ProfileRole::FaultBoreholes);
    boreholes->addLinkedRecord(L"С-2");
    boreholes->addLinkedRecord(L"12a");
    boreholes->setValueId(newId());
    // Not a profile row: it has no action code, value id or points of its own, so the file has to
    // carry defaults for them.
    auto plain = makeRef<PropertyGridItem>(newId(), PropertyText{L"Масштаб", L"1:500"},
                                           PropertyEditorKind::ComboBox, PropertyGridItemList{}, Id{});

    // The last link has a kind outside the named ones and a null row id; the reader has to keep it
    // as it is instead of refusing it.
    const std::vector<InformRecordLink> links{{ProfileRole::StartPicket, picket->getId()},
                                              {ProfileRole::ReliefBlock, block->getId()},
                                              {ProfileRole::FaultBoreholes, boreholes->getId()},
                                              {static_cast<ProfileRole>(-7), Id{}}};
    const Id sectionId = newId();
    auto window =
        makeRef<InformRecord>(KV_Modes::LongitudinalProfile, newId(), sectionId,
                              InformLink{InformRecordKind::Note, newId(), newId()},
                              PropertyGridItemList{caption, boreholes, plain}, links, L"Окно «1»", Id{});
    window->setFlag(true);

    auto curve = makeRow(PropertyEditorKind::Chooser, L"Кривая сброса", L"выбрана", ProfileRole::FaultCurve);
    curve->setValueId(newId());
    window->addObject(makeRef<InformRecord>(
        KV_Modes::LongitudinalProfile, newId(), sectionId, InformLink{InformRecordKind::Fault, Id{}, Id{}},
        PropertyGridItemList{curve}, std::vector<InformRecordLink>{{ProfileRole::FaultCurve, curve->getId()}},
        L"Сброс 1", window->getId()));
    // A break with no rows, links or name, so that empty lists are covered next to filled ones.
    window->addObject(makeRef<InformRecord>(
        KV_Modes::LongitudinalProfile, newId(), sectionId, InformLink{InformRecordKind::Fault, Id{}, Id{}},
        PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"", window->getId()));
    return window;
}

std::string encode(const InformRecord& record)
{
    std::ostringstream out;
    writeInformRecord(out, record);
    return out.str();
}

std::string encodeList(const InformRecordList& records)
{
    std::ostringstream out;
    writeInformRecords(out, records);
    return out.str();
}

// Reaching the end matters as much as the content: bytes left over would shift whatever follows
// this record in a list.
Ref<InformRecord> decode(const std::string& bytes)
{
    ByteReader reader(bytes);
    auto record = readInformRecord(reader);
    EXPECT_TRUE(reader.atEnd());
    return record;
}

const ProfilePropertyGridItem& profileRow(const PropertyGridItem* row)
{
    const auto* profile = dynamic_cast<const ProfilePropertyGridItem*>(row);
    EXPECT_NE(profile, nullptr);
    return *profile;
}

TEST(InformRecordFile, RecordComesBackEqualInEveryField)
{
    const auto window = makeWindow();
    const std::string bytes = encode(*window);
    const auto read = decode(bytes);

    EXPECT_TRUE(sameContent(*window, *read));
    // Encoding again catches a field that the reader loses and sameContent does not compare;
    // either check alone could miss it.
    EXPECT_EQ(encode(*read), bytes);

    // A few fields looked at directly, deep in the tree.
    const PropertyGridItem* block = read->findLinkedRow(ProfileRole::ReliefBlock);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(profileRow(block).getValueId(),
              profileRow(window->findLinkedRow(ProfileRole::ReliefBlock)).getValueId());
    const auto& picket = profileRow(read->findLinkedRow(ProfileRole::StartPicket));
    ASSERT_EQ(picket.getNamedPoints().size(), 2u);
    EXPECT_EQ(picket.getNamedPoints()[1].text, L"край");
    EXPECT_EQ(picket.getNamedPoints()[1].point.y, 3e38f);
    // -0.0 == 0.0 holds for floats, so an equality check would not notice a lost sign.
    EXPECT_TRUE(std::signbit(picket.getNamedPoints()[1].point.z));
    EXPECT_EQ(read->findLinkedRow(ProfileRole::FaultBoreholes)->getLinkedRecords(),
              (std::vector<std::wstring>{L"С-2", L"12a"}));
    EXPECT_EQ(read->getLinks().back().kind, static_cast<ProfileRole>(-7));
    ASSERT_EQ(read->getObjects().size(), 2u);
    EXPECT_EQ(read->getObjects()[0]->getOwnerId(), window->getId());
    EXPECT_EQ(read->getObjects()[0]->getHeader().type, InformRecordKind::Fault);
    EXPECT_EQ(read->getObjects()[0]->getRows()[0]->getText().second, L"выбрана");
    EXPECT_TRUE(read->isFlagSet());
    EXPECT_FALSE(read->getObjects()[1]->isFlagSet());

    // The plain row reads back as a profile row without a pick.
    const auto& plain = profileRow(read->getRows()[2].get());
    EXPECT_EQ(plain.getKind(), PropertyEditorKind::ComboBox);
    EXPECT_EQ(plain.getActionCode(), 0);
    EXPECT_TRUE(plain.getValueId().isNull());
}

TEST(InformRecordFile, ListKeepsOrderAndCount)
{
    const InformRecordList none;
    // An empty list is just its count, a four-byte zero.
    EXPECT_EQ(encodeList(none), std::string(4, '\0'));

    const InformRecordList records{makeWindow(), makeWindow()};
    const std::string bytes = encodeList(records);
    ByteReader reader(bytes);
    const auto read = readInformRecords(reader);
    EXPECT_TRUE(reader.atEnd());
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(sameContent(*records[0], *read[0]));
    EXPECT_TRUE(sameContent(*records[1], *read[1]));
    // Each makeWindow call draws new ids, so the two windows differ and a swapped order would
    // show.
    EXPECT_FALSE(sameContent(*records[0], *read[1]));
}

// The layout field by field, as the project file stores it.
TEST(InformRecordFile, LayoutOfOneRecord)
{
    auto child = makeRef<PropertyGridItem>(fixedId(8), PropertyText{}, PropertyEditorKind::Text,
                                           PropertyGridItemList{}, fixedId(6));
    auto row = makeRef<ProfilePropertyGridItem>(
        PropertyGridItem(fixedId(6), {L"n", L"v"}, PropertyEditorKind::Picket, {child}, Id{}), 4);
    row->setValueId(fixedId(7));
    row->setNamedPoint(L"т", {1, 2, 3});
    row->addLinkedRecord(L"С-2");
    // The ids are numbered by the order in which the file stores them: header ids 1 and 2, own id
    // 3, owner 4, section 5. The constructor takes them in another order.
    auto record = makeRef<InformRecord>(
        KV_Modes::CrossProfile, fixedId(3), fixedId(5),
        InformLink{InformRecordKind::Fault, fixedId(1), fixedId(2)}, PropertyGridItemList{row},
        std::vector<InformRecordLink>{{ProfileRole::StartPicket, fixedId(6)}}, L"Ж", fixedId(4));
    record->setFlag(true);
    record->addObject(makeRef<InformRecord>(KV_Modes::LongitudinalProfile, Id{}, Id{}, InformLink{},
                                            PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"",
                                            Id{}));

    std::ostringstream expected;
    // Ids are stored as their text, not as raw bytes.
    const auto id = [&](const Id& value) { writeString(expected, idToText(value)); };
    writeInt32(expected, 1);
    id(fixedId(1));
    id(fixedId(2));
    writeInt32(expected, 15);
    writeString(expected, L"Ж");
    id(fixedId(3));
    id(fixedId(4));
    id(fixedId(5));
    writeBool(expected, true);
    writeInt32(expected, 1); // rows
    id(fixedId(6));
    id(Id{});
    writeString(expected, L"n");
    writeString(expected, L"v");
    // The editor kind comes first, then the action code; here 8 is written for Picket and 4 is the
    // code given to the row.
    writeInt32(expected, 8);
    writeInt32(expected, 4);
    id(fixedId(7));
    writeInt32(expected, 1); // named points
    writeString(expected, L"т");
    writeFloat(expected, 1);
    writeFloat(expected, 2);
    writeFloat(expected, 3);
    writeInt32(expected, 1); // linked texts
    writeString(expected, L"С-2");
    writeInt32(expected, 1); // child rows
    id(fixedId(8));
    id(fixedId(6));
    writeString(expected, L"");
    writeString(expected, L"");
    writeInt32(expected, 0);
    // The child is a plain row, so its action code is written as 0 and its value id, next, as a
    // null id. The counts of points, linked texts and children follow even when they are zero.
    writeInt32(expected, 0);
    id(Id{});
    writeInt32(expected, 0);
    writeInt32(expected, 0);
    writeInt32(expected, 0);
    writeInt32(expected, 1); // links
    writeInt32(expected, 4);
    id(fixedId(6));
    // A break is a whole record of the same layout, nested in place; its own three counts close
    // it.
    writeInt32(expected, 1); // breaks
    writeInt32(expected, 0);
    id(Id{});
    id(Id{});
    writeInt32(expected, 14);
    writeString(expected, L"");
    id(Id{});
    id(Id{});
    id(Id{});
    writeBool(expected, false);
    writeInt32(expected, 0);
    writeInt32(expected, 0);
    writeInt32(expected, 0);

    EXPECT_EQ(encode(*record), expected.str());
    EXPECT_EQ(idToText(fixedId(8)), L"00000000-0000-0000-0000-000000000018");
}

TEST(InformRecordFile, DifferencesDeepInTheTreeAreSeen)
{
    const std::vector<std::pair<const char*, std::function<void(InformRecord&)>>> changes{
        {"grandchild's point",
         [](InformRecord& r) {
             auto& picket =
                 dynamic_cast<ProfilePropertyGridItem&>(*r.findLinkedRow(ProfileRole::StartPicket));
             picket.setNamedPoint(L"новая", {});
         }},
        {"point's coordinate",
         [](InformRecord& r) {
             auto& picket =
                 dynamic_cast<ProfilePropertyGridItem&>(*r.findLinkedRow(ProfileRole::StartPicket));
             auto points = picket.getNamedPoints();
             points[1].point.x = 2e-7f;
             picket.setNamedPoints(points);
         }},
        {"break's flag", [](InformRecord& r) { r.getObjects()[1]->setFlag(true); }},
        {"break's link", [](InformRecord& r) { r.getObjects()[0]->setLinks({}); }},
        {"linked text",
         [](InformRecord& r) {
             // "С-2" is already linked to this row, so the change only adds a repeat: a comparison
             // of the texts as a set would miss it.
             dynamic_cast<ProfilePropertyGridItem&>(*r.getRows()[1]).addLinkedRecord(L"С-2");
         }},
        {"header id", [](InformRecord& r) { r.getHeader().second = Id{}; }},
        {"row order",
         [](InformRecord& r) {
             auto rows = r.getRows();
             std::swap(rows[0], rows[1]);
             r.setRows(rows);
         }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        const auto window = makeWindow();
        // Taken before the change, and from bytes, so it shares no rows with the window that is
        // about to be altered.
        const auto before = decode(encode(*window));
        change(*window);
        EXPECT_FALSE(sameContent(*before, *window));
        EXPECT_TRUE(sameContent(*decode(encode(*window)), *window));
    }
}

TEST(InformRecordFile, CutAtAnyByteIsRefused)
{
    const std::string bytes = encodeList({makeWindow()});
    // Stops one short of the full length, since the whole text is valid. Size 0 is included:
    // without even a count there is no list.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        ByteReader reader(bytes.substr(0, size));
        EXPECT_THROW(readInformRecords(reader), MException) << "cut at " << size;
    }
}

TEST(InformRecordFile, DamagedBytesNeverCrash)
{
    const std::string bytes = encode(*makeWindow());
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        for (const unsigned char value : {0x00, 0x01, 0x7F, 0x80, 0xFF}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(value);
            ByteReader reader(damaged);
            // No result is checked: a damaged byte may still give a readable record, for example
            // inside a name. The test fails if anything other than MException gets out or the
            // process dies.
            try {
                readInformRecord(reader);
            } catch (const MException&) {
            }
        }
    }
}

// The smallest record the reader accepts: empty id texts read as null ids.
void writeRecordHead(std::ostream& out)
{
    writeInt32(out, 0);
    writeString(out, L"");
    writeString(out, L"");
    writeInt32(out, 14);
    // Name, own id, owner id and section id, in that order.
    for (int i = 0; i < 4; ++i)
        writeString(out, L"");
    writeBool(out, false);
}

// Writes own id, owner id, the two texts, kind, action code and value id, and stops before the
// counts of points, linked texts and children, which the callers add.
void writeRowHead(std::ostream& out)
{
    for (int i = 0; i < 4; ++i)
        writeString(out, L"");
    writeInt32(out, 0);
    writeInt32(out, 0);
    writeString(out, L"");
}

TEST(InformRecordFile, CountsBeyondTheBytesLeftAreRefused)
{
    constexpr std::int32_t kHuge = std::numeric_limits<std::int32_t>::max();
    // Each case writes a list of one record up to one count, then a few bytes that fill no entry.
    const std::vector<std::pair<const char*, std::function<void(std::ostream&, std::int32_t)>>> places{
        {"records", [](std::ostream& out, std::int32_t count) { writeInt32(out, count); }},
        {"rows",
         [](std::ostream& out, std::int32_t count) {
             writeInt32(out, 1);
             writeRecordHead(out);
             writeInt32(out, count);
         }},
        {"links",
         [](std::ostream& out, std::int32_t count) {
             writeInt32(out, 1);
             writeRecordHead(out);
             writeInt32(out, 0);
             writeInt32(out, count);
         }},
        {"breaks",
         [](std::ostream& out, std::int32_t count) {
             writeInt32(out, 1);
             writeRecordHead(out);
             writeInt32(out, 0);
             writeInt32(out, 0);
             writeInt32(out, count);
         }},
        {"named points",
         [](std::ostream& out, std::int32_t count) {
             writeInt32(out, 1);
             writeRecordHead(out);
             writeInt32(out, 1);
             writeRowHead(out);
             writeInt32(out, count);
         }},
        {"child rows",
         [](std::ostream& out, std::int32_t count) {
             writeInt32(out, 1);
             writeRecordHead(out);
             writeInt32(out, 1);
             writeRowHead(out);
             writeInt32(out, 0);
             writeInt32(out, 0);
             writeInt32(out, count);
         }},
    };
    for (const auto& [what, write] : places) {
        // The four counts cover a small negative number, the extreme at either end and a
        // believable 2, which is wrong simply because the six bytes below cannot hold two entries.
        for (const std::int32_t count : {-1, std::numeric_limits<std::int32_t>::min(), kHuge, 2}) {
            SCOPED_TRACE(std::string(what) + " " + std::to_string(count));
            std::ostringstream out;
            write(out, count);
            writeBytes(out, std::string(6, '\0'));
            ByteReader reader(out.str());
            EXPECT_THROW(readInformRecords(reader), MException);
        }
    }
}

// A chain of records each holding the next as its one break, or of one record whose rows nest so.
std::string nestedBytes(bool rows, int depth)
{
    std::ostringstream out;
    if (rows) {
        writeRecordHead(out);
        writeInt32(out, 1);
        for (int level = 1; level <= depth; ++level) {
            writeRowHead(out);
            writeInt32(out, 0);
            writeInt32(out, 0);
            // Each level announces one child until the last announces none. Depth 2 gives head, 1,
            // row, 0, 0, 1, row, 0, 0, 0.
            writeInt32(out, level < depth ? 1 : 0);
        }
        // The record's own link and break counts can follow only after the whole chain of rows, as
        // rows are written in place.
        writeInt32(out, 0);
        writeInt32(out, 0);
        return out.str();
    }
    for (int level = 1; level <= depth; ++level) {
        writeRecordHead(out);
        writeInt32(out, 0);
        writeInt32(out, 0);
        // The break count is the last field of a record, so the next level follows at once and
        // nothing has to be closed afterwards.
        writeInt32(out, level < depth ? 1 : 0);
    }
    return out.str();
}

Ref<InformRecord> nestedRecord(bool rows, int depth)
{
    // The values match what writeRecordHead writes, as the test compares the two: mode 0, default
    // header, null ids, no flag.
    const auto make = [] {
        return makeRef<InformRecord>(KV_Modes::LongitudinalProfile, Id{}, Id{}, InformLink{},
                                     PropertyGridItemList{}, std::vector<InformRecordLink>{}, L"", Id{});
    };
    const auto makeEmptyRow = [] {
        return makeRef<PropertyGridItem>(Id{}, PropertyText{}, PropertyEditorKind::Text,
                                         PropertyGridItemList{}, Id{});
    };
    auto top = make();
    if (rows) {
        auto row = makeEmptyRow();
        top->setRows({row});
        for (int level = 2; level <= depth; ++level) {
            auto child = makeEmptyRow();
            row->addChild(child);
            row = child;
        }
        return top;
    }
    // A plain pointer is enough: each record is held by the one above it, and `top` holds the
    // first.
    InformRecord* last = top.get();
    for (int level = 2; level <= depth; ++level) {
        auto next = make();
        last->addObject(next);
        last = next.get();
    }
    return top;
}

TEST(InformRecordFile, NestingIsLimited)
{
    for (const bool rows : {false, true}) {
        SCOPED_TRACE(rows ? "rows" : "breaks");
        const auto deepest = nestedRecord(rows, kMaxInformNesting);
        // The record or row at the top counts as level 1, so depth kMaxInformNesting is the last
        // one accepted and one more is refused on both sides.
        EXPECT_TRUE(sameContent(*decode(nestedBytes(rows, kMaxInformNesting)), *deepest));
        EXPECT_TRUE(sameContent(*decode(encode(*deepest)), *deepest));

        ByteReader reader(nestedBytes(rows, kMaxInformNesting + 1));
        EXPECT_THROW(readInformRecord(reader), MException);
        std::ostringstream out;
        EXPECT_THROW(writeInformRecord(out, *nestedRecord(rows, kMaxInformNesting + 1)), MException);
        // The writer has to find the depth before it writes, so a refused record leaves no
        // half-written bytes in the stream.
        EXPECT_TRUE(out.str().empty());
    }
}

} // namespace
} // namespace kv
