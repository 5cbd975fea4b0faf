/*
 * Builds section storages in memory, runs them through readSections and checks what ends up in the
 * DBProjectProxy: lines with points and parameters, reliefs, layer names, the terrain model and
 * the profiles. Nearly every test goes through readSection, which starts from a fresh project, so
 * the cases share no state apart from the user notes that takeUserNotes collects. The expected
 * values fix how the storage mode and the record version together choose a stream and its layout.
 * Damaged streams must end in a KVException, while lines that a mode or version passes over are
 * only reported.
 */
#include "constants/old_format.h"
#include "converters/common/old_storage.h"
#include "converters/migrator/section_readers.h"
#include "model/entities/gl_line.h"

#include "drawing_storage_builder.h"

#include <gtest/gtest.h>

#include <optional>

namespace kv {
namespace {

using test::CompoundEntry;
using test::compoundPair;
using test::compoundStorage;
using test::int32Bytes;
using test::lineStorage;
using test::linesWithParameters;
using test::modeStorage;
using test::nameList;
using test::OldModelBuilder;
using test::OldRecordBuilder;
using test::OldSectionLine;
using test::sectionRecords;
using test::sectionStorage;

// Keeps the order of entries(), so comparing the result checks order as well as content. The
// points are dropped here and compared through find() where they matter.
std::vector<std::wstring> namesOf(const ConvertedTable<std::wstring, SectionPoints>& lines)
{
    std::vector<std::wstring> names;
    for (const auto& [name, points] : lines.entries())
        names.push_back(name);
    return names;
}

// The last argument of readSections stays at 102 throughout, so outcomes differ only through the
// entries given. Exceptions pass through, which the damage test relies on.
DBProjectProxy readSection(std::vector<CompoundEntry> children)
{
    DBProjectProxy project;
    readSections(sectionStorage(std::move(children)), project, 102);
    return project;
}

// Each stream holds a line with a name of its own, so the names found tell which stream was read.
// Mode 0 with version 102 gives C draw, while mode 1 with version 104 puts C digital among the
// terrain lines.
TEST(SectionReader, TheStorageModeAndRecordVersionChooseTheLinesRead)
{
    struct Case
    {
        std::optional<std::int32_t> mode;
        std::int32_t version;
        std::vector<std::wstring> lines;
        std::vector<std::wstring> terrainLines;
        bool params; // of every line read
    };
    // The rows of modes 0 and 2 fill only the section lines, those of mode 1 only the terrain
    // lines, and those of mode 3 both. 4 and -1 lie just outside that range and must give nothing.
    const Case cases[] = {
        {std::nullopt, 100, {L"A"}, {}, false},
        {std::nullopt, 101, {L"B"}, {}, false},
        {std::nullopt, 102, {}, {}, false},
        {0, 100, {L"B"}, {}, false},
        {0, 102, {L"C draw"}, {}, true},
        {1, 101, {}, {L"B"}, false},
        {1, 104, {}, {L"C digital"}, true},
        {2, 100, {L"A"}, {}, false},
        {3, 101, {L"B"}, {L"B terrain"}, false},
        {3, 102, {L"C"}, {L"C terrain"}, true},
        {4, 100, {}, {}, false},
        {-1, 101, {}, {}, false},
    };
    for (const Case& c : cases) {
        const bool older = c.version == 100 || c.version == 101;
        // Version 100 has two layouts for this stream: a name list when the mode is absent or 2,
        // otherwise the records of version 101. So mode 0 with version 100 expects B, not A.
        const std::string records = c.version == 100 && c.mode.value_or(2) == 2 ? nameList({{L"A", {}}})
                                    : older                                     ? sectionRecords({{L"B", {}}})
                                            : linesWithParameters({{L"C", {}}});
        std::vector<CompoundEntry> section{
            lineStorage(kOldSectionAddData, c.version,
                        {compoundPair(kRecordDataName, records),
                         compoundPair(kOldDataDraw, linesWithParameters({{L"C draw", {}}})),
                         compoundPair(kOldDataDigital, linesWithParameters({{L"C digital", {}}}))}),
            lineStorage(kOldTerrainSectionAddData, c.version,
                        {compoundPair(kOldDataDigital, older ? sectionRecords({{L"B terrain", {}}})
                                                             : linesWithParameters({{L"C terrain", {}}}))})};
        if (c.mode)
            section.push_back(modeStorage(*c.mode));
        // Standard error is captured and dropped, as this test looks only at the project. Each
        // capture must end before the next turn, because gtest allows one at a time.
        testing::internal::CaptureStderr();
        const DBProjectProxy project = readSection(std::move(section));
        testing::internal::GetCapturedStderr();
        const std::string what =
            "mode " + std::to_string(c.mode.value_or(99)) + " version " + std::to_string(c.version);
        EXPECT_EQ(namesOf(project.sectionLines), c.lines) << what;
        EXPECT_EQ(namesOf(project.terrainSectionLines), c.terrainLines) << what;
        // Parameters come with all lines of a case or with none: mode 3 expects one set for C at
        // version 102 and none for B at version 101.
        EXPECT_EQ(project.sectionLineParams.size(), c.params ? c.lines.size() : 0u) << what;
        EXPECT_EQ(project.terrainSectionLineParams.size(), c.params ? c.terrainLines.size() : 0u) << what;
    }

    // The terrain storage of mode 3 is read without the other one.
    const DBProjectProxy terrainOnly = readSection(
        {modeStorage(3), lineStorage(kOldTerrainSectionAddData, 101,
                                     {compoundPair(kOldDataDigital, sectionRecords({{L"T", {}}}))})});
    EXPECT_EQ(namesOf(terrainOnly.terrainSectionLines), std::vector<std::wstring>{L"T"});
}

// The stream is the same in all rows, and only the first row has the mode and version that read
// it. A single changed bit, as from 102 to 100, loses the line from the project, so a note has to
// name what was passed over.
TEST(SectionReader, LinesThatTheModeOrVersionLeavesUnreadAreTold)
{
    const std::string lines = linesWithParameters({{L"C", {}}});
    // A passed-over stream is named by storage and stream joined with a slash. For the unknown
    // mode 8 the note names the mode entry instead, and the stream gets no note of its own.
    const std::wstring draw = kOldSectionAddData + L"/" + kOldDataDraw;
    const struct
    {
        std::int32_t mode;
        std::int32_t version;
        std::vector<std::wstring> told;
    } cases[] = {
        {0, 102, {}},                                           // the mode's own stream
        {1, 102, {draw + L": " + kOldStorageModeNote + L" 1"}}, // mode 0 with one bit changed
        {0, 100, {draw + L": " + kOldStorageModeNote + L" 0"}}, // version 102 with one bit changed
        {8, 102, {kOldSectionMode + L": " + kOldStorageModeNote + L" 8"}},
    };
    // The notes outlive a single read, so those left by earlier tests are taken out first. Each
    // later call then returns the notes of its own case.
    takeUserNotes();
    for (const auto& c : cases) {
        testing::internal::CaptureStderr();
        const DBProjectProxy project =
            readSection({modeStorage(c.mode),
                         lineStorage(kOldSectionAddData, c.version, {compoundPair(kOldDataDraw, lines)})});
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(project.sectionLines.size(), c.told.empty() ? 1u : 0u) << c.mode << " " << c.version;
        EXPECT_EQ(takeUserNotes(), c.told) << c.mode << " " << c.version;
    }
}

// The same three lines go through three layouts and must come out alike. Versions 100 and 101 are
// read here without a mode storage; the layout with parameters needs mode 0 to have its stream
// chosen.
TEST(SectionReader, EachLayoutGivesItsLinesPointsAndParameters)
{
    // The second line has no points and must still be kept. If the last of two equal names won,
    // Разрез 1-1 would end up with Скв3 alone.
    const std::vector<OldSectionLine> lines{
        {L"Разрез 1-1", {{L"Скв1", 1}, {L"Скв2", 2}, {L"Скв10", 3}}},
        {L"Разрез 1-2", {}},
        {L"Разрез 1-1", {{L"Скв3", 1}}}, // the same name again: the first stays
    };
    const SectionPoints firstPoints{{L"Скв1", 1}, {L"Скв2", 2}, {L"Скв10", 3}};
    const std::pair<std::int32_t, std::string> layouts[] = {{100, nameList(lines)},
                                                            {101, sectionRecords(lines)}};
    for (const auto& [version, records] : layouts) {
        DBProjectProxy project =
            readSection({lineStorage(kOldSectionAddData, version, {compoundPair(kRecordDataName, records)})});
        EXPECT_EQ(namesOf(project.sectionLines), (std::vector<std::wstring>{L"Разрез 1-1", L"Разрез 1-2"}))
            << version;
        EXPECT_EQ(*project.sectionLines.find(L"Разрез 1-1"), firstPoints) << version;
        EXPECT_TRUE(project.sectionLines.find(L"Разрез 1-2")->empty());
    }

    DBProjectProxy withParams =
        readSection({modeStorage(0), lineStorage(kOldSectionAddData, 103,
                                                 {compoundPair(kOldDataDraw, linesWithParameters(lines))})});
    EXPECT_EQ(*withParams.sectionLines.find(L"Разрез 1-1"), firstPoints);
    // Three lines are stored but two sets expected, as the repeated name adds no parameters
    // either. The check is fatal because the next one dereferences a lookup.
    ASSERT_EQ(withParams.sectionLineParams.size(), 2u);
    // linesWithParameters supplies these values, since the lines above carry only names and
    // points. 2.5 and -1.25 have exact binary forms, so the floats can be compared for equality.
    EXPECT_EQ(*withParams.sectionLineParams.find(L"Разрез 1-2"),
              (SectionLineParams{L"Скв1", L"Скв2", 10, 20, 2.5f, -1.25f}));

    // A list that ends at once, and a line whose points end at once.
    EXPECT_TRUE(
        readSection({lineStorage(kOldSectionAddData, 100, {compoundPair(kRecordDataName, nameList({}))})})
            .sectionLines.empty());
}

struct Relief
{
    std::wstring first;
    std::wstring second;
    ReliefSteps steps;
};

// The second relief has no steps, which covers a step count of 0 and, in version 101, an end mark
// directly after the names. Скв2 occurs in both, so the key has to be the pair of names.
const std::vector<Relief> kReliefs{{L"Скв1", L"Скв2", {{L"0.5", L"1.5"}, {L"1", L"-2"}}},
                                   {L"Скв2", L"Скв3", {}}};

// Version 101 has no counts and relies on end marks. The others start with the number of reliefs
// and give a step count before the steps: version 102 writes 2, Скв1, Скв2, 2, the two steps,
// Скв2, Скв3, 0.
std::string reliefStream(std::int32_t version)
{
    OldModelBuilder stream;
    if (version == 101) {
        for (const Relief& relief : kReliefs) {
            stream.countedText(toNarrowString(relief.first)).countedText(toNarrowString(relief.second));
            // Here the relative mark comes before the increment, the reverse of the other
            // versions. The added blanks must be gone after reading, because the test compares
            // with the unpadded steps.
            for (const ReliefStep& step : relief.steps)
                stream.countedText(" " + toNarrowString(step.relativeMark) + " ")
                    .countedText(toNarrowString(step.increment) + " ")
                    .int32(0);
            // 111 stands where another step would begin and ends the relief; 777 stands where the
            // next relief's first name would be and ends the stream.
            stream.countedText("111");
        }
        return stream.countedText("777").data();
    }
    const auto text = [&](const std::wstring& value) {
        if (version == 100)
            stream.bytes(OldRecordBuilder().rawText(toNarrowString(value)).data());
        else
            stream.line(value);
    };
    stream.int32(static_cast<std::int32_t>(kReliefs.size()));
    for (const Relief& relief : kReliefs) {
        text(relief.first);
        text(relief.second);
        stream.int32(static_cast<std::int32_t>(relief.steps.size()));
        for (const ReliefStep& step : relief.steps) {
            // The extra number of a step precedes its two texts from version 103 on and follows
            // them in versions 100 and 102. On the wrong side it would be read as text.
            if (version >= 103)
                stream.int32(0);
            text(step.increment);
            text(step.relativeMark);
            if (version < 103)
                stream.int32(0);
        }
    }
    return stream.data();
}

TEST(SectionReader, ReliefsOfEveryVersionIncludingTheOldestAreConverted)
{
    for (const std::int32_t version : {100, 101, 102, 103}) {
        DBProjectProxy project = readSection(
            {lineStorage(kOldReliefData, version, {compoundPair(kRecordDataName, reliefStream(version))})});
        ASSERT_EQ(project.sectionReliefs.size(), kReliefs.size()) << version;
        for (const Relief& relief : kReliefs)
            EXPECT_EQ(*project.sectionReliefs.find({relief.first, relief.second}), relief.steps) << version;
    }
}

TEST(SectionReader, LayerNamesReplaceTheDefaultsOnlyWhenGiven)
{
    // All four lines are written whatever the version, so График is also present where version 101
    // is not given and the default must win.
    const auto layerStreams = [](std::optional<std::int32_t> version) {
        std::vector<CompoundEntry> entries{
            compoundPair(kOldSectionLayerData,
                         OldModelBuilder().line(L"Линии").line("").line(L"Текст").line(L"График").data()),
            compoundPair(kOldSectionTerrainLayerData,
                         OldModelBuilder().line("").line(L"Ш").line("").line("").data())};
        if (version)
            entries.push_back(compoundPair(kOldSectionAddLayerVersion, int32Bytes({*version})));
        return entries;
    };
    const SectionLayers d = kSectionLayers;
    struct Case
    {
        std::optional<std::int32_t> version;
        SectionLayers section;
        SectionLayers terrain;
    };
    // The terrain graph name is empty and so stays the default even at 101. At 102 neither stream
    // counts, and the names that are given are left out as well.
    const Case cases[] = {
        {std::nullopt, {L"Линии", d.hatch, L"Текст", d.graph}, {d.lines, L"Ш", d.text, d.graph}},
        {100, {L"Линии", d.hatch, L"Текст", d.graph}, {d.lines, L"Ш", d.text, d.graph}},
        {101, {L"Линии", d.hatch, L"Текст", L"График"}, {d.lines, L"Ш", d.text, d.graph}},
        {102, d, d},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        const DBProjectProxy project = readSection(layerStreams(c.version));
        const std::string reported = testing::internal::GetCapturedStderr();
        EXPECT_EQ(project.sectionLayers, c.section) << c.version.value_or(0);
        EXPECT_EQ(project.terrainSectionLayers, c.terrain) << c.version.value_or(0);
        // An empty optional compares unequal to 102, so a missing version must pass without a
        // report, as 100 and 101 do.
        EXPECT_EQ(reported.find("STORAGE_VER_SEC_ADD_LAYER") != std::string::npos, c.version == 102);
    }
}

// Each reader gets a storage with one recognisable value among zeros and empty texts. If a reader
// were skipped or stopped the ones after it, a value below would be missing.
TEST(SectionReader, TheSectionStorageRunsEveryReaderInTurn)
{
    OldModelBuilder terrain;
    for (int value = 0; value < 10; ++value)
        terrain.int32(0);
    terrain.line(L"рельеф.dwg").reals({0, 0, 0, 0, 0, 0, 0, 0}).int32(1).lineEntity(0, 0, 1, 1, 1);
    terrain.int32(0).bytes(int32Bytes({0})).int32(0);
    OldModelBuilder profile;
    profile.bytes(std::string(40, '\0')).line(L"профиль.dwg").line("").int32(0).int32(0).line("").line("");
    profile.reals({0, 0, 0, 0, 0, 0, 0, 0}).int32(0).int32(0);
    OldModelBuilder cross;
    cross.bytes(std::string(40, '\0')).line(L"поперечник.dwg").line("").line("").line("").int32(0);
    cross.reals({0, 0, 0, 0, 0, 0, 0, 0});

    const DBProjectProxy project = readSection(
        {lineStorage(kOldSectionAddData, 100, {compoundPair(kRecordDataName, nameList({{L"1", {}}}))}),
         lineStorage(kOldReliefData, 102, {compoundPair(kRecordDataName, reliefStream(102))}),
         lineStorage(kOldTerrainModelData, 100, {compoundPair(kRecordDataName, terrain.data())}),
         compoundPair(kOldSectionAddLayerVersion, int32Bytes({101})),
         compoundPair(kOldSectionLayerData, OldModelBuilder().line("a").line("b").line("c").line("d").data()),
         compoundPair(kOldProfileSaveType, int32Bytes({2})),
         lineStorage(kOldProfileData, 200, {compoundPair(kRecordDataName, profile.data())}),
         lineStorage(kOldCrossProfileData, 100, {compoundPair(kRecordDataName, cross.data())})});
    EXPECT_EQ(project.sectionLines.size(), 1u);
    EXPECT_EQ(project.sectionReliefs.size(), 2u);
    EXPECT_EQ(project.terrainModelFile, L"рельеф.dwg");
    EXPECT_EQ(project.terrainModelEntities.size(), 1u);
    // The fourth name d counts only because layer version 101 is among the entries; otherwise the
    // graph layer would keep its default.
    EXPECT_EQ(project.sectionLayers, (SectionLayers{L"a", L"b", L"c", L"d"}));
    EXPECT_EQ(project.profileFile, L"профиль.dwg");
    EXPECT_EQ(project.crossProfileFile, L"поперечник.dwg");
}

TEST(SectionReader, CutStreamsAndUnreadableElementsAreDamage)
{
    const std::string stream = linesWithParameters({{L"Разрез", {{L"Скв1", 1}}}});
    // Every proper prefix is tried, from the empty stream to the one lacking its last byte. Mode 0
    // matters: mode 1, for instance, would pass this stream over and throw nothing.
    for (std::size_t length = 0; length < stream.size(); ++length) {
        const auto section = {
            modeStorage(0),
            lineStorage(kOldSectionAddData, 102, {compoundPair(kOldDataDraw, stream.substr(0, length))})};
        EXPECT_THROW(readSection(section), KVException) << length;
    }
    for (const std::int32_t version : {100, 101, 102, 103}) {
        std::string relief = reliefStream(version);
        // The lost byte belongs to the 777 mark in version 101, and to the second relief's step
        // count of 0 in the others.
        relief.pop_back();
        EXPECT_THROW(
            readSection({lineStorage(kOldReliefData, version, {compoundPair(kRecordDataName, relief)})}),
            KVException)
            << version;
    }

    // A stream read to its end mark or its count with bytes left after it (a count lowered by
    // damage leaves the lines after it unread) is damage, in every layout.
    const std::vector<OldSectionLine> two{{L"1-1", {{L"Скв1", 1}}}, {L"2-2", {}}};
    // In layout B the first four bytes, the count 2, give way to a count of 1, so the record of
    // 2-2 is left over. The others get one zero byte after their proper end.
    const std::array<std::pair<std::string, CompoundEntry>, 5> leftOver{{
        {"layout A",
         lineStorage(kOldSectionAddData, 100, {compoundPair(kRecordDataName, nameList(two) + '\0')})},
        {"layout B, count lowered",
         lineStorage(kOldSectionAddData, 101,
                     {compoundPair(kRecordDataName, int32Bytes({1}) + sectionRecords(two).substr(4))})},
        {"layout C",
         lineStorage(kOldSectionAddData, 103, {compoundPair(kOldDataDraw, linesWithParameters(two) + '\0')})},
        {"reliefs 101",
         lineStorage(kOldReliefData, 101, {compoundPair(kRecordDataName, reliefStream(101) + '\0')})},
        {"reliefs 103",
         lineStorage(kOldReliefData, 103, {compoundPair(kRecordDataName, reliefStream(103) + '\0')})},
    }};
    // Layout C lies in the kOldDataDraw stream, which needs mode 0. Under mode 2 version 100 means
    // the name list, as layout A requires.
    for (const auto& [label, storage] : leftOver)
        EXPECT_THROW(readSection({modeStorage(label == "layout C" ? 0 : 2), storage}), KVException) << label;

    // A listed stream that cannot be opened is damage, not missing; its entry follows that of its
    // storage.
    std::string file = test::buildCompoundFile({compoundStorage(
        L"STORAGE_SECTION",
        {lineStorage(kOldReliefData, 102, {compoundPair(kRecordDataName, reliefStream(102))})})});
    // Only the stream's entry is altered, so opening the file and finding the storage still
    // succeed and the throw comes from readSections. readSection would build an intact storage of
    // its own.
    test::pointEntryBeyondFile(file, kRecordDataName, 1);
    const auto section = CompoundFile::open(file)->root().storage(L"STORAGE_SECTION");
    DBProjectProxy project;
    EXPECT_THROW(readSections(*section, project, 102), KVException);
}

} // namespace
} // namespace kv
