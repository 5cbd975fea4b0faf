#include "geology/columns/layer_block.h"
#include "model/geometry_functions.h"

#include <gtest/gtest.h>

#include <random>

namespace kv {
namespace {

constexpr float kWidth = 20;

/// A block of the column from `top` down to `bottom`, with a text box of `textHeight` (none for 0)
/// centred 4 wide just below its top.
ColumnLayerBlock blockOf(float top, float bottom, float textHeight = 0)
{
    ColumnLayerBlock block;
    block.first = {0, top, 0};
    block.second = {kWidth, bottom, 0};
    if (textHeight > 0) {
        block.textTopLeft = {8, top - 0.5f, 0};
        block.textBottomRight = {12, top - 0.5f - textHeight, 0};
        block.textPoint = {10, top - 0.5f - textHeight / 2, 0};
    }
    return block;
}

ColumnLayerBlock withLowerBend(ColumnLayerBlock block, float y)
{
    block.lowerLeft = SpacePoint{1, y, 0};
    block.lowerRight = SpacePoint{19, y, 0};
    return block;
}

ColumnLayerBlock withUpperBend(ColumnLayerBlock block, float y)
{
    block.upperLeft = SpacePoint{1, y, 0};
    block.upperRight = SpacePoint{19, y, 0};
    return block;
}

void moveText(ColumnLayerBlock& block, const SpacePoint& d)
{
    for (SpacePoint* p : {&block.textTopLeft, &block.textBottomRight, &block.textPoint}) {
        p->x += d.x;
        p->y += d.y;
    }
}

bool segmentsCross(const SpacePoint& a, const SpacePoint& b, const SpacePoint& c, const SpacePoint& d)
{
    auto side = [](const SpacePoint& p, const SpacePoint& q, const SpacePoint& r) {
        return (double(q.x) - p.x) * (double(r.y) - p.y) - (double(q.y) - p.y) * (double(r.x) - p.x);
    };
    return side(a, b, c) * side(a, b, d) < -1e-9 && side(c, d, a) * side(c, d, b) < -1e-9;
}

/// No two edges that are not neighbours cross each other.
bool isSimple(const std::vector<SpacePoint>& outline)
{
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 2; j < n; ++j)
            if ((i != 0 || j != n - 1) &&
                segmentsCross(outline[i], outline[i + 1], outline[j], outline[(j + 1) % n]))
                return false;
    return true;
}

TEST(LayerBlockOutline, RunsClockwiseThroughTheBendsThatAreSet)
{
    using Points = std::vector<SpacePoint>;
    struct Case
    {
        const char* name;
        ColumnLayerBlock block;
        bool closed;
        Points expected;
    };
    const Case cases[] = {
        {"rectangle", blockOf(0, -10), false, {{0, 0, 0}, {20, 0, 0}, {20, -10, 0}, {0, -10, 0}}},
        {"closed", blockOf(0, -10), true, {{0, 0, 0}, {20, 0, 0}, {20, -10, 0}, {0, -10, 0}, {0, 0, 0}}},
        {"both bends",
         withLowerBend(withUpperBend(blockOf(0, -2), -1), -5),
         false,
         {{0, 0, 0}, {1, -1, 0}, {19, -1, 0}, {20, 0, 0}, {20, -2, 0}, {19, -5, 0}, {1, -5, 0}, {0, -2, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(buildOutline(c.block, kWidth, c.closed), c.expected);
    }
    ColumnLayerBlock half = blockOf(0, -10);
    half.upperLeft = SpacePoint{1, -1, 0}; // one point alone gives no bend
    EXPECT_EQ(buildOutline(half, 120, false).size(), 4u);
    EXPECT_EQ(buildOutline(half, 120, false)[1].x, 120) << "the outline spans the width it is given";
}

TEST(LayerBlockNeighbour, TheBlockBelowFollowsTheDipAndMovesItsTextUnderIt)
{
    const ColumnLayerBlock above = withLowerBend(blockOf(0, -2, 2), -3.4f);

    // A text 0.5 below its top reaches 2.9 over the dip at -3.4: it goes down by that plus 0.7.
    const ColumnLayerBlock below = adoptNeighbourPoints(above, blockOf(-2, -12, 2));
    ASSERT_TRUE(below.upperLeft && below.upperRight);
    EXPECT_EQ(*below.upperLeft, (SpacePoint{1, -3.4f, 0}));
    EXPECT_EQ(*below.upperRight, (SpacePoint{19, -3.4f, 0}));
    EXPECT_FLOAT_EQ(below.textTopLeft.y, -4.1f);
    EXPECT_FLOAT_EQ(below.textBottomRight.y, -6.1f);
    EXPECT_FLOAT_EQ(below.textPoint.y, -5.1f);

    // A block that does not begin where the neighbour ends, as the first one under itself, keeps its
    // own upper line and its text.
    const ColumnLayerBlock first = withLowerBend(blockOf(0, -2, 2), -3.4f);
    const ColumnLayerBlock self = adoptNeighbourPoints(first, first);
    EXPECT_FALSE(self.upperLeft);
    EXPECT_EQ(self.textTopLeft, first.textTopLeft);
    EXPECT_FALSE(adoptNeighbourPoints(above, blockOf(-3, -12, 2)).upperLeft);

    // A text already below the upper line stays; a block without text has nothing to move.
    const ColumnLayerBlock deep = adoptNeighbourPoints(above, withUpperBend(blockOf(-2, -12), 0));
    EXPECT_EQ(deep.textPoint, SpacePoint{});
}

TEST(LayerBlockInset, TheLowerLineDipsToTheTextHeightAndAMarginBelowTheUpperLine)
{
    struct Case
    {
        const char* name;
        ColumnLayerBlock block;
        std::optional<float> dip; // the height of the lower bend, none for a straight line
    };
    const Case cases[] = {
        {"tall enough", blockOf(0, -10, 2), std::nullopt},
        {"exactly enough", blockOf(0, -3.4f, 2), std::nullopt},
        {"too thin", blockOf(0, -2, 2), -3.4f},
        {"two lines of text", blockOf(0, -2, 4.5f), -5.9f},
        {"under a dip", withUpperBend(blockOf(0, -2, 2), -3), -6.4f},
        {"dip above, tall enough", withUpperBend(blockOf(0, -20, 2), -3), std::nullopt},
        {"thin without text", blockOf(0, -0.5f), std::nullopt},
        {"without text, under a dip past the bottom", withUpperBend(blockOf(0, -0.5f), -3), -4.4f},
        {"a dip that is no longer needed", withLowerBend(blockOf(0, -10, 2), -12), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ColumnLayerBlock inset = insetEnds(c.block);
        ASSERT_EQ(inset.lowerLeft.has_value(), c.dip.has_value());
        ASSERT_EQ(inset.lowerRight.has_value(), c.dip.has_value());
        if (c.dip) {
            EXPECT_EQ(*inset.lowerLeft, (SpacePoint{1, *c.dip, 0}));
            EXPECT_EQ(*inset.lowerRight, (SpacePoint{19, *c.dip, 0}));
        }
        EXPECT_EQ(inset.first, c.block.first);
        EXPECT_EQ(inset.second, c.block.second);
    }

    // The block under a neighbour measures from the neighbour's dip even before it adopted it.
    const ColumnLayerBlock above = withLowerBend(blockOf(2, 0, 2), -3);
    const ColumnLayerBlock inset = insetEndsAlt(above, blockOf(0, -2, 2));
    ASSERT_TRUE(inset.lowerLeft);
    EXPECT_FLOAT_EQ(inset.lowerLeft->y, -6.4f);
}

TEST(LayerBlockContainment, EveryCornerOfTheTextMustLieInsideTheShape)
{
    auto textAt = [](ColumnLayerBlock block, float left, float top, float right, float bottom) {
        block.textTopLeft = {left, top, 0};
        block.textBottomRight = {right, bottom, 0};
        return block;
    };
    struct Case
    {
        const char* name;
        ColumnLayerBlock block;
        bool contained;
    };
    const ColumnLayerBlock thin = blockOf(0, -2);
    const Case cases[] = {
        {"no text", blockOf(0, -0.1f), true},
        {"no text under a dip past the bottom", withUpperBend(blockOf(0, -2), -3), false},
        {"inside", textAt(blockOf(0, -10), 8, -1, 12, -3), true},
        {"on the outline", textAt(blockOf(0, -10), 0, 0, 20, -10), true},
        {"over the bottom", textAt(thin, 8, -0.5f, 12, -2.5f), false},
        {"over the top", textAt(thin, 8, 0.5f, 12, -1), false},
        {"in the dip of the block below", textAt(withLowerBend(thin, -4), 8, -1, 12, -3.5f), true},
        {"in the dip from above", textAt(withUpperBend(blockOf(0, -10), -3), 8, -1, 12, -2.5f), false},
        {"under the dip from above", textAt(withUpperBend(blockOf(0, -10), -3), 8, -3.5f, 12, -5.5f), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(containsOwnPoints(c.block), c.contained);
    }
}

TEST(LayerBlockCentroid, IsTheCentroidOfTheAreaAlsoForAConcaveOutline)
{
    // An L of a 2 x 1 bar and a 1 x 1 square on its left: area 3, centroid (5/6, 5/6).
    const std::vector<SpacePoint> ell{{0, 2, 0}, {1, 2, 0}, {1, 1, 0}, {2, 1, 0}, {2, 0, 0}, {0, 0, 0}};
    const SpacePoint centroid = outlineCentroid(ell);
    EXPECT_NEAR(centroid.x, 5.0 / 6, 1e-6);
    EXPECT_NEAR(centroid.y, 5.0 / 6, 1e-6);
    const SpacePoint fan = computePolygonCentroid(ell);
    EXPECT_GT(std::hypot(fan.x - centroid.x, fan.y - centroid.y), 0.05) << "the reason for this function";

    // Far from the origin the digits are kept; a flat outline gives the mean of its points.
    std::vector<SpacePoint> far = ell;
    for (SpacePoint& p : far) {
        p.x += 430000;
        p.y += 5600000;
    }
    EXPECT_NEAR(outlineCentroid(far).x - 430000, 5.0 / 6, 0.05);
    EXPECT_EQ(outlineCentroid({{0, 0, 0}, {4, 0, 0}}), (SpacePoint{2, 0, 0}));
    EXPECT_EQ(outlineCentroid({}), SpacePoint{});
}

TEST(LayerBlockCentroid, TheOffsetCentresTheTextAndKeepsItOffTheLines)
{
    ColumnLayerBlock block = blockOf(0, -10, 2);
    SpacePoint d = textCentringOffset(block, kWidth);
    EXPECT_FLOAT_EQ(d.x, 0);
    EXPECT_FLOAT_EQ(block.textPoint.y + d.y, -5);

    // A text already on the centroid stays.
    moveText(block, d);
    d = textCentringOffset(block, kWidth);
    EXPECT_NEAR(d.x, 0, 1e-5);
    EXPECT_NEAR(d.y, 0, 1e-5);
}

/// A column of thin and thick layers, laid out block by block as the column cells are: every text
/// lies inside its own block, no outline crosses itself, and no two texts overlap.
TEST(LayerBlockStack, ThinLayersMakeRoomForTheirTextsWithoutOverlaps)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<float> thickness(0.05f, 6.0f);
    std::uniform_int_distribution<int> lines(0, 3);
    for (int column = 0; column < 200; ++column) {
        SCOPED_TRACE(column);
        std::vector<ColumnLayerBlock> laid;
        float top = 0;
        for (int layer = 0; layer < 12; ++layer) {
            const float bottom = top - thickness(random);
            ColumnLayerBlock block = blockOf(top, bottom, 2.0f * float(lines(random)));
            const ColumnLayerBlock& previous = laid.empty() ? block : laid.back();
            block = adoptNeighbourPoints(previous, block);
            block = laid.empty() ? insetEnds(block) : insetEndsAlt(previous, block);
            moveText(block, textCentringOffset(block, kWidth));
            laid.push_back(block);
            top = bottom;
        }
        const ColumnLayerBlock* lastText = nullptr;
        for (std::size_t i = 0; i < laid.size(); ++i) {
            const ColumnLayerBlock& block = laid[i];
            EXPECT_TRUE(isSimple(buildOutline(block, kWidth, false))) << "layer " << i;
            EXPECT_TRUE(containsOwnPoints(block)) << "layer " << i;
            if (!hasText(block))
                continue;
            EXPECT_LE(block.textTopLeft.y, upperLineY(block) - kTextMargin + 2e-3f) << "layer " << i;
            EXPECT_GE(block.textBottomRight.y, lowerLineY(block) + kTextMargin - 1e-4f) << "layer " << i;
            if (lastText) {
                EXPECT_LT(block.textTopLeft.y, lastText->textBottomRight.y) << "layer " << i;
            }
            lastText = &block;
        }
    }
}

} // namespace
} // namespace kv
