/*
 * Checks the readers that fill a project with points, lithology, samples, water levels and
 * consistency codes from the storages of older files. A test builds the bytes of a stream for a
 * given version, readOldStorage wraps them with that version and hands them to the reader, and the
 * test compares the tables of the DBProjectProxy it filled. For points the object type has to be
 * in the project before the read. Damaged streams are checked through failsAsDamaged, and data
 * left unconverted through the text on standard error. The list from boreholeStorages() drives the
 * last tests over all five readers.
 */
#include "converters/migrator/section_readers.h"

#include "old_section.h"
#include "old_streams.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace kv {
namespace {

using test::EntryTexts;
using test::failsAsDamaged;
using test::intervalStream;
using test::OldIntervalPoint;
using test::OldPoint;
using test::OldRecordBuilder;
using test::pointStream;
using test::readOldStorage;
using test::standardErrorOf;

// Windows-1251 names as the older files hold them, and what they become.
const std::string kBorehole1 = "\xD1\xEA\xE2\x31"; // "Скв1"
const std::string kBorehole2 = "\xD1\xEA\xE2\x32"; // "Скв2"
const std::string kIge1a = "1\xE0";                // "1а"

constexpr int kAreaObject = 1;
constexpr int kLinearObject = test::kOldLinearObject;

// ---- Coordinates ----

DBProjectProxy projectOf(int typeObject)
{
    // The type has to be set before reading: from version 101 on, readCoordinates treats points of
    // a type that is neither area nor linear as damage.
    DBProjectProxy project;
    project.typeObject = typeObject;
    return project;
}

const PointRecord* firstRecordOf(DBProjectProxy& project, const std::wstring& name)
{
    // Null stands for a missing name and also for an entry without exactly one record, so a
    // repeated name that added a second record would show up as null. The pointer goes into the
    // project and lasts no longer than it.
    const PointEntry* entry = project.points.find(name);
    return entry && entry->records.size() == 1 ? &entry->records.front() : nullptr;
}

constexpr std::array<std::int32_t, 5> kPointVersions{100, 101, 102, 103, 104};

TEST(Coordinates, PointsOfAnAreaObjectInEveryVersion)
{
    const std::vector<OldPoint> points{
        {"12", 1, "100.5", "200.25", "150"}, {kBorehole2, 3, "1", "2", "3"}, {"2", 4, "7", "8", "9"},
        {kBorehole1, 2, "4", "5", "6"},      {"12", 3, "0", "0", "0"}, // the same name again: the first stays
    };
    for (const std::int32_t version : kPointVersions) {
        SCOPED_TRACE(version);
        DBProjectProxy project = projectOf(kAreaObject);
        readOldStorage(readCoordinates, project, kOldCoordinatesData, version,
                       pointStream(version, kAreaObject, points));
        // By the leading number; names without one tie and keep the order of the file.
        ASSERT_EQ(test::keysOf(project.points), (std::vector<std::wstring>{L"Скв2", L"Скв1", L"2", L"12"}));
        // Kind 1 comes from the first "12" of the stream; kind 3 of its repeat would have made it
        // a pit.
        EXPECT_EQ(project.points.find(L"12")->kind, ExcavationKind::Borehole);
        EXPECT_EQ(project.points.find(L"Скв2")->kind, ExcavationKind::Pit);
        // The point gives the three coordinates; the rest is what a point gets without the columns
        // of a linear object.
        const PointRecord expected =
            makePointRecord(L"100.5", L"200.25", L"150", BoreholeCategory::Geological, L"", L"", L"", L"",
                            ProfileKind::Longitudinal);
        // Stops the test before the next line dereferences a null, and shows that the repeated
        // "12" left a single record.
        ASSERT_TRUE(firstRecordOf(project, L"12"));
        EXPECT_EQ(*firstRecordOf(project, L"12"), expected);
    }
}

TEST(Coordinates, ColumnsOfALinearObject)
{
    // The last text is the profile code: "3" gives None, "1" gives Cross, "2" gives Both, and "x",
    // which is no code, leaves the zero value Longitudinal.
    const std::vector<OldPoint> points{
        {"1", 1, "x", "y", "z", "\xCA\xE0\xF0\xF2.", {"\xCF\xCA", "+5", "R", "L"}, "3"}, // "Карт.", "ПК"
        {"2", 1, "x", "y", "z", "\xCA\xE0\xF0\xF2", {}, "1"}, // without its point: no category
        {"3", 1, "x", "y", "z", "", {}, "2"},
        {"4", 1, "x", "y", "z", "\xC2\xE8\xF0\xF2.", {}, "x"}, // "Вирт."
    };
    struct Case
    {
        std::int32_t version;
        std::array<ProfileKind, 4> profileKinds; // versions 101 and 102 store none
    };
    constexpr ProfileKind kUnstored = ProfileKind::Longitudinal; // 0, what no profile kind gives
    for (const Case& c : {Case{101, {kUnstored, kUnstored, kUnstored, kUnstored}},
                          Case{102, {kUnstored, kUnstored, kUnstored, kUnstored}},
                          Case{103, {ProfileKind::None, ProfileKind::Cross, ProfileKind::Both, kUnstored}},
                          Case{104, {ProfileKind::None, ProfileKind::Cross, ProfileKind::Both, kUnstored}}}) {
        SCOPED_TRACE(c.version);
        DBProjectProxy project = projectOf(kLinearObject);
        readOldStorage(readCoordinates, project, kOldCoordinatesData, c.version,
                       pointStream(c.version, kLinearObject, points));
        ASSERT_EQ(project.points.size(), 4u);
        EXPECT_EQ(*firstRecordOf(project, L"1"),
                  makePointRecord(L"x", L"y", L"z", BoreholeCategory::Mapping, L"ПК", L"+5", L"R", L"L",
                                  c.profileKinds[0]));
        // The category text has to match whole, its final point included: "Карт" and the empty
        // text both end up as Geological.
        const std::array<BoreholeCategory, 4> categories{
            BoreholeCategory::Mapping, BoreholeCategory::Geological, BoreholeCategory::Geological,
            BoreholeCategory::Virtual};
        for (int i = 0; i < 4; ++i) {
            // The names run from 1 to 4, so index i belongs to the name i + 1.
            const PointRecord* record = firstRecordOf(project, std::to_wstring(i + 1));
            ASSERT_TRUE(record);
            EXPECT_EQ(record->boreholeCategory, categories[i]) << i;
            EXPECT_EQ(record->profileKind, c.profileKinds[i]) << i;
        }
    }
}

TEST(Coordinates, CellsAreTrimmedAndTheEndMarkDropsAnUnfinishedPoint)
{
    // A cell is two zero marks of four bytes and a counted text, so a text of one character takes
    // 4 + 4 + 1 + 1 = 10 bytes.
    const auto cells = [](std::initializer_list<std::string> texts) {
        OldRecordBuilder stream;
        for (const std::string& text : texts)
            stream.int32(0).int32(0).countedText(text);
        return stream;
    };
    OldRecordBuilder stream;
    // Eight cells follow the opening byte. Five make the point 7, whose kind 3 is a pit; the other
    // three begin a point 8 that the end mark -1 leaves unfinished, so it is dropped without an
    // error.
    stream.byte(0).bytes(cells({" 7 ", " 1.5", "2 ", "3", "  3  ", "8", "1", "2"}).data()).int32(-1);
    DBProjectProxy project = projectOf(kAreaObject);
    readOldStorage(readCoordinates, project, kOldCoordinatesData, 101, stream.data());
    EXPECT_EQ(test::keysOf(project.points), std::vector<std::wstring>{L"7"});
    EXPECT_EQ(project.points.find(L"7")->kind, ExcavationKind::Pit);
    EXPECT_EQ(firstRecordOf(project, L"7")->x, L"1.5");
    EXPECT_EQ(firstRecordOf(project, L"7")->y, L"2");

    // Without its end mark the cell stream is cut; the mark ends it, so cells after it are damage.
    // A name's length grown to take in the other four cells of its point reads the next point's
    // cells in step and drops that point at the end mark: the zeros of the marks taken in show it.
    const std::string unmarked =
        OldRecordBuilder().byte(0).bytes(cells({"7", "1", "2", "3", "1"}).data()).data();
    // Two whole points, 7 and 8, with their end mark; the changed length below is the one thing
    // wrong with this stream.
    std::string grown = OldRecordBuilder()
                            .byte(0)
                            .bytes(cells({"7", "1", "2", "3", "1", "8", "1", "2", "3", "1"}).data())
                            .int32(-1)
                            .data();
    // Offset 9 lies past the opening byte and the two marks of the first cell, so it is the length
    // of the name "7". It grows from 1 to 41, and the cell read next is the name "8", now taken
    // for a coordinate.
    grown[9] = static_cast<char>(1 + 4 * 10); // "7" and four cells of 10 bytes
    for (const std::string& damaged :
         {unmarked, stream.data() + cells({"8", "1", "2", "3", "1"}).data(), grown})
        EXPECT_TRUE(failsAsDamaged([&] {
            // Each damaged stream gets a project of its own, so that points kept from a failed
            // read cannot touch the next one.
            DBProjectProxy other = projectOf(kAreaObject);
            readOldStorage(readCoordinates, other, kOldCoordinatesData, 101, damaged);
        }));
}

TEST(Coordinates, OnlyAreaAndLinearObjectsHavePointsInTheArchiveVersions)
{
    const std::vector<OldPoint> points{{"1", 1, "x", "y", "z"}};
    for (const std::int32_t version : kPointVersions) {
        SCOPED_TRACE(version);
        // Type 3 is neither area nor linear, while the stream is laid out as for an area object,
        // so a refusal is due to the type alone.
        DBProjectProxy project = projectOf(3);
        const auto read = [&] {
            readOldStorage(readCoordinates, project, kOldCoordinatesData, version,
                           pointStream(version, kAreaObject, points));
        };
        // The raw points do not depend on the object type; the others of another type are damage.
        if (version == 100) {
            read();
            EXPECT_EQ(project.points.size(), 1u);
        } else {
            EXPECT_TRUE(failsAsDamaged(read));
        }
    }
}

/// A section holding the project texts, with a version stream of the version alone.
CompoundStorage projectTextsSection(std::int32_t version, const std::string& data)
{
    using test::compoundStorage;
    using test::compoundStream;
    // Version and data lie in two storages side by side, each with one stream that bears the name
    // of its storage.
    return test::oldSection({compoundStorage(
        kOldMainControllerData,
        {compoundStorage(kRecordVersionName,
                         {compoundStream(kRecordVersionName, OldRecordBuilder().int32(version).data())}),
         compoundStorage(kRecordDataName, {compoundStream(kRecordDataName, data)})})});
}

TEST(Coordinates, ProjectTextsWithoutThePointList)
{
    // Version 100 keeps raw texts. The name is given as 11 bytes, six letters, a zero and four
    // more letters, and has to end at the zero.
    DBProjectProxy raw;
    readCoordinates(
        projectTextsSection(100, OldRecordBuilder()
                                     .rawText(std::string("\xCE\xE1\xFA\xE5\xEA\xF2\0junk", 11)) // "Объект"
                                     .rawText("D:\\old")
                                     .rawText("K-17")
                                     .data()),
        raw);
    EXPECT_EQ(raw.name, L"Объект");
    EXPECT_EQ(raw.folder, L"D:\\old");
    EXPECT_EQ(raw.code, L"K-17");

    // In version 101 the texts are counted and the folder alone is wide; the name and the code
    // stay in one-byte characters.
    DBProjectProxy archive;
    readCoordinates(
        projectTextsSection(
            101, OldRecordBuilder().countedText("A").countedWideText(u"Папка").countedText("C").data()),
        archive);
    EXPECT_EQ(archive.name, L"A");
    EXPECT_EQ(archive.folder, L"Папка");
    EXPECT_EQ(archive.code, L"C");

    // A later version of these texts does not count as damage: one line on standard error names
    // the storage and the version, and the name stays empty.
    DBProjectProxy later;
    const std::string errors = standardErrorOf([&] {
        readCoordinates(projectTextsSection(102, OldRecordBuilder().countedText("A").data()), later);
    });
    EXPECT_EQ(errors, "STORAGE_MAIN_CTRL_DATA: record version 102, not converted\n");
    EXPECT_EQ(later.name, L"");
}

// ---- Interval lists ----

constexpr std::array<std::int32_t, 4> kIntervalVersions{100, 101, 102, 103};

// Serves for both sides of a lithology entry: the key is the point name with the depth, the value
// is the two texts after the depth.
TextPair pair(const wchar_t* first, const wchar_t* second)
{
    return {first, second};
}

// Unlike in the point table, names without a number come last here: "Скв2" follows "10". The
// second list of point "2" is joined to the first and not sorted by depth, so 0.1 stands after
// 2.0. Equal keys all stay, as the two entries at depth 2.0 show.
TEST(IntervalLists, LithologyOfEveryVersionInTheOlderOrderWithItsRepeats)
{
    const std::vector<OldIntervalPoint> points{
        {"10", {{"0.5", "1", ""}}},
        {kBorehole2, {{"1", "2", ""}}},
        {"2", {{"0.5", kIge1a, ""}, {"2.0", "2", "X"}, {"2.0", "3", "Y"}}},
        {kBorehole1, {}}, // no layers: the next point follows at once
        {"2", {{"0.1", "4", ""}}},
    };
    for (const std::int32_t version : kIntervalVersions) {
        SCOPED_TRACE(version);
        DBProjectProxy project;
        readOldStorage(readLithology, project, kOldLithologyData, version, intervalStream(version, points));
        // Numbered points by number, the depths of one point as added; other names by their texts.
        EXPECT_EQ(test::entriesOf(project.lithology), (std::vector<std::pair<TextPair, TextPair>>{
                                                          {pair(L"2", L"0.5"), pair(L"1а", L"")},
                                                          {pair(L"2", L"2.0"), pair(L"2", L"X")},
                                                          {pair(L"2", L"2.0"), pair(L"3", L"Y")},
                                                          {pair(L"2", L"0.1"), pair(L"4", L"")},
                                                          {pair(L"10", L"0.5"), pair(L"1", L"")},
                                                          {pair(L"Скв2", L"1"), pair(L"2", L"")},
                                                      }));
    }
}

TEST(IntervalLists, Version101TrimsTheDepthAndInLithologyEveryText)
{
    // The first text is the depth and the others are what the entry holds at that depth; the count
    // passed to the lambda below fits the stream to the list that reads it.
    const std::vector<std::string> texts{" 1.0 ", " 2 ", " 3 ", " 4 "};
    // A stream of one entry of the first `count` texts.
    const auto stream = [&](std::size_t count) {
        return intervalStream(
            101, {{" 4 ", {{texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(count)}}}});
    };

    DBProjectProxy project;
    readOldStorage(readLithology, project, kOldLithologyData, 101, stream(3));
    EXPECT_EQ(test::entriesOf(project.lithology).at(0),
              (std::pair<TextPair, TextPair>{pair(L"4", L"1.0"), pair(L"2", L"3")}));
    // The other lists keep the name and the codes as read, so a code with blanks is no code.
    readOldStorage(readSamples, project, kOldSamplesData, 101, stream(2));
    readOldStorage(readConsistency, project, kOldConsistencyData, 101, stream(2));
    readOldStorage(readWaterLevels, project, kOldGroundWaterData, 101, stream(4));
    // The depth loses its blanks but the name keeps them, so the same point has the key "4" in
    // lithology and " 4 " in these three lists.
    EXPECT_EQ(test::keysOf(project.samples).at(0), pair(L" 4 ", L"1.0"));
    EXPECT_EQ(test::keysOf(project.consistency).at(0), pair(L" 4 ", L"1.0"));
    EXPECT_EQ(test::keysOf(project.waterLevels).at(0), pair(L" 4 ", L"1.0"));
    // Disturbed and 0 are what an unknown code gives when no known one came before it.
    EXPECT_EQ(test::entriesOf(project.samples).at(0).second, SampleKind::Disturbed);
    EXPECT_EQ(test::entriesOf(project.consistency).at(0).second, 0);

    // Versions 102 and later trim nothing.
    DBProjectProxy later;
    readOldStorage(readLithology, later, kOldLithologyData, 102,
                   intervalStream(102, {{" 4 ", {{texts.begin(), texts.begin() + 3}}}}));
    EXPECT_EQ(test::keysOf(later.lithology).at(0), pair(L" 4 ", L" 1.0 "));
}

/// The codes that `read` gives the entries of two points, in order.
template <class Value>
std::vector<Value> codesRead(test::SectionReader read, ConvertedTable<TextPair, Value> DBProjectProxy::*table,
                             const std::wstring& storage, std::int32_t version,
                             const std::vector<std::vector<std::string>>& codeTexts)
{
    // Each inner list becomes a point, named 1, 2 and so on, so that the order of the table is the
    // order given. The entries share the depth 1.0; since repeated keys are kept, no value is
    // lost.
    std::vector<OldIntervalPoint> points;
    for (std::size_t point = 0; point < codeTexts.size(); ++point) {
        points.push_back({std::to_string(point + 1), {}});
        for (const std::string& code : codeTexts[point])
            points.back().entries.push_back({"1.0", code});
    }
    DBProjectProxy project;
    readOldStorage(read, project, storage, version, intervalStream(version, points));
    // The member pointer has to name the table that the given reader fills, or the result is
    // empty.
    return test::valuesOf(project.*table);
}

// Traced for the samples: "1" is unknown and gives Disturbed, 57348 gives Monolith and 57349 Bulk.
// "57348 " with its blank is unknown and keeps Bulk, and so does "x" at the start of the next
// point. Then 57347 gives Disturbed, which "y" keeps.
TEST(IntervalLists, SampleKindsAndConsistencyCodesCarryTheLastKnownCode)
{
    for (const std::int32_t version : kIntervalVersions) {
        SCOPED_TRACE(version);
        // An unknown code at first is 0; later it takes the code before it, from point to point.
        EXPECT_EQ(codesRead(readSamples, &DBProjectProxy::samples, kOldSamplesData, version,
                            {{"1", "57348", "57349", "57348 "}, {"x", "57347"}, {"y"}}),
                  (std::vector<SampleKind>{SampleKind::Disturbed, SampleKind::Monolith, SampleKind::Bulk,
                                           SampleKind::Bulk, SampleKind::Bulk, SampleKind::Disturbed,
                                           SampleKind::Disturbed}));
        // 194 to 199 give 0 to 5, 200 is no code, and 201 and 202 give 6 and 7. So 200 gives 0 at
        // the start, 3 after 197 and 5 after 199, and 203 keeps the 7.
        EXPECT_EQ(codesRead(readConsistency, &DBProjectProxy::consistency, kOldConsistencyData, version,
                            {{"200", "194", "195", "196", "197"},
                             {"200", "198", "199", "200", "201", "202", "203"}}),
                  (std::vector<ConsistencyCode>{0, 0, 1, 2, 3, 3, 4, 5, 5, 6, 7, 7}));
    }
}

/// The ground-water observations of `points`, each entry a date, a level mark and a horizon.
std::vector<WaterLevelValue>
waterLevelsRead(std::int32_t version, const std::vector<std::vector<std::array<const char*, 3>>>& points)
{
    std::vector<OldIntervalPoint> stored;
    for (const auto& entries : points) {
        // The name is the number of points so far plus one, so the first list becomes "1" and the
        // second "2".
        stored.push_back({std::to_string(stored.size() + 1), {}});
        // All entries share the depth 3.2, so the order of the results rests on repeated keys
        // staying in the order read.
        for (const auto& [date, mark, horizon] : entries)
            stored.back().entries.push_back({"3.2", date, mark, horizon});
    }
    DBProjectProxy project;
    readOldStorage(readWaterLevels, project, kOldGroundWaterData, version, intervalStream(version, stored));
    return test::valuesOf(project.waterLevels);
}

// Day, month and year are split at dots or slashes. In these cases the years up to 2000 stay whole
// and the later ones lose 2000: 2012 gives 12 and 2001 gives 1. A text without a separator is a
// year alone, and an empty one gives three zeros.
TEST(IntervalLists, GroundWaterDates)
{
    struct Case
    {
        const char* date;
        int year, month, day;
    };
    const std::vector<Case> cases{
        {"05.04.2015", 15, 4, 5},   {"5/3/2010", 10, 3, 5},
        {"15.11.2012", 12, 11, 15}, {"15.11.1999", 1999, 11, 15},
        {"1/2/1998", 1998, 2, 1},   {"12.10.2000", 2000, 10, 12},
        {"1.2.3.2001", 1, 23, 1}, // the texts between the inner dots make the month
        {".5.2010", 10, 0, 0},    // the day is taken at the second dot, the month stays empty
        {"2010", 10, 0, 0},         {"", 0, 0, 0},
    };
    std::vector<std::array<const char*, 3>> entries;
    // Mark and horizon are the same for each date, so that the entries differ in the date alone.
    for (const Case& c : cases)
        entries.push_back({c.date, "( \xD3 )", "1"});
    for (const std::int32_t version : kIntervalVersions) {
        SCOPED_TRACE(version);
        const std::vector<WaterLevelValue> values = waterLevelsRead(version, {entries});
        // The size is asserted first because the loop uses the positions of cases as indexes into
        // values.
        ASSERT_EQ(values.size(), cases.size());
        for (std::size_t i = 0; i < cases.size(); ++i) {
            SCOPED_TRACE(cases[i].date);
            EXPECT_EQ(values[i].year, cases[i].year);
            EXPECT_EQ(values[i].month, cases[i].month);
            EXPECT_EQ(values[i].day, cases[i].day);
        }
    }
}

TEST(IntervalLists, GroundWaterMarksAndHorizonsCarryTheLastKnownOne)
{
    // "( У )" and "( П )", "( Н )", "( Р )"; the blanks inside the parentheses belong to the marks.
    const std::vector<std::vector<std::array<const char*, 3>>> points{
        {{"1.1.01", "?", "?"}, {"1.1.01", "( \xD3 )", "2"}, {"1.1.01", "(\xD3)", "11"}},
        {{"1.1.01", "( \xCF )", "\xC2"}, {"1.1.01", "( \xCD )", "10"}, {"1.1.01", "( \xD0 )", "7 "}},
    };
    // Traced: two unknown texts give Appeared and 0 at the start. "( У )" with "2" gives Steady
    // and 2; "(У)" without its blanks and "11" are unknown and keep both. In the next point "В" is
    // a known horizon that gives 0, otherwise the 2 would have stayed. At the end "( Р )" gives
    // Spring, while "7 " with its blank keeps the 10.
    const std::vector<std::pair<WaterLevelKind, int>> expected{
        {WaterLevelKind::Appeared, 0}, {WaterLevelKind::Steady, 2},    {WaterLevelKind::Steady, 2},
        {WaterLevelKind::Appeared, 0}, {WaterLevelKind::Confined, 10}, {WaterLevelKind::Spring, 10},
    };
    for (const std::int32_t version : kIntervalVersions) {
        SCOPED_TRACE(version);
        const std::vector<WaterLevelValue> values = waterLevelsRead(version, points);
        ASSERT_EQ(values.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(values[i].levelKind, expected[i].first) << i;
            EXPECT_EQ(values[i].horizon, expected[i].second) << i;
        }
    }
}

// ---- All five readers ----

struct BoreholeStorage
{
    test::SectionReader read;
    // Held by reference, so the string has to outlive the static list below; a temporary would not
    // do.
    const std::wstring& name;
    std::function<std::string(std::int32_t version)> stream; // a small stream of each version
    std::vector<std::int32_t> versions;
};

const std::vector<BoreholeStorage>& boreholeStorages()
{
    // The count includes the depth: lithology has 3 texts to an entry, samples and consistency
    // have 2 and ground water has 4.
    const auto intervals = [](std::size_t textCount) {
        // The count is captured by value, since this function lives on in the static list after
        // the call has returned.
        return [textCount](std::int32_t version) {
            const EntryTexts texts(textCount, "1");
            // The points have two entries, none and one, so that cuts also fall around a point
            // without entries.
            return intervalStream(version, {{"1", {texts, texts}}, {"2", {}}, {"3", {texts}}});
        };
    };
    static const std::vector<BoreholeStorage> storages{
        {readCoordinates,
         kOldCoordinatesData,
         [](std::int32_t version) {
             // One point fills the columns of a linear object and the other leaves them empty, so
             // the tests below have to read this stream into a project of the linear type.
             return pointStream(
                 version, kLinearObject,
                 {{"1", 1, "x", "y", "z", "c", {"a", "b", "c", "d"}, "1"}, {"2", 1, "x", "y", "z"}});
         },
         {100, 101, 102, 103, 104}},
        {readLithology, kOldLithologyData, intervals(3), {100, 101, 102, 103}},
        {readSamples, kOldSamplesData, intervals(2), {100, 101, 102, 103}},
        {readWaterLevels, kOldGroundWaterData, intervals(4), {100, 101, 102, 103}},
        {readConsistency, kOldConsistencyData, intervals(2), {100, 101, 102, 103}},
    };
    return storages;
}

TEST(BoreholeReaders, ACutStreamIsADamagedProject)
{
    for (const BoreholeStorage& storage : boreholeStorages()) {
        for (const std::int32_t version : storage.versions) {
            const std::string stream = storage.stream(version);
            // Each length from 0 to one byte short of the whole is tried. An empty stream is
            // therefore damage too, and no shortened stream may pass as complete.
            for (std::size_t length = 0; length < stream.size(); ++length) {
                SCOPED_TRACE(testing::Message() << std::string(storage.name.begin(), storage.name.end())
                                                << " " << version << " cut at " << length);
                // A new project for each cut keeps out whatever an earlier read left.
                DBProjectProxy project = projectOf(kLinearObject);
                EXPECT_TRUE(failsAsDamaged([&] {
                    readOldStorage(storage.read, project, storage.name, version, stream.substr(0, length));
                }));
            }
        }
    }
}

TEST(BoreholeReaders, CountsBeyondTheStreamAndNegativeOnesAreDamage)
{
    for (const BoreholeStorage& storage : boreholeStorages()) {
        SCOPED_TRACE(std::string(storage.name.begin(), storage.name.end()));
        // The first count of version 102 follows the one byte of the points, or opens the stream.
        const std::string prefix = storage.read == readCoordinates ? std::string(1, '\0') : std::string();
        const auto read = [&](std::int32_t count) {
            DBProjectProxy project = projectOf(kLinearObject);
            // Two bytes are left after the count, far too few for INT_MAX entries. A count of -5
            // has to be refused as well and not taken for an empty list.
            readOldStorage(storage.read, project, storage.name, 102,
                           prefix + OldRecordBuilder().int32(count).bytes("1\n").data());
            return project.points.size() + project.lithology.size() + project.samples.size() +
                   project.waterLevels.size() + project.consistency.size();
        };
        EXPECT_TRUE(failsAsDamaged([&] { read(INT_MAX); }));
        EXPECT_TRUE(failsAsDamaged([&] { read(-5); }));
    }
}

TEST(BoreholeReaders, MissingPartsAreSkippedAndDataWithoutAVersionIsNamed)
{
    for (const BoreholeStorage& storage : boreholeStorages()) {
        const std::string name(storage.name.begin(), storage.name.end());
        SCOPED_TRACE(name);
        DBProjectProxy project = projectOf(kLinearObject);
        EXPECT_EQ(standardErrorOf([&] {
                      // The first read finds no storage at all, the second finds a version without
                      // data. Both are normal for an older project and pass without a message.
                      storage.read(test::oldSection({}), project);
                      readOldStorage(storage.read, project, storage.name, 102, std::nullopt);
                  }),
                  "");
        // The layout depends on the version, so data without one cannot be read. The reader names
        // the storage in one line and returns instead of reporting damage.
        EXPECT_EQ(standardErrorOf([&] {
                      readOldStorage(storage.read, project, storage.name, std::nullopt, storage.stream(102));
                  }),
                  name + ": no record version, not converted\n");
        // The same project went through all three reads, so a sum of 0 shows that none of them
        // added an entry.
        EXPECT_EQ(project.points.size() + project.lithology.size() + project.samples.size() +
                      project.waterLevels.size() + project.consistency.size(),
                  0u);
    }
}

} // namespace
} // namespace kv
