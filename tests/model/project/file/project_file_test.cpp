/*
 * Checks the whole project file in memory: a project is written to a string by encode() and read
 * back by decode(), then compared getter by getter and byte by byte. Layout tests pin single
 * fields to offsets or to byte sequences that must occur a known number of times. The remaining
 * tests feed the reader repeated keys, shortened files, random damage and foreign headers, and
 * expect either a project or an exception of the right type. The full project of the fixture and
 * an empty DBProject are the two starting points for most of this.
 */
#include "model/project/file/db_from_file_v104_factory.h"

#include "base/mexception.h"
#include "model/profiles/inform_record_io.h"
#include "model/project/file/drawing_entity_file.h"
#include "model/project/file/project_file_fields.h"
#include "model/project/file/project_file_writer.h"
#include "model/project/file/project_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kv {
namespace {

std::string encode(const IDBProject& project)
{
    std::ostringstream out;
    writeProjectFile(out, project);
    return out.str();
}

// The left-out entries are fetched after create() has run. If create() throws, the caller's list
// stays as it was.
Ref<DBProject> decode(const std::string& bytes, std::vector<LeftOutEntry>* leftOut = nullptr)
{
    DBFromFilev104Factory factory(QStringLiteral("проект.KVR"), bytes);
    Ref<DBProject> project = factory.create();
    if (leftOut)
        *leftOut = factory.getLeftOutEntries();
    return project;
}

// Entities are compared by what the file holds of them. A hatch is not written, so a list with one
// and the same list read back without it give equal bytes.
std::string entityBytes(const GLObjectList& entities)
{
    std::ostringstream out;
    writeDrawingEntities(out, entities);
    return out.str();
}

// Expected bytes are made with the same primitives the file is written with, so a change in those
// alters both sides alike. The literal bytes in the layout tests are what would reveal it.
std::string bytesOf(std::initializer_list<std::function<void(std::ostream&)>> writers)
{
    std::ostringstream out;
    for (const auto& write : writers)
        write(out);
    return out.str();
}

// A four-byte length followed by the characters, one byte each for the texts used here: "Мост"
// takes 4 + 4 = 8 bytes.
std::string text(const std::wstring& value)
{
    return bytesOf({[&](std::ostream& o) { writeString(o, value); }});
}

std::string int32(std::int32_t value)
{
    return bytesOf({[&](std::ostream& o) { writeInt32(o, value); }});
}

std::string float32(float value)
{
    return bytesOf({[&](std::ostream& o) { writeFloat(o, value); }});
}

void expectInformsEqual(const InformRecordList& a, const InformRecordList& b)
{
    // A failed ASSERT leaves this helper but not the calling test. It keeps the loop from running
    // past the end of the shorter list.
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_TRUE(sameContent(*a[i], *b[i]));
}

// Subsidence is not compared, because the file stores it as empty. A NaN is unequal to itself, so
// a project whose floats hold one has to be compared by its encoded bytes instead of here.
void expectSameStoredContent(const IDBProject& a, const IDBProject& b)
{
    EXPECT_EQ(a.getGranGostLaboratory(), b.getGranGostLaboratory());
    EXPECT_EQ(a.getHeaderOptionB(), b.getHeaderOptionB());
    EXPECT_EQ(a.getFileName(), b.getFileName());
    EXPECT_EQ(a.getCode(), b.getCode());
    EXPECT_EQ(a.getName(), b.getName());
    EXPECT_EQ(a.getFolder(), b.getFolder());
    EXPECT_EQ(a.getTypeObject(), b.getTypeObject());
    EXPECT_EQ(a.getPoints(), b.getPoints());
    EXPECT_EQ(a.getLithology(), b.getLithology());
    EXPECT_EQ(a.getSamples(), b.getSamples());
    EXPECT_EQ(a.getWaterLevels(), b.getWaterLevels());
    EXPECT_EQ(a.getConsistency(), b.getConsistency());
    EXPECT_EQ(a.getLabOptionA(), b.getLabOptionA());
    EXPECT_EQ(a.getLabOptionB(), b.getLabOptionB());
    EXPECT_EQ(a.getLabOptionC(), b.getLabOptionC());
    EXPECT_EQ(a.getCompressionInputUnit(), b.getCompressionInputUnit());
    EXPECT_EQ(a.getLabDefaultValues(), b.getLabDefaultValues());
    EXPECT_EQ(a.getLabDefaultTexts(), b.getLabDefaultTexts());
    EXPECT_EQ(a.getLabDefaultTriples(), b.getLabDefaultTriples());
    EXPECT_EQ(a.getLabDefaultRows(), b.getLabDefaultRows());
    EXPECT_EQ(a.getLabNumbers(), b.getLabNumbers());
    EXPECT_EQ(a.getLabSamples(), b.getLabSamples());
    EXPECT_EQ(a.getSoundings(), b.getSoundings());
    EXPECT_EQ(a.getSoundingSoilTypes(), b.getSoundingSoilTypes());
    EXPECT_EQ(a.getSoundingCoefficients(), b.getSoundingCoefficients());
    EXPECT_EQ(a.getProbeCalibrations(), b.getProbeCalibrations());
    EXPECT_EQ(a.getSoundingFlagA(), b.getSoundingFlagA());
    EXPECT_EQ(a.getSoundingFlagB(), b.getSoundingFlagB());
    EXPECT_EQ(a.getSoundingGraphOptions(), b.getSoundingGraphOptions());
    EXPECT_EQ(a.getSectionLines(), b.getSectionLines());
    EXPECT_EQ(a.getSectionLineParams(), b.getSectionLineParams());
    EXPECT_EQ(a.getSectionReliefs(), b.getSectionReliefs());
    EXPECT_EQ(a.getTerrainSectionLines(), b.getTerrainSectionLines());
    EXPECT_EQ(a.getTerrainSectionLineParams(), b.getTerrainSectionLineParams());
    // The pointers in one braced list must all have the same type, so the getters are grouped by
    // what they return, not by the part of the project they belong to.
    for (const auto layers :
         {&IDBProject::getSectionLinesLayer,        &IDBProject::getSectionHatchLayer,
          &IDBProject::getSectionTextLayer,         &IDBProject::getSectionGraphLayer,
          &IDBProject::getTerrainSectionLinesLayer, &IDBProject::getTerrainSectionHatchLayer,
          &IDBProject::getTerrainSectionTextLayer,  &IDBProject::getTerrainSectionGraphLayer,
          &IDBProject::getTerrainModelFile,         &IDBProject::getProfileFile,
          &IDBProject::getProfileGeologyFile,       &IDBProject::getProfileLinesLayer,
          &IDBProject::getProfileHatchLayer,        &IDBProject::getProfileTextLayer,
          &IDBProject::getProfileGraphLayer,        &IDBProject::getCrossProfileFile,
          &IDBProject::getCrossProfileGeologyFile,  &IDBProject::getCrossProfileLinesLayer,
          &IDBProject::getCrossProfileHatchLayer,   &IDBProject::getCrossProfileTextLayer})
        EXPECT_EQ((a.*layers)(), (b.*layers)());
    for (const auto zoom : {&IDBProject::getSectionZoom, &IDBProject::getTerrainSectionZoom,
                            &IDBProject::getProfileZoom, &IDBProject::getCrossProfileZoom})
        EXPECT_EQ((a.*zoom)(), (b.*zoom)());
    for (const auto offset : {&IDBProject::getSectionViewOffset, &IDBProject::getTerrainSectionViewOffset,
                              &IDBProject::getProfileViewOffset, &IDBProject::getCrossProfileViewOffset})
        EXPECT_EQ((a.*offset)(), (b.*offset)());
    for (const auto rect : {&IDBProject::getSectionViewRect, &IDBProject::getTerrainSectionViewRect,
                            &IDBProject::getProfileViewRect, &IDBProject::getCrossProfileViewRect})
        EXPECT_EQ((a.*rect)(), (b.*rect)());
    for (const auto entities : {&IDBProject::getTerrainModelEntities, &IDBProject::getProfileEntities,
                                &IDBProject::getCrossProfileEntities})
        EXPECT_EQ(entityBytes((a.*entities)()), entityBytes((b.*entities)()));
    // The sizes are asserted first because the loop indexes both lists by the size of the first.
    ASSERT_EQ(a.getTerrainModelPlanes().size(), b.getTerrainModelPlanes().size());
    for (std::size_t i = 0; i < a.getTerrainModelPlanes().size(); ++i) {
        const GLPlaneDB& pa = *a.getTerrainModelPlanes()[i];
        const GLPlaneDB& pb = *b.getTerrainModelPlanes()[i];
        EXPECT_EQ(pa.getId(), pb.getId());
        EXPECT_TRUE(pa.getP1() == pb.getP1() && pa.getP2() == pb.getP2() && pa.getP3() == pb.getP3());
    }
    EXPECT_EQ(a.getTerrainModelLevels(), b.getTerrainModelLevels());
    expectInformsEqual(a.getProfileInforms(), b.getProfileInforms());
    expectInformsEqual(a.getCrossProfileInforms(), b.getCrossProfileInforms());
    EXPECT_EQ(a.getIgkColumns(), b.getIgkColumns());
    EXPECT_EQ(a.getChemistry(), b.getChemistry());
    EXPECT_EQ(a.getStratigraphicOption(), b.getStratigraphicOption());
    EXPECT_EQ(a.getStratigraphicIges(), b.getStratigraphicIges());
}

/// The number of places where `piece` occurs in `bytes`.
std::size_t occurrences(const std::string& bytes, const std::string& piece)
{
    std::size_t count = 0;
    // The search moves on by one byte, not by the length of the piece, so overlapping places count
    // too: "aa" occurs twice in "aaa".
    for (auto at = bytes.find(piece); at != std::string::npos; at = bytes.find(piece, at + 1))
        ++count;
    return count;
}

TEST(ProjectFile, EveryTableComesBackAfterSavingAndLoading)
{
    const Ref<DBProject> original = test::fullProject();
    const std::string bytes = encode(*original);
    std::vector<LeftOutEntry> leftOut;
    const Ref<DBProject> read = decode(bytes, &leftOut);
    EXPECT_TRUE(leftOut.empty());
    expectSameStoredContent(*original, *read);
    // Saving the loaded project again must give the same bytes, which also covers a stored field
    // that has no line in the comparison above.
    EXPECT_EQ(encode(*read), bytes);
}

TEST(ProjectFile, FloatsKeepTheirBits)
{
    // Signalling and payload NaNs, a negative zero and a subnormal: none may be altered on the way.
    const std::array<float, 4> odd = {std::bit_cast<float>(0x7F800001u), std::bit_cast<float>(0xFFC12345u),
                                      -0.0f, std::bit_cast<float>(0x00000001u)};
    auto project = makeRef<DBProject>();
    LabSampleData sample;
    sample.testSets[1].values = odd;
    project->addLabSample({L"1", L"1.0"}, sample);
    // The last two floats of the parameters lie next to each other in the file, as do the four
    // test values of the sample. These are the two places where odd[0] is followed by odd[1].
    project->addSectionLineParams(L"Разрез: 1 - 1'", {L"1", L"2", 0, 0, odd[0], odd[1]});
    // Stored third, first, second, these become odd[0], odd[2], odd[3], so they add no further
    // place to the count below.
    project->setLabNumbers({odd[2], odd[3], odd[0]});
    const std::string bytes = encode(*project);
    // The low byte comes first: 0x7F800001 is written as 01 00 80 7F and 0xFFC12345 as 45 23 C1
    // FF.
    EXPECT_EQ(occurrences(bytes, std::string("\x01\x00\x80\x7F\x45\x23\xC1\xFF", 8)), 2u);
    EXPECT_EQ(encode(*decode(bytes)), bytes);
}

TEST(ProjectFile, FieldsLieWhereTheLayoutPutsThem)
{
    const std::string bytes = encode(*test::fullProject());
    // Header: magic, version, the two option bytes, file name, code, name, folder, object type.
    EXPECT_EQ(bytes.substr(0, 16), std::string("KelvoraData\0", 12) + int32(104));
    EXPECT_EQ(bytes.substr(16, 2), std::string("\x00\x01", 2));
    const std::string header =
        text(L"Участок.KVR") + text(L"2019-\u0098") + text(L"Мост «Северный»") + text(L"Мост") + "\x02";
    EXPECT_EQ(bytes.substr(18, header.size()), header);
    // The code starts at 37: 18 bytes before the file name, 4 + 11 for the name itself and 4 for
    // the length of the code.
    EXPECT_EQ(bytes.substr(37, 6), "2019-\x98"); // U+0098 is the byte 0x98
    // A point's category and profile kind follow its seventh text.
    EXPECT_EQ(occurrences(bytes, text(L"л7") + "\x01\x03"), 3u);
    // A water level: year as stored, month, day, kind and horizon.
    EXPECT_EQ(occurrences(bytes, int32(15) + int32(6) + int32(1) + "\x02\x03"), 1u);
    // The laboratory numbers go third, first, second.
    EXPECT_EQ(occurrences(bytes, float32(-4.5f) + float32(1.25f) + float32(2.75f)), 1u);
    // A view is the zoom and six floats.
    EXPECT_EQ(occurrences(bytes, int32(7) + float32(-1.5f) + float32(2.5f) + float32(1) + float32(2) +
                                     float32(3) + float32(4)),
              1u);
    // The cross profile has three layer names, then its view.
    EXPECT_EQ(occurrences(bytes, text(L"Ш") + text(L"Поперечный_геология_текст") + int32(3)), 1u);
    // The subsidence count is 0 and the chemistry follows with its 32 texts.
    EXPECT_EQ(occurrences(bytes, int32(0) + int32(2) + text(L"2") + text(L"1.5") + text(L"0") + text(L"3")),
              1u);
    // An IGE's leading values go second, third, first; the file ends with the hatch and its format.
    EXPECT_EQ(occurrences(bytes, text(L"2а") + int32(222) + int32(333) + int32(111)), 1u);
    // The index text has a four-byte count too, so the two letters of the centre take six bytes.
    EXPECT_EQ(occurrences(bytes, std::string("\x02\0\0\0gQ", 6)), 1u);
    // The last seven bytes are a length of 2, the two picture bytes and the format byte of IGE
    // "2а". It was added before "10" and still comes last, so the table's order decides, not the
    // order of adding.
    EXPECT_EQ(bytes.substr(bytes.size() - 7), int32(2) + "HP\x01");
}

TEST(ProjectFile, NewProjectHasTheDefaultsOfTheFormat)
{
    // The offsets below hold only while the tables and texts before them are empty, since an empty
    // one takes just its four-byte count. The object type lies at 16 + 2 + 4 * 4 = 34, behind four
    // empty texts.
    const std::string bytes = encode(DBProject());
    EXPECT_EQ(bytes.substr(16, 2), std::string("\x01\x00", 2));
    EXPECT_EQ(bytes.substr(34, 1), "\x01");
    // Five empty borehole tables, then the laboratory options and four empty default lists.
    EXPECT_EQ(bytes.substr(55, 4), std::string("\x00\x00\x00\x01", 4));
    // The five tables end at 35 + 5 * 4 = 55, the options at 59 and the four default lists at 75.
    // The numbers are stored third, first, second, so the defaults are 2.5, 2.5 and 0.
    EXPECT_EQ(bytes.substr(75, 12), float32(0) + float32(2.5f) + float32(2.5f));
    // No sounding, soil type, coefficient or rig; both flags clear; graph options 0, 2, 0, 0.
    EXPECT_EQ(bytes.substr(91, 22), std::string(16, '\0') + std::string("\0\0\0\x02\0\0", 6));
    // The laboratory samples' count fills 87 to 90 and the sounding part 91 to 112. The layer name
    // then takes 4 + 12 = 16 bytes.
    EXPECT_EQ(bytes.substr(113, 16), text(L"Разрез_линии").substr(0, 16));
    expectSameStoredContent(DBProject(), *decode(bytes));
}

TEST(ProjectFile, SubsidenceIsStoredAsEmptyAndAFilledOneIsRefused)
{
    // The project itself accepts a filled subsidence table, but nothing of it reaches the file, so
    // the bytes equal those of an empty project.
    auto project = makeRef<DBProject>();
    project->setSubsidence({{L"2", {{1, L"0.05"}}}});
    const std::string bytes = encode(*project);
    EXPECT_EQ(bytes, encode(DBProject()));

    // The subsidence count lies after the nine-th section, right before the chemistry count.
    std::string filled = bytes;
    // Counted back from the end of an empty project: the subsidence count, the chemistry count,
    // the one-byte stratigraphic option and the count of IGEs, 13 bytes in all.
    const std::size_t subsidence = filled.size() - 4 - 4 - 1 - 4;
    ASSERT_EQ(filled.substr(subsidence, 13), std::string(13, '\0'));
    // Sets the low byte of the count, which turns 0 into 1.
    filled[subsidence] = 1;
    EXPECT_THROW(decode(filled), MException);
}

// Writes the entries straight into the file, so repeated and unsorted keys reach the reader
// without passing through a project's own table first.
std::string withLithology(const std::vector<std::pair<TextPair, TextPair>>& entries)
{
    // An empty project with the lithology section replaced by the entries as given.
    const std::string empty = encode(DBProject());
    // Header, two option bytes, four empty texts, the object type and the empty point table: 16 +
    // 2 + 16 + 1 + 4 = 39. The four bytes found there are the old lithology count, which the new
    // section replaces.
    constexpr std::size_t lithologyCount = 16 + 2 + 4 * 4 + 1 + 4;
    std::ostringstream lithology;
    writeCounted(lithology, entries, [](std::ostream& out, const auto& entry) {
        writeLithologyEntry(out, entry.first, entry.second);
    });
    return empty.substr(0, lithologyCount) + lithology.str() + empty.substr(lithologyCount + 4);
}

TEST(ProjectFile, RepeatedKeysKeepTheFirstAndAreReported)
{
    const std::string bytes = withLithology({
        {{L"10", L"3.0"}, {L"first", L""}},
        {{L"2", L"1.5"}, {L"a", L""}},
        {{L"10", L"3"}, {L"second", L""}}, // the same depth as 3.0
        {{L"С-2", L""}, {L"b", L""}},
        {{L"", L"abc"}, {L"c", L""}},
        {{L"10", L"3.00"}, {L"third", L""}},
        {{L"С-2", L""}, {L"d", L""}},
    });
    std::vector<LeftOutEntry> leftOut;
    const Ref<DBProject> project = decode(bytes, &leftOut);
    // The table is in its own order, not the file's: 2 comes before 10 as a number, and the names
    // that are no numbers follow. Of the three spellings of depth 3 under "10", the first one
    // read, "3.0", stays as the key.
    const LithologyTable expected = {{{L"2", L"1.5"}, {L"a", L""}},
                                     {{L"10", L"3.0"}, {L"first", L""}},
                                     {{L"", L"abc"}, {L"c", L""}},
                                     {{L"С-2", L""}, {L"b", L""}}};
    EXPECT_EQ(project->getLithology(), expected);
    // Left-out entries keep the order and the spelling of the file and give the key without the
    // value that was lost.
    const std::vector<LeftOutEntry> expectedLeftOut = {{ProjectTable::Lithology, L"10", L"3"},
                                                       {ProjectTable::Lithology, L"10", L"3.00"},
                                                       {ProjectTable::Lithology, L"С-2", L""}};
    EXPECT_EQ(leftOut, expectedLeftOut);
}

TEST(ProjectFile, CutAtAnyByteIsRefused)
{
    const std::string bytes = encode(*test::fullProject());
    // Stops one byte short of the whole file, which would be read without an error. Inside the
    // header the exception is std::out_of_range, from its end onwards it is MException.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const std::string cut = bytes.substr(0, length);
        if (length < kProjectHeaderSize)
            EXPECT_THROW(decode(cut), std::out_of_range) << length;
        else
            EXPECT_THROW(decode(cut), MException) << length;
    }
}

