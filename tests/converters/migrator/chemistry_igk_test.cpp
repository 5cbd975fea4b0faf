/*
 * Checks how the chemistry and IGK column readers turn sections of older project files into tables
 * of a DBProjectProxy. Helpers write records field by field in the layout of one version,
 * sectionWith wraps them in a compound file, and a reader fills a fresh project whose entries are
 * compared in table order. The bytes must be in the layout that the version given to the reader
 * calls for. Damaged records must end in a KVException, while absent data just leaves the table
 * empty.
 */
#include "constants/old_format.h"
#include "converters/common/kv_exception.h"
#include "converters/migrator/section_readers.h"
#include "platform/text.h"

#include "converters/migrator/old_project_builder.h"

#include <gtest/gtest.h>

#include <climits>

namespace kv {
namespace {

using test::OldRecordBuilder;

/// The section storage `section` of a compound file holding the data storage `data`.
CompoundStorage sectionWith(const std::wstring& data, std::optional<std::int32_t> version,
                            std::string records)
{
    static std::vector<CompoundFile> files; // keeps each document alive for the test's run
    files.push_back(*CompoundFile::open(
        test::buildCompoundFile({test::oldSection(L"S", data, version, std::move(records))})));
    return *files.back().root().storage(L"S");
}

template <class Key, class Value>
std::vector<std::pair<Key, Value>> entriesOf(const ConvertedTable<Key, Value>& table)
{
    return {table.entries().begin(), table.entries().end()};
}

// ---- Chemistry ----

/// A chemistry record: point, depth, and thirty values "v1".."v30" with the point's name in front.
std::vector<std::string> chemistryTexts(const std::string& point, const std::string& depth)
{
    // Point and depth come first, so value n stands at index n + 1 and a record has 32 texts.
    std::vector<std::string> texts{point, depth};
    for (int i = 1; i <= 30; ++i)
        texts.push_back(point + "v" + std::to_string(i));
    return texts;
}

// The count is written as given, so a test can claim more records than follow. From version 102 a
// zero stands after the count and another before each record: one such record gives 1, 0, 0 and
// then its 32 lines. Version 100 puts a length with each text instead of writing lines.
std::string chemistryRecords(std::int32_t version, const std::vector<std::vector<std::string>>& records,
                             std::int32_t count)
{
    OldRecordBuilder data;
    data.int32(count);
    if (version >= 102)
        data.int32(0);
    for (const auto& record : records) {
        if (version >= 102)
            data.int32(0);
        for (const std::string& text : record)
            version == 100 ? data.countedText(text) : data.line(text);
    }
    return data.data();
}

std::string chemistryRecords(std::int32_t version, const std::vector<std::vector<std::string>>& records)
{
    return chemistryRecords(version, records, static_cast<std::int32_t>(records.size()));
}

// Keys come out in table order, so comparing them checks the sorting as well as which records were
// kept.
std::vector<TextPair> chemistryKeys(const DBProjectProxy& project)
{
    std::vector<TextPair> keys;
    for (const auto& [key, analysis] : project.chemistry.entries())
        keys.push_back(key);
    return keys;
}

DBProjectProxy readChemistryOf(std::optional<std::int32_t> version, const std::string& records)
{
    DBProjectProxy project;
    readChemistry(sectionWith(kOldChemistryData, version, records), project);
    return project;
}

TEST(ChemistryReader, ReadsEachLayoutIntoAnalysesByPointAndDepth)
{
    // In Windows-1251 \xD6 is Ц and \xD1\xEA\xE2 is Скв. The literal for Скв1 is split because a
    // hex escape would take in the digit 1 after it.
    for (const std::int32_t version : {100, 101}) {
        SCOPED_TRACE(version);
        // The depth is taken as it stands, whatever its first letter; a repeated key keeps its first.
        const DBProjectProxy project = readChemistryOf(
            version, chemistryRecords(version, {chemistryTexts("12", "\xD6 1.0"), chemistryTexts("12", "2.0"),
                                                chemistryTexts("12", "2.0"),
                                                chemistryTexts("\xD1\xEA\xE2"
                                                               "1",
                                                               "3")}));
        // Four records give three entries. Both depths of point 12 stay in the order of reading,
        // and Скв1, which has no leading number, comes last.
        EXPECT_EQ(chemistryKeys(project),
                  (std::vector<TextPair>{{L"12", L"Ц 1.0"}, {L"12", L"2.0"}, {L"Скв1", L"3"}}));
        const ChemistryAnalysis& analysis = (*std::prev(project.chemistry.entries().end())).second;
        EXPECT_EQ(analysis.values.front(), L"Скв1v1");
        EXPECT_EQ(analysis.values.back(), L"Скв1v30");
    }
}

TEST(ChemistryReader, TheLaterLayoutKeepsTheRecordsMarkedBeforeTheDepth)
{
    // A depth is kept only if it begins with Ц, and it loses the text up to the space: "ЦЦ 1"
    // becomes "1". A lone Ц has no space and stays whole. Points 4, 5 and 6 are dropped for a bare
    // number, a Latin C and an empty depth.
    const DBProjectProxy project = readChemistryOf(
        102, chemistryRecords(102, {chemistryTexts("1", "\xD6 2.5"), chemistryTexts("2", "\xD6 2.5 m"),
                                    chemistryTexts("3", "\xD6"), chemistryTexts("4", "2.5"),
                                    chemistryTexts("5", "C 2.5"), chemistryTexts("6", ""),
                                    chemistryTexts("7", "\xD6\xD6 1")}));
    EXPECT_EQ(chemistryKeys(project),
              (std::vector<TextPair>{{L"1", L"2.5"}, {L"2", L"2.5 m"}, {L"3", L"Ц"}, {L"7", L"1"}}));
    EXPECT_EQ((*project.chemistry.entries().begin()).second.values[29], L"1v30");
}

TEST(ChemistryReader, NothingThereReadsNothingAndDamageStopsTheConversion)
{
    EXPECT_TRUE(readChemistryOf(101, chemistryRecords(101, {})).chemistry.empty());
    // The same bytes that version 101 reads are passed over when no version is stored, and the
    // storage is named on standard error.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(
        readChemistryOf(std::nullopt, chemistryRecords(101, {chemistryTexts("1", "1")})).chemistry.empty());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("STORAGE_CHEMISTRY_DATA"), std::string::npos);
    DBProjectProxy project;
    readChemistry(
        *CompoundFile::open(test::buildCompoundFile({test::compoundStorage(L"S", {})}))->root().storage(L"S"),
        project);
    EXPECT_TRUE(project.chemistry.empty());

