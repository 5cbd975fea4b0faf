/*
 * Checks which automation calls the writer makes for each kind of drawing element. The fake model
 * space answers every creating call with a new labelled entity, and the tests then read the
 * journal for calls and their order, and the entity's stored values for what was put. A creating
 * call is made on the model space, so an entity's own list of calls shows just what happened to it
 * afterwards. The tests clear the journal between steps, while the list of made entities usually
 * goes on growing, so its indices count through a whole test.
 */
#include "cad/cad_write_column_controller.h"
#include "fake_cad.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polyline.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::FakeObject;

/// A writer connected to a drawing of the fake CAD program, whose model space makes an entity
/// for every "Add" member and "InsertBlock", labelled with the member and a number.
struct CadWriter : test::FakeNanoCadTest
{
    std::unique_ptr<CADWriteColumnController> writer;
    // Every entity in order of creation. Its index is also the number in the entity's label,
    // unless a test clears the list.
    std::vector<Ref<FakeObject>> made;
    // What "Explode" answers, for whichever entity is asked.
    std::vector<Ref<FakeObject>> explodeParts;

    void SetUp() override { connect(true); }

    // Starts again with a new writer and a new drawing; `remember` decides whether the writer
    // keeps the objects it draws. The old writer is released first, since a plain assignment would
    // construct the new one while the old one still existed.
    void connect(bool remember)
    {
        writer.reset();
        writer = std::make_unique<CADWriteColumnController>(nullptr, remember, nullptr, installation);
        writer->connect();
        writer->newDocument(L"/tmp/section" + std::to_wstring(cad->drawings.size()) + L".dxf");
        FakeObject* space = modelSpace();
        for (const std::wstring* member :
             {&kCadAddLine, &kCadAddPolyline, &kCadAddLightWeightPolyline, &kCadAddSolid, &kCadAddCircle,
              &kCadAddText, &kCadAddMText, &kCadAddHatch, &kCadInsertBlock}) {
            // `member` is copied into the handler because the loop variable is gone when the
            // handler runs. The number is taken before makeEntity appends, so the first entity
            // gets 0, its own index in `made`.
            space->on(*member, [this, member](Arguments&, ComVariant& result) {
                result =
                    ComVariant::fromDispatch(makeEntity(*member + std::to_wstring(made.size())).get(), true);
                return status::kOk;
            });
        }
        // Drops the calls made while connecting, so that a test sees its own calls alone.
        cad->journal->clear();
    }

    // Makes an entity on which any method succeeds, while reading a property that was never set
    // still fails. The colour is an object with a label of its own, so setting its components does
    // not appear among the entity's calls.
    Ref<FakeObject> makeEntity(const std::wstring& label)
    {
        Ref<FakeObject> entity = test::makeFake(label, cad->journal);
        entity->acceptAnyMethod();
        Ref<FakeObject> colour = test::makeFake(label + L".colour", cad->journal);
        colour->acceptAnyMethod();
        entity->set(kCadTrueColor, colour.get());
        entity->set(kCadInsertionPoint, ComVariant::fromPoint({7, 8, 0}));
        // The box is answered through the two arguments: lower left {1, 2}, upper right {5, 7},
        // the same for every entity.
        entity->on(kCadGetBoundingBox, [](Arguments& arguments, ComVariant&) {
            *arguments.at(0).variantRef() = ComVariant::fromPoint({1, 2, 0});
            *arguments.at(1).variantRef() = ComVariant::fromPoint({5, 7, 0});
            return status::kOk;
        });
        entity->on(kCadExplode, [this](Arguments&, ComVariant& result) {
            std::vector<AutomationObject*> parts;
            for (const Ref<FakeObject>& part : explodeParts)
                parts.push_back(part.get());
            result = ComVariant::fromDispatchList(parts);
            return status::kOk;
        });
        made.push_back(entity);
        return entity;
    }

    std::vector<std::wstring> callsOn(std::size_t index) const
    {
        return test::callsOn(*cad->journal, made.at(index)->label());
    }
    // Expects exactly one call of that name; with none, at() throws and ends the test. The
    // reference points into the journal, so it must not be used after the journal is cleared or
    // has received another call.
    const test::Call& only(const std::wstring& name) const
    {
        const auto calls = test::callsNamed(*cad->journal, name);
        EXPECT_EQ(calls.size(), 1u) << std::string(name.begin(), name.end());
        return *calls.at(0);
    }
};

