/*
 * Checks the labels of excavation kinds, borehole categories and profile kinds in both directions,
 * from value to text and back. The round trips cover the named values, and the remaining checks
 * pin the defaults for unknown labels and codes.
 */
#include "constants/point_list.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(PointListLabelsTest, EveryKindReadsBackAsItself)
{
    for (const ExcavationKind kind : {ExcavationKind::Borehole, ExcavationKind::StaticPoint,
                                      ExcavationKind::Pit, ExcavationKind::Virtual})
        for (const Language language : {Language::Russian, Language::Ukrainian}) {
            const std::wstring label = pointKindLabel(kind, language);
            // An empty label reads back as Borehole, so without this check a borehole whose label
            // was lost would still pass the round trip.
            EXPECT_FALSE(label.empty()) << int(kind);
            // The reader gets no language, so it has to recognise the Russian and the Ukrainian
            // label alike.
            EXPECT_EQ(pointKindOfLabel(label), kind) << int(kind);
        }
    EXPECT_EQ(pointKindLabel(ExcavationKind::Borehole, Language::Ukrainian), L"Свд.");
    EXPECT_EQ(pointKindLabel(ExcavationKind::Pit, Language::Ukrainian), L"Шурф") << "the Russian label";
    EXPECT_EQ(pointKindOfLabel(L"Вирт."), ExcavationKind::Virtual);
    EXPECT_EQ(pointKindOfLabel(L""), ExcavationKind::Borehole);
}

TEST(PointListLabelsTest, BoreholeAndProfileLabelsRoundTripAndFallBack)
{
    for (const BoreholeCategory category :
         {BoreholeCategory::Geological, BoreholeCategory::Mapping, BoreholeCategory::Virtual})
        EXPECT_EQ(boreholeCategoryOfLabel(boreholeCategoryLabel(category)), category);
    for (const ProfileKind kind :
         {ProfileKind::Longitudinal, ProfileKind::Cross, ProfileKind::Both, ProfileKind::None})
        EXPECT_EQ(profileKindOfLabel(profileKindLabel(kind)), kind);
    EXPECT_EQ(boreholeCategoryLabel(BoreholeCategory::Virtual), L"Вирт.");
    EXPECT_EQ(profileKindLabel(ProfileKind::None), L"Без профиля");
    // An unknown label gives a default value rather than an error, so the caller cannot tell it
    // from a real one.
    EXPECT_EQ(boreholeCategoryOfLabel(L"?"), BoreholeCategory::Geological);
    EXPECT_EQ(profileKindOfLabel(L"?"), ProfileKind::Both);
    // A damaged file may hold any byte there: it shows as an empty cell.
    for (const int code : {3, 255})
        EXPECT_EQ(boreholeCategoryLabel(BoreholeCategory(code)), L"") << code;
    // There are four named profile kinds against three borehole categories, so the codes tried
    // here start at 4.
    for (const int code : {4, 255})
        EXPECT_EQ(profileKindLabel(ProfileKind(code)), L"") << code;
}

} // namespace
} // namespace kv
