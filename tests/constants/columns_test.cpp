/*
 * Pins the constants behind the drawn columns: step factors, preset parts, preview widths and
 * flags, scale factors and the wait message. The preset parts are vectors and are compared in
 * sequence, while the preview tables are maps ordered by the value of the column type.
 * SectionHatch shows the difference between them, being a preset part without a preview entry.
 */
#include "constants/columns.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Columns, CentroidStepsRiseByOneTwentiethToOne)
{
    // Keys start at 0, so the sampled factors are (key + 1) / 20: key 2 gives 0.15, key 9 gives
    // 0.5 and key 19 gives 1.
    ASSERT_EQ(kCentroidStepFactors.size(), 20u);
    EXPECT_EQ(kCentroidStepFactors.begin()->first, 0u);
    EXPECT_EQ(kCentroidStepFactors.at(0), 0.05f);
    EXPECT_EQ(kCentroidStepFactors.at(2), 0.15f);
    EXPECT_EQ(kCentroidStepFactors.at(9), 0.5f);
    EXPECT_EQ(kCentroidStepFactors.at(18), 0.95f);
    EXPECT_EQ(kCentroidStepFactors.at(19), 1.0f);
    EXPECT_FALSE(kCentroidStepFactors.contains(20));
}

TEST(Columns, ColumnPartsInDrawingOrder)
{
    using T = IgkColumnType;
    // Vectors compare element by element, so two parts swapped fail here even if the contents are
    // the same.
    EXPECT_EQ(kColumnPartsWithIndex, (std::vector<IgkPresetColumn>{{T::GeologicalIndex, true, false},
                                                                   {T::SectionHatch, true, false},
                                                                   {T::Ground, true, false}}));
    EXPECT_EQ(kColumnPartsWithoutIndex,
              (std::vector<IgkPresetColumn>{{T::SectionHatch, true, false}, {T::Ground, true, false}}));
    // The second part is SectionHatch. Its number is pinned too, so a change to the enumeration
    // that shifts it shows up here.
    EXPECT_EQ(static_cast<int>(kColumnPartsWithIndex[1].type), 11);
}

TEST(Columns, PreviewTablesCoverTheTenColumnTypes)
{
    ASSERT_EQ(kIgkColumnPreviewWidths.size(), 10u);
    EXPECT_EQ(kIgkColumnPreviewWidths.begin()->first, IgkColumnType::GeologicalIndex);
    // The map is sorted by the type's number, so its two ends are the lowest and the highest type
    // that has a preview.
    EXPECT_EQ(kIgkColumnPreviewWidths.rbegin()->first, IgkColumnType::StaticProbingGraph);
    ASSERT_EQ(kIgkColumnPreviewFlags.size(), 10u);
    EXPECT_EQ(kIgkColumnPreviewFlags.begin()->first, IgkColumnType::GeologicalIndex);
    EXPECT_FALSE(kIgkColumnPreviewFlags.contains(IgkColumnType::SectionHatch));
    EXPECT_FALSE(kIgkColumnPreviewWidths.contains(IgkColumnType::SectionHatch));
    // A type value of zero has no preview, so at() would throw for it.
    EXPECT_FALSE(kIgkColumnPreviewWidths.contains(static_cast<IgkColumnType>(0)));

    EXPECT_EQ(kIgkColumnPreviewWidths.at(IgkColumnType::BottomElevation), 10.0f);
    EXPECT_EQ(kIgkColumnPreviewWidths.at(IgkColumnType::LithologicalSection), 20.0f);
    EXPECT_EQ(kIgkColumnPreviewWidths.at(IgkColumnType::Ground), 50.0f);
    EXPECT_EQ(kIgkColumnPreviewWidths.at(IgkColumnType::StaticProbingGraph), 50.0f);
    EXPECT_TRUE(kIgkColumnPreviewFlags.at(IgkColumnType::IgeNumbers));
    EXPECT_FALSE(kIgkColumnPreviewFlags.at(IgkColumnType::Ground));
    EXPECT_FALSE(kIgkColumnPreviewFlags.at(IgkColumnType::StaticProbingGraph));
}

TEST(Columns, VerticalScaleFactors)
{
    // The key is an index, not a scale. The factors don't fall by a fixed ratio, 10 to 5 being a
    // half but 5 to 2 less than that, so they are listed and not computed.
    EXPECT_EQ(kIgkVerticalScaleFactors,
              (std::map<int, float>{{0, 20.0f}, {1, 10.0f}, {2, 5.0f}, {3, 2.0f}, {4, 1.0f}}));
}

TEST(Columns, WaitMessageHasTwoLines)
{
    // The single line break is the one that opens the ending checked below, so the request to wait
    // stands alone on the second line.
    EXPECT_EQ(kSoilTypePerIgeWaitMessage.count(QLatin1Char('\n')), 1);
    EXPECT_TRUE(kSoilTypePerIgeWaitMessage.startsWith(QStringLiteral("Определение типа грунта")));
    EXPECT_TRUE(kSoilTypePerIgeWaitMessage.endsWith(QStringLiteral("\nПодождите пожалуйста...")));
}

} // namespace
} // namespace kv