// Components are cut, not rounded: 0.5 * 255 = 127.5 is sent as 127. The colour object is read
// from the entity, changed and put back, which is why kCadTrueColor stands twice in the list.
TEST_F(CadWriter, AColourIsSentAsWholeComponentsAndNoColourOrLayerSetsNothing)
{
    writer->addColouredLine({0, 0, 0}, {1, 1, 0}, {1, 0.5f, 0.2f}, L"Геология_линии");
    const test::Call& rgb = only(kCadSetRGB);
    EXPECT_EQ(rgb.arguments.at(0).intValue(), 255);
    EXPECT_EQ(rgb.arguments.at(1).intValue(), 127);
    EXPECT_EQ(rgb.arguments.at(2).intValue(), 51);
    EXPECT_EQ(callsOn(0), (std::vector<std::wstring>{kCadTrueColor, kCadTrueColor, kCadLayer, kCadUpdate}));

    cad->journal->clear();
    // Black and an empty layer name mean "leave as it is": the entity receives no call, not even
    // an update, but it is still remembered.
    writer->addColouredLine({0, 0, 0}, {1, 1, 0}, {0, 0, 0}, L"");
    EXPECT_TRUE(callsOn(1).empty());
    EXPECT_EQ(writer->rememberedObjects().size(), 2u);
}

TEST_F(CadWriter, StyledLinesTakeTheConnectionsLineTypeNames)
{
    // Code 0 gives dashes and 4 sets no line type at all; the other codes tried here all give
    // dots.
    const std::vector<std::pair<int, std::wstring>> cases{{4, L""},      {0, L"DASHEDX2"}, {1, L"DOTX2"},
                                                          {2, L"DOTX2"}, {3, L"DOTX2"},    {5, L"DOTX2"}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        writer->addStyledLine({0, 0, 0}, {1, 0, 0}, cases[i].first, L"");
        const ComVariant* linetype = made.at(i)->value(kCadLinetype);
        // A null value means the property was never put, shown here as an empty name.
        EXPECT_EQ(linetype ? linetype->stringValue() : L"", cases[i].second) << cases[i].first;
    }
}

// The same three points go out as nine numbers for a polyline and six for a lightweight one, and
// the height 5 is replaced by 0 in the former.
TEST_F(CadWriter, PolylinesSendTheirNumbersAndAWidthAtEveryVertex)
{
    const std::vector<SpacePoint> points{{0, 0, 5}, {1, 2, 5}, {3, 4, 5}};
    writer->addPolyline(points, {0, 0, 0}, 0.0f, false, L"");
    writer->addLightweightPolyline(points, {0, 0, 0}, 0.5f, true, L"");
    const auto adds = test::callsNamed(*cad->journal, kCadAddPolyline);
    EXPECT_EQ(adds.at(0)->arguments.at(0).doubles(), (std::vector<double>{0, 0, 0, 1, 2, 0, 3, 4, 0}));
    EXPECT_EQ(only(kCadAddLightWeightPolyline).arguments.at(0).doubles(),
              (std::vector<double>{0, 0, 1, 2, 3, 4}));
    const auto widths = test::callsNamed(*cad->journal, kCadSetWidth);
    // Three vertices on each of two polylines make six calls. Entry 2 is the last vertex of the
    // first polyline, whose width 0 is sent as well, and entry 5 the last of the second.
    ASSERT_EQ(widths.size(), 6u);
    EXPECT_EQ(widths[2]->arguments.at(0).intValue(), 2);
    EXPECT_EQ(widths[2]->arguments.at(1).doubleValue(), 0.0);
    EXPECT_EQ(widths[5]->arguments.at(2).doubleValue(), 0.5);
    // An open polyline never has the closed property put, not even as false.
    EXPECT_EQ(made.at(0)->value(kCadClosed), nullptr);
    EXPECT_TRUE(made.at(1)->value(kCadClosed)->boolValue());

    cad->journal->clear();
    // The rectangle has its corner at {1, 2}, width 3 and height 4, so x runs from 1 to 4 and y
    // from 2 to 6. It is closed by a fifth point equal to the first.
    writer->addRectangle(PlaneRect(1, 2, 3, 4), L"");
    EXPECT_EQ(only(kCadAddPolyline).arguments.at(0).doubles(),
              (std::vector<double>{1, 6, 0, 4, 6, 0, 4, 2, 0, 1, 2, 0, 1, 6, 0}));
}

