#include "constants/old_format.h"
#include "converters/migrator/drawing_rebuild.h"
#include "converters/migrator/old_drawing_model.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_block.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_spline.h"
#include "model/entities/gl_text.h"
#include "platform/text.h"

#include "old_drawings.h"

#include <gtest/gtest.h>

#include <set>

namespace kv {
namespace {

using test::entityAs;
using test::OldModelBuilder;
using test::OldRecordBuilder;
using test::writtenAndReadBack;

OldModelBuilder modelStart()
{
    OldModelBuilder model;
    return model.reals({0, 0, 0, 0, 0, 0, 0, 0});
}

/// A model file of format 102 holding one entity of every kind, a plane and one level list.
std::string everyKindModel()
{
    OldModelBuilder model = modelStart();
    model.int32(12)
        .lineEntity(1, 2, 3, 4, 3)
        .textEntity(5, 6, "a\\Pb\\Pc")
        .int32(4)
        .colour(0, 0, 0)
        .realArray({0, 1, 1})
        .realArray({0, 0, 1})
        .polyLineEntity(1, {0, 1, 1}, {0, 0, 1})
        .int32(6)
        .reals({7, 8})
        .colour(0, 0, 0)
        .circleEntity(9, 10, 4)
        .int32(8)
        .colour(0, 0, 0)
        .int32(2)
        .int32(1)
        .realArray({1, 2})
        .realArray({3, 4})
        .realArray({9})
        .realArray({9})
        .realArray({0, 0, 1, 1})
        .hatchEntity()
        .int32(10)
        .reals({11, 12, 5, 2})
        .colour(0, 0, 0)
        .realArray({1})
        .realArray({1})
        .int32(14)
        .int32(0)
        .colour(0, 0, 0)
        .realArray({0, 1, 0})
        .realArray({0, 0, 1})
        .arcEntity(13, 14)
        .int32(16)
        .colour(0, 0, 0)
        .realArray({2, 3, 3})
        .realArray({2, 2, 3});
    model.int32(0); // no skipped records
    model.int32(1).bytes(
        OldRecordBuilder().real(0).real(0).real(1).real(1).real(0).real(2).real(0).real(1).real(3).data());
    model.int32(2).line("L1").line("L2").int32(0);
    return model.data();
}

DBProjectProxy converted(const std::string& file, int version, int projectVersion = 102)
{
    RecordReader reader(file);
    DBProjectProxy project;
    applyTerrainModel(readTerrainModelFile(reader, version, projectVersion), project);
    EXPECT_TRUE(reader.atEnd());
    return project;
}

TEST(OldDrawingModel, EveryKindIsRebuiltWithItsFieldsAndKeptByTheProjectFile)
{
    DBProjectProxy project = converted(everyKindModel(), 102);
    const GLObjectList entities = writtenAndReadBack(project.terrainModelEntities);
    // Hatches and triangles are not rebuilt; polygons are, after the arcs.
    ASSERT_EQ(entities.size(), 10u);
    std::set<Id> ids;
    for (const auto& entity : entities) {
        EXPECT_TRUE(entity->getOwnerId().isNull());
        ids.insert(entity->getId());
    }
    EXPECT_EQ(ids.size(), 10u);
    EXPECT_FALSE(ids.contains(Id{}));

    const auto& line = entityAs<GLLineDB>(entities, 0);
    EXPECT_EQ(line.getStart(), (SpacePoint{1, 2, 0}));
    EXPECT_EQ(line.getEnd(), (SpacePoint{3, 4, 0}));
    EXPECT_EQ(line.getLineType(), LineType::Dotted);
    EXPECT_EQ(line.getWidth(), 0.5f);
    EXPECT_EQ(line.getColor(), (SpacePoint{1, 0, 0}));

    const auto& text = entityAs<GLTextDB>(entities, 1);
    EXPECT_EQ(text.getText(), L"a b c");
    EXPECT_EQ(text.getPosition(), (SpacePoint{5, 6, 0}));
    EXPECT_EQ(text.getHeight(), 2.5f);
    EXPECT_EQ(text.getColor(), (SpacePoint{0, 1, 0}));
    EXPECT_EQ(text.getRotation(), 0.0f);

    EXPECT_EQ(entityAs<GLPolygonDB>(entities, 2).getPoints(),
              (std::vector<SpacePoint>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));

    const auto& polyline = entityAs<GLPolyLineDB>(entities, 3);
    EXPECT_EQ(polyline.getPoints(), (std::vector<SpacePoint>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}}));
    EXPECT_TRUE(polyline.isClosed());
    EXPECT_EQ(static_cast<int>(polyline.getLineType()), 2);
    EXPECT_EQ(polyline.getWidth(), 0.25f);