    const std::string record = chemistryRecords(101, {chemistryTexts("1", "1")});
    // Four cases promise more data than follows, such as a text of 1000 bytes where 2 are left. A
    // count of -5 must be refused too, not taken as none.
    for (const auto& [what, version, records] : std::vector<std::tuple<const char*, int, std::string>>{
             {"a huge count", 101, chemistryRecords(101, {chemistryTexts("1", "1")}, INT_MAX)},
             {"a negative count", 101, chemistryRecords(101, {}, -5)},
             {"a cut record", 101, record.substr(0, record.size() - 1)},
             {"a cut later record", 102, chemistryRecords(102, {chemistryTexts("1", "\xD6 1")}, 2)},
             {"a counted text longer than the rest", 100,
              OldRecordBuilder().int32(1).countedLength(1000).bytes("12").data()},
         }) {
        SCOPED_TRACE(what);
        EXPECT_THROW(readChemistryOf(version, records), KVException);
    }
}

// ---- IGK columns ----

std::vector<std::pair<std::wstring, std::wstring>> readColumnsOf(std::int32_t version,
                                                                 const std::string& records)
{
    DBProjectProxy project;
    readIgkColumns(sectionWith(kOldIgkColumnsData, version, records), project);
    return entriesOf(project.igkColumns);
}

// Writes one block: a 1, the counted name and four zeros. It returns the builder so that calls can
// be nested, the inner one writing first.
OldRecordBuilder& countedExcavation(OldRecordBuilder& data, const std::string& name)
{
    return data.int32(1).countedText(name).int32(0).int32(0).int32(0).int32(0);
}