TEST_F(CadWriter, SolidsNeedFourPointsAndATriangleRepeatsItsLast)
{
    // Three points are too few for a solid, and the call draws nothing. A triangle goes through
    // addTriangle, which fills the fourth corner with the third.
    writer->addSolid({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0}, L"x");
    EXPECT_TRUE(made.empty());
    writer->addTriangle({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 0, 0});
    const auto& corners = only(kCadAddSolid).arguments;
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_EQ(corners[2].doubles(), corners[3].doubles());
    EXPECT_EQ(corners[3].doubles(), (std::vector<double>{0, 1, 0}));
    // Two points leave no third corner to take, and this case throws instead of being ignored.
    EXPECT_THROW(writer->addTriangle({{0, 0, 0}, {1, 0, 0}}, {0, 0, 0}), std::out_of_range);
}

TEST_F(CadWriter, TextsAreTurnedUprightAndMultiLineTextsPlacedByTheirMiddle)
{
    writer->addText(L"ИГЭ-2", {1, 1, 0}, 2.5f, true, L"Текст");
    EXPECT_EQ(callsOn(0), (std::vector<std::wstring>{kCadRotation, kCadUpdate, kCadLayer, kCadUpdate}));
    // The angle is the rounded constant 1.5708 and is compared exactly; pi / 2 in full precision
    // would fail.
    EXPECT_EQ(made.at(0)->value(kCadRotation)->doubleValue(), 1.5708);

    // Remembering starts here, so the text added above is not in rememberedTexts and the count
    // below is 1.
    writer->setRememberTexts(true);
    writer->addMText(L"суглинок", {10, 20, 0}, 2.0f, 1.8f, false, {0, 0, 0}, kCadCipherStyleName, L"");
    // The insertion point is put last, after the attachment point, style and height have been set
    // and updated.
    EXPECT_EQ(callsOn(1), (std::vector<std::wstring>{kCadAttachmentPoint, kCadStyleName, kCadHeight,
                                                     kCadUpdate, kCadInsertionPoint}));
    EXPECT_EQ(made.at(1)->value(kCadAttachmentPoint)->type(), VariantType::Int);
    EXPECT_EQ(only(kCadAddMText).arguments.at(2).stringValue(), L"суглинок");
    ASSERT_EQ(writer->rememberedTexts().size(), 1u);
}

TEST_F(CadWriter, MeasuringLeavesNothingUnlessTextsAreRemembered)
{
    // The box {1, 2} to {5, 7} is turned into upper left {1, 7} and lower right {5, 2}. The text
    // serves the measurement alone and is deleted afterwards.
    const TextExtent extent = writer->addMeasuredText(L"1.5", {0, 0, 0}, 2.5f);
    EXPECT_EQ(extent.upperLeft, (SpacePoint{1, 7, 0}));
    EXPECT_EQ(extent.lowerRight, (SpacePoint{5, 2, 0}));
    EXPECT_EQ(callsOn(0).back(), kCadDelete);
    EXPECT_TRUE(writer->rememberedObjects().empty());

    // With texts remembered the same kind of call leaves its text in the drawing and keeps it in
    // the list.
    writer->setRememberTexts(true);
    writer->addMeasuredMText(L"a", {0, 0, 0}, 2, 2);
    EXPECT_NE(callsOn(1).back(), kCadDelete);
    EXPECT_EQ(writer->rememberedTexts().size(), 1u);
}

// A drawing without block definitions cannot turn an index: the measure answers the zero box and
// still takes its measuring text out of the drawing.
TEST_F(CadWriter, WithoutBlocksATurnedIndexMeasuresNothingAndLeavesNoMeasuringText)
{
    writer->beginIndexCollection();
    writer->addMeasuredMText(L"aQIV", {0, 0, 0}, 4, 2);
    const TextExtent turned = writer->measureRotatedIndexBlock({0, 0, 0}, kCadStyleKVIndexName);
    writer->endIndexCollection();
    EXPECT_EQ(turned.upperLeft, SpacePoint{});
    EXPECT_EQ(turned.lowerRight, SpacePoint{});
    EXPECT_EQ(callsOn(0).back(), kCadDelete);
    EXPECT_TRUE(writer->rememberedTexts().empty());
    // The missing block is noticed before anything is inserted, so no block reference is left
    // behind either.
    EXPECT_TRUE(test::callsNamed(*cad->journal, kCadInsertBlock).empty());
}

