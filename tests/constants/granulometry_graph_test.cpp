/*
 * Pins spellings and blanks in the graph texts that a tidy-up could easily change.
 */
#include "constants/granulometry_graph.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(GranulometryGraph, TextsWhoseBlanksAndLettersMatter)
{
    EXPECT_NE(kGranCurveTitleRu.find(L"грануломметрического"), std::wstring::npos);
    EXPECT_NE(kGranCurveTitleUa.find(L"гранулометричного"), std::wstring::npos);
    EXPECT_TRUE(kGranD60D10Text.starts_with(L"60(10)%"));
    EXPECT_TRUE(kGranD60D10Text.ends_with(L"диаметром < "));
    // The spaced variant differs at both ends: blanks inside the brackets, and two blanks before
    // the sign with none after it, so the two texts are not interchangeable.
    EXPECT_TRUE(kGranD60D10TextSpaced.starts_with(L"60 ( 10 )%"));
    EXPECT_TRUE(kGranD60D10TextSpaced.ends_with(L"диаметром  <"));
    EXPECT_TRUE(kGranUniformityText.starts_with(L" ) мм."));
    EXPECT_TRUE(kGranUniformityText.ends_with(L"= "));
    EXPECT_EQ(kGranAxis0p001, L"0.001");
    EXPECT_EQ(kGranAxis800p0, L"800.0");
}

} // namespace
} // namespace kv
