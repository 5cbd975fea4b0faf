/*
 * Draws three hand-worked layer bodies with writeLayerBodies and checks the entities read back
 * from the drawing as JSON: contact lines, hatches, framed labels and the circle round the sand
 * letter. The fixture fills a calculation result, a project, name codes and settings; a test
 * adjusts some of them, draws, then picks entities by type. Many checks go by index, so they rest
 * on the writing order: body after body, contacts before the label's frame. Hatch scale and loops
 * come from a second source, details(), matched to the entity by its handle. The last two tests
 * draw nothing and call makePairCaption and firstOfPairs directly.
 */
#include "plugins/sheets/bodies/bodies_drawing.h"

#include "constants/backgrounds.h"
#include "constants/cad_vocabulary.h"
#include "plugins/sheets/section/layer_bodies.h"

#include <cmath>

namespace kv::test::bodies {
namespace {

// Three bodies between a borehole "1" and a pit "2", worked by hand:
//   "2" (0..40 × 0..20): no unit, sand (27) by the name codes; label at (10, 10); its left boundary
//       from (0, 20) to (0, 0), so the letter's circle leans a tenth towards (0, 10): (9, 10).
//   "1" (0..40 × −20..−10): a unit of loam (31) on background 11; label at (20, −15).
//   "3" (0, −20), (40, −20), (20, −30): a unit of clay (8) on background 12, no contact lines.
// The column sides of the rectangles are hidden contact lines.
LayerCase rectangleBody(const std::wstring& ige, float top, float bottom, SpacePoint anchor)
{
    // The lines run clockwise from the upper left corner, so line i starts at contour point i. The
    // expected hatch loops, and the lower contact that starts at x 40, follow from this direction.
    LayerCase body;
    body.text = ige;
    body.lines = {{{0, top, 0}, {40, top, 0}, false},
                  {{40, top, 0}, {40, bottom, 0}, true},
                  {{40, bottom, 0}, {0, bottom, 0}, false},
                  {{0, bottom, 0}, {0, top, 0}, true}};
    body.contour = {{0, top, 0}, {40, top, 0}, {40, bottom, 0}, {0, bottom, 0}};
    body.anchor = anchor;
    body.leftEdge = {{{0, top, 0}, 0}, {{0, bottom, 0}, 3}};
    body.rightEdge = {{{40, top, 0}, 1}, {{40, bottom, 0}, 2}};
    return body;
}

// The middle number is the column's kind, which selects the caption prefix: 1 gives "Скв." and 3
// gives "Шурф" in Russian.
const ColumnCouple kCouple{{L"1", 1, false}, {L"2", 3, false}};
const ColumnCouple kEmptyCouple{{L"2", 3, false}, {L"3", 1, false}};

// Holds the calculation result that is drawn. SetUp rebuilds it for every test, so a test may
// overwrite layerCases, settings or layers without affecting the next one.
struct LayerBodyDrawing : BodiesDrawing
{
    SectionCalcResult result;

    void SetUp() override
    {
        // The base set-up comes first because the lines below write into members inherited from
        // it, such as project and settings.
        BodiesDrawing::SetUp();
        StratigraphicParam loam;
        loam.groundCode = 31;
        loam.backgroundCode = 11;
        project.addStratigraphicIge(L"1", loam);
        StratigraphicParam clay;
        clay.groundCode = 8;
        clay.backgroundCode = 12;
        project.addStratigraphicIge(L"3", clay);
        // IGE "1" has both a unit with code 31 and a name code 27, which lets a test show that the
        // unit wins. "2" has a name code only, "3" a unit only.
        nameCodes = {{L"1", 27}, {L"2", 27}};
        settings.set(kIsPatternSectionActivated, true);
        settings.set(kIsPatternSectionColorCheck, true);
        settings.set(kPatternSectionColorSand, 10, 200, 30);
        settings.set(kScaleHatchingSection, 40);

        // This body gets a contour but neither lines nor edges, so its hatch has to come from the
        // contour. Its anchor is set, yet no label is expected for it.
        LayerCase clayBody;
        clayBody.text = L"3";
        clayBody.contour = {{0, -20, 0}, {40, -20, 0}, {20, -30, 0}};
        clayBody.anchor = {20, -23, 0};
        result.layerCases[kCouple] = {rectangleBody(L"2", 20, 0, {10, 10, 0}),
                                      rectangleBody(L"1", -10, -20, {20, -15, 0}), clayBody};
        // A pair with no bodies still has an entry, so that its caption and its empty progress
        // range can be checked.
        result.layerCases[kEmptyCouple] = {};
    }