// The hatch is made first and has index 0; the three border lines follow as 1 to 3. The lines
// exist to carry the loop, are deleted again and are not remembered.
TEST_F(CadWriter, AHatchIsBuiltOnTemporaryLinesThatLeaveTheDrawing)
{
    writer->addHatchFromPoints({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}, 8, 25.0, {0, 0, 0}, L"Штриховка");
    const auto& create = only(kCadAddHatch).arguments;
    EXPECT_EQ(create.at(0).intValue(), 2);
    EXPECT_EQ(create.at(1).stringValue(), L"глина");
    const auto lines = test::callsNamed(*cad->journal, kCadAddLine);
    ASSERT_EQ(lines.size(), 3u);
    // The closing line runs from the first point to the last, not the other way round.
    EXPECT_EQ(lines[2]->arguments.at(0).doubles(), (std::vector<double>{0, 0, 0}));
    EXPECT_EQ(lines[2]->arguments.at(1).doubles(), (std::vector<double>{4, 3, 0}));
    EXPECT_EQ(only(kCadAppendOuterLoop).arguments.at(0).objects().size(), 3u);
    // The loop has to be there before the hatch is evaluated, and scale and layer are put in
    // between.
    EXPECT_EQ(callsOn(0), (std::vector<std::wstring>{kCadAppendOuterLoop, kCadPatternScale, kCadLayer,
                                                     kCadEvaluate, kCadUpdate}));
    for (std::size_t i = 1; i <= 3; ++i)
        EXPECT_EQ(callsOn(i), (std::vector<std::wstring>{kCadDelete}));
    EXPECT_EQ(writer->rememberedHatches().size(), 1u);

    // In each of these cases the writer returns before it reaches the drawing, so no hatch without
    // a border is left in it.
    cad->journal->clear();
    writer->addHatchFromPoints({{0, 0, 0}}, 39, 25.0, {0, 0, 0}, L"");
    writer->addHatchFromPoints({{0, 0, 0}}, 501, 25.0, {0, 0, 0}, L"");
    writer->addHatchWithAngle({{0, 0, 0}}, 0, L"");
    writer->addHatchWithAngle({{0, 0, 0}}, 8, L"");
    EXPECT_TRUE(cad->journal->empty());
}

