/*
 * Checks the records for boreholes, static points and pits, which share a base with a position, a
 * size and two offsets. The hit square is centred on the position and shifted by the offsets. A
 * pit also owns three polygons that make up its sign, and its offset setters have to pass each
 * change on to them.
 */
#include "model/entities/gl_point_symbols.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

const SpacePoint kBlue{0, 0, 1};

TEST(PointSymbols, HitSquareFollowsTheOffsets)
{
    // Size 4 around (10, 20) starts at 10 - 2 = 8 and 20 - 2 = 18. The offsets 3 and -1 then move
    // that corner to (11, 17) and leave the size alone.
    GLBoreholeDB borehole(newId(), L"Скв. 1", 2, {10, 20, 0}, 4, kBlue, 0);
    EXPECT_EQ(borehole.getHitSquare(), (PlaneRect{8, 18, 4, 4}));
    borehole.setXOffset(3);
    borehole.setYOffset(-1);
    EXPECT_EQ(borehole.getHitSquare(), (PlaneRect{11, 17, 4, 4}));
    EXPECT_TRUE(borehole.getOwnerId().isNull());
    EXPECT_EQ(borehole.getTypeTag(), L"GLBoreholeDB");
}

TEST(PointSymbols, AllKindsStartWithTheGivenYOffsetAndNoXOffset)
{
    const GLBoreholeDB borehole(newId(), L"1", 2, {0, 0, 0}, 1, kBlue, 2);
    const GLStaticPointDB probe(newId(), L"1", 2, {0, 0, 0}, 1, kBlue, 2);
    const GLNounDB pit(newId(), L"1", 2, {0, 0, 0}, 1, kBlue, 2);
    // The addresses have three different types, so each is cast to the base to give the list one
    // element type.
    for (const GLPointSymbolDB* symbol :
         {static_cast<const GLPointSymbolDB*>(&borehole), static_cast<const GLPointSymbolDB*>(&probe),
          static_cast<const GLPointSymbolDB*>(&pit)}) {
        EXPECT_EQ(symbol->getXOffset(), 0);
        EXPECT_EQ(symbol->getYOffset(), 2);
    }
}

TEST(PointSymbols, PitSignIsBlackBorderWhiteInsideBlackLowerHalf)
{
    const GLNounDB pit(newId(), L"Шурф 3", 2, {5, 5, 7}, 1, kBlue, 0);
    const SpacePoint black{0, 0, 0};
    const SpacePoint white{1, 1, 1};
    // Size 1 around (5, 5) spans 4.5 to 5.5, and the position's z of 7 is dropped.
    EXPECT_EQ(pit.getOuterSquare()->getPoints(),
              (std::vector<SpacePoint>{{4.5f, 4.5f, 0}, {5.5f, 4.5f, 0}, {5.5f, 5.5f, 0}, {4.5f, 5.5f, 0}}));
    EXPECT_EQ(pit.getOuterSquare()->getColor(), black);
    const auto& inner = pit.getInnerSquare()->getPoints();
    ASSERT_EQ(inner.size(), 4u);
    EXPECT_NEAR(inner[2].x - inner[0].x, 0.6f, 1e-5);
    EXPECT_NEAR(inner[2].y - inner[0].y, 0.6f, 1e-5);
    EXPECT_EQ(pit.getInnerSquare()->getColor(), white);
    EXPECT_EQ(pit.getTriangle()->getPoints(),
              (std::vector<SpacePoint>{{4.5f, 4.5f, 0}, {5.5f, 4.5f, 0}, {4.5f, 5.5f, 0}}));
    EXPECT_EQ(pit.getTriangle()->getColor(), black);
    // The blue passed in stays the record's own colour; the sign's polygons do not take it.
    EXPECT_EQ(pit.getColor(), kBlue);
}

TEST(PointSymbols, PitSignMovesWithItsOffsets)
{
    GLNounDB pit(newId(), L"Шурф 3", 2, {5, 5, 0}, 1, kBlue, -4);
    for (const auto* polygon : {&pit.getOuterSquare(), &pit.getInnerSquare(), &pit.getTriangle()})
        EXPECT_EQ((*polygon)->getYOffset(), -4);
    pit.setXOffset(3);
    pit.setYOffset(1.5f);
    for (const auto* polygon : {&pit.getOuterSquare(), &pit.getInnerSquare(), &pit.getTriangle()}) {
        EXPECT_EQ((*polygon)->getXOffset(), 3);
        EXPECT_EQ((*polygon)->getYOffset(), 1.5f);
        EXPECT_NE((*polygon)->getId(), pit.getId());
    }
    // Setting an offset replaces the old one: 5 - 0.5 + 1.5 = 6, with nothing left of the initial
    // -4.
    EXPECT_EQ(pit.getHitSquare(), (PlaneRect{7.5f, 6, 1, 1}));
}

} // namespace
} // namespace kv
