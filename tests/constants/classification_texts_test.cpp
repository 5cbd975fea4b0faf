#include "constants/classification_texts.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ClassificationTexts, ShippedSpellingsStay)
{
    EXPECT_EQ(kInvalidMaxDepthMessage.substr(0, 14), L"Не допустимая ");
    EXPECT_EQ(kInvalidMaxDepthMessage.back(), L' ');
    // Differs from the "not determined" of the soil tables by its double letter.
    EXPECT_EQ(kUnknownGroundUa, L"Не визначенний");
    EXPECT_NE(kUnknownGroundUa, L"Не визначений");
    EXPECT_EQ(kNotDeterminedNeuterUa, L"Не визначено");
}

} // namespace
} // namespace kv
