#include "base/geometry.h"

#include <gtest/gtest.h>

#include <limits>

namespace kv {
namespace {

TEST(GeometryValues, SpacePointEqualityIsExactAndNaNNeverEqual)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ((SpacePoint{1, 2, 3}), (SpacePoint{1, 2, 3}));
    EXPECT_NE((SpacePoint{1, 2, 3}), (SpacePoint{1, 2, 3.0001f}));
    const SpacePoint withNaN{nan, 0, 0};
    EXPECT_FALSE(withNaN == withNaN);
    EXPECT_TRUE(withNaN != withNaN);
    EXPECT_FLOAT_EQ((SpacePoint{3, 4, 0}).length(), 5);
    EXPECT_EQ(subtractPoints({5, 5, 5}, {1, 2, 3}), (SpacePoint{4, 3, 2}));
}

TEST(GeometryValues, PlanePointToleranceIsStrict)
{
    const PlanePoint origin{0, 0};
    EXPECT_FALSE(origin.isNear({1e-5f, 0}));
    EXPECT_TRUE(origin.isNear({0.99e-5f, 0}));
    EXPECT_FALSE((PlanePoint{0, 1e-5f}).isZero());
    EXPECT_TRUE((PlanePoint{0, 0.5e-5f}).isZero());
    EXPECT_FALSE(origin.isWithinRadius({3, 4}, 5));
    EXPECT_TRUE(origin.isWithinRadius({3, 4}, 5.001f));
}

TEST(GeometryValues, RectangleContainsItsBoundsInclusively)
{
    const PlaneRect rect(0, 0, 10, 5);
    for (PlanePoint inside : {PlanePoint{0, 0}, PlanePoint{10, 5}, PlanePoint{5, 2.5f}})
        EXPECT_TRUE(rect.contains(inside));
    EXPECT_FALSE(rect.contains({10.001f, 5}));
    EXPECT_EQ(rect.getCenter(), (PlanePoint{5, 2.5f}));
    EXPECT_EQ(rect.getCorner01(), (PlanePoint{0, 5}));
    EXPECT_EQ(rect.getCorner10(), (PlanePoint{10, 0}));
}

TEST(GeometryValues, NegativeRectangleContainsNothingAndTinyOneIsEmpty)
{
    EXPECT_FALSE(PlaneRect(0, 0, -10, 5).contains({-5, 2}));
    EXPECT_TRUE(PlaneRect(0, 0, 0.000005f, 3).isEmpty());
    EXPECT_FALSE(PlaneRect(0, 0, 0.1f, 3).isEmpty());
}

} // namespace
} // namespace kv
