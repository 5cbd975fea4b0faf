/*
 * Builds laboratory storages of the older project file in memory, runs `readLaboratory` over them
 * and compares the filled project with expected values, one storage and record version after
 * another. Helpers turn rows, rings and register entries into bytes, wrap them in storages, and
 * `readLab` reads these into a new project. Compression rings become visible through the samples
 * of a register, so ring tests supply both storages. Input is mostly given out of order and with
 * repeats, to pin down sorting and which duplicate wins. Later tests cover a full conversion with
 * its written file, damaged streams, and storages that are named on standard error but not
 * converted.
 */
#include "constants/old_format.h"
#include "converters/migrator/section_readers.h"

#include "converters/migrator/old_laboratory_builder.h"
#include "converters/migrator/old_project_builder.h"
#include "converters/migrator/old_project_checks.h"
#include "converters/migrator/old_section.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace kv {
namespace {

using test::CompoundEntry;
using test::Entry;
using test::failsAsDamaged;
using test::Form;
using test::formOf;
using test::kCyrillic;
using test::kCyrillicBytes;
using test::kRingMarkerBytes;
using test::oldDataStorage;
using test::OldRecordBuilder;
using test::putCodedRows;
using test::putIndexValues;
using test::registerData;
using test::registerStorage;
using test::Row;
using test::standardErrorOf;

// One ring record. `sample` and `test` pick the register's test it belongs to, by sample number
// and test kind; `first` and `second` end up as the last two of that set's four values, so {1, 21,
// 1.5, 2.25} gives {0, 0, 1.5, 2.25}.
struct Ring
{
    std::int32_t sample;
    std::int32_t test;
    double first;
    double second;
};

// Writes the bare record of 24 bytes, two 32-bit integers and two 64-bit reals. A count before the
// rings or an end mark after them is the caller's to write, since the versions differ in this.
void putRing(OldRecordBuilder& data, const Ring& ring)
{
    data.int32(ring.sample).int32(ring.test).real64(ring.first).real64(ring.second);
}

/// A compression storage of a counted version: its rows and rings.
std::string compressionData(std::int32_t version, const std::vector<Row>& rows,
                            const std::vector<Ring>& rings)
{
    OldRecordBuilder data;
    putCodedRows(data, formOf(version), rows);
    // The ring count must be there even for an empty list: 0 is then the last value of the data.
    data.int32(static_cast<std::int32_t>(rings.size()));
    for (const Ring& ring : rings)
        putRing(data, ring);
    return data.data();
}

// A storage whose stream of the same name holds one integer. Where it is placed matters: some
// versions look for it inside the compression storage, a later one beside it in the section.
CompoundEntry inputUnit(std::int32_t unit)
{
    return test::compoundStorage(
        kOldCompressionEnterData,
        {test::compoundStream(kOldCompressionEnterData, OldRecordBuilder().int32(unit).data())});
}

// Starts from a new project, so whatever the result holds is a default or came from `storages`.
// Tests that must show old values being replaced fill a project themselves and call
// `readLaboratory` directly. Exceptions of the reader pass through, which the damage tests rely
// on.
DBProjectProxy readLab(const std::vector<CompoundEntry>& storages)
{
    DBProjectProxy project;
    readLaboratory(test::oldSection(storages), project);
    return project;
}

// Keeps the order of the entries, so comparing the result checks the sorting of the samples as
// well as which ones exist.
std::vector<TextPair> sampleKeys(const DBProjectProxy& project)
{
    std::vector<TextPair> keys;
    for (const auto& [key, sample] : project.labSamples.entries())
        keys.push_back(key);
    return keys;
}

// The returned reference points into `project`, which must outlive it; the non-const parameter
// keeps a temporary project from being passed. A missing sample throws, which fails the test
// instead of dereferencing null.
const LabSampleData& sampleOf(DBProjectProxy& project, const std::wstring& point, const std::wstring& depth)
{
    const LabSampleData* sample = project.labSamples.find({point, depth});
    if (!sample)
        throw std::runtime_error("no such sample");
    return *sample;
}

LabCodeTriple triple(int code, std::wstring a, std::wstring b, std::wstring c)
{
    LabCodeTriple row;
    row.code = code;
    row.text1 = std::move(a);
    row.text2 = std::move(b);
    row.text3 = std::move(c);
    return row;
}

// The expected flag is a plain bool, whereas the records hold an integer; how a value such as 2
// turns into true or false depends on the version.
LabCodeValue codeValue(int code, bool flag, std::wstring text)
{
    LabCodeValue value;
    value.code = code;
    value.flag = flag;
    value.value = std::move(text);
    return value;
}

// ---- The project's laboratory defaults ----

/// The soil index values 5 "a" (flag 1), 2 "Песок" (flag 2), 5 "" (flag 0) of each version.
std::string soilIndexData(std::int32_t version)
{
    // Code 5 comes twice, on both sides of code 2: both rows must survive the sorting, and "a"
    // must stay ahead of the empty text as in the file.
    const std::vector<Row> rows{{5, {"a"}, 1}, {2, {kCyrillicBytes}, 2}, {5, {""}, 0}};
    OldRecordBuilder data;
    // Version 101 alone holds a marked list, written by hand below; the other versions share
    // `putIndexValues` and differ in the form chosen by `formOf`.
    if (version != 101) {
        putIndexValues(data, formOf(version), rows);
        return data.data();
    }
    // In a marked list the text "-1" stands for an empty one. The 77 between code and text must be
    // consumed by the reader but shows up in no expected value.
    for (const Row& row : rows)
        data.int32(row.code)
            .int32(77)
            .countedText(row.texts[0].empty() ? "-1" : row.texts[0])
            .int32(row.flag);
    // A marked list has no count; -999 in the place of the next code ends it.
    return data.int32(-999).data();
}

// Checks the sorted result for five versions, and that the flag 2 of code 2 reads as true in
// versions 100 to 102 but as false in 103 and 104.
TEST(LaboratoryReader, SoilIndexValuesOfEveryVersionReplaceTheDefaultsSortedByCode)
{
    for (const std::int32_t version : {100, 101, 102, 103, 104}) {
        // Inline records count only a flag of 1 as set, the others any flag but 0.
        const bool secondSet = version < 103;
        DBProjectProxy project;
        // The earlier value with code 9 makes a difference visible between replacing the list and
        // adding to it.
        project.labDefaultValues = {codeValue(9, true, L"old")};
        readLaboratory(
            test::oldSection({oldDataStorage(kOldSoilIndicesData, version, soilIndexData(version))}),
            project);
        EXPECT_EQ(project.labDefaultValues,
                  (std::vector<LabCodeValue>{codeValue(2, secondSet, kCyrillic), codeValue(5, true, L"a"),
                                             codeValue(5, false, L"")}))
            << version;
    }
    // An empty list replaces the defaults as well; a marked list ends at -1 too, and what follows is not
    // read.
    for (const std::string& data : {OldRecordBuilder().int32(-999).int32(1).data(),
                                    OldRecordBuilder().int32(-1).bytes("rest").data()}) {
        DBProjectProxy project;
        project.labDefaultValues = {codeValue(9, true, L"old")};
        readLaboratory(test::oldSection({oldDataStorage(kOldSoilIndicesData, 101, data)}), project);
        EXPECT_TRUE(project.labDefaultValues.empty());
    }
}

TEST(LaboratoryReader, TheGroundClassificationOptionIsOnlyInVersion100)
{
    const auto optionOf = [](std::int32_t version) {
        return readLab({oldDataStorage(kOldGroundClassData, version, OldRecordBuilder().int32(3).data())})
            .labOptionB;
    };
    EXPECT_EQ(optionOf(100), 3);
    // Starts at -1, so the 0 expected below shows both that the reading finished and that the
    // option kept its default instead of taking the stored 3.
    std::int32_t later = -1;
    EXPECT_EQ(standardErrorOf([&] { later = optionOf(101); }),
              "STORAGE_CLASS_GROUND_DATA: record version 101, not converted\n");
    EXPECT_EQ(later, 0);
}

/// The shear texts 3 "c", 1 "Песок" of each version.
std::string shearData(std::int32_t version)
{
    const std::vector<Row> rows{{3, {"c"}}, {1, {kCyrillicBytes}}};
    OldRecordBuilder data;
    if (version != 101) {
        putCodedRows(data, formOf(version), rows);
        return data.data();
    }
    // A marked shear list opens with an integer before its first row: 0 here, where rows follow.
    // The test below gives -2222 alone for a list without rows.
    data.int32(0);
    for (const Row& row : rows)
        data.int32(row.code).int32(77).countedText(row.texts[0]);
    // Stands where the next code would be and ends the list; unlike the soil index list, the rows
    // here carry no flag.
    return data.int32(-1).data();
}

TEST(LaboratoryReader, ShearTextsOfEveryVersionReplaceTheDefaultsSortedByCode)
{
    for (const std::int32_t version : {100, 101, 102, 103, 104}) {
        const DBProjectProxy project = readLab({oldDataStorage(kOldShearData, version, shearData(version))});
        EXPECT_EQ(project.labDefaultTexts, (std::vector<LabCodeText>{{1, kCyrillic}, {3, L"c"}})) << version;
    }
    // A stored but empty list still clears the text set here beforehand, so having no rows is not
    // treated like having no storage.
    DBProjectProxy project;
    project.labDefaultTexts = {{9, L"old"}};
    readLaboratory(
        test::oldSection({oldDataStorage(kOldShearData, 101, OldRecordBuilder().int32(-2222).data())}),
        project);
    EXPECT_TRUE(project.labDefaultTexts.empty());
    EXPECT_TRUE(readLab({}).labDefaultTexts.empty());
}

TEST(LaboratoryReader, SwellingRowsOfEveryVersionReplaceTheDefaultsSortedByCode)
{
    // Version 100 stores the rows in their class's archive form, later versions inline.
    for (const auto& [version, form] :
         {std::pair{100, Form::Archive}, {103, Form::Inline}, {101, Form::Inline}}) {
        // The form is stated for each version instead of coming from `formOf`: version 101 holds
        // inline rows here, although the soil index and shear data of that version are marked
        // lists. The empty middle text of code 1 must come back as an empty text.
        OldRecordBuilder data;
        putCodedRows(data, form, {{2, {"a", "b", "c"}}, {1, {kCyrillicBytes, "", "f"}}});
        const DBProjectProxy project = readLab({oldDataStorage(kOldSwellingData, version, data.data())});
        EXPECT_EQ(project.labDefaultRows,
                  (std::vector<LabCodeRow>{{1, kCyrillic, L"", L"f"}, {2, L"a", L"b", L"c"}}))
            << version;
    }
}

TEST(LaboratoryReader, LaboratoryNumbersOfVersions100And101)
{
    // The stored 64-bit reals become floats in the project. These three values are exact in both
    // types, so comparing them for equality is sound.
    const std::string numbers = OldRecordBuilder().real64(1.25).real64(3.5).real64(0.125).data();
    for (const std::int32_t version : {100, 101}) {
        const DBProjectProxy project =
            readLab({oldDataStorage(kOldCompressionNumbersData, version, numbers)});
        EXPECT_EQ(project.labNumbers, (LabNumbers{1.25f, 3.5f, 0.125f})) << version;
    }
    // Version 102 carries the same bytes but is only named on standard error, so the numbers must
    // equal a default `LabNumbers`.
    LabNumbers later;
    EXPECT_EQ(standardErrorOf([&] {
                  later = readLab({oldDataStorage(kOldCompressionNumbersData, 102, numbers)}).labNumbers;
              }),
              "STORAGE_COMPRESSDATA_DATA: record version 102, not converted\n");
    EXPECT_EQ(later, LabNumbers{});
}

// ---- Compression rows, input unit and rings ----

/// A register of one compression test for each of the samples 1 and -1, so that their rings show.
CompoundEntry compressionTests()
{
    // The samples lie at points "1" and "2", both at depth "1". Each test needs its one row: a
    // compression test without rows gives no set, and a ring would then have nothing to fill.
    return registerStorage(103, {{1, "1", "1", 21, 0, {}, {}, {{1, {"r", "s", "t"}}}},
                                 {-1, "2", "1", 21, 0, {}, {}, {{1, {"r", "s", "t"}}}}});
}

// Looks at kind 21 alone, the one kind that `compressionTests` registers, at the depth "1" used
// there.
std::array<float, 4> setValues(DBProjectProxy& project, const std::wstring& point)
{
    return sampleOf(project, point, L"1").testSets.at(21).values;
}

TEST(LaboratoryReader, CompressionStoragesOfEveryVersionGiveRowsSortedByCodeAndRings)
{
    // The two rows of code 5 must both be kept, with "a" before "d" as in the file, after the row
    // of code 2.
    const std::vector<Row> rows{{5, {"a", "b", "c"}}, {2, {kCyrillicBytes, "", "x"}}, {5, {"d", "e", "f"}}};
    // The first two rings find their tests. {1, 24} names a kind that sample 1 has no test of and
    // {77, 21} a sample missing from the register; both must be dropped without an error.
    const std::vector<Ring> rings{{-1, 21, 7, 8}, {1, 21, 1.5, 2.25}, {1, 24, 9, 9}, {77, 21, 9, 9}};
    // The same rows and rings as a marked list for version 101: no counts, "-1" for an empty text,
    // and end marks in the places of the next code and the next sample.
    OldRecordBuilder marked;
    marked.int32(0);
    for (const Row& row : rows) {
        marked.int32(row.code).int32(77);
        for (const std::string& text : row.texts)
            marked.countedText(text.empty() ? "-1" : text);
    }
    // -1 ends the rows; then the marker text and a 0 announce the rings. Another text, or -3333
    // instead of the 0, means that the rings are not taken, as the next test shows.
    marked.int32(-1).countedText(kRingMarkerBytes).int32(0);
    for (const Ring& ring : rings)
        putRing(marked, ring);
    // Ends the rings. The first ring has sample number -1, so a reader that took -1 for an end
    // mark here would lose them all.
    marked.int32(-3);

    // `inCompression` goes inside the compression storage and `inSection` beside it, so that a
    // case can offer an input unit in either place or in both.
    struct Case
    {
        std::int32_t version;
        std::string data;
        std::vector<CompoundEntry> inCompression;
        std::vector<CompoundEntry> inSection;
        int unit;
    };
    // Versions 100 and 101 ignore the unit 2 stored inside and give 1. Version 102 takes the inner
    // 2 although 3 lies beside the storage, version 103 takes the outer 3, and version 104, given
    // none, falls back to 1.
    for (const Case& c : std::vector<Case>{
             {100, compressionData(100, rows, rings), {inputUnit(2)}, {}, 1},
             {101, marked.data(), {inputUnit(2)}, {}, 1},
             {102, compressionData(102, rows, rings), {inputUnit(2)}, {inputUnit(3)}, 2},
             {103, compressionData(103, rows, rings), {}, {inputUnit(3)}, 3},
             {104, compressionData(104, rows, rings), {}, {}, 1},
         }) {
        std::vector<CompoundEntry> storages = c.inSection;
        CompoundEntry compression = oldDataStorage(kOldCompressionData, c.version, c.data);
        compression.children.insert(compression.children.begin(), c.inCompression.begin(),
                                    c.inCompression.end());
        storages.push_back(compression);
        // Without registered samples the rings would leave no trace in the project, so each case
        // gets the same two.
        storages.push_back(compressionTests());
        DBProjectProxy project = readLab(storages);
        EXPECT_EQ(project.labDefaultTriples,
                  (std::vector<LabCodeTriple>{triple(2, kCyrillic, L"", L"x"), triple(5, L"a", L"b", L"c"),
                                              triple(5, L"d", L"e", L"f")}))
            << c.version;
        EXPECT_EQ(project.compressionInputUnit, c.unit) << c.version;
        EXPECT_EQ(setValues(project, L"1"), (std::array<float, 4>{0, 0, 1.5f, 2.25f})) << c.version;
        EXPECT_EQ(setValues(project, L"2"), (std::array<float, 4>{0, 0, 7, 8})) << c.version;
        // The ring of kind 24 must not create a set of its own for sample 1.
        EXPECT_FALSE(sampleOf(project, L"1", L"1").testSets.contains(24));
    }
}

TEST(LaboratoryReader, AMarkedCompressionStorageEndsWhereItsMarkersSay)
{
    const Ring ring{1, 21, 4, 5};
    // Appends the same valid ring and an end mark to each head, so the head alone decides whether
    // the ring counts. The end mark is -2 here and -3 in the test before; both end the list.
    const auto ringsAfter = [&](const OldRecordBuilder& head) {
        OldRecordBuilder data = head;
        putRing(data, ring);
        return data.int32(-2).data();
    };
    // What a set holds when no ring reaches it: the last two values are 2.5 by default, not 0.
    const std::array<float, 4> untouched{0, 0, 2.5f, 2.5f};
    struct Case
    {
        const char* what;
        std::string data;
        std::array<float, 4> values;
    };
    // Each head starts with -2222, the mark for no rows. The first case goes on to read the ring
    // and gives 4 and 5. The other two stop early, and the ring bytes left over must not count as
    // damage.
    for (const Case& c : std::vector<Case>{
             {"no rows",
              ringsAfter(OldRecordBuilder().int32(-2222).countedText(kRingMarkerBytes).int32(0)),
              {0, 0, 4, 5}},
             {"another marker", ringsAfter(OldRecordBuilder().int32(-2222).countedText("Other").int32(0)),
              untouched},
             {"no rings",
              ringsAfter(OldRecordBuilder().int32(-2222).countedText(kRingMarkerBytes).int32(-3333)),
              untouched},
         }) {
        DBProjectProxy project =
            readLab({oldDataStorage(kOldCompressionData, 101, c.data), compressionTests()});
        EXPECT_TRUE(project.labDefaultTriples.empty()) << c.what;
        EXPECT_EQ(setValues(project, L"1"), c.values) << c.what;
    }
}

// ---- The sample register ----

/// Tests of the samples of points 10, 9, A, 07 and 7, not in key order.
std::vector<Entry> registerEntries()
{
    // The copies made by `test` share this key and sample number, so their data must gather in one
    // sample. The laboratory number 101 is later overridden by the text for sample 1 in
    // `manualNumbers`.
    const Entry sample1{1, "10", "2.0", 0, 101};
    auto test = [&](std::int32_t kind) {
        Entry entry = sample1;
        entry.kind = kind;
        return entry;
    };
    std::vector<Entry> entries;
    // The entry of kind -1 carries the index values and the fractions. Fraction 3 comes twice, and
    // the first text, "f3", must win over "again".
    Entry index = test(-1);
    index.index = {{7, {"x"}, 1}, {3, {kCyrillicBytes}, 0}};
    index.fractions = {{3, {"f3"}}, {1, {"f1"}}, {3, {"again"}}};
    entries.push_back(index);
    Entry other = test(-1);
    other.sample = 2; // the same key under another sample number: not the sample's
    other.index = {{1, {"no"}, 1}};
    entries.push_back(other);
    // The rows come as 2, 1 and are expected as 1, 2.
    Entry compression = test(21);
    compression.compression = {{2, {"a", "b", "c"}}, {1, {"d", "e", "f"}}};
    entries.push_back(compression);
    Entry another = test(23);
    another.compression = {{1, {"g", "h", "i"}}};
    entries.push_back(another);
    // A second test of kind 21 for the same sample: the first one stands, and row 9 must not
    // appear in the result.
    Entry repeated = test(21);
    repeated.compression = {{9, {"no", "no", "no"}}};
    entries.push_back(repeated);
    entries.push_back(test(22)); // no rows, no set
    Entry shear = test(1);
    shear.shear = {{4, {"s4"}}, {2, {"s2"}}};
    shear.swelling = {{3, {"j", "k", "l"}}, {1, {"m", "n", "o"}}};
    entries.push_back(shear);
    Entry laterShear = test(1); // shear rows only: its empty swelling list leaves the rows
    // Must not show up: the first shear list stays, so the sample keeps just "s2" and "s4".
    laterShear.shear = {{5, {"s5"}}};
    entries.push_back(laterShear);
    // The first text of a shrinkage row becomes its number and the other six its cells. Rows are
    // ordered by that number, 3 before 20, where comparing the texts would put "20" first.
    Entry shrinkage = test(2);
    shrinkage.shear = {{1, {"t"}}};
    shrinkage.shrinkage = {{0, {"20", "1", "2", "3", "4", "5", "6"}},
                           {0, {"3", "a", "b", "c", "d", "e", "f"}}};
    entries.push_back(shrinkage);
    entries.push_back(test(2)); // no shrinkage rows: the rows stay
    // Entries of kind 30 add no rows or sets, which leaves samples with little more than their
    // numbers. -1 would read as a huge laboratory number, but sample 3 also has a manual one.
    entries.push_back({3, "9", "1", 30, -1});
    entries.push_back({7, "9", "10", 30, 8});
    entries.push_back({8, "9", "9.5", 30, 9}); // depths of a numbered point by value: 1, 9.5, 10
    entries.push_back({4, "A", "1", 30, 5});
    // "07" and "7" are different points, though equal as numbers, and must remain two samples.
    entries.push_back({5, "07", "2", 30, 6});
    entries.push_back({6, "7", "2.0", 30, 7});
    return entries;
}

std::string manualNumbers()
{
    OldRecordBuilder data;
    // One value is the option expected in `labOptionC`, the other the count of the four rows; both
    // are 4 here.
    data.int32(4).int32(4);
    // Sample 99 is not in the register, so "lost" is dropped. Sample 3 comes twice and the later
    // text wins, the opposite of the repeated tests in the register, where the first one stands.
    for (const auto& [sample, text] : std::vector<std::pair<int, std::string>>{
             {1, kCyrillicBytes}, {99, "lost"}, {3, "first"}, {3, "second"}})
        data.int32(sample).line(text);
    return data.data();
}

std::string rockGrounds(std::int32_t version)
{
    // Holds one record, for sample 4, of kind 3 and with a Cyrillic text. The versions differ in
    // order: version 100 puts the three texts right after the sample number, the later layout puts
    // them after the 77. Neither the 77 nor "t1" to "t3" reach the expected sample.
    OldRecordBuilder data;
    data.int32(1);
    if (version == 100)
        data.int32(4).line("t1").line("t2").line("t3").int32(3).int32(77).line(kCyrillicBytes);
    else
        data.int32(-5).int32(4).int32(3).int32(77).line("t1").line("t2").line("t3").line(kCyrillicBytes);
    return data.data();
}

TEST(LaboratoryReader, TheRegisterOfEveryConvertedVersionBecomesPerSampleData)
{
    for (const std::int32_t version : {100, 102, 103}) {
        // Compression rows are left out, so the sets get their rows from the register alone, while
        // the ring of kind 21 still fills its set. Rock ground data changes its layout along with
        // the register version, so the loop covers both.
        DBProjectProxy project = readLab({
            oldDataStorage(kOldCompressionData, 102,
                           compressionData(102, {}, {{1, 21, 1.5, 2.5}, {1, 24, 9, 9}})),
            oldDataStorage(kOldRockGroundData, version == 100 ? 100 : 104,
                           rockGrounds(version == 100 ? 100 : 104)),
            oldDataStorage(kOldManualLabNumbersData, 100, manualNumbers()),
            registerStorage(version, registerEntries()),
        });
        SCOPED_TRACE(version);
        EXPECT_EQ(project.labOptionA, version != 100);
        EXPECT_EQ(project.labOptionC, 4);
        // Points that are numbers sort by value and before "A", so "9" precedes "10"; depths do
        // likewise, giving 1, 9.5, 10 for point "9".
        EXPECT_EQ(sampleKeys(project), (std::vector<TextPair>{{L"07", L"2"},
                                                              {L"7", L"2.0"},
                                                              {L"9", L"1"},
                                                              {L"9", L"9.5"},
                                                              {L"9", L"10"},
                                                              {L"10", L"2.0"},
                                                              {L"A", L"1"}}));

        LabSampleData expected;
        expected.number = 1;
        expected.text = kCyrillic;
        expected.values = {codeValue(3, false, kCyrillic), codeValue(7, true, L"x")};
        // With the two fields filled below, sixteen fields are present although two fractions were
        // given: the others must exist with empty texts, not be absent.
        for (const int field : {5, 7, 9, 10, 11, 13, 15, 16, 17, 18, 19, 20, 21, 23})
            expected.texts[field] = L"";
        // Fraction 1 goes to field 4 and fraction 3 to field 6; the codes in the file are not the
        // keys of `texts`.
        expected.texts[4] = L"f1";
        expected.texts[6] = L"f3";
        expected.testSets[21] = {
            {triple(1, L"d", L"e", L"f"), triple(2, L"a", L"b", L"c")}, {8, 16, 8, 16}, {0, 0, 1.5f, 2.5f}};
        // No ring names kind 23, so its last two values remain at the default 2.5.
        expected.testSets[23] = {{triple(1, L"g", L"h", L"i")}, {8, 16, 8, 16}, {0, 0, 2.5f, 2.5f}};
        expected.textLists[1] = {{2, L"s2"}, {4, L"s4"}};
        expected.textLists[2] = {{1, L"t"}};
        if (version != 100) { // the raw entries hold no swelling or shrinkage rows
            expected.rows = {{1, L"m", L"n", L"o"}, {3, L"j", L"k", L"l"}};
            expected.tableRows = {{3, {L"a", L"b", L"c", L"d", L"e", L"f"}},
                                  {20, {L"1", L"2", L"3", L"4", L"5", L"6"}}};
        }
        EXPECT_EQ(sampleOf(project, L"10", L"2.0"), expected);

        // Everything not passed stays at its default, so comparing whole samples also catches data
        // that strayed in from another sample's entries.
        const auto plain = [](int number, std::wstring text, int kind = 0, std::wstring kindText = {}) {
            LabSampleData sample;
            sample.number = number;
            sample.text = std::move(text);
            sample.kind = kind;
            sample.kindText = std::move(kindText);
            return sample;
        };
        EXPECT_EQ(sampleOf(project, L"9", L"1"), plain(3, L"second")); // the later manual number
        EXPECT_EQ(sampleOf(project, L"A", L"1"), plain(4, L"5", 3, kCyrillic));
        EXPECT_EQ(sampleOf(project, L"07", L"2"), plain(5, L"6"));
        EXPECT_EQ(sampleOf(project, L"7", L"2.0"), plain(6, L"7"));
    }
}

TEST(LaboratoryReader, ARegisterReplacesTheSamplesAndItsLaboratoryNumberIsUnsigned)
{
    DBProjectProxy project;
    // A sample from before, under a key the register lacks, which must be gone after reading.
    project.labSamples.add(orderBySampleKey({L"1", L"1"}), {L"1", L"1"}, LabSampleData{});
    readLaboratory(test::oldSection({registerStorage(103, {{1, "5", "1", 30, -1}})}), project);
    EXPECT_EQ(sampleKeys(project), (std::vector<TextPair>{{L"5", L"1"}}));
    // The stored -1 is read as an unsigned 32-bit number: 2^32 - 1 = 4294967295.
    EXPECT_EQ(sampleOf(project, L"5", L"1").text, L"4294967295");

    // An empty register is still a register, so it removes the sample "5" just read.
    readLaboratory(test::oldSection({registerStorage(103, {})}), project);
    EXPECT_TRUE(project.labSamples.empty());
    // Without a register the manual numbers set only their option.
    project = readLab({oldDataStorage(kOldManualLabNumbersData, 103, manualNumbers())});
    EXPECT_EQ(project.labOptionC, 4);
    EXPECT_TRUE(project.labSamples.empty());
}

TEST(LaboratoryReader, AFractionOutsideTheOlderScaleIsDamageAndLeavesTheSamples)
{
    Entry entry{1, "1", "1", -1};
    // Code 1 is valid and comes first, while 17 has no field among the sixteen. The failure must
    // therefore leave no partly read sample in the project.
    entry.fractions = {{1, {"a"}}, {17, {"b"}}};
    DBProjectProxy project;
    EXPECT_TRUE(
        failsAsDamaged([&] { readLaboratory(test::oldSection({registerStorage(102, {entry})}), project); }));
    EXPECT_TRUE(project.labSamples.empty());
}

TEST(LaboratoryReader, AMarkedRegisterIsReadToItsEndAndNamedAsNotConverted)
{
    // A register of version 101 with items of several shapes, each opened by a negative mark or by
    // 12. In the items opened by 12 the byte decides what follows each 10: a text after 1, an
    // integer after 2, nothing after 9; -9 closes them.
    OldRecordBuilder data;
    data.int32(-555);
    data.int32(-888).int32(1).int32(2).byte(3).int32(-1).int32(10).int32(11).int32(-1); // bare items
    data.int32(-999).int32(1).int32(2).byte(3).int32(0).int32(10).int32(5).countedText("x").int32(-2);
    data.int32(-777).int32(1).int32(2).byte(0).int32(10).int32(5).countedText("x").int32(6).int32(-7);
    data.int32(12).int32(1).byte(1).int32(10).countedText("y").int32(10).countedText("z").int32(-9);
    data.int32(12).int32(1).byte(2).int32(10).int32(8).int32(-9);
    data.int32(12).int32(1).byte(9).int32(10).int32(-9);
    // -333 ends the whole register; a reader that reaches the end of the data without meeting it
    // must report damage.
    const std::string complete = data.int32(-333).data();

    DBProjectProxy project;
    EXPECT_EQ(standardErrorOf([&] {
                  readLaboratory(test::oldSection({oldDataStorage(kOldSampleRegisterData, 101, complete)}),
                                 project);
              }),
              "STORAGE_REESTR_DATA: record version 101, not converted\n");
    EXPECT_TRUE(project.labSamples.empty());
    // Although nothing is converted, the records are walked through, so cuts are noticed. The
    // first cut removes just the closing -333; the one at 30 bytes leaves a single byte of the -1
    // that closes the first item, which starts at byte 29.
    for (const std::size_t cut : {complete.size() - 4, complete.size() / 2, std::size_t{30}})
        EXPECT_TRUE(failsAsDamaged([&] {
            readLab({oldDataStorage(kOldSampleRegisterData, 101, complete.substr(0, cut))});
        })) << cut;
}

TEST(LaboratoryReader, AnOlderProjectKeepsItsLaboratoryInTheWrittenFile)
{
    std::vector<Entry> entries = registerEntries();
    // Removes two of the seven samples, which leaves the five expected below.
    std::erase_if(entries, [](const Entry& entry) { return entry.point == "07" || entry.point == "7"; });
    const std::string file = test::oldProjectFile(
        103, {test::compoundStorage(
                 L"STORAGE_LAB_PROBY",
                 {oldDataStorage(kOldSoilIndicesData, 103, soilIndexData(103)),
                  oldDataStorage(kOldShearData, 103, shearData(103)),
                  oldDataStorage(kOldCompressionData, 102,
                                 compressionData(102, {{2, {"a", "b", "c"}}}, {{1, 21, 1.5, 2.5}})),
                  oldDataStorage(kOldCompressionNumbersData, 101,
                                 OldRecordBuilder().real64(1.25).real64(3.5).real64(0.125).data()),
                  oldDataStorage(kOldRockGroundData, 104, rockGrounds(104)),
                  oldDataStorage(kOldManualLabNumbersData, 100, manualNumbers()),
                  registerStorage(103, entries)})});
    const test::RoundTrip trip = test::convertAndReadBack(file);
    const auto& converted = trip.converted;
    const Ref<DBProject>& project = trip.readBack;
    // Stops here if the samples were lost in the conversion; otherwise two empty lists would
    // compare as equal further down.
    ASSERT_EQ(converted->labSamples.size(), 5u);

    // The file read back is compared with the converted project, not with literals: the tests
    // above settle what the readers give, and this one that writing and reading the new file keeps
    // it.
    EXPECT_EQ(project->getLabDefaultValues(), converted->labDefaultValues);
    EXPECT_EQ(project->getLabDefaultTexts(), converted->labDefaultTexts);
    EXPECT_EQ(project->getLabDefaultTriples(), converted->labDefaultTriples);
    EXPECT_EQ(project->getLabNumbers(), (LabNumbers{1.25f, 3.5f, 0.125f}));
    EXPECT_EQ(project->getLabOptionC(), 4);
    ASSERT_EQ(project->getLabSamples().size(), converted->labSamples.size());
    for (const auto& [key, sample] : converted->labSamples.entries()) {
        const auto read = project->getLabSamples().find(key);
        // Must stop the test, since `read->second` below is not valid for the end iterator.
        ASSERT_NE(read, project->getLabSamples().end());
        EXPECT_EQ(read->second, sample) << QString::fromStdWString(key.first).toStdString();
    }
}

// ---- Damage and versions left out ----

TEST(LaboratoryReader, EveryStorageCutShortOrWithBytesAfterItsRecordsIsDamage)
{
    // Version 101 is missing on purpose: its marked lists accept bytes after their end mark and
    // join the cases after the check with lengthened streams.
    const std::vector<std::pair<std::int32_t, std::wstring>> lists{
        {100, kOldSoilIndicesData}, {102, kOldSoilIndicesData}, {103, kOldSoilIndicesData},
        {100, kOldShearData},       {102, kOldShearData},       {103, kOldShearData}};
    std::vector<CompoundEntry> cases;
    for (const auto& [version, name] : lists)
        cases.push_back(oldDataStorage(name, version,
                                       name == kOldShearData ? shearData(version) : soilIndexData(version)));
    const std::vector<Row> rows{{1, {"a", "b", "c"}}};
    for (const std::int32_t version : {100, 102, 103})
        cases.push_back(
            oldDataStorage(kOldCompressionData, version, compressionData(version, rows, {{1, 2, 3, 4}})));
    for (const std::int32_t version : {100, 101})
        cases.push_back(oldDataStorage(kOldRockGroundData, version, rockGrounds(version)));
    cases.push_back(oldDataStorage(kOldGroundClassData, 100, OldRecordBuilder().int32(3).data()));
    cases.push_back(oldDataStorage(kOldCompressionNumbersData, 101,
                                   OldRecordBuilder().real64(1).real64(2).real64(3).data()));
    cases.push_back(oldDataStorage(kOldManualLabNumbersData, 100, manualNumbers()));
    for (const std::int32_t version : {100, 102, 103})
        cases.push_back(registerStorage(version, registerEntries()));
    const auto read = [](const CompoundEntry& changed) { readLab({changed}); };
    // Has to run before the marked lists are added to `cases`, because added bytes are no damage
    // for those.
    test::expectLengthenedStreamsDamaged(cases, read);

    // The marked lists end at their marks and read nothing after them; cut short they are damage.
    cases.push_back(oldDataStorage(kOldSoilIndicesData, 101, soilIndexData(101)));
    cases.push_back(oldDataStorage(kOldShearData, 101, shearData(101)));
    test::expectCutStreamsDamaged(cases, read);
}

TEST(LaboratoryReader, AHugeCountIsDamageBeforeAnythingIsRead)
{
    // 2147483647 records cannot fit in the few bytes given, so the count has to be checked against
    // the data before memory is reserved for it.
    const std::string huge = OldRecordBuilder().int32(0x7FFFFFFF).data();
    // The register has two integers ahead of its count, so the huge value comes third there. The
    // lambda names the parts of the pair in its capture because structured bindings could not be
    // captured directly before C++20.
    for (const auto& [name, data] : std::vector<std::pair<std::wstring, std::string>>{
             {kOldShearData, huge},
             {kOldCompressionData, huge},
             {kOldSampleRegisterData, OldRecordBuilder().int32(0).int32(0).int32(0x7FFFFFFF).data()}})
        EXPECT_TRUE(failsAsDamaged(
            [&, &stream = name, &bytes = data] { readLab({oldDataStorage(stream, 104, bytes)}); }));
    // A negative count is damage as well.
    EXPECT_TRUE(failsAsDamaged(
        [] { readLab({oldDataStorage(kOldShearData, 102, OldRecordBuilder().int32(-4).data())}); }));
}

TEST(LaboratoryReader, AListedStreamThatCannotBeOpenedIsDamage)
{
    // At 5000 bytes the stream is over the 4096 up to which a compound file keeps streams in its
    // shared mini stream, so it has sectors of its own for its directory entry to point at.
    std::string file = test::buildCompoundFile(
        {test::compoundStorage(L"SECTION", {oldDataStorage(kOldShearData, 102, std::string(5000, 'x'))})});
    // The entry stays in the directory, so the stream is still listed while its content cannot be
    // reached. This must count as damage, not as a storage without data.
    test::pointEntryBeyondFile(file, L"STORAGE_DATA", 1);
    EXPECT_TRUE(failsAsDamaged([&] {
        DBProjectProxy project;
        readLaboratory(CompoundFile::open(file)->root().storage(L"SECTION").value(), project);
    }));
}

TEST(LaboratoryReader, StoragesLeftOutAreNamedAndChangeNothing)
{
    // Would give nonzero values if a reader took it, so the zeros and empty lists expected at the
    // end show that it was left alone.
    const std::string data = OldRecordBuilder().int32(2).int32(5).data();
    DBProjectProxy project;
    const std::string named = standardErrorOf([&] {
        readLaboratory(test::oldSection({
                           oldDataStorage(kOldGroundClassData, 102, data),
                           oldDataStorage(kOldShearData, std::nullopt, data),
                           oldDataStorage(kOldSwellingData, std::nullopt, data),
                           oldDataStorage(kOldRockGroundData, std::nullopt, data),
                           oldDataStorage(kOldManualLabNumbersData, std::nullopt, data),
                           oldDataStorage(kOldSampleRegisterData, std::nullopt, data),
                           oldDataStorage(kOldSoilIndicesData, 103, std::nullopt), // no data: nothing to name
                       }),
                       project);
    });
    // One line for each storage with data, in a fixed order; a missing version is worded
    // differently from an unconverted one, and the soil index storage without data gives no line.
    EXPECT_EQ(named, "STORAGE_CLASS_GROUND_DATA: record version 102, not converted\n"
                     "STORAGE_SDVIG_DATA: no record version, not converted\n"
                     "STORAGE_SWELL_DATA: no record version, not converted\n"
                     "STORAGE_SKAL_DATA: no record version, not converted\n"
                     "STORAGE_MANUAL_LABN_DATA: no record version, not converted\n"
                     "STORAGE_REESTR_DATA: no record version, not converted\n");
    EXPECT_EQ(project.labOptionB, 0);
    EXPECT_EQ(project.labOptionC, 0);
    EXPECT_TRUE(project.labDefaultTexts.empty() && project.labDefaultRows.empty() &&
                project.labSamples.empty());
}

} // namespace
} // namespace kv