    const auto& point = entityAs<GLCircleDB>(entities, 4);
    EXPECT_EQ(point.getCentre(), (SpacePoint{7, 8, 0}));
    EXPECT_EQ(point.getDiameter(), 0.5f);
    EXPECT_EQ(point.getFillKind(), CircleFill::Disk);
    EXPECT_TRUE(point.getPoints().empty());
    const auto& circle = entityAs<GLCircleDB>(entities, 5);
    EXPECT_EQ(circle.getDiameter(), 4.0f);
    EXPECT_EQ(circle.getFillKind(), CircleFill::Ring);

    const auto& spline = entityAs<GLSplineDB>(entities, 6);
    EXPECT_EQ(spline.getXs(), (std::vector<float>{1, 2}));
    EXPECT_EQ(spline.getYs(), (std::vector<float>{3, 4}));
    EXPECT_EQ(spline.getKnots(), (std::vector<float>{0, 0, 1, 1}));
    EXPECT_EQ(spline.getLineType(), LineType::Dashed);
    EXPECT_EQ(spline.getWeight(), 2.0f);

    const auto& ellipse = entityAs<GLEllipseDB>(entities, 7);
    EXPECT_EQ(ellipse.getCentre(), (SpacePoint{11, 12, 0}));
    EXPECT_EQ(ellipse.getRadiusX(), 5.0f);
    EXPECT_EQ(ellipse.getRadiusY(), 2.0f);

    const auto& arc = entityAs<GLArcDB>(entities, 8);
    EXPECT_EQ(arc.getCentre(), (SpacePoint{13, 14, 0}));
    EXPECT_EQ(arc.getRadius(), 3.0f);
    EXPECT_EQ(arc.getStartAngle(), 10.0f);
    EXPECT_EQ(arc.getEndAngle(), 80.0f);

    EXPECT_EQ(entityAs<GLPolygonDB>(entities, 9).getPoints().size(), 3u);

    ASSERT_EQ(project.terrainModelPlanes.size(), 1u);
    EXPECT_EQ(project.terrainModelPlanes[0]->getP3(), (SpacePoint{0, 1, 3}));
    EXPECT_FALSE(project.terrainModelPlanes[0]->getId().isNull());
    ASSERT_EQ(project.terrainModelLevels.size(), 1u);
    EXPECT_EQ(*project.terrainModelLevels.find(0), (std::vector<std::wstring>{L"L1", L"L2"}));
}

TEST(OldDrawingModel, LineTypesFollowTheTableAndPolyLinesCloseOnce)
{
    const std::pair<std::int32_t, int> lineTypes[] = {{1, 0}, {2, 2}, {3, 1}, {4, 3}, {0, 4}, {7, 4}};
    for (const auto& [old, current] : lineTypes)
        EXPECT_EQ(static_cast<int>(mapLineType(old)), current) << old;

    struct Case
    {
        std::int32_t closedField;
        std::vector<float> xs;
        std::size_t points;
        bool closed;
    };
    const Case cases[] = {{1, {0, 1, 1}, 4, true}, {2, {0, 1, 1}, 3, false}, {1, {}, 0, true}};
    for (const Case& c : cases) {
        OldEntities entities;
        entities.polylines.push_back({c.xs, c.xs, 1, c.closedField == 1, 1, {}});
        const GLObjectList read = writtenAndReadBack(rebuildEntities(entities));
        const auto& polyline = entityAs<GLPolyLineDB>(read, 0);
        EXPECT_EQ(polyline.getPoints().size(), c.points) << c.closedField;
        EXPECT_EQ(polyline.isClosed(), c.closed);
    }
    // The closed field of the file is true only when it holds 1.
    OldModelBuilder model;
    model.polyLineRecord(2, {0}, {0});
    RecordReader reader(model.data());
    EXPECT_FALSE(OldModelReader(reader).readPolyLine().closed);
}