// Here 777 closes a group and the text 888 closes the list. И:1 has blocks 1 and 2 and keeps 2; a
// group with no block, or only one without a name, gives no column.
TEST(IgkReader, TheFirstLayoutAddsTheLastExcavationOfEachGroupUpToTheLastGroup)
{
    OldRecordBuilder data;
    countedExcavation(countedExcavation(data.countedText("\xC8:1"), "1"), "2").int32(777); // two blocks
    countedExcavation(data.countedText("\xC8:2"), "").int32(777); // only an empty one
    data.countedText("\xC8:3").int32(777);                        // none
    countedExcavation(data.countedText("\xC8:4"), "4").int32(777);
    data.countedText("888");
    countedExcavation(data.countedText("\xC8:5"), "5").int32(777); // after the end
    EXPECT_EQ(readColumnsOf(100, data.data()),
              (std::vector<std::pair<std::wstring, std::wstring>>{{L"И:1", L"2"}, {L"И:4", L"4"}}));
    EXPECT_TRUE(readColumnsOf(100, OldRecordBuilder().countedText("888").data()).empty());
    EXPECT_THROW(readColumnsOf(100, OldRecordBuilder().countedText("\xC8:1").int32(777).data()), KVException)
        << "no last group";
}

// A column of version 101 has its own name last, after the excavations, each of which is followed
// by one more number.
std::string sectionLineColumn(const std::string& name, const std::vector<std::string>& excavations)
{
    OldRecordBuilder record;
    record.int32(static_cast<std::int32_t>(excavations.size()));
    for (const std::string& excavation : excavations)
        record.int32(0).int32(0).int32(1).int32(0).int32(1).int32(0).line(excavation).int32(7);
    return record.line(name).data();
}

// A column of versions 102 and 103 has its name ahead of the excavations, and no number follows
// them.
std::string countedColumn(const std::string& name, const std::vector<std::string>& excavations)
{
    OldRecordBuilder record;
    record.int32(0).int32(static_cast<std::int32_t>(excavations.size())).line(name);
    for (const std::string& excavation : excavations)
        record.int32(0).int32(0).int32(0).int32(0).int32(0).int32(0).line(excavation);
    return record.data();
}

TEST(IgkReader, TheLaterLayoutsAddEachExcavationAndTheColumnKeepsItsFirst)
{
    // For И:1 the empty excavation is passed over and Скв1 stays, as 2 does not replace it. И:0
    // has none and gives no column. И:1 and ИГК:1 tie on the number 1 and keep the order of
    // reading.
    const std::vector<std::pair<std::wstring, std::wstring>> expected{
        {L"И:1", L"Скв1"}, {L"ИГК:1", L"3"}, {L"И:2", L"5"}};
    const std::string first = "\xC8:1";
    const std::vector<std::string> columnNames{first, "\xC8:0", "\xC8\xC3\xCA:1", "\xC8:2"};
    const std::vector<std::vector<std::string>> excavations{{"", "\xD1\xEA\xE2\x31", "2"}, {}, {"3"}, {"5"}};
    std::string v101 = OldRecordBuilder().int32(4).data();
    std::string v102 = OldRecordBuilder().int32(0).int32(4).data();
    for (std::size_t i = 0; i < columnNames.size(); ++i) {
        v101 += sectionLineColumn(columnNames[i], excavations[i]);
        v102 += countedColumn(columnNames[i], excavations[i]);
    }
    EXPECT_EQ(readColumnsOf(101, v101), expected);
    EXPECT_EQ(readColumnsOf(102, v102), expected);
    EXPECT_EQ(readColumnsOf(103, v102), expected);
    EXPECT_THROW(readColumnsOf(102, OldRecordBuilder().int32(0).int32(INT_MAX).data()), KVException);
    // The cut byte ends the last column's name, so the three complete columns before it do not
    // save the conversion.
    EXPECT_THROW(readColumnsOf(101, v101.substr(0, v101.size() - 1)), KVException);
}

} // namespace
} // namespace kv