    QJsonObject drawBodies()
    {
        // The result is captured by reference and read when the sheet is written, so changes must
        // be made before this call.
        return draw([&](SectionSheet& sheet) { writeLayerBodies(sheet, result); });
    }

    // Returns the whole detail record of one hatch, with its scale as well as its loops. Handles
    // belong to one drawing, so pass a hatch of the drawing made last.
    QJsonObject hatchLoopsOf(const QJsonObject& hatch) const
    {
        return details()["hatches"].toObject()[hatch["handle"].toString()].toObject();
    }
};

// Gives a palette colour the same JSON form as an entity's "rgb", so that the two compare
// directly.
QJsonArray rgbOf(const RgbColor& colour)
{
    return {colour.red, colour.green, colour.blue};
}

TEST_F(LayerBodyDrawing, EachBodyGetsItsVisibleContactsItsHatchAndItsFramedLabel)
{
    const QJsonObject drawing = drawBodies();

    // Two visible contacts and a frame of four lines for each of the two framed bodies.
    const std::vector<QJsonObject> lines = entitiesOf(drawing, "LINE");
    // Two bodies times (2 contacts + 4 frame lines) makes 12. The triangle adds none, since it has
    // no contact lines. The count is asserted because fixed indices are read below.
    ASSERT_EQ(lines.size(), 12u);
    for (const QJsonObject& line : lines) {
        EXPECT_EQ(line["layer"].toString(), qs(kLinesLayer));
        const double x = at(line, "start", 0);
        // A column side is vertical at x 0 or x 40. The vertical sides of the frames lie at other
        // x values and pass.
        EXPECT_FALSE(x == at(line, "end", 0) && (x == 0 || x == 40)) << "a hidden column side was drawn";
    }
    EXPECT_EQ(lines[0]["start"].toArray(), (QJsonArray{0, 20, 0}));
    EXPECT_EQ(lines[0]["end"].toArray(), (QJsonArray{40, 20, 0}));
    EXPECT_EQ(lines[1]["start"].toArray(), (QJsonArray{40, 0, 0}));

    const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
    ASSERT_EQ(hatches.size(), 3u);
    // One row per body in writing order. The loops are the outline, plus one for the label's
    // frame, plus one for the letter's circle: 3 for sand, 2 for loam, 1 for the bare contour.
    const struct
    {
        int code;
        QJsonValue rgb;
        int loops;
    } expected[] = {
        {27, QJsonArray{10, 200, 30}, 3},   // the settings' sand: no unit; its letter's circle
        {31, rgbOf(kSoilColors.at(11)), 2}, // a unit's background, whatever the name codes say
        {8, rgbOf(kSoilColors.at(12)), 1},  // no contact lines: the contour, no island
    };
    for (std::size_t i = 0; i < hatches.size(); ++i) {
        EXPECT_EQ(hatches[i]["pattern"].toString(), qs(kCadHatchPatterns.at(expected[i].code))) << i;
        EXPECT_EQ(hatches[i]["rgb"], expected[i].rgb) << i;
        EXPECT_EQ(hatches[i]["layer"].toString(), qs(kHatchLayer)) << i;
        const QJsonObject details = hatchLoopsOf(hatches[i]);
        EXPECT_EQ(details["scale"].toDouble(), 40) << i;
        EXPECT_EQ(details["loops"].toArray().size(), expected[i].loops) << i;
    }
    // The hidden column sides bound the hatch; the island is the label's frame.
    const QJsonArray loamLoops = hatchLoopsOf(hatches[1])["loops"].toArray();
    // A straight edge is stored as start x, start y, end x, end y. The loop closes, the fourth
    // edge ending at (0, -10) where the first began.
    EXPECT_EQ(loamLoops[0].toArray(), (QJsonArray{QJsonArray{0, -10, 40, -10}, QJsonArray{40, -10, 40, -20},
                                                  QJsonArray{40, -20, 0, -20}, QJsonArray{0, -20, 0, -10}}));
    EXPECT_EQ(loamLoops[1].toArray().size(), 4);
    EXPECT_EQ(
        hatchLoopsOf(hatches[2])["loops"].toArray()[0].toArray(),
        (QJsonArray{QJsonArray{0, -20, 40, -20}, QJsonArray{40, -20, 20, -30}, QJsonArray{20, -30, 0, -20}}));

    // The labels at their points, the sand letter one unit left of and below its circle's centre.
    const std::vector<QJsonObject> texts = entitiesOf(drawing, "TEXT");
    ASSERT_EQ(texts.size(), 3u) << "the body without contact lines has no label";
    EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("2"));
    EXPECT_EQ(texts[0]["insert"].toArray(), (QJsonArray{10, 10, 0}));
    EXPECT_EQ(texts[1]["text"].toString(), QStringLiteral("с"));
    // The circle's centre is (9, 10), so one left and one down gives (8, 9).
    EXPECT_EQ(texts[1]["insert"].toArray(), (QJsonArray{8, 9, 0}));
    EXPECT_EQ(texts[2]["text"].toString(), QStringLiteral("1"));
    EXPECT_EQ(texts[2]["insert"].toArray(), (QJsonArray{20, -15, 0}));
    for (const QJsonObject& text : texts) {
        EXPECT_EQ(text["height"].toDouble(), 2.5);
        EXPECT_EQ(text["layer"].toString(), qs(kTextLayer));
    }
    const std::vector<QJsonObject> circles = entitiesOf(drawing, "CIRCLE");
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0]["center"].toArray(), (QJsonArray{9, 10, 0}));
    // The radius is half the measured width of a "W", not of the letter itself. Only the width is
    // used, so the measuring point does not matter.
    const TextExtent w = measure(L"W", {10, 10, 0});
    EXPECT_NEAR(circles[0]["radius"].toDouble(), (w.lowerRight.x - w.upperLeft.x) / 2, 1e-4);
    EXPECT_EQ(circles[0]["layer"].toString(), qs(kLinesLayer));
}

