/*
 * Checks how loose pieces that meet end to end are put in order, and how lines and polylines of a
 * drawing become one polyline from that order. The tests of findChains look at links, each naming
 * a piece by its index in the input and telling whether it is walked backwards. The tests of the
 * reader's static join methods look at the records that come out, including the style, owner and
 * ids they take over. None of them needs a CAD program.
 */
#include "cad/cad_read_controller.h"
#include "cad/chain_joining.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// The x values all differ, so no piece between two of these points is vertical.
const SpacePoint A{0, 0, 0}, B{1, 1, 0}, C{2, 0, 0}, D{3, 1, 0}, E{4, 0, 0};

// Turns links into pairs, which can be compared with a plain list of expected values.
std::vector<std::pair<std::size_t, bool>> linksOf(const std::vector<ChainLink>& chain)
{
    std::vector<std::pair<std::size_t, bool>> links;
    for (const ChainLink& link : chain)
        links.emplace_back(link.piece, link.reversed);
    return links;
}

TEST(ChainJoining, ShuffledAndTurnedPiecesMakeOneChainInConnectedOrder)
{
    const std::vector<ChainPiece> pieces{
        {{10, 10, 0}, {11, 12, 0}}, // touches nothing and stops nothing
        {C, D},
        {B, A}, // turned
        {D, E},
        {B, C},
    };
    // The walk goes A, B, C, D, E: piece 2 backwards, then 4, 1 and 3. It runs this way round
    // because piece 1, the earliest in the chain, is stored from C to D.
    const auto chains = findChains(pieces);
    ASSERT_EQ(chains.size(), 1u);
    EXPECT_EQ(linksOf(chains[0]),
              (std::vector<std::pair<std::size_t, bool>>{{2, true}, {4, false}, {1, false}, {3, false}}));
}

TEST(ChainJoining, VerticalPiecesAndEndsThatOnlyNearlyMeetStaySingle)
{
    // The next float above 1, so ends are compared exactly, with no tolerance.
    const SpacePoint nearlyB{1.0000001f, 1, 0};
    // Piece 1 is marked vertical and is left out although it starts at B. Pieces 0 and 2 would
    // meet at B but for the tiny gap. Piece 4 does join piece 0: -0 and 0 are equal numbers with
    // different bits, so a lookup by bits would miss the pair.
    const std::vector<ChainPiece> pieces{
        {A, B}, {B, {1, 5, 0}, true}, {nearlyB, C}, {C, D}, {{-0.0f, 0, 0}, {-1, -1, 0}}, // -0 meets 0
    };
    const auto chains = findChains(pieces);
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(linksOf(chains[0]), (std::vector<std::pair<std::size_t, bool>>{{4, true}, {0, false}}));
    EXPECT_EQ(linksOf(chains[1]), (std::vector<std::pair<std::size_t, bool>>{{2, false}, {3, false}}));
}

// Nothing here measures time. Searching all pieces again for every link would take some 40 billion
// comparisons, which would show as a test that hardly ends.
TEST(ChainJoining, AChainOfManyPiecesIsFoundWithoutRescanning)
{
    // Pieces of a long ground line, every second one turned, in reverse order.
    std::vector<ChainPiece> pieces;
    const int count = 200000;
    for (int i = count - 1; i >= 0; --i) {
        // Whole numbers up to 200000 are exact in a float, so neighbouring ends are truly equal.
        const SpacePoint from{float(i), float(i % 7), 0};
        const SpacePoint to{float(i + 1), float((i + 1) % 7), 0};
        pieces.push_back(i % 2 ? ChainPiece{to, from} : ChainPiece{from, to});
    }
    const auto chains = findChains(pieces);
    ASSERT_EQ(chains.size(), 1u);
    ASSERT_EQ(chains[0].size(), std::size_t(count));
}

