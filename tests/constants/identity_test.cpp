/*
 * Pins the three words of the version label, so that changing one is a deliberate step.
 */
#include "constants/identity.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Identity, VersionLabelWords)
{
    EXPECT_EQ(kBrandPrefix, QStringLiteral("KVR"));
    EXPECT_EQ(kBrandWord, QStringLiteral("Tavik"));
    EXPECT_EQ(kBrandYear, QStringLiteral("2019"));
}

} // namespace
} // namespace kv
