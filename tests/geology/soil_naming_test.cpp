/*
 * Checks how soil layers get their soil type from laboratory samples, first one stage at a time
 * and then through a whole project. Small builders turn pairs of code and text into sample
 * records, which the tests group by layer, reduce to plasticity and liquidity indices, and
 * classify by index or else by grain sizes. The last test follows the same path through a
 * project's tables. Its calls depend on their order, because a later fill-in sees the types stored
 * by an earlier one.
 */
#include "geology/soil_naming.h"

#include "constants/soils.h"
#include "project_fixture.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace kv {
namespace {

using CodeTexts = std::vector<std::pair<int, std::wstring>>;

// The standard picks the fraction fields that count: field 12 is ignored here but adds to the
// share over 2 mm under the other scale.
constexpr int kScaleA = 1; // granulometry standard 1
constexpr int kScaleB = 0; // granulometry standard 0

/// A laboratory record with the given property values and grain sizes by field number.
LabSampleData labSample(const CodeTexts& values, const CodeTexts& fractions = {}, int number = 0)
{
    LabSampleData sample;
    sample.number = number;
    for (const auto& [code, text] : values)
        sample.values.push_back({code, true, text});
    for (const auto& [field, text] : fractions)
        sample.texts.emplace(field, text);
    return sample;
}

/// Moisture W, liquid limit WL and plastic limit Wp.
CodeTexts moistures(const std::wstring& w, const std::wstring& wl, const std::wstring& wp)
{
    CodeTexts values;
    // An empty text leaves the property out of the record altogether, which is how a case says
    // that it was not measured. The first pair is spelled out because the braced ones after it
    // take their type from it.
    for (const auto& [code, text] : {std::pair{0, w}, {3, wl}, {4, wp}})
        if (!text.empty())
            values.emplace_back(code, text);
    return values;
}

// Adapts samples held by value to the list of pointers that determineSoilType takes. The pointers
// refer to the caller's vector, which has to stay unchanged until the call returns.
SoilType typeOf(const std::vector<LabSampleData>& samples, int standard, MoistureUnit unit)
{
    std::vector<const LabSampleData*> pointers;
    // Iterating by reference matters: with a copy, each stored pointer would refer to a loop
    // variable that is already gone.
    for (const LabSampleData& sample : samples)
        pointers.push_back(&sample);
    return determineSoilType(pointers, standard, unit);
}

// Lithology is keyed by point and layer bottom, so a layer's top is the bottom of the one above it
// at the same point, or the mouth at 0. In B1, IGE 1 spans 0 to 2.0 and IGE 2 spans 2.0 to 5.0: a
// sample at 2 belongs to the first, one at 2.01 to the second.
TEST(SoilNamingTest, SamplesBelongToTheLayerWithTopBelowAndBottomAtOrAboveTheirDepth)
{
    LithologyTable lithology;
    lithology[{L"B1", L"2.0"}] = {L"1", L""};
    lithology[{L"B1", L"5.0"}] = {L"2", L""};
    lithology[{L"B1", L"глубина"}] = {L"3", L""}; // no number: holds nothing
    lithology[{L"B2", L"3"}] = {L"1", L""};
    LabSampleTable labSamples;
    // Numbers the samples from 1 in list order, so the expected result can be read against the
    // list: 8 is B2 at 3.0.
    int number = 0;
    for (const auto& [point, depth] : {std::pair{L"B1", L"1.0"},
                                       {L"B1", L"2"}, // on the boundary: the upper layer's
                                       {L"B1", L"2.01"},
                                       {L"B1", L"5.00"},
                                       {L"B1", L"5.5"}, // below the log
                                       {L"B1", L"?"},
                                       {L"B2", L"0"}, // at the mouth: above the first layer
                                       {L"B2", L"3.0"},
                                       {L"B3", L"1.0"}}) // no log
        labSamples[{point, depth}] = labSample({}, {}, ++number);

    // An IGE returned with no samples would leave no entry here, so the comparison covers which
    // samples were assigned and in what order, not whether IGE 3 is listed.
    std::map<std::wstring, std::vector<int>> numbers;
    for (const auto& [ige, samples] : labSamplesByIge(lithology, labSamples))
        for (const LabSampleData* sample : samples)
            numbers[ige].push_back(sample->number);
    EXPECT_EQ(numbers, (std::map<std::wstring, std::vector<int>>{{L"1", {1, 2, 8}}, {L"2", {3, 4}}}));
}

// Plasticity is the liquid limit minus the plastic limit, in percent; liquidity is moisture minus
// the plastic limit, divided by that same difference. With 0.25, 0.32 and 0.20 this gives 0.12, so
// 12, and 0.05 / 0.12 = 0.42.
TEST(SoilNamingTest, DerivedIndicesComeFromTheMeansOfMoistureAndLimits)
{
    const struct
    {
        const char* name;
        CodeTexts values;
        MoistureUnit unit;
        // Compared as exact text, so percent input has to give 12.00 where fractions give 12. An
        // empty optional means that the index cannot be derived.
        std::optional<std::wstring> plasticity;
        // Needs all three values, while plasticity needs just the two limits; missing moisture
        // therefore removes this index alone.
        std::optional<std::wstring> liquidity;
    } cases[] = {
        {"fractions", moistures(L"0.25", L"0.32", L"0.20"), MoistureUnit::Fraction, L"12", L"0.42"},
        {"percent", moistures(L"25", L"32", L"20"), MoistureUnit::Percent, L"12.00", L"0.42"},
        {"no moisture", moistures(L"", L"0.32", L"0.20"), MoistureUnit::Fraction, L"12", std::nullopt},
        {"no plastic limit", moistures(L"0.25", L"0.32", L""), MoistureUnit::Fraction, std::nullopt,
         std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LabSampleData sample = labSample(c.values);
        const DerivedIndices indices = deriveIndices(averageLabSamples({&sample}, kScaleA), c.unit);
        EXPECT_EQ(indices.plasticityIndex, c.plasticity);
        EXPECT_EQ(indices.liquidityIndex, c.liquidity);
    }
}

// The cases pin the bounds: an index above 17 is clay, above 7 and up to 17 loam, and 7 itself
// sandy loam. An index of 0.5 or a missing limit hands the choice to the grain sizes, where more
// than half over 2 mm gives Undetermined and exactly half is still sand.
TEST(SoilNamingTest, TypeByPlasticityIndexElseByGrainSizes)
{
    const auto one = [](const CodeTexts& values, const CodeTexts& fractions = {}) {
        return std::vector{labSample(values, fractions)};
    };
    // Makes a sand on its own, so getting Loam from a case that adds both limits shows that the
    // index took precedence.
    const CodeTexts sandyA{{13, L"10"}, {15, L"30"}, {17, L"40"}, {20, L"20"}}; // 10 % over 2 mm
    const auto fraction = MoistureUnit::Fraction;
    const auto percent = MoistureUnit::Percent;
    using enum SoilType;
    const struct
    {
        const char* name;
        // With several samples the result hangs on the averaging. If the empty fraction were
        // skipped instead of counted as 0, the mean over 2 mm would be 80 % and the type
        // Undetermined.
        std::vector<LabSampleData> samples;
        int standard;
        MoistureUnit unit;
        // Undetermined covers two outcomes, a soil too coarse to be sand and a lack of usable
        // values; the case name tells which one is meant.
        SoilType type;
    } cases[] = {
        {"loam, index 12", one(moistures(L"0.25", L"0.32", L"0.20")), kScaleA, fraction, Loam},
        {"clay, index 23", one(moistures(L"0.30", L"0.45", L"0.22")), kScaleA, fraction, Clay},
        {"sandy loam, index 5", one(moistures(L"0.20", L"0.24", L"0.19")), kScaleA, fraction, SandyLoam},
        {"index 7 is sandy loam", one(moistures(L"", L"27", L"20")), kScaleA, percent, SandyLoam},
        {"index 17 is loam", one(moistures(L"", L"37", L"20")), kScaleA, percent, Loam},
        {"index 17.5 is clay", one(moistures(L"", L"37.5", L"20")), kScaleA, percent, Clay},
        {"the index decides over grain sizes", one(moistures(L"", L"0.32", L"0.20"), sandyA), kScaleA,
         fraction, Loam},
        {"a stored index is not read", one({{12, L"12"}}), kScaleA, fraction, Undetermined},
        {"index below 1, sandy grains", one(moistures(L"", L"20.5", L"20"), sandyA), kScaleA, percent, Sand},
        {"one limit only, sandy grains", one(moistures(L"", L"0.32", L""), sandyA), kScaleA, fraction, Sand},
        {"sand, scale A", one({}, sandyA), kScaleA, fraction, Sand},
        {"gravelly, scale A: 60 % over 2 mm", one({}, {{10, L"40"}, {13, L"20"}, {16, L"40"}}), kScaleA,
         fraction, Undetermined},
        {"sand, scale B: 45 % over 2 mm", one({}, {{12, L"25"}, {14, L"20"}, {16, L"55"}}), kScaleB, fraction,
         Sand},
        {"gravelly, scale B: 55 % over 2 mm", one({}, {{8, L"30"}, {14, L"25"}, {17, L"45"}}), kScaleB,
         fraction, Undetermined},
        {"exactly half over 2 mm", one({}, {{14, L"50"}, {15, L"50"}}), kScaleB, fraction, Sand},
        {"fields of the other scale take no part", one({}, {{12, L"60"}, {16, L"40"}}), kScaleA, fraction,
         Sand},
        // Means of 40 % and 60 % over 2 mm: the empty field of the second analysis counts 0.
        {"an empty fraction counts 0",
         {labSample({}, {{13, L"80"}, {16, L"20"}}), labSample({}, {{13, L""}, {16, L"100"}})},
         kScaleA,
         fraction,
         Sand},
        // The 0.90 is an outlier of the five limits; with it the mean index would be 22, a clay.
        {"an outlier left out",
         {labSample(moistures(L"", L"0.30", L"0.20")), labSample(moistures(L"", L"0.30", L"0.20")),
          labSample(moistures(L"", L"0.30", L"0.20")), labSample(moistures(L"", L"0.30", L"0.20")),
          labSample(moistures(L"", L"0.90", L"0.20"))},
         kScaleA,
         fraction,
         Loam},
        {"no samples", {}, kScaleA, fraction, Undetermined},
        {"no laboratory values", one({}), kScaleA, fraction, Undetermined},
        {"values that are no numbers", one(moistures(L"н/о", L"", L"-"), {{15, L""}}), kScaleA, fraction,
         Undetermined},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(typeOf(c.samples, c.standard, c.unit), c.type);
    }
}

// Ties the names to the ground name table: the text given for a type must be a key there and lead
// back to the same type number. Changing a name on one side alone breaks the lookup.
TEST(SoilNamingTest, EveryTypeNameIsAGroundNameOfItsType)
{
    for (const Language language : {Language::Russian, Language::Ukrainian})
        for (const SoilType type :
             {SoilType::SandyLoam, SoilType::Loam, SoilType::Clay, SoilType::Sand, SoilType::Undetermined}) {
            const auto found = kSoilTypeByName.find(soilTypeName(type, language));
            // Must end the test when a name is missing, because the iterator is dereferenced next.
            ASSERT_NE(found, kSoilTypeByName.end());
            EXPECT_EQ(found->second.second, int(type));
        }
    // The loop would also pass if the language were ignored, so one literal name in each language
    // pins that choice.
    EXPECT_EQ(soilTypeName(SoilType::Sand, Language::Ukrainian), L"Пісок");
    EXPECT_EQ(soilTypeName(SoilType::Undetermined, Language::Russian), L"Не определен");
}

TEST(SoilNamingTest, MissingIgesGetTheirTypeAndStoredTypesStay)
{
    ProjectHolder holder;
    IDBProject& project = *holder.get();
    project.setHeaderOptionB(1); // moisture in percent
    project.setGranGostLaboratory(kScaleB);
    // The depths are layer bottoms, so the samples at 1.0, 3.0 and 7.0 fall into IGE 1, 2 and 4,
    // and IGE 3, from 4.0 to 6.0, has none.
    for (const auto& [depth, ige] : {std::pair{L"2.0", L"1"}, {L"4.0", L"2"}, {L"6.0", L"3"}, {L"8.0", L"4"}})
        project.addLithology({L"B1", depth}, {ige, L""});
    project.addLabSample({L"B1", L"1.0"}, labSample(moistures(L"", L"45", L"22"))); // a clay
    // A loam also shows that the percent setting was read: taken as fractions, 32 and 20 would
    // give an index of 1200, a clay.
    project.addLabSample({L"B1", L"3.0"}, labSample(moistures(L"", L"32", L"20"))); // index 12.00
    // Coarse under scale B; field 12 is no fraction of scale A, which would leave a sand.
    project.addLabSample({L"B1", L"7.0"}, labSample({}, {{12, L"70"}, {16, L"30"}}));
    // Contradicts the laboratory data on purpose, so that overwriting it with the computed clay
    // would show.
    project.addSoundingSoilType(L"1", int(SoilType::Sand));

    EXPECT_EQ(determineIgeSoilType(project, L"1"), SoilType::Clay);
    // Undetermined is stored like the other types, so IGE 3 and 4 count as filled from here on. If
    // they were not stored, the calls below would return them again.
    EXPECT_EQ(addMissingSoilTypes(project), (std::vector<std::wstring>{L"2", L"3", L"4"}));
    const SoundingSoilTypeTable expected{{L"1", int(SoilType::Sand)},
                                         {L"2", int(SoilType::Loam)},
                                         {L"3", int(SoilType::Undetermined)},
                                         {L"4", int(SoilType::Undetermined)}};
    EXPECT_EQ(project.getSoundingSoilTypes(), expected);

    project.addLithology({L"B2", L"1.0"}, {L"5", L""});
    EXPECT_EQ(addMissingSoilTypes(project), std::vector<std::wstring>{L"5"});
    // Repeating the call without new layers must add nothing.
    EXPECT_EQ(addMissingSoilTypes(project), std::vector<std::wstring>{});
    EXPECT_EQ(project.getSoundingSoilTypes().size(), 5u);
}

} // namespace
} // namespace kv