TEST(ChainJoining, JoinedLinesBecomeOnePolylineWithEveryInnerPointTwiceAfterTheLoneLines)
{
    const SpacePoint red{1, 0, 0};
    const Id owner = newId();
    // The first line lies in the middle of the chain and alone has width 2 and red. The polyline
    // takes both from it, so the earliest piece in the input sets the style, not the first along
    // the chain.
    const GLObjectList lines{
        makeRef<GLLineDB>(newId(), B, C, 2.0f, red, LineType::Dashed, owner),
        makeRef<GLLineDB>(newId(), E, D, 1.0f, SpacePoint{}, LineType::Dashed, owner),
        makeRef<GLLineDB>(newId(), D, SpacePoint{3, 9, 0}, 1.0f, SpacePoint{}, LineType::Dashed, owner),
        makeRef<GLLineDB>(newId(), A, B, 1.0f, SpacePoint{}, LineType::Dashed, owner),
        makeRef<GLLineDB>(newId(), C, D, 1.0f, SpacePoint{}, LineType::Dashed, owner),
    };
    const GLObjectList joined = CADReadController::joinLines(lines);
    ASSERT_EQ(joined.size(), 2u);
    // A line left alone is passed on as the same object, not as a copy.
    EXPECT_EQ(joined[0].get(), lines[2].get()); // vertical
    const auto* polyline = dynamic_cast<const GLPolyLineDB*>(joined[1].get());
    ASSERT_TRUE(polyline);
    EXPECT_EQ(polyline->getPoints(), (std::vector<SpacePoint>{A, B, B, C, C, D, D, E}));
    EXPECT_EQ(polyline->getWidth(), 2.0f);
    EXPECT_EQ(polyline->getColor(), red);
    EXPECT_EQ(polyline->getOwnerId(), owner);
    EXPECT_FALSE(polyline->isClosed());
    EXPECT_EQ(polyline->getLineType(), LineType::KeepsPattern);
}

TEST(ChainJoining, TwoPointPolylinesJoinLikeLinesInTheDirectionOfTheEarliest)
{
    const GLObjectList polylines{
        makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{C, B}, SpacePoint{}, 0.5f, false,
                              LineType::Dotted, Id{}),
        makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{A, B}, SpacePoint{}, 0.5f, false,
                              LineType::Dotted, Id{}),
    };
    // The first piece runs from C to B and fixes the direction, so the second is turned: C, B, B,
    // A.
    const GLObjectList joined = CADReadController::joinPolylines(polylines);
    ASSERT_EQ(joined.size(), 1u);
    EXPECT_EQ(static_cast<const GLPolyLineDB*>(joined[0].get())->getPoints(),
              (std::vector<SpacePoint>{C, B, B, A}));
}

// The block is changed in place. Where joinLines passes a vertical line on as it is, here it
// becomes a polyline of two points that keeps its id, owner and line type, so whoever holds the id
// still finds it.
TEST(ChainJoining, AProfileBlockKeepsAVerticalLineAsATwoPointPolylineWhoseEndsCanBePicked)
{
    const Id block = newId();
    const Id tick = newId();
    const SpacePoint top{3, 9, 0};
    GLBlockDB profile(block,
                      {makeRef<GLLineDB>(tick, D, top, 1.5f, SpacePoint{}, LineType::Dashed, block),
                       makeRef<GLLineDB>(newId(), A, B, 1.0f, SpacePoint{}, LineType::Dashed, block),
                       makeRef<GLLineDB>(newId(), B, C, 1.0f, SpacePoint{}, LineType::Dashed, block)},
                      Id{}, L"GLBlockDB");
    CADReadController::joinBlockLines(profile);
    ASSERT_EQ(profile.getEntities().size(), 2u);
    const auto* kept = dynamic_cast<const GLPolyLineDB*>(profile.getEntities()[0].get());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getId(), tick);
    EXPECT_TRUE(kept->isVertical());
    EXPECT_EQ(kept->getPoints(), (std::vector<SpacePoint>{D, top}));
    EXPECT_EQ(kept->getOwnerId(), block);
    EXPECT_EQ(kept->getLineType(), LineType::Dashed);
}

} // namespace
} // namespace kv