TEST(ProjectFile, RandomDamageIsReadOrRefusedWithAMessage)
{
    const std::string bytes = encode(*test::fullProject());
    // The fixed seed repeats the same damage on each run with one standard library. The
    // distributions may give other numbers with another library, so the test counts refusals
    // instead of expecting an exact figure.
    std::mt19937 random(20261228);
    // The header is spared, so the damage falls on the sections behind it.
    std::uniform_int_distribution<std::size_t> position(kProjectHeaderSize, bytes.size() - 1);
    // Drawn as int because the standard does not allow a character type for this distribution.
    std::uniform_int_distribution<int> value(0, 255);
    std::uniform_int_distribution<int> flips(1, 8);
    int refused = 0;
    constexpr int kRuns = 3000;
    for (int run = 0; run < kRuns; ++run) {
        std::string damaged = bytes;
        for (int n = flips(random); n > 0; --n)
            damaged[position(random)] = static_cast<char>(value(random));
        // Only MException counts as a refusal, whether reading or saving again throws it. An
        // exception of another type leaves the loop and fails the test.
        try {
            // Whatever was read saves again without trouble.
            encode(*decode(damaged));
        } catch (const MException&) {
            ++refused;
        }
    }
    // Most damage is noticed; the loop above proves that none of it crashes or hangs.
    EXPECT_GT(refused, kRuns / 2);
}

TEST(ProjectFile, OtherFilesAndBytesAfterTheLastSectionAreRefused)
{
    // A char is appended here, since adding the literal "\0" would append nothing.
    EXPECT_THROW(decode(encode(DBProject()) + '\0'), MException);
    std::string bytes = encode(DBProject());
    // Byte 12 is the low byte of the version, so 104 becomes 103 and the rest of the file stays
    // valid.
    bytes[12] = 103;
    EXPECT_THROW(decode(bytes), MException);
    // Sixteen bytes are given, a header of full length, so the refusal is MException and not the
    // std::out_of_range of a short one.
    EXPECT_THROW(decode(std::string("HatchDB\0\0\0\0\0\x64\0\0\0", 16)), MException);
}

} // namespace
} // namespace kv