TEST(OldDrawingModel, BlocksAtEveryDepthAreRebuiltTheirMembersOwnedByTheOuterBlock)
{
    OldModelBuilder model = modelStart();
    model.int32(1).blockEntity(2).lineEntity(0, 0, 1, 1, 1);
    model.blockEntity(3).textEntity(0, 0, "N").arcEntity(1, 1).blockEntity(1).circleEntity(2, 2, 1);
    model.int32(0).int32(0).int32(0).int32(0);

    const GLObjectList top = writtenAndReadBack(converted(model.data(), 102).terrainModelEntities);
    ASSERT_EQ(top.size(), 1u);
    const auto& outer = entityAs<GLBlockDB>(top, 0);
    EXPECT_EQ(outer.getTypeTag(), L"GLBlockDB");
    EXPECT_TRUE(outer.getOwnerId().isNull());
    const Id owner = outer.getId();
    const GLObjectList& members = outer.getEntities();
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(entityAs<GLLineDB>(members, 0).getOwnerId(), owner);
    const auto& nested = entityAs<GLBlockDB>(members, 1);
    EXPECT_EQ(nested.getTypeTag(), L"GLBlockDB");
    EXPECT_TRUE(nested.getOwnerId().isNull());

    // Kinds in order: the deeper block, the text, the arc.
    const GLObjectList& inner = nested.getEntities();
    ASSERT_EQ(inner.size(), 3u);
    const auto& deepest = entityAs<GLBlockDB>(inner, 0);
    EXPECT_EQ(entityAs<GLTextDB>(inner, 1).getOwnerId(), owner);
    EXPECT_EQ(entityAs<GLArcDB>(inner, 2).getOwnerId(), owner);
    ASSERT_EQ(deepest.getEntities().size(), 1u);
    EXPECT_EQ(entityAs<GLCircleDB>(deepest.getEntities(), 0).getOwnerId(), owner);
}

std::string nestedBlocksModel(int depth)
{
    OldModelBuilder model = modelStart();
    model.int32(1);
    for (int level = 1; level < depth; ++level)
        model.blockEntity(1);
    model.blockEntity(0);
    model.int32(0).int32(0).int32(0).int32(0);
    return model.data();
}

TEST(OldDrawingModel, BlocksNestAsDeepAsTheProjectReaderAcceptsAndNoDeeper)
{
    const GLObjectList deepest =
        writtenAndReadBack(converted(nestedBlocksModel(kMaxBlockNesting), 102).terrainModelEntities);
    EXPECT_EQ(deepest.size(), 1u);

    RecordReader reader(nestedBlocksModel(kMaxBlockNesting + 1));
    EXPECT_THROW(readTerrainModelFile(reader, 102, 102), KVException);
}