TEST_F(LayerBodyDrawing, TheFrameOfALabelRunsAroundItsMeasuredBox)
{
    const QJsonObject drawing = drawBodies();
    const TextExtent box = measure(L"1", {20, -15, 0});
    const std::vector<QJsonObject> lines = entitiesOf(drawing, "LINE");
    // The loam body's frame follows its two contacts.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_NEAR(at(lines[8], "start", 0), box.upperLeft.x - 0.5, 1e-4);
    EXPECT_NEAR(at(lines[8], "start", 1), box.upperLeft.y + 0.5, 1e-4);
    EXPECT_NEAR(at(lines[9], "end", 0), box.lowerRight.x + 0.5, 1e-4);
    EXPECT_NEAR(at(lines[9], "end", 1), box.lowerRight.y - 0.5, 1e-4);
}

TEST_F(LayerBodyDrawing, ACircularFrameIsCentredOnTheLabelWhereItIsWritten)
{
    // The value 1 selects circular frames; the other drawing tests leave the setting alone and get
    // four lines per frame.
    settings.set(kFormConturIgeSection, 1);
    const QJsonObject drawing = drawBodies();
    const std::vector<QJsonObject> texts = entitiesOf(drawing, "TEXT");
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2]["insert"].toArray(), (QJsonArray{18, -16, 0}))
        << "two left of and one below its point";
    // The box is measured at the shifted insertion point (18, -16), because the circle has to
    // surround the text where it really stands.
    const TextExtent box = measure(L"1", {18, -16, 0});
    const std::vector<QJsonObject> circles = entitiesOf(drawing, "CIRCLE");
    ASSERT_EQ(circles.size(), 3u) << "two frames and the sand letter's circle";
    // Circles come in writing order: the sand label's frame, the sand letter's circle, then the
    // loam label's frame.
    const QJsonObject& frame = circles[2];
    const double cx = at(frame, "center", 0), cy = at(frame, "center", 1);
    EXPECT_NEAR(cx, (box.upperLeft.x + box.lowerRight.x) / 2, 1e-4);
    EXPECT_NEAR(cy, (box.upperLeft.y + box.lowerRight.y) / 2, 1e-4);
    // The diameter is the text width plus 0.5 on either side, hence the + 1 before halving.
    EXPECT_NEAR(frame["radius"].toDouble(), (box.lowerRight.x - box.upperLeft.x + 1) / 2, 1e-4);
    EXPECT_EQ(circles[1]["center"].toArray(), (QJsonArray{9, 10, 0})) << "the letter's circle stays";
    EXPECT_EQ(entitiesOf(drawing, "LINE").size(), 4u) << "only the contacts";
    // The frames and the letter's circle are islands of one circle each.
    const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
    ASSERT_EQ(hatches.size(), 3u);
    // The third hatch is left out, as the triangle has no island. Loop 0 is the outline, so the
    // islands start at 1.
    for (std::size_t i = 0; i < 2; ++i) {
        const QJsonArray loops = hatchLoopsOf(hatches[i])["loops"].toArray();
        ASSERT_EQ(loops.size(), i == 0 ? 3 : 2) << i;
        for (int island = 1; island < loops.size(); ++island) {
            ASSERT_EQ(loops[island].toArray().size(), 1) << i;
            EXPECT_EQ(loops[island].toArray()[0].toArray().size(), 3) << "a circle";
        }
    }
    // The first of a circle's three numbers is its centre x, which ties the island to the frame
    // that was drawn.
    EXPECT_NEAR(hatchLoopsOf(hatches[1])["loops"].toArray()[1].toArray()[0].toArray()[0].toDouble(), cx,
                1e-4);
}

