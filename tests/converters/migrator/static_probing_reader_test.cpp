/*
 * Writes static probing storages in the layouts of several record versions, reads them with
 * readStaticProbing and checks the soundings, coefficients, graph scales, probe calibrations and
 * flags in the project. Calibrations come from three sources that work together: the probe
 * calibration, the rig calibrations, and defaults for probes that soundings name but neither of
 * the others supplies. Versions that are not converted must leave the project at its defaults and
 * be named on standard error. Streams cut short count as damage, and one test carries the
 * converted data through a written file and back.
 */
#include "constants/old_format.h"
#include "converters/migrator/section_readers.h"

#include "converters/migrator/old_project_builder.h"
#include "converters/migrator/old_project_checks.h"
#include "converters/migrator/old_section.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kv {
namespace {

using test::CompoundEntry;
using test::failsAsDamaged;
using test::oldDataStorage;
using test::OldRecordBuilder;
using test::Sounding;
using test::soundingData;
using test::standardErrorOf;

// The digit is written as \x31 because a hex escape takes in all hex digits that follow: a plain 1
// after \xE2 would become part of that escape.
const std::string kCyrillicBytes = "\xD1\xEA\xE2\x31"; // "Скв1" in Windows-1251

// Each call starts from a new project, so a default seen in the result was not left over from an
// earlier read.
DBProjectProxy readProbing(const std::vector<CompoundEntry>& storages)
{
    DBProjectProxy project;
    readStaticProbing(test::oldSection(storages), project);
    return project;
}

// The version goes both into the storage and to soundingData, so that the declared version and the
// layout of the bytes agree.
CompoundEntry soundingStorage(std::int32_t version, const std::vector<Sounding>& soundings)
{
    return oldDataStorage(kOldSoundingsData, version, soundingData(version, soundings));
}

SoundingReading reading(std::array<std::wstring, 5> texts)
{
    return {std::move(texts)};
}

// Copies the entries in their order into a vector, so that one comparison covers keys, readings
// and order.
std::vector<std::pair<TripleTextEntry, SoundingReadings>> soundingsOf(const DBProjectProxy& project)
{
    std::vector<std::pair<TripleTextEntry, SoundingReadings>> entries;
    for (const auto& [key, readings] : project.soundings.entries())
        entries.emplace_back(key, readings);
    return entries;
}

TEST(StaticProbingReader, SoundingsOfEveryVersionKeepTheirKeysAndReadings)
{
    const std::vector<Sounding> soundings{
        {"10", "II", "P", "01.02.2015", {}},
        {kCyrillicBytes,
         "I",
         "Q",
         "03.04.2016",
         {{" 1.5 ", " b", "c ", " d ", " e"}, {"2", "f", "g", "h", "i"}}},
        {"2", "I", "P", "", {{"3", "j", "k", "l", "m"}}},
    };
    for (const std::int32_t version : {100, 101, 102, 103, 104}) {
        // Version 101 trims the first three texts of a reading; 100 and 101 hold no probe or date.
        const bool trimmed = version == 101;
        const bool dated = version > 101;
        // Builds the key expected for the version: up to 101 the probe and date are empty,
        // whatever the sounding was given.
        const auto key = [&](std::wstring point, int kind, std::wstring probe, std::wstring date) {
            return TripleTextEntry{std::move(point), kind, dated ? std::move(probe) : L"",
                                   dated ? std::move(date) : L""};
        };
        // Only the first three texts lose their blanks in version 101. The last two, \" d \" and
        // \" e\", keep theirs in every version.
        const SoundingReading first = trimmed ? reading({L"1.5", L"b", L"c", L" d ", L" e"})
                                              : reading({L" 1.5 ", L" b", L"c ", L" d ", L" e"});
        // The order differs from the stored 10, Скв1, 2. It does not come from sorting by kind,
        // since the next test keeps the kinds 0, 1, 1, 1, 0 for soundings of one point.
        const std::vector<std::pair<TripleTextEntry, SoundingReadings>> expected{
            {key(L"Скв1", 0, L"Q", L"03.04.2016"), {first, reading({L"2", L"f", L"g", L"h", L"i"})}},
            {key(L"2", 0, L"P", L""), {reading({L"3", L"j", L"k", L"l", L"m"})}},
            {key(L"10", 1, L"P", L"01.02.2015"), {}},
        };
        EXPECT_EQ(soundingsOf(readProbing({soundingStorage(version, soundings)})), expected) << version;
    }
    EXPECT_TRUE(readProbing({soundingStorage(101, {})}).soundings.empty());
}

// The marker is compared exactly: a lower-case i or a trailing blank already gives kind 1. The
// first and last soundings have the same point, kind, probe and date, and both must stay, unlike
// calibrations, where a repeated name is dropped.
TEST(StaticProbingReader, OnlyTheMarkerIGivesKindZeroAndEqualKeysAreKept)
{
    std::vector<Sounding> soundings;
    for (const char* marker : {"I", "II", "i", "I ", "I"})
        soundings.push_back({"1", marker, "P", "D", {}});
    const DBProjectProxy project = readProbing({soundingStorage(102, soundings)});
    std::vector<int> kinds;
    for (const auto& [key, readings] : project.soundings.entries())
        kinds.push_back(key.kind);
    EXPECT_EQ(kinds, (std::vector<int>{0, 1, 1, 1, 0}));
}

// The numbers run from 1 to 9 so that each shows its position after reading: the first three must
// land in group 0, the next three in group 1 and the last three in group 2. The two texts before
// them have to be read past.
std::string mainSettings()
{
    OldRecordBuilder data;
    data.countedText("a").countedText("b");
    for (std::uint32_t value = 1; value <= 9; ++value)
        data.uint32(value);
    return data.data();
}

TEST(StaticProbingReader, MainSettingsOfVersion101GiveThreeCoefficientGroups)
{
    const DBProjectProxy project = readProbing({oldDataStorage(kOldProbingMainData, 101, mainSettings())});
    std::vector<std::pair<int, SoundingCoefficients>> groups;
    for (const auto& [key, coefficients] : project.soundingCoefficients.entries())
        groups.emplace_back(key, coefficients);
    EXPECT_EQ(groups, (std::vector<std::pair<int, SoundingCoefficients>>{
                          {0, {{1, 2, 3}}}, {1, {{4, 5, 6}}}, {2, {{7, 8, 9}}}}));
    EXPECT_TRUE(readProbing({}).soundingCoefficients.empty());
}

// The first two stored numbers go to the third and fourth fields and the last two to the first and
// second, so 1, 2, 3, 4 becomes 3, 4, 1, 2.
TEST(StaticProbingReader, GraphScalesOfVersion101AreStoredThirdFourthFirstSecond)
{
    const std::string scales = OldRecordBuilder().int32(1).int32(2).int32(3).int32(4).data();
    EXPECT_EQ(readProbing({oldDataStorage(kOldProbingScalesData, 101, scales)}).soundingGraphOptions,
              (SoundingGraphOptions{3, 4, 1, 2}));
    SoundingGraphOptions later{};
    EXPECT_EQ(standardErrorOf([&] {
                  later =
                      readProbing({oldDataStorage(kOldProbingScalesData, 102, scales)}).soundingGraphOptions;
              }),
              "STORAGE_STATZ_SCALE_DATA: record version 102, not converted\n");
    // These are the options of a project into which no scales were converted. The stored 1 to 4
    // must leave no trace, although their bytes are those version 101 accepts.
    EXPECT_EQ(later, (SoundingGraphOptions{0, 2, 0, 0}));
}

/// The probe calibration of a version: its flags, then the eight texts.
std::string calibrationData(std::int32_t version, const std::vector<std::string>& texts, std::int32_t a = 1,
                            std::int32_t b = 2)
{
    // Version 101 has no flags, 102 has the first and 103 both. By default a is 1, which counts as
    // set, and b is 2, which does not.
    OldRecordBuilder data;
    if (version >= 102)
        data.int32(a);
    if (version >= 103)
        data.int32(b);
    for (const std::string& text : texts)
        data.countedText(text);
    return data.data();
}

const std::vector<std::string> kCalibrationTexts{"1.24", "2", "3", "4", "5", "6.04", "P1", "12.03.2015"};
const ProbeCalibration kP1{L"6.0", L"1.2", L"2.0", L"3.0", L"4.0", L"5.0", L"P1", L"12.03.2015"};

CompoundEntry calibrationStorage(std::int32_t version,
                                 const std::vector<std::string>& texts = kCalibrationTexts)
{
    return oldDataStorage(kOldProbeCalibrationData, version, calibrationData(version, texts));
}

TEST(StaticProbingReader, TheProbeCalibrationPutsItsSixthNumberFirstWithOneDecimal)
{
    struct Case
    {
        std::int32_t version;
        bool flagA;
    };
    for (const Case& c : {Case{101, false}, Case{102, true}, Case{103, true}}) {
        const DBProjectProxy project = readProbing({calibrationStorage(c.version)});
        EXPECT_EQ(project.probeCalibrations, std::vector<ProbeCalibration>{kP1}) << c.version;
        EXPECT_EQ(project.soundingFlagA, c.flagA) << c.version;
        EXPECT_FALSE(project.soundingFlagB) << c.version; // B = 2 is not set
    }
    // With the two values swapped the flags must swap too, which shows that each is taken from its
    // own place.
    const DBProjectProxy second = readProbing(
        {oldDataStorage(kOldProbeCalibrationData, 103, calibrationData(103, kCalibrationTexts, 2, 1))});
    EXPECT_FALSE(second.soundingFlagA);
    EXPECT_TRUE(second.soundingFlagB);
}

TEST(StaticProbingReader, CalibrationNumbersAreReadAsStofAndWrittenWithOneDecimal)
{
    // As with std::stof, leading blanks are skipped and reading stops at the first character that
    // does not fit, so \"1,5\" gives 1.0 and \"  -0.26x\" gives -0.3. Where std::stof would throw,
    // for text without a number or for 1e39, which is beyond the range of float, the result is
    // 0.0.
    for (const auto& [text, written] :
         std::vector<std::pair<std::string, std::wstring>>{{"2.46", L"2.5"},
                                                           {"3", L"3.0"},
                                                           {"1,5", L"1.0"},
                                                           {"", L"0.0"},
                                                           {"abc", L"0.0"},
                                                           {"  -0.26x", L"-0.3"},
                                                           {"1e39", L"0.0"}}) {
        std::vector<std::string> texts = kCalibrationTexts;
        // The first text ends up in kq, the second field, because the sixth number takes the first
        // place.
        texts[0] = text;
        EXPECT_EQ(readProbing({calibrationStorage(101, texts)}).probeCalibrations.at(0).kq, written) << text;
    }
}

// Each rig has five numbers, of which only the first varies, then its name and a second text made
// from the name, so the expected rows can be told apart.
std::string rigCalibrations(const std::vector<std::pair<std::string, double>>& rigs)
{
    OldRecordBuilder data;
    data.int32(static_cast<std::int32_t>(rigs.size()));
    for (const auto& [name, first] : rigs)
        data.real64(first).real64(2).real64(3.04).real64(4).real64(5.55).line(name).line("d." + name);
    return data.data();
}

TEST(StaticProbingReader, RigCalibrationsAddTheirProbesOnceAfterTheProbeCalibration)
{
    for (const std::int32_t version : {100, 101}) {
        const DBProjectProxy project = readProbing({
            calibrationStorage(102),
            oldDataStorage(kOldRigCalibrationData, version,
                           rigCalibrations({{"R1", 1.26}, {"P1", 9}, {"R1", 9}, {"R1 ", 0}})),
        });
        // P1 is already there from the probe calibration and the second R1 repeats a name, so both
        // rigs with 9 are dropped; \"R1 \" with its blank is a different name. The leading 0.2 is
        // not in the rig data. 5.55 must become 5.6 although the nearest double lies slightly
        // below 5.55, so rounding that double directly would give 5.5.
        EXPECT_EQ(project.probeCalibrations,
                  (std::vector<ProbeCalibration>{
                      kP1,
                      {L"0.2", L"1.3", L"2.0", L"3.0", L"4.0", L"5.6", L"R1", L"d.R1"},
                      {L"0.2", L"0.0", L"2.0", L"3.0", L"4.0", L"5.6", L"R1 ", L"d.R1 "}}))
            << version;
    }
}

TEST(StaticProbingReader, EveryProbeOfASoundingGetsOneCalibration)
{
    // A is named twice and P1 has a stored calibration, so only A and B need defaults, one each in
    // order of first use. The soundings are listed before the calibration here, yet P1 must come
    // first.
    const std::vector<Sounding> soundings{
        {"1", "I", "A", "", {}}, {"2", "I", "P1", "", {}}, {"3", "I", "A", "", {}}, {"4", "I", "B", "", {}}};
    const DBProjectProxy project = readProbing({
        soundingStorage(102, soundings),
        calibrationStorage(101),
    });
    const auto defaultFor = [](std::wstring probe) {
        return ProbeCalibration{L"0.2", L"0.5", L"1.0",           L"1.0",
                                L"0.0", L"0.0", std::move(probe), L"01.01.2019"};
    };
    EXPECT_EQ(project.probeCalibrations,
              (std::vector<ProbeCalibration>{kP1, defaultFor(L"A"), defaultFor(L"B")}));
    // The soundings of version 101 name the empty probe.
    EXPECT_EQ(readProbing({soundingStorage(101, soundings)}).probeCalibrations,
              std::vector<ProbeCalibration>{defaultFor(L"")});
    EXPECT_TRUE(readProbing({}).probeCalibrations.empty());
}

/// The ground types of a version, two records of three texts.
std::string groundTypes(std::int32_t version)
{
    OldRecordBuilder data;
    // Above version 102 an extra number precedes the count and another precedes each record. A
    // reader using the older layout would take -5 for the count.
    if (version > 102)
        data.int32(-5);
    data.int32(2);
    for (int record = 0; record < 2; ++record) {
        if (version > 102)
            data.int32(-6);
        for (const char* text : {"a", "b", "c"}) {
            if (version == 100)
                data.rawText(text);
            else if (version == 101)
                data.countedText(text);
            else
                data.line(text);
        }
    }
    return data.data();
}

// The expected text is the whole of standard error, so a missing, repeated or additional line
// fails the test. Version 102 of the rig calibrations has the same bytes as 101 here and is still
// left out, so the version alone decides.
TEST(StaticProbingReader, StoragesLeftOutAreReadToTheirEndAndNamed)
{
    std::vector<CompoundEntry> storages{
        oldDataStorage(kOldProbingMainData, 100,
                       OldRecordBuilder().rawText("a").rawText("b").bytes(std::string(48, '\0')).data()),
        oldDataStorage(kOldGroundTypesData, 100, groundTypes(100)),
        oldDataStorage(kOldProbeCalibrationData, 100,
                       OldRecordBuilder().bytes(std::string(48, '\0')).int32(0).int32(13).int32(1).data()),
        oldDataStorage(kOldRigCalibrationData, 102, rigCalibrations({{"R", 1}})),
        oldDataStorage(kOldProbingScalesData, 100,
                       OldRecordBuilder().uint16(1).uint16(2).uint16(3).uint16(4).data()),
    };
    DBProjectProxy project;
    EXPECT_EQ(standardErrorOf([&] { project = readProbing(storages); }),
              "STORAGE_STATZ_MAIN_DATA: record version 100, not converted\n"
              "STORAGE_GRUNT_TYPE_DATA: record version 100, not converted\n"
              "STORAGE_STATZ_TAR_DATA: record version 100, not converted\n"
              "STORAGE_STATZ_TAR_UST_DATA: record version 102, not converted\n"
              "STORAGE_STATZ_SCALE_DATA: record version 100, not converted\n");
    EXPECT_TRUE(project.soundingCoefficients.empty());
    EXPECT_TRUE(project.probeCalibrations.empty());
    EXPECT_EQ(project.soundingGraphOptions, (SoundingGraphOptions{0, 2, 0, 0}));

    // Ground types are converted in none of the versions 100 to 103, yet each version has its own
    // layout, so each is written in its proper form.
    for (const std::int32_t version : {101, 102, 103})
        EXPECT_EQ(standardErrorOf([&] {
                      readProbing({oldDataStorage(kOldGroundTypesData, version, groundTypes(version))});
                  }),
                  "STORAGE_GRUNT_TYPE_DATA: record version " + std::to_string(version) + ", not converted\n");
    // A storage without a version gets a message of its own, and its four bytes of data are not
    // taken for damage.
    EXPECT_EQ(standardErrorOf([&] {
                  readProbing({oldDataStorage(kOldSoundingsData, std::nullopt, std::string("data"))});
              }),
              "STORAGE_STAT_ZOND_DATA: no record version, not converted\n");
}

// Compares the result of the conversion with the project read back from the written file. Both
// flags are set to 1 here so that a flag lost in writing would show.
TEST(StaticProbingReader, AnOlderProjectKeepsItsStaticProbingInTheWrittenFile)
{
    const std::vector<Sounding> soundings{{"2", "I", "P1", "01.02.2015", {{"1", "2", "3", "4", "5"}}},
                                          {"1", "II", "B", "03.04.2016", {}}};
    const std::string file = test::oldProjectFile(
        103,
        {test::compoundStorage(
            L"STORAGE_STAT_ZOND",
            {oldDataStorage(kOldProbingMainData, 101, mainSettings()), soundingStorage(103, soundings),
             oldDataStorage(kOldProbeCalibrationData, 103, calibrationData(103, kCalibrationTexts, 1, 1)),
             oldDataStorage(kOldRigCalibrationData, 101, rigCalibrations({{"R1", 1.26}})),
             oldDataStorage(kOldProbingScalesData, 101,
                            OldRecordBuilder().int32(1).int32(2).int32(3).int32(4).data())})});
    const test::RoundTrip trip = test::convertAndReadBack(file);
    const auto& converted = trip.converted;
    const Ref<DBProject>& project = trip.readBack;
    // Checked against a fixed number first: comparing the two sides alone would also pass if both
    // lacked the same calibration.
    ASSERT_EQ(converted->probeCalibrations.size(), 3u); // P1, R1 and the default of B

    EXPECT_EQ(project->getProbeCalibrations(), converted->probeCalibrations);
    EXPECT_TRUE(project->getSoundingFlagA());
    EXPECT_TRUE(project->getSoundingFlagB());
    EXPECT_EQ(project->getSoundingGraphOptions(), (SoundingGraphOptions{3, 4, 1, 2}));
    EXPECT_EQ(project->getSoundingCoefficients().size(), 3u);
    // The soundings are copied into the vector type that soundingsOf returns, so that order and
    // repeated keys are compared as well.
    std::vector<std::pair<TripleTextEntry, SoundingReadings>> read(project->getSoundings().begin(),
                                                                   project->getSoundings().end());
    EXPECT_EQ(read, soundingsOf(*converted));
}

TEST(StaticProbingReader, EveryStorageCutShortOrWithBytesAfterItsRecordsIsDamage)
{
    const std::vector<Sounding> soundings{{"1", "I", "A", "D", {{"1", "2", "3", "4", "5"}}}};
    std::vector<CompoundEntry> cases;
    for (const std::int32_t version : {100, 101, 102, 103})
        cases.push_back(soundingStorage(version, soundings));
    // Calibrations start at 101 because version 100 is not converted; calibrationData also writes
    // no layout of its own for it.
    for (const std::int32_t version : {101, 102, 103})
        cases.push_back(calibrationStorage(version));
    for (const std::int32_t version : {100, 101, 102, 103})
        cases.push_back(oldDataStorage(kOldGroundTypesData, version, groundTypes(version)));
    cases.push_back(oldDataStorage(kOldProbingMainData, 101, mainSettings()));
    cases.push_back(oldDataStorage(kOldRigCalibrationData, 101, rigCalibrations({{"R", 1}})));
    cases.push_back(oldDataStorage(kOldProbingScalesData, 101,
                                   OldRecordBuilder().int32(1).int32(2).int32(3).int32(4).data()));

    test::expectCutStreamsDamaged(cases, [](const CompoundEntry& cutShort) { readProbing({cutShort}); });
    // The ground types are read and left out: bytes after them change nothing.
    std::erase_if(cases, [](const CompoundEntry& storage) { return storage.name == kOldGroundTypesData; });
    test::expectLengthenedStreamsDamaged(cases, [](const CompoundEntry& longer) { readProbing({longer}); });
    // A reading count beyond the rest of the stream is damage before anything is read.
    EXPECT_TRUE(failsAsDamaged([&] {
        // The stream holds one sounding with its four texts and then a count of 134217727 readings
        // with no bytes behind it. The count is positive, so a check for negative numbers would
        // not catch it.
        readProbing({oldDataStorage(
            kOldSoundingsData, 102,
            OldRecordBuilder().int32(1).line("1").line("").line("I").line("").int32(0x7FFFFFF).data())});
    }));
}

} // namespace

// gtest finds this overload through the namespace of its argument, so it has to stand in kv itself
// and not in the unnamed namespace above.
void PrintTo(const ProbeCalibration& c, std::ostream* out)
{
    // The quotes keep blanks visible, so \"R1\" and \"R1 \" can be told apart in a failure
    // message.
    for (const std::wstring* text :
         {&c.readingInterval, &c.kq, &c.kf, &c.ks, &c.zq, &c.zf, &c.rigName, &c.date})
        *out << '"' << QString::fromStdWString(*text).toStdString() << "\" ";
}

} // namespace kv
