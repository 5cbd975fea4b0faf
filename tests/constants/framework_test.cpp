/*
 * Pins the default view geometry and the last characters of two messages.
 */
#include "constants/framework.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Framework, DefaultViewRectIsEmptyButNotZero)
{
    // Zero height alone makes the rectangle empty, although it is 2560 wide and its origin lies at
    // y 480.
    EXPECT_TRUE(kDefaultViewRect.isEmpty());
    EXPECT_TRUE(kDefaultViewRect.origin.isNear({0.0f, 480.0f}));
    EXPECT_TRUE(kDefaultViewRect.size.isNear({2560.0f, 0.0f}));
    EXPECT_FALSE(kDefaultViewRect.origin.isZero());
    EXPECT_TRUE(kDefaultCanvasSize.isNear({640.0f, 480.0f}));
}

TEST(Framework, MessagesThatTakeAFailureTextEndInABlank)
{
    EXPECT_EQ(kMessageFilterRegistrationError.back(), L' ');
    EXPECT_EQ(kOpenGlInitError.back(), L'!');
}

} // namespace
} // namespace kv