TEST(OldDrawingModel, OlderFormatsKeepTheirOwnTextsListsAndSkippedRecords)
{
    for (const int version : {100, 101}) {
        OldModelBuilder model = modelStart();
        // A group carries no record here: the text after it is the next entry.
        model.int32(2).int32(17).textEntity(0, 0, "t");
        model.int32(2).int32(11).int32(0); // an empty block, then the first layout
        model.int32(0).reals({0, 0, 0}).int32(0).int32(0).int32(0).reals({0}).int32(0).reals({0, 0});
        model.int32(0).int32(0).int32(0).countedText("skipped").reals({0});
        model.int32(12).int32(1).lineEntity(0, 0, 1, 1, 1);
        model.int32(0).reals({0, 0, 0}).int32(0).int32(0).int32(0).reals({0, 0}).int32(0).int32(0).int32(0);
        model.countedText("skipped").reals({0});
        model.bytes(
            OldRecordBuilder().uint16(1).countedText(toNarrowString(L"низ")).uint16(0).int32(0).data());

        DBProjectProxy project = converted(model.data(), version);
        ASSERT_EQ(project.terrainModelEntities.size(), 1u) << version;
        EXPECT_EQ(entityAs<GLTextDB>(project.terrainModelEntities, 0).getText(), L"t");
        EXPECT_EQ(*project.terrainModelLevels.find(0), std::vector<std::wstring>{L"низ"});
        EXPECT_EQ(project.terrainModelLevels.find(1), nullptr);
    }

    for (const int projectVersion : {102, 103}) {
        OldModelBuilder model = modelStart();
        // A group's members join the lists of their kinds.
        model.int32(1).int32(17).int32(2).lineEntity(0, 0, 1, 1, 1).textEntity(0, 0, "g");
        model.int32(1).int32(111).int32(0);
        model.int32(0).reals({0, 0, 0}).int32(0).int32(0).int32(0).reals({0}).int32(0).reals({0, 0});
        model.int32(0).int32(0).int32(0).line("skipped").reals({0});
        if (projectVersion == 103)
            model.int32(1).reals({0, 0}).colour(0, 0, 0).countedText("extra").reals({1});
        model.int32(0).int32(1).line("a").int32(1).line("b");

        DBProjectProxy project = converted(model.data(), 102, projectVersion);
        EXPECT_EQ(project.terrainModelEntities.size(), projectVersion == 103 ? 3u : 2u);
        EXPECT_EQ(*project.terrainModelLevels.find(1), std::vector<std::wstring>{L"b"});
    }

    for (const int version : {99, 106}) {
        RecordReader reader("no model");
        const OldTerrainModel terrain = readTerrainModelFile(reader, version, 102);
        EXPECT_TRUE(terrain.entities.empty() && terrain.planes.empty() && terrain.levels0.empty());
    }
}

TEST(OldDrawingModel, AnUndefinedCodeOrBytesAfterTheModelAreDamage)
{
    // A line's code read with one bit changed, 11 to 13 (never given to an entity), zero, and a
    // code of the model in a place past its end.
    for (const std::int32_t code : {8388609, 12, 0, -1, 18}) {
        OldModelBuilder topLevel = modelStart();
        topLevel.int32(2).int32(code).lineRecord(0, 0, 1, 1, 1).lineEntity(0, 0, 2, 2, 1);
        topLevel.int32(0).int32(0).int32(0).int32(0);
        OldModelBuilder inBlock = modelStart();
        inBlock.int32(1).blockEntity(1).int32(code).int32(0).int32(0).int32(0).int32(0);
        for (const std::string& file : {topLevel.data(), inBlock.data()}) {
            RecordReader reader(file);
            EXPECT_THROW(readTerrainModelFile(reader, 102, 102), KVException) << code;
        }
    }
    // The model whole, then one byte more.
    for (const int version : {100, 102}) {
        RecordReader reader(test::terrainModel(version, 102) + "x");
        EXPECT_THROW(readTerrainModelFile(reader, version, 102), KVException) << version;
    }
}

TEST(OldDrawingModel, CutFilesShortArraysAndHugeCountsAreDamage)
{
    const std::string file = everyKindModel();
    for (std::size_t length = 0; length < file.size(); ++length) {
        RecordReader reader(file.substr(0, length));
        EXPECT_THROW(readTerrainModelFile(reader, 102, 102), KVException) << length;
    }

    OldModelBuilder huge = modelStart();
    huge.int32(1).int32(4).colour(0, 0, 0).bytes(OldRecordBuilder().uint16(0xFFFF).uint32(0x7FFFFFFF).data());
    RecordReader hugeReader(huge.data());
    EXPECT_THROW(readTerrainModelFile(hugeReader, 102, 102), KVException);

    OldEntities shortYs;
    shortYs.solids.push_back({{0, 1, 2}, {0, 1}, {}});
    EXPECT_THROW(rebuildEntities(shortYs), KVException);
}

} // namespace
} // namespace kv