TEST_F(LayerBodyDrawing, TheHatchSwitchesLeaveTheLinesAndLabelsAlone)
{
    const struct
    {
        bool hatching;
        bool colours;
        std::size_t hatches;
    } cases[] = {{false, true, 0}, {true, false, 3}};
    // Each case sets both switches, so nothing carries over from the case before. With hatching
    // off there are no hatches and the colour loop has nothing to check.
    for (const auto& c : cases) {
        settings.set(kIsPatternSectionActivated, c.hatching);
        settings.set(kIsPatternSectionColorCheck, c.colours);
        const QJsonObject drawing = drawBodies();
        const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
        EXPECT_EQ(hatches.size(), c.hatches);
        for (const QJsonObject& hatch : hatches)
            EXPECT_TRUE(hatch["rgb"].isNull()) << "a hatch without colour of its own";
        EXPECT_EQ(entitiesOf(drawing, "LINE").size(), 12u);
        EXPECT_EQ(entitiesOf(drawing, "TEXT").size(), 3u);
        EXPECT_EQ(entitiesOf(drawing, "CIRCLE").size(), 1u);
    }
}

TEST_F(LayerBodyDrawing, WithOneLayerEverythingGoesToTheCurrentLayer)
{
    layers.oneLayer = true;
    const QJsonObject drawing = drawBodies();
    const QJsonArray entities = drawing["entities"].toArray();
    // Lines, hatches, texts and circles: 12 + 3 + 3 + 1 = 19 entities, the same as with separate
    // layers.
    EXPECT_EQ(entities.size(), 12 + 3 + 3 + 1);
    for (const QJsonValue entity : entities)
        EXPECT_EQ(entity.toObject()["layer"].toString(), QStringLiteral("0"));
}

TEST_F(LayerBodyDrawing, EachPairShowsItsCaptionAndCountsItsBodies)
{
    drawBodies();
    EXPECT_EQ(progress.texts,
              (std::vector<std::wstring>{L"Запись...Разрез Скв.1-Шурф2", L"Запись...Разрез Шурф2-Скв.3"}));
    // The first range counts three bodies, the one without contact lines included. The empty pair
    // sets the range 0 to 0 and then reports no value.
    EXPECT_EQ(progress.ranges, (std::vector<std::pair<int, int>>{{0, 3}, {0, 0}}));
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3}));
}

