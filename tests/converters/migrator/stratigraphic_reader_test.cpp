/*
 * Checks how readStratigraphicIges turns the classifier storage of an old project into the
 * stratigraphicIges and stratigraphicOption of a DBProjectProxy. Records are built as OldIge
 * values, laid out by classifierStream for one storage version, and passed through readOldStorage
 * into a fresh project, whose contents are then compared. The same records run through versions
 * 100 to 103, so each difference in an expectation comes from the layout. Broken streams must be
 * reported as a damaged project, while absent parts leave the project as it was.
 */
#include "converters/migrator/section_readers.h"

#include "old_section.h"
#include "old_streams.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace kv {
namespace {

using test::classifierStream;
using test::failsAsDamaged;
using test::OldIge;
using test::OldRecordBuilder;
using test::readOldStorage;
using test::standardErrorOf;

constexpr std::int32_t kBlack = 0;
// Colours are packed with the first component in the lowest byte. A colour listed for several
// codes resolves to the lowest of them: this one gives 13, the next one 15.
constexpr std::int32_t kColourOf13 = 255 | (199 << 8) | (177 << 16); // listed for 13 and for 19
constexpr std::int32_t kColourOf15 = 255 | (143 << 8) | (107 << 16); // listed for 15, 23 and 25
constexpr std::int32_t kUnlistedColour = 1 | (2 << 8) | (3 << 16);

DBProjectProxy readClassifiers(std::int32_t version, const std::string& stream)
{
    DBProjectProxy project;
    readOldStorage(readStratigraphicIges, project, kOldStratigraphicIgeData, version, stream);
    return project;
}

constexpr std::array<std::int32_t, 4> kVersions{100, 101, 102, 103};

TEST(StratigraphicIges, EveryVersionInTheElementOrderWithItsValues)
{
    // The numbers after the name are order1, the order written for 101, then order2 and order3 of
    // 103. For "10" that gives {4, 40, -1} in 101 and {4, 41, 42} in 103, with -1 where a layout
    // has no third value.
    const std::vector<OldIge> records{
        {"10", 4, 40, 41, 42, "\xC0\x01", "WMF", 1, 2, kBlack, 11, "HATCH"},
        {"1\xE0", 5, 50, 51, 52}, // "1а" ties with "1": both stay, in the order of the file
        {"2", 6, 60, 61, 62},
        {"1", 7, 70, 71, 72},
        {"2", 8, 80, 81, 82}, // the same name again: the first stays
        {"", 9, 90, 91, 92},
    };
    for (const std::int32_t version : kVersions) {
        SCOPED_TRACE(version);
        DBProjectProxy project = readClassifiers(version, classifierStream(version, records));
        // The order is numeric, so "2" comes before "10", and the empty name is kept and comes
        // first. Six records leave five keys because "2" occurs twice.
        EXPECT_EQ(test::keysOf(project.stratigraphicIges),
                  (std::vector<std::wstring>{L"", L"1а", L"1", L"2", L"10"}));
        // Version 100 yields no option, so the flag stays false there.
        EXPECT_EQ(project.stratigraphicOption, version != 100);

        // The number; then the order of 101, the place in the file for 100 and 102, or 1.03's values.
        const std::map<std::wstring, std::array<int, 3>> expected =
            [&]() -> std::map<std::wstring, std::array<int, 3>> {
            switch (version) {
            case 101:
                return {{L"10", {4, 40, -1}}, {L"2", {6, 60, -1}}, {L"1", {7, 70, -1}}};
            case 103:
                return {{L"10", {4, 41, 42}}, {L"2", {6, 61, 62}}, {L"1", {7, 71, 72}}};
            default:
                // Places count from 1 over the records of the file: "2" is third, "1а" takes the
                // second place, and so "1" is fourth. The values 6 and 3 for "2" also show that
                // its first record was kept, not the fifth.
                return {{L"10", {4, 1, -1}}, {L"2", {6, 3, -1}}, {L"1", {7, 4, -1}}};
            }
        }();
        for (const auto& [name, values] : expected) {
            const StratigraphicParam* param = project.stratigraphicIges.find(name);
            ASSERT_TRUE(param);
            EXPECT_EQ((std::array<int, 3>{param->order1, param->order2, param->order3}), values);
        }

        // Dereferencing without a check relies on the loop above, which has already asserted that
        // "10" is found.
        const StratigraphicParam& first = *project.stratigraphicIges.find(L"10");
        // The byte C0 must widen to U+00C0. Decoding it as Cyrillic text, as the E0 in the name
        // "1а" is decoded, would give another character.
        EXPECT_EQ(first.index.outerLeftMiddle, std::wstring(L"\u00C0\u0001")); // font codes, not letters
        EXPECT_EQ(first.index.innerRightBottom, L"");
        EXPECT_EQ(first.index.picture, (std::vector<std::uint8_t>{'W', 'M', 'F'}));
        EXPECT_EQ(first.index.pictureIsSvg, 0);
        EXPECT_EQ(first.hatchPicture, (std::vector<std::uint8_t>{'H', 'A', 'T', 'C', 'H'}));
        EXPECT_EQ(first.hatchIsSvg, 0);
        EXPECT_EQ((std::array<int, 3>{first.groundCode, first.featureCode, first.backgroundCode}),
                  (std::array<int, 3>{1, 2, 11}));
    }
}

TEST(StratigraphicIges, GroundCodesAreNormalisedAndFormat103FallsBackOnTheColour)
{
    struct Case
    {
        std::int32_t ground, feature, colour, background;
        std::array<int, 3> expected; // ground, feature, background in 100 to 102
        std::int32_t expectedIn103;  // background
    };
    // A feature of 0 and a ground or feature of 777 become 999, while a background of 777 is kept
    // in 100 to 102. In 103 a background of 777 gives way to the code listed for the colour. Black
    // and unlisted colours leave it at 777, and a background already set, such as 621, wins over a
    // listed colour.
    const std::vector<Case> cases{
        {0, 0, kColourOf13, 777, {0, 999, 777}, 13}, // ground 0 stays a ground of its own
        {777, 777, kColourOf15, 777, {999, 999, 777}, 15}, {5, 6, kBlack, 777, {5, 6, 777}, 777},
        {5, 6, kUnlistedColour, 777, {5, 6, 777}, 777},    {5, 6, kColourOf13, 621, {5, 6, 621}, 621},
    };
    std::vector<OldIge> records;
    // Names run from "1" in the order of the cases, so case i is found again under i + 1.
    for (const Case& c : cases)
        records.push_back({std::to_string(records.size() + 1), 0, 0, 0, 0, "", "", c.ground, c.feature,
                           c.colour, c.background});
    for (const std::int32_t version : kVersions) {
        SCOPED_TRACE(version);
        DBProjectProxy project = readClassifiers(version, classifierStream(version, records));
        for (std::size_t i = 0; i < cases.size(); ++i) {
            const StratigraphicParam* param = project.stratigraphicIges.find(std::to_wstring(i + 1));
            ASSERT_TRUE(param);
            std::array<int, 3> expected = cases[i].expected;
            if (version == 103)
                expected[2] = cases[i].expectedIn103;
            EXPECT_EQ((std::array<int, 3>{param->groundCode, param->featureCode, param->backgroundCode}),
                      expected)
                << i;
        }
    }
}

TEST(StratigraphicIges, OnlyOption1SetsTheOptionAndLaterVersionsAreFormat103)
{
    const std::vector<OldIge> records{{"1", 1, 0, 5, 6}};
    for (const std::int32_t version : {101, 102, 103, 150}) {
        SCOPED_TRACE(version);
        // The storage still states version 150, but its bytes are laid out as 103, which is how
        // the reader must take them.
        const std::int32_t layout = std::min(version, 103);
        for (const std::int32_t option : {0, 1, 2}) {
            const DBProjectProxy project =
                readClassifiers(version, classifierStream(layout, records, option));
            EXPECT_EQ(project.stratigraphicOption, option == 1) << option;
            EXPECT_EQ(project.stratigraphicIges.size(), 1u);
        }
    }
}

TEST(StratigraphicIges, ACutStreamOrAnImpossibleCountIsADamagedProject)
{
    // The first record fills its text, picture and hatch, so that cuts also fall inside the parts
    // of variable length.
    const std::vector<OldIge> records{{"1", 1, 1, 1, 1, "A", "P", 1, 2, kBlack, 777, "H"}, {"2", 2}};
    for (const std::int32_t version : kVersions) {
        const std::string stream = classifierStream(version, records);
        // The length stops one short of the full stream, so even a single missing last byte must
        // count as damage.
        for (std::size_t length = 0; length < stream.size(); ++length) {
            SCOPED_TRACE(testing::Message() << version << " cut at " << length);
            EXPECT_TRUE(failsAsDamaged([&] { readClassifiers(version, stream.substr(0, length)); }));
        }
    }
    // A count of INT_MAX with only four bytes behind it must fail as damage, and so must a
    // negative count.
    EXPECT_TRUE(
        failsAsDamaged([] { readClassifiers(100, OldRecordBuilder().int32(INT_MAX).int32(0).data()); }));
    EXPECT_TRUE(failsAsDamaged([] { readClassifiers(100, OldRecordBuilder().int32(-1).data()); }));
    // A picture longer than the rest of the stream.
    std::string longPicture = classifierStream(103, {{"1", 1, 1, 1, 1, "", "P"}});
    // The picture is the single byte P, with its 32-bit length in the four bytes before it.
    // Overwriting the low byte raises the length from 1 to 127, more than the stream has left. The
    // search works because no earlier byte of this record equals P.
    const std::size_t pictureSize = longPicture.find('P') - 4;
    longPicture[pictureSize] = '\x7F';
    EXPECT_TRUE(failsAsDamaged([&] { readClassifiers(103, longPicture); }));
}

TEST(StratigraphicIges, MissingPartsAreSkippedAndDataWithoutAVersionIsNamed)
{
    // One project serves all three calls, so the final checks cover each of them.
    DBProjectProxy project;
    EXPECT_EQ(standardErrorOf([&] {
                  readStratigraphicIges(test::oldSection({}), project);
                  // A version without data is passed over silently, just like a section without
                  // the storage.
                  readOldStorage(readStratigraphicIges, project, kOldStratigraphicIgeData, 102, std::nullopt);
              }),
              "");
    EXPECT_EQ(standardErrorOf([&] {
                  readOldStorage(readStratigraphicIges, project, kOldStratigraphicIgeData, std::nullopt,
                                 classifierStream(102, {{"1"}}));
              }),
              "STORAGE_STRATIC_IGE_DATA: no record version, not converted\n");
    EXPECT_TRUE(project.stratigraphicIges.empty());
    EXPECT_FALSE(project.stratigraphicOption);
}

} // namespace
} // namespace kv
