/*
 * Pins down how the tables of a DBProjectProxy sort and which repeated keys they refuse, and
 * checks that a converted project is one the program itself can read. The table tests add entries
 * out of order and compare the keys that come out. The writer tests write a project, read it back
 * through DBFromFilev104Factory and, in two of them, write it again with the program's own writer,
 * where equal bytes show that nothing was lost or moved.
 */
#include "converters/migrator/converted_project.h"
#include "converters/migrator/converted_project_writer.h"

#include "model/project/file/db_from_file_v104_factory.h"
#include "model/project/file/project_file_writer.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kv {
namespace {

template <class Key, class Value>
std::vector<Key> keysOf(const ConvertedTable<Key, Value>& table)
{
    std::vector<Key> keys;
    for (const auto& entry : table.entries())
        keys.push_back(entry.first);
    return keys;
}

std::string written(const DBProjectProxy& project)
{
    std::ostringstream out;
    writeConvertedProject(out, project);
    return out.str();
}

std::string writtenByTheProgram(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

Ref<DBProject> readBack(const std::string& bytes)
{
    return makeRef<DBFromFilev104Factory>(QStringLiteral("obj.KVR"), bytes)->create();
}

TEST(ConvertedProject, KeysThatTieKeepTheOrderOfAddingAndOnlyIdenticalKeysRepeat)
{
    DBProjectProxy project;
    // Скв2 goes in before Скв1 and 12а before 12, so sorting by plain text would give another
    // order than the one expected.
    for (const wchar_t* name : {L"10", L"2", L"Скв2", L"Скв1", L"12а", L"12"})
        EXPECT_TRUE(project.addPoint(name, {}));
    EXPECT_FALSE(project.addPoint(L"2", {ExcavationKind::Pit, {}}));
    // Names without a leading number come first, as added. The others follow by number, so 2 is
    // ahead of 10, while 12а and 12 both count as 12 and stay as added.
    EXPECT_EQ(keysOf(project.points),
              (std::vector<std::wstring>{L"Скв2", L"Скв1", L"2", L"10", L"12а", L"12"}));
    EXPECT_EQ(project.points.find(L"2")->kind, ExcavationKind::Borehole) << "the first entry stays";

    // Per point: the depth counts only for points without a number.
    for (const TextPair& key :
         {TextPair{L"2", L"1.0"}, TextPair{L"10", L"0.5"}, TextPair{L"2", L"0.5"}, TextPair{L"2", L"1.0"},
          TextPair{L"Б", L"1"}, TextPair{L"А", L"2"}, TextPair{L"А", L"1"}}) {
        project.addLithology(key, {L"ИГЭ-1", L""});
        project.addChemistry(key, {});
    }
    // Lithology keeps a repeated key: 2 at 1.0 appears twice, with 0.5 between them as added. For
    // А the depth does sort, so 1 moves ahead of 2. Unlike in the table of points, names without a
    // number come last.
    EXPECT_EQ(keysOf(project.lithology), (std::vector<TextPair>{{L"2", L"1.0"},
                                                                {L"2", L"0.5"},
                                                                {L"2", L"1.0"},
                                                                {L"10", L"0.5"},
                                                                {L"А", L"1"},
                                                                {L"А", L"2"},
                                                                {L"Б", L"1"}}));
    EXPECT_EQ(keysOf(project.chemistry),
              (std::vector<TextPair>{
                  {L"2", L"1.0"}, {L"2", L"0.5"}, {L"10", L"0.5"}, {L"А", L"1"}, {L"А", L"2"}, {L"Б", L"1"}}))
        << "both depths of a numbered point, the repeat dropped";

    for (const wchar_t* name : {L"1а", L"1", L"10", L"9"})
        project.addStratigraphicIge(name, {});
    // 1а and 1 tie and stay as added; 9 ahead of 10 shows that numbers are compared, not texts.
    EXPECT_EQ(keysOf(project.stratigraphicIges), (std::vector<std::wstring>{L"1а", L"1", L"9", L"10"}));
}

TEST(ConvertedProject, OrdersSectionLinesAndColumnsByTheNumberInTheirNames)
{
    // Positions count from zero. In 25-25 the "-" is at 2, so one character is left and gives 2;
    // in 5-5 it is at 1, so nothing is left and the result is 0.
    const struct
    {
        const wchar_t* name;
        std::int64_t number;
    } cases[] = {
        {L"Разрез:12-12", 12}, // the part after ":" cut short before the "-" still begins with 12
        {L"7:3-3", 3},         {L"15", 15},
        {L"5-5", 0},   // the part is as long as the position of the "-" less one: empty
        {L"25-25", 2}, // one character of it
        {L"-3", -3},   // a leading "-" bounds nothing
        {L"1:2:3", 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(orderBySectionLineName(c.name).value, c.number)
            << QString::fromWCharArray(c.name).toStdString();
    // Column names are not cut at the "-": the rule for section lines would leave nothing of 3-й
    // and give 0.
    EXPECT_EQ(orderByIgkColumnName(L"ИГК:12").value, 12);
    EXPECT_EQ(orderByIgkColumnName(L"3-й").value, 3);

    DBProjectProxy project;
    for (const wchar_t* name : {L"И:2", L"И:10", L"ИГК:2", L"И:1"})
        EXPECT_TRUE(project.addIgkColumn(name, L"1"));
    EXPECT_FALSE(project.addIgkColumn(L"И:2", L"3"));
    // The letters before the ":" do not count, so И:2 and ИГК:2 tie and stay as added.
    EXPECT_EQ(keysOf(project.igkColumns), (std::vector<std::wstring>{L"И:1", L"И:2", L"ИГК:2", L"И:10"}));
}

TEST(ConvertedProject, OrdersLaboratorySamplesByPointNumberThenDepthValue)
{
    DBProjectProxy project;
    // 7 at 2 and 07 at 2.0 are equal in number but differ as texts, so both are taken. Only a key
    // with the same two texts is refused below.
    for (const TextPair& key : {TextPair{L"7", L"10"}, TextPair{L"A", L"2"}, TextPair{L"7", L"2"},
                                TextPair{L"07", L"2.0"}, TextPair{L"3", L"5,5"}, TextPair{L"3", L"5.4"}})
        EXPECT_TRUE(project.addLabSample(key, {}));
    EXPECT_FALSE(project.addLabSample({L"7", L"2"}, {}));
    // 5,5 reads as 5 where the comma stops the number; 7/2 and 07/2.0 tie.
    EXPECT_EQ(
        keysOf(project.labSamples),
        (std::vector<TextPair>{
            {L"3", L"5,5"}, {L"3", L"5.4"}, {L"7", L"2"}, {L"07", L"2.0"}, {L"7", L"10"}, {L"A", L"2"}}));
}

TEST(ConvertedProject, DefaultListsAreSortedByCode)
{
    DBProjectProxy project;
    // Code 5 is given twice and both entries stay. Only codes are compared below, so the order of
    // those two is left open.
    project.setLabDefaultValues({{5, false, L"a"}, {2, true, L"b"}, {5, false, L"c"}, {1, false, L"d"}});
    std::vector<int> codes;
    for (const LabCodeValue& value : project.labDefaultValues)
        codes.push_back(value.code);
    EXPECT_EQ(codes, (std::vector<int>{1, 2, 5, 5}));
}

TEST(ConvertedProjectWriter, AnEmptyProjectIsReadAsTheDefaultsOfANewProject)
{
    DBProjectProxy converted;
    converted.path = L"/home/geo/Участок.2/obj.kvr";
    // The expected start of the file needs its length of 18 spelled out, because the literal holds
    // zero bytes that would end it early. In it \x68\0\0\0 is 104 with the low byte first.
    const std::string bytes = written(converted);
    // Magic, version, then the three header bytes around the texts.
    EXPECT_EQ(bytes.substr(0, 18), std::string("KelvoraData\0\x68\0\0\0\x01\0", 18));
    const Ref<DBProject> project = readBack(bytes);
    // The name is the last part of the path set above, in its letter case, and not the obj.KVR
    // that readBack hands to the factory.
    EXPECT_EQ(project->getFileName(), L"obj.kvr");
    EXPECT_EQ(project->getTypeObject(), 1);
    EXPECT_EQ(project->getGranGostLaboratory(), 1);
    EXPECT_FALSE(project->getLabOptionA());
    EXPECT_EQ(project->getCompressionInputUnit(), 1);
    EXPECT_EQ(project->getLabNumbers(), (LabNumbers{2.5f, 2.5f, 0.f}));
    EXPECT_EQ(project->getSoundingGraphOptions(), (SoundingGraphOptions{0, 2, 0, 0}));
    EXPECT_EQ(project->getSectionLinesLayer(), L"Разрез_линии");
    EXPECT_EQ(project->getTerrainSectionGraphLayer(), L"Разрез_график");
    EXPECT_EQ(project->getProfileGraphLayer(), L"Продольный_геология_график");
    EXPECT_EQ(project->getCrossProfileTextLayer(), L"Поперечный_геология_текст");
    EXPECT_TRUE(project->getPoints().empty());
    EXPECT_TRUE(project->getChemistry().empty());
    // The program's own writer gives the same bytes for what it read.
    EXPECT_EQ(writtenByTheProgram(*project), bytes);
}

TEST(ConvertedProjectWriter, EveryTableTakesThePlaceTheProgramReadsItFrom)
{
    // Fields of one type that stand together get different values, such as 1, 2 and 3 for order1
    // to order3, so that two written in swapped places would show.
    DBProjectProxy converted;
    converted.path = L"/data/obj.KVR";
    converted.code = L"К-19";
    converted.name = L"Мост";
    converted.typeObject = 2;
    PointRecord record;
    record.x = L"100.5";
    record.picketNumber = L"ПК1";
    record.boreholeCategory = BoreholeCategory::Mapping;
    record.profileKind = ProfileKind::Cross;
    converted.addPoint(L"1", {ExcavationKind::Pit, {record}});
    converted.addPoint(L"2", {ExcavationKind::Borehole, {PointRecord{}}});
    converted.addLithology({L"1", L"2.5"}, {L"ИГЭ-1", L"x"});
    converted.addSample({L"1", L"1.0"}, SampleKind::Monolith);
    converted.addWaterLevel({L"1", L"3.0"}, {15, 6, 1, WaterLevelKind::Steady, 2});
    converted.addConsistency({L"1", L"2.5"}, 4);
    converted.labOptionB = 3;
    converted.compressionInputUnit = 2;
    converted.setLabDefaultTexts({{7, L"t"}});
    converted.labDefaultTriples = {{1, L"a", L"b", L"c", 0, L""}};
    converted.labNumbers = {1.5f, 2.5f, 3.5f};
    // Only some parts of the sample are filled, among them test set 21. The sets before it must
    // come back empty, which comparing the whole sample covers.
    LabSampleData sample;
    sample.number = 4;
    sample.text = L"12";
    sample.texts = {{4, L"10"}};
    sample.testSets[21].triples = {{1, L"0.1", L"0.2", L"0.3", 0, L""}};
    converted.addLabSample({L"1", L"1.0"}, sample);
    converted.addSounding({L"1", 1, L"I", L"01.02.2003"},
                          {SoundingReading{{L"0.2", L"1", L"2", L"3", L"4"}}});
    converted.addSoundingCoefficients(3, {{1, 2, 3}});
    converted.probeCalibrations = {{L"1", L"2", L"3", L"4", L"5", L"6", L"Rig", L"2003"}};
    converted.soundingFlagB = true;
    converted.addSectionLine(L"1-1", {{L"1", 1}, {L"2", 2}});
    converted.addSectionLineParams(L"1-1", {L"1", L"2", 0, 50, 100.f, 101.f});
    converted.addTerrainSectionLine(L"2-2", {{L"2", 1}});
    converted.addSectionRelief({L"1", L"2"}, {{L"5", L"0.5"}});
    converted.addTerrainModelLevels(1, {L"100", L"101"});
    converted.terrainModelFile = L"terrain.dwg";
    converted.profileFile = L"profile.dwg";
    converted.crossProfileFile = L"cross.dwg";
    converted.addIgkColumn(L"ИГК:1", L"1");
    // The first and the last of the thirty values are set, so a list that is shifted or one short
    // would show.
    ChemistryAnalysis analysis;
    analysis.values[0] = L"7.1";
    analysis.values[29] = L"last";
    converted.addChemistry({L"1", L"2.5"}, analysis);
    converted.stratigraphicOption = true;
    StratigraphicParam element;
    element.order1 = 1;
    element.order2 = 2;
    element.order3 = 3;
    element.groundCode = 12;
    converted.addStratigraphicIge(L"ИГЭ-1", element);

    const std::string bytes = written(converted);
    const Ref<DBProject> project = readBack(bytes);
    EXPECT_EQ(project->getCode(), L"К-19");
    EXPECT_EQ(project->getTypeObject(), 2);
    // An ASSERT stops the test here, since the next line dereferences begin(), which an empty
    // table does not allow. Point 1 sorts first, so that line meets the filled record.
    ASSERT_EQ(project->getPoints().size(), 2u);
    EXPECT_EQ(project->getPoints().begin()->second.records.front(), record);
    EXPECT_EQ(project->getLabSamples().begin()->second, sample);
    EXPECT_EQ(project->getChemistry().begin()->second, analysis);
    EXPECT_EQ(project->getProfileGeologyFile(), L"profile.dwg") << "the profile file stands for both";
    EXPECT_EQ(project->getCrossProfileGeologyFile(), L"cross.dwg");
    EXPECT_EQ(project->getStratigraphicIges().begin()->second.order1, 1);
    EXPECT_EQ(project->getStratigraphicIges().begin()->second.order2, 2);
    // Tables without a check of their own, such as the soundings and section lines, are covered
    // only by this comparison.
    EXPECT_EQ(writtenByTheProgram(*project), bytes);
}

TEST(ConvertedProjectWriter, WritesEveryEntryOfKeysThatTieOrRepeat)
{
    DBProjectProxy converted;
    converted.path = L"obj.KVR";
    // Neither name has a leading number, so they tie in the order, yet they are different keys and
    // both points must come back.
    converted.addPoint(L"Скв2", {});
    converted.addPoint(L"Скв1", {});
    converted.addLithology({L"Скв1", L"1.0"}, {L"ИГЭ-1", L""});
    converted.addLithology({L"Скв1", L"1.0"}, {L"ИГЭ-2", L""});
    // Unlike in readBack, the factory is kept in a variable, because it is asked for the entries
    // it left out after create() has read the bytes.
    auto reader = makeRef<DBFromFilev104Factory>(QStringLiteral("obj.KVR"), written(converted));
    const Ref<DBProject> project = reader->create();
    EXPECT_EQ(project->getPoints().size(), 2u);
    // The program keeps one row a point and depth, and tells the user of the other.
    EXPECT_EQ(project->getLithology().size(), 1u);
    // One row kept and one reported as left out show that the writer put both into the file,
    // although their keys are the same.
    EXPECT_EQ(reader->getLeftOutEntries(),
              (std::vector<LeftOutEntry>{{ProjectTable::Lithology, L"Скв1", L"1.0"}}));
}

} // namespace
} // namespace kv