TEST_F(LayerBodyDrawing, AnIgeWithoutUnitOrSoilCodeGetsNoHatchButItsLinesAndLabel)
{
    // "4" is neither a stratigraphic unit nor in nameCodes, so no soil code can be found for it.
    // The assignment also removes the other bodies of the pair.
    result.layerCases[kCouple] = {rectangleBody(L"4", 20, 0, {10, 10, 0})};
    const QJsonObject drawing = drawBodies();
    EXPECT_TRUE(drawing["errors"].toArray().isEmpty());
    EXPECT_TRUE(entitiesOf(drawing, "HATCH").empty());
    EXPECT_EQ(entitiesOf(drawing, "LINE").size(), 2u + 4u) << "no boundary line is left behind";
    EXPECT_EQ(entitiesOf(drawing, "TEXT").size(), 1u);
    EXPECT_TRUE(entitiesOf(drawing, "CIRCLE").empty());
}

TEST_F(LayerBodyDrawing, ALabelWhoseFrameWouldCrossItsBodyMovesInsideOrIsNoIsland)
{
    // The loam body alone, 0..40 wide, with its label point where the frame would leave it.
    const struct
    {
        float top;
        SpacePoint anchor;
        int loops; // the outline and, when the frame fits inside, its island
    } cases[] = {
        {-10, {39.5f, -10.5f, 0}, 2}, // beside the upper right corner: moves in, to the nearest place
        {-18.5f, {20, -19, 0}, 1},    // thinner than the label: no island, the label centred on its height
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.top);
        result.layerCases[kCouple] = {rectangleBody(L"1", c.top, -20, c.anchor)};
        const QJsonObject drawing = drawBodies();
        const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
        ASSERT_EQ(hatches.size(), 1u);
        const QJsonArray loops = hatchLoopsOf(hatches[0])["loops"].toArray();
        ASSERT_EQ(loops.size(), c.loops);
        const std::vector<QJsonObject> texts = entitiesOf(drawing, "TEXT");
        ASSERT_EQ(texts.size(), 1u);
        const double x = at(texts[0], "insert", 0), y = at(texts[0], "insert", 1);
        const TextExtent box = measure(L"1", {float(x), float(y), 0});
        if (c.loops == 1) {
            // Halfway between -18.5 and -20 is -19.25. Only the height is corrected; x stays at
            // the anchor's 20.
            EXPECT_NEAR((box.upperLeft.y + box.lowerRight.y) / 2, (c.top - 20) / 2, 0.3) << "the middle";
            EXPECT_EQ(x, c.anchor.x) << "where the calculation puts it along the body";
            continue;
        }
        for (const QJsonValue edge : loops[1].toArray()) {
            const QJsonArray e = edge.toArray();
            // Offsets 0 and 2 are the x values of an edge's two ends, and k + 1 is the matching y.
            for (int k : {0, 2}) {
                EXPECT_GT(e[k].toDouble(), 0);
                EXPECT_LT(e[k].toDouble(), 40);
                EXPECT_GT(e[k + 1].toDouble(), -20);
                EXPECT_LT(e[k + 1].toDouble(), c.top);
            }
        }
        // The frame's upper right corner just inside the body's, the text inside its frame.
        EXPECT_NEAR(box.lowerRight.x + 0.5, 40 - 0.2, 0.3);
        EXPECT_NEAR(box.upperLeft.y + 0.5, c.top - 0.2, 0.01);
    }
}

TEST(PairCaption, EachColumnTakesTheLabelOfItsKindInTheReportLanguage)
{
    const ColumnCouple couple{{L"1", 1, false}, {L"2", 3, false}};
    EXPECT_EQ(makePairCaption(couple, Language::Russian), L"Скв.1-Шурф2");
    // In Ukrainian, kind 3 has no prefix, so the second column shows its bare name.
    EXPECT_EQ(makePairCaption(couple, Language::Ukrainian), L"Свд.1-2");
    EXPECT_EQ(makePairCaption({{L"5", 4, true}, {L"6", 2, false}}, Language::Russian), L"Вирт.5-Тсз.6");
}

TEST(FirstOfPairs, TheFirstMembersAreSharedInOrder)
{
    int a = 1, b = 2;
    const std::vector<std::pair<int*, bool>> pairs{{&b, true}, {&a, false}, {&b, false}};
    // Repeated pointers are kept: b comes first and last, as in the pairs. An empty list gives an
    // empty result.
    EXPECT_EQ(firstOfPairs(pairs), (std::vector<int*>{&b, &a, &b}));
    EXPECT_TRUE(firstOfPairs(std::vector<std::pair<int*, bool>>{}).empty());
}

} // namespace
} // namespace kv::test::bodies