TEST_F(CadWriter, ALegendHatchTakesTheAngleAndScaleOfItsKind)
{
    writer->addHatchWithAngle({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 3, L"");
    const auto& create = only(kCadAddHatch).arguments;
    EXPECT_EQ(create.at(0).intValue(), 1);
    EXPECT_EQ(create.at(1).stringValue(), L"LINE");
    // Scale and angle are float values widened to double, 0.7f and pi / 2 as a float, so the exact
    // comparison needs these long digits.
    EXPECT_EQ(made.at(0)->value(kCadPatternScale)->doubleValue(), 0.699999988079071);
    EXPECT_EQ(made.at(0)->value(kCadPatternAngle)->doubleValue(), 1.5707963705062866);
}

// Of the three outer records just the line makes a border line; the polyline does not. The height
// 7 becomes 0. The inner loop is appended even when there are no islands, with an empty list.
TEST_F(CadWriter, AHatchOfRecordsTakesLinesOutsideAndLinesAndCirclesAsIslandsAtZeroHeight)
{
    // The records are held in local references because the writer is handed plain pointers.
    auto outerLine = makeRef<GLLineDB>(newId(), SpacePoint{0, 0, 7}, SpacePoint{9, 0, 7}, 1.0f, SpacePoint{},
                                       LineType::Dashed, Id{});
    auto polyline = makeRef<GLPolyLineDB>(newId(), std::vector<SpacePoint>{{0, 0, 0}, {1, 1, 0}},
                                          SpacePoint{}, 1.0f, false, LineType::Dashed, Id{});
    auto circle = makeRef<GLCircleDB>(newId(), SpacePoint{5, 5, 3}, std::vector<SpacePoint>{}, 10.0f,
                                      CircleFill::Ring, SpacePoint{}, Id{});
    writer->addHatch({outerLine.get(), polyline.get(), circle.get()}, {}, 8, 15.0, {0, 0, 0}, L"");
    EXPECT_EQ(only(kCadAddLine).arguments.at(0).doubles(), (std::vector<double>{0, 0, 0}));
    EXPECT_TRUE(only(kCadAppendInnerLoop).arguments.at(0).objects().empty());

    cad->journal->clear();
    // The same circle given as an island is drawn: its size 10 is a diameter, so the radius sent
    // is 5, and its height 3 becomes 0.
    writer->addHatch({outerLine.get()}, {circle.get()}, 8, 15.0, {0, 0, 0}, L"");
    const auto& island = only(kCadAddCircle).arguments;
    EXPECT_EQ(island.at(0).doubles(), (std::vector<double>{5, 5, 0}));
    EXPECT_EQ(island.at(1).doubleValue(), 5.0);
}

// The circle is the border of its own hatch and stays in the drawing, unlike the lines of a
// polygon hatch. It gets no layer, yet both objects are remembered with the hatches.
TEST_F(CadWriter, AFilledCircleKeepsItsCircleAndPutsOnlyTheHatchOnTheLayer)
{
    writer->addFilledCircle({1, 1, 0}, 0.5f, {0, 0, 1}, L"Знаки");
    EXPECT_EQ(only(kCadAddHatch).arguments.at(1).stringValue(), L"Solid");
    EXPECT_EQ(made.at(0)->value(kCadLayer), nullptr);
    EXPECT_EQ(made.at(1)->value(kCadLayer)->stringValue(), L"Знаки");
    EXPECT_EQ(writer->rememberedHatches().size(), 2u);
}

TEST_F(CadWriter, ABlockWithATextIsExplodedAndItsPlaceholderFilled)
{
    // Builds a text part as "Explode" would answer it. makeEntity also enters it in `made`, which
    // is why that list is cleared below: the block reference then gets index 0. The parts stay
    // alive in `explodeParts`.
    const auto text = [this](const std::wstring& content) {
        Ref<FakeObject> part = makeEntity(L"part");
        part->set(kCadObjectName, ComVariant::fromString(kCadClassText));
        part->set(kCadTextString, ComVariant::fromString(content));
        return part;
    };
    explodeParts = {text(L"???"), text(L"Масштаб")};
    made.clear();
    writer->insertBlock({0, 0, 0}, L"/tmp/Stamp_Rus.dxf", L"Разрез 1-1");
    EXPECT_EQ(explodeParts[0]->value(kCadTextString)->stringValue(), L"Разрез 1-1");
    EXPECT_EQ(explodeParts[1]->value(kCadTextString)->stringValue(), L"Масштаб");
    EXPECT_EQ(callsOn(0).back(), kCadDelete);
    EXPECT_EQ(writer->rememberedObjects().size(), 2u);

    // With no text to fill in, the count grows by one and not by two: the block reference itself
    // is remembered, not its parts.
    writer->insertBlock({0, 0, 0}, L"/tmp/Stamp_Rus.dxf", L"");
    EXPECT_EQ(writer->rememberedObjects().size(), 3u);
    // The answer is the insertion point read back from the entity, not the point passed in.
    EXPECT_EQ(writer->insertBlockAt({0, 0, 0}, L"/tmp/Legend_Rus.dxf"), (SpacePoint{7, 8, 0}));
}

TEST_F(CadWriter, MovingEverythingMovesEachObjectOnceAndForgetsIt)
{
    writer->addLine({0, 0, 0}, {1, 0, 0}, L"");
    writer->addHatchFromPoints({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, 8, 25.0, {0, 0, 0}, L"");
    cad->journal->clear();
    // The line and the hatch make two moves; the hatch's three border lines are already gone. The
    // second call finds an empty list, so nothing is shifted twice.
    writer->moveObjects({0, 0, 0}, {10, 0, 0});
    writer->moveObjects({0, 0, 0}, {10, 0, 0});
    const auto moves = test::callsNamed(*cad->journal, kCadMove);
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0]->arguments.at(1).doubles(), (std::vector<double>{10, 0, 0}));
    EXPECT_TRUE(writer->rememberedObjects().empty());

    // A writer made without remembering still draws the line but keeps no reference to it, so
    // there is nothing to move later.
    connect(false);
    writer->addLine({0, 0, 0}, {1, 0, 0}, L"");
    EXPECT_TRUE(writer->rememberedObjects().empty());
}

} // namespace
} // namespace kv
