/*
 * Checks the binary form of drawing entities by writing lists to bytes, reading them back and
 * comparing values or bytes. A list is a four-byte count followed by records that begin with a
 * kind byte, and blocks contain lists of their own. Some tests assemble bytes by hand to cover
 * input that the writer itself would not produce. The limits on nesting and counts are enforced on
 * reading, with an MException.
 */
#include "model/project/file/drawing_entity_file.h"

#include "base/mexception.h"
#include "model/project/file/entity_fixture.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kv {
namespace {

std::string encode(const GLObjectList& entities)
{
    std::ostringstream out;
    writeDrawingEntities(out, entities);
    return out.str();
}

// Also requires that the reader has used up every byte. A record read too short would otherwise go
// unnoticed if it were the last one.
GLObjectList decode(const std::string& bytes)
{
    ByteReader reader(bytes);
    GLObjectList entities = readDrawingEntities(reader);
    EXPECT_TRUE(reader.atEnd());
    return entities;
}

// Throws if the entity is of another kind, so the test fails with the index instead of following a
// null pointer. The reference points into an entity owned by the list, so the list has to be kept
// in a variable while the result is used.
template <class Kind>
const Kind& entityAt(const GLObjectList& entities, std::size_t index)
{
    const auto* entity = dynamic_cast<const Kind*>(entities.at(index).get());
    if (!entity)
        throw std::runtime_error("another kind at " + std::to_string(index));
    return *entity;
}

TEST(DrawingEntityFile, EveryKindReadsBackAsWrittenAndHatchesAreLeftOut)
{
    const std::string bytes = encode(test::everyEntityKind());
    // Checked by hand: nine stored records at the top, the hatch neither written nor counted; the
    // first is a line with its id text and the null owner as zeros.
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x09\0\0\0\0", 5));
    // Each id is a length of 0x24 = 36 followed by 36 characters, 40 bytes in all. After the count
    // and the kind byte the first id starts at 5, the owner at 45 and the line type at 85. The
    // strings are built with an explicit length because they contain zero bytes.
    EXPECT_EQ(bytes.substr(5, 40), std::string("\x24\0\0\0", 4) + "0f8fad5b-d9cb-469f-a165-70867728950e");
    EXPECT_EQ(bytes.substr(45, 40), std::string("\x24\0\0\0", 4) + "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(bytes[85], '\x07'); // the line type as one byte

    const GLObjectList entities = decode(bytes);
    ASSERT_EQ(entities.size(), 9u);
    // Writing the result again must give the same bytes, which also covers the stored fields not
    // looked at one by one below.
    EXPECT_EQ(encode(entities), bytes);

    const auto& block = entityAt<GLBlockDB>(entities, 1);
    EXPECT_EQ(block.getTypeTag(), L"Профиль_группа");
    ASSERT_EQ(block.getEntities().size(), 2u);
    const auto& text = entityAt<GLTextDB>(block.getEntities(), 1);
    EXPECT_EQ(text.getText(), L"ИГЭ-2а");
    EXPECT_EQ(text.getTypeTag(), GLTextDB::kTypeTag);
    EXPECT_EQ(text.getOwnerId(), test::fixedId(1));
    EXPECT_EQ(text.getPosition(), (SpacePoint{257395.9f, 667920.5f, 36.3f}));
    EXPECT_EQ(entityAt<GLLineDB>(block.getEntities(), 0).getLineType(), LineType::Dotted);

    const auto& polygon = entityAt<GLPolygonDB>(entities, 2);
    EXPECT_EQ(polygon.getXOffset(), 7.5f);
    EXPECT_EQ(polygon.getYOffset(), -3.25f);
    EXPECT_EQ(polygon.getTypeTag(), GLPolygonDB::kTypeTag);

    const auto& closed = entityAt<GLPolyLineDB>(entities, 3);
    EXPECT_TRUE(closed.isClosed());
    EXPECT_EQ(closed.getPoints().size(), 4u); // three points and the first once more, not twice
    EXPECT_EQ(closed.getCorridors().size(), 2u);
    EXPECT_EQ(entityAt<GLPolyLineDB>(entities, 4).getOwnerId(), test::fixedId(6));
    EXPECT_EQ(entityAt<GLCircleDB>(entities, 5).getFillKind(), CircleFill::Ring);
    EXPECT_EQ(entityAt<GLSplineDB>(entities, 6).getKnots().size(), 7u);
    EXPECT_EQ(entityAt<GLEllipseDB>(entities, 7).getRadiusY(), 1.0f);
    EXPECT_EQ(entityAt<GLArcDB>(entities, 8).getEndAngle(), 120.0f);
}

TEST(DrawingEntityFile, ClosedPolylineKeepsItsStoredPointsOverSaves)
{
    // Also one whose last point is not its first, as a foreign writer might store it.
    for (const bool endsWithFirst : {true, false}) {
        // With the first point repeated the record stores four points, without it three, and it is
        // marked closed both times. Reading must not add a closing point in the second case, or
        // the file would grow on saving.
        std::vector<SpacePoint> points = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};
        if (endsWithFirst)
            points.push_back(points.front());
        std::ostringstream out;
        writeInt32(out, 1);
        writeByte(out, static_cast<std::uint8_t>(DrawingEntityCode::PolyLine));
        writeId(out, test::fixedId(0));
        writeId(out, Id{});
        writePoint(out, {1, 1, 1});
        writeInt32(out, static_cast<std::int32_t>(points.size()));
        for (const auto& point : points)
            writePoint(out, point);
        writeByte(out, 0);
        writeBool(out, true);
        writeFloat(out, 1);
        const std::string bytes = out.str();
        const GLObjectList once = decode(bytes);
        EXPECT_EQ(entityAt<GLPolyLineDB>(once, 0).getPoints(), points);
        EXPECT_EQ(encode(decode(encode(once))), bytes);
    }
}

TEST(DrawingEntityFile, SplineControlPointsAreCutToTheShorterList)
{
    GLObjectList spline = {makeRef<GLSplineDB>(test::fixedId(0), std::vector<float>{1, 2, 3},
                                               std::vector<float>{4, 5}, std::vector<float>{9}, SpacePoint{},
                                               LineType::Dashed, 1.0f, Id{})};
    const GLObjectList readBack = decode(encode(spline));
    // Three x values and two y values make two control points, so the 3 is dropped. The knots are
    // a list of their own and are not cut.
    const auto& read = entityAt<GLSplineDB>(readBack, 0);
    EXPECT_EQ(read.getXs(), (std::vector<float>{1, 2}));
    EXPECT_EQ(read.getYs(), (std::vector<float>{4, 5}));
    EXPECT_EQ(read.getKnots(), std::vector<float>{9});
}

GLObjectList nestedBlocks(int depth)
{
    GLObjectList inner;
    // Each pass wraps the list built so far in one new block. The result is a single outermost
    // block with depth levels, or an empty list for depth 0.
    for (int level = 0; level < depth; ++level)
        inner = {makeRef<GLBlockDB>(Id{}, std::move(inner), Id{}, L"GLBlockDB")};
    return inner;
}

TEST(DrawingEntityFile, BlocksNestUpTo256Deep)
{
    EXPECT_EQ(decode(encode(nestedBlocks(kMaxBlockNesting))).size(), 1u);
    // Writing 257 levels succeeds; only reading them is refused.
    ByteReader tooDeep(encode(nestedBlocks(kMaxBlockNesting + 1)));
    EXPECT_THROW(readDrawingEntities(tooDeep), MException);
}

TEST(DrawingEntityFile, UnknownKindsAndImpossibleCountsAreRefused)
{
    const auto withKind = [](std::uint8_t kind) {
        std::ostringstream out;
        writeInt32(out, 1);
        writeByte(out, kind);
        writeString(out, L"");
        writeString(out, L"");
        writeBytes(out, std::string(64, '\0'));
        return out.str();
    };
    // Nine kinds are stored, but their codes have gaps, so comparing with the highest code would
    // not be enough to refuse 3, 5 or 8.
    for (const std::uint8_t kind : {3, 5, 8, 10, 13, 255}) {
        ByteReader reader(withKind(kind));
        EXPECT_THROW(readDrawingEntities(reader), MException) << int(kind);
    }
    std::ostringstream hugeCount;
    // A record takes at least its kind byte, so 1000 records cannot fit into the 100 bytes that
    // follow.
    writeInt32(hugeCount, 1000);
    writeBytes(hugeCount, std::string(100, '\0'));
    ByteReader reader(hugeCount.str());
    EXPECT_THROW(readDrawingEntities(reader), MException);
}

TEST(DrawingEntityFile, TerrainPlaneIsItsIdAndCorners)
{
    const GLPlaneDB plane(test::fixedId(0), {0, 0, 1}, {4, 0, 2}, {0, 4, 3}, SpacePoint{});
    std::ostringstream out;
    writeTerrainPlane(out, plane);
    // The minimum size counts the id's text as empty; a real id adds its 36 characters.
    EXPECT_EQ(out.str().size(), kTerrainPlaneMinimumSize + 36);
    ByteReader reader(out.str());
    const Ref<GLPlaneDB> read = readTerrainPlane(reader);
    EXPECT_EQ(read->getId(), plane.getId());
    EXPECT_EQ(read->getP3(), (SpacePoint{0, 4, 3}));
    EXPECT_EQ(read->getOffset(), plane.getOffset());
}

} // namespace
} // namespace kv
