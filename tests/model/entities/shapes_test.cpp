/*
 * Checks rectangle and block records and the helpers that find the extremes of a list. The
 * rectangle tests separate what is fixed at construction from what later setters change, and the
 * block tests follow reference counts to show who holds an entity.
 */
#include "base/mexception.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/list_extremes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

const SpacePoint kGrey{0.5f, 0.5f, 0.5f};

TEST(RectangleRecord, CornersComeFromFirstAndLastPointOnlyAtConstruction)
{
    GLRectangleDB frame(newId(), {{0, 0, 0}, {4, 0, 0}, {4, 3, 0}, {0, 3, 0}}, kGrey);
    EXPECT_EQ(frame.getX0(), 0);
    EXPECT_EQ(frame.getY0(), 0);
    // The last point is (0, 3), so x1 is 0 although the frame reaches x = 4.
    EXPECT_EQ(frame.getX1(), 0);
    EXPECT_EQ(frame.getY1(), 3);
    EXPECT_TRUE(frame.getOwnerId().isNull());

    frame.setY1(7);
    frame.setPoints({{1, 1, 0}, {2, 2, 0}});
    EXPECT_EQ(frame.getY1(), 7);
    EXPECT_EQ(frame.getX0(), 0);
    EXPECT_EQ(frame.getPoints().size(), 2u);
}

TEST(RectangleRecord, WithoutPointsIsRefused)
{
    EXPECT_THROW(GLRectangleDB(newId(), {}, kGrey), MException);
}

TEST(BlockRecord, HasNoColourAndReleasesItsEntitiesOnce)
{
    Ref<GLPolygonDB> part = makeRef<GLPolygonDB>(newId(), std::vector<SpacePoint>{{1, 1, 0}}, kGrey, 0, Id{});
    {
        auto block = makeRef<GLBlockDB>(newId(), GLObjectList{part, part}, Id{}, L"BH_SIGN");
        // One reference is held here and two by the block, since a repeated entity is counted
        // twice.
        EXPECT_EQ(part->refCount(), 3);
        block->setColor(kGrey);
        EXPECT_EQ(block->getColor(), (SpacePoint{0, 0, 0}));
        EXPECT_EQ(block->getTypeTag(), L"BH_SIGN");

        // The argument is the block's own list, so emptying that list before taking it over would
        // lose the entities.
        block->setEntities(block->getEntities());
        EXPECT_EQ(part->refCount(), 3);
        block->setEntities({part});
        EXPECT_EQ(part->refCount(), 2);
    }
    EXPECT_EQ(part->refCount(), 1);
}

TEST(ListExtremes, KeepTheFirstExtremeAndGiveZeroForNoValues)
{
    EXPECT_EQ(getListMaximum({2, 5, 5, 1}), 5);
    EXPECT_EQ(getListMinimum({2, 5, 5, 1}), 1);
    EXPECT_EQ(getListMaximum({-3, -7}), -3);
    EXPECT_EQ(getListMinimum({}), 0);
    EXPECT_EQ(getListMaximum({}), 0);
    // Of equal values the first stays: +0 before -0.
    EXPECT_FALSE(std::signbit(getListMinimum({0.0f, -0.0f})));
    EXPECT_TRUE(std::signbit(getListMaximum({-0.0f, 0.0f})));
}

} // namespace
} // namespace kv
