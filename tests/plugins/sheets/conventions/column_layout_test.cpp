/*
 * Checks how the extremes of a set of boxes are found and how text is centred in a column block. Y
 * grows upwards here, so top left means smallest x and largest y. The centring tests share one
 * block builder and compare the returned copy with the input, expecting one common shift for
 * everything that belongs to the text.
 */
#include "geology/columns/layer_block.h"
#include "plugins/sheets/section/column_layout.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(ColumnLayoutCorners, AreTheExtremesOverBothCornersOfEveryBox)
{
    // The second box runs upwards, from y 5 to y 12, so the top left (-3, 12) takes x from its
    // first corner and y from its second.
    const std::vector<SheetBox> boxes{{{0, 10, 0}, {4, 2, 0}}, {{-3, 5, 0}, {1, 12, 0}}};
    EXPECT_EQ(getTopLeftCorner(boxes), (SpacePoint{-3, 12, 0}));
    EXPECT_EQ(getBottomRightCorner(boxes), (SpacePoint{4, 2, 0}));
    // An empty list yields a default point.
    EXPECT_EQ(getTopLeftCorner({}), SpacePoint{});
    EXPECT_EQ(getBottomRightCorner({}), SpacePoint{});
}

ColumnLayerBlock blockWithText(float width, float textLeft, float textTop, float textRight, float textBottom)
{
    ColumnLayerBlock block;
    block.first = {100, 50, 0};
    // Y spans 50 to 40, so the centroid is (100 + width / 2, 45).
    block.second = {100 + width, 40, 0};
    block.textTopLeft = {textLeft, textTop, 0};
    block.textBottomRight = {textRight, textBottom, 0};
    // Starts away from the centroid, so a test can tell that centring wrote the point.
    block.textPoint = {0, 0, 0};
    return block;
}

TEST(ColumnLayoutCentring, ASoilTextGoesToTheCentroidOfItsBlock)
{
    // Already on the centroid (160, 45): the box stays and its point becomes the centroid.
    SoilEntry entry{blockWithText(120, 150, 46, 170, 44), L"Суглинок"};
    SoilEntry centred = copyBlockCentred(entry);
    EXPECT_EQ(centred.block.textTopLeft, entry.block.textTopLeft);
    EXPECT_EQ(centred.block.textBottomRight, entry.block.textBottomRight);
    EXPECT_EQ(centred.block.textPoint, (SpacePoint{160, 45, 0}));
    EXPECT_EQ(centred.text, entry.text);

    // A box near the top left moves as a whole; the block keeps its shape.
    entry.block = blockWithText(120, 101, 50, 111, 48);
    centred = copyBlockCentred(entry);
    // The box centre (106, 49) must reach (160, 45), a shift of (54, -4), which takes the left
    // edge from 101 to 155.
    EXPECT_FLOAT_EQ(centred.block.textTopLeft.x, 155);
    EXPECT_FLOAT_EQ(centred.block.textTopLeft.y, 46);
    EXPECT_FLOAT_EQ(centred.block.textBottomRight.x, 165);
    EXPECT_FLOAT_EQ(centred.block.textBottomRight.y, 44);
    EXPECT_EQ(centred.block.first, entry.block.first);
    EXPECT_EQ(centred.block.second, entry.block.second);
}

TEST(ColumnLayoutCentring, AnIndexMovesWithItsPartsAndTheirCells)
{
    ColumnLayerItem item;
    item.block = blockWithText(20, 102, 50, 108, 48);
    item.texts = {{6, L"aQIV"}, {8, L"t"}};
    item.anchors = {{6, {105, 49, 0}}, {8, {107, 50, 0}}};
    item.rects = {{6, PlaneRect(103, 48, 4, 2)}, {8, PlaneRect(106, 50, 2, 2)}};

    const ColumnLayerItem centred = copyItemCentred(item);
    // The box's centre (105, 49) goes to the block's centroid (110, 45).
    EXPECT_FLOAT_EQ(centred.block.textTopLeft.x, 107);
    EXPECT_FLOAT_EQ(centred.block.textTopLeft.y, 46);
    EXPECT_FLOAT_EQ(centred.block.textPoint.x, 110);
    EXPECT_FLOAT_EQ(centred.block.textPoint.y, 45);
    EXPECT_EQ(centred.anchors.at(6), (SpacePoint{110, 45, 0}));
    // Part 8 keeps its offset from part 6: the shared shift (5, -4) takes (107, 50) to (112, 46).
    EXPECT_EQ(centred.anchors.at(8), (SpacePoint{112, 46, 0}));
    // Only the first two values shift; the last two stay 4 and 2.
    EXPECT_EQ(centred.rects.at(6), PlaneRect(108, 44, 4, 2));
    EXPECT_EQ(centred.rects.at(8), PlaneRect(111, 46, 2, 2));
    EXPECT_EQ(centred.texts, item.texts);
}

} // namespace
} // namespace kv
