/*
 * Draws single hatch entries, text cells and layer labels, and compares their frames, letters,
 * colours and hatches with expected geometry. The entry tests vary a field of loamEntry or a
 * setting, write the entry through draw() and look at the entities read back. Label sizes are not
 * fixed in the tests: measure() writes the text at the same point in a second drawing and supplies
 * its box. Loops, pattern scales and text rotations come from details(), which reads the file of
 * the latest draw().
 */
#include "plugins/sheets/bodies/bodies_drawing.h"

#include "constants/backgrounds.h"
#include "constants/cad_vocabulary.h"
#include "geology/columns/column_cells.h"
#include "model/entities/gl_arc.h"
#include "plugins/sheets/section/hatch_entries.h"

#include <cmath>

namespace kv::test::bodies {
namespace {

// A hatch row of the conventions column: its rectangle 30 × 10 at the origin, so the label starts
// at the centre (15, 5).
HatchEntry loamEntry(std::array<int, 3> colour = {255, 0, 0}, int background = 11)
{
    // The rectangle is given as x, y, width and height. Code 31 has no letter, so by default the
    // label's frame stands without a letter circle.
    return {L"ИГЭ-2", 31, background, PlaneRect(0, 0, 30, 10), colour};
}
// Label boxes are measured at this point because the entry writes its label here; measured
// elsewhere, the expected frame would be shifted.
const SpacePoint kEntryCentre{15, 5, 0};

using HatchEntryDrawing = BodiesDrawing;

TEST_F(HatchEntryDrawing, ARectangularFrameRunsHalfAUnitOutsideTheMeasuredLabel)
{
    const QJsonObject drawing =
        draw([](SectionSheet& sheet) { writeColouredHatchEntry(sheet, loamEntry()); });
    const TextExtent box = measure(L"ИГЭ-2", kEntryCentre);
    const float left = box.upperLeft.x - 0.5f, right = box.lowerRight.x + 0.5f;
    // y grows upwards, so the margin is added at the top and subtracted at the bottom.
    const float top = box.upperLeft.y + 0.5f, bottom = box.lowerRight.y - 0.5f;
    // The lines are compared in this order and direction. The left side also runs from the top
    // down instead of closing the ring.
    const std::vector<std::array<float, 4>> expected{{left, top, right, top},
                                                     {right, top, right, bottom},
                                                     {right, bottom, left, bottom},
                                                     {left, top, left, bottom}};
    const std::vector<QJsonObject> lines = entitiesOf(drawing, "LINE");
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(at(lines[i], "start", 0), expected[i][0], 1e-4) << i;
        EXPECT_NEAR(at(lines[i], "start", 1), expected[i][1], 1e-4) << i;
        EXPECT_NEAR(at(lines[i], "end", 0), expected[i][2], 1e-4) << i;
        EXPECT_NEAR(at(lines[i], "end", 1), expected[i][3], 1e-4) << i;
        EXPECT_EQ(lines[i]["layer"].toString(), qs(kLinesLayer));
    }
    EXPECT_TRUE(entitiesOf(drawing, "CIRCLE").empty());
    const std::vector<QJsonObject> texts = entitiesOf(drawing, "TEXT");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("ИГЭ-2"));
    EXPECT_EQ(texts[0]["insert"].toArray(), (QJsonArray{15, 5, 0}));
    EXPECT_EQ(texts[0]["height"].toDouble(), 2.5);
    EXPECT_EQ(texts[0]["layer"].toString(), qs(kTextLayer));
    // The frame encloses the label as written.
    EXPECT_GT(box.lowerRight.x - box.upperLeft.x, 5.f);
    // The label is inserted at x = 15, so the frame has to begin there or further left.
    EXPECT_LE(left, 15.f);
}

TEST_F(HatchEntryDrawing, ACircularFrameIsCentredOnTheMeasuredLabelAndEnclosesIt)
{
    // The value 1 selects the circle; with the default the same entry gets four lines.
    settings.set(kFormConturIgeSection, 1);
    const QJsonObject drawing =
        draw([](SectionSheet& sheet) { writeColouredHatchEntry(sheet, loamEntry()); });
    const TextExtent box = measure(L"ИГЭ-2", kEntryCentre);
    const std::vector<QJsonObject> circles = entitiesOf(drawing, "CIRCLE");
    ASSERT_EQ(circles.size(), 1u);
    const double cx = at(circles[0], "center", 0), cy = at(circles[0], "center", 1);
    const double radius = circles[0]["radius"].toDouble();
    EXPECT_NEAR(cx, (box.upperLeft.x + box.lowerRight.x) / 2, 1e-4);
    EXPECT_NEAR(cy, (box.upperLeft.y + box.lowerRight.y) / 2, 1e-4);
    // Half the label's width plus the half-unit margin: a label 12 wide gives (12 + 1) / 2 = 6.5.
    EXPECT_NEAR(radius, (box.lowerRight.x - box.upperLeft.x + 1) / 2, 1e-4);
    EXPECT_EQ(circles[0]["layer"].toString(), qs(kLinesLayer));
    // The upper corners are enough, as the lower ones are equally far from the centre. A label 12
    // by 3 reaches hypot(6, 1.5) ≈ 6.2, within its radius of 6.5. The radius follows the width
    // alone, so this holds only for labels that are low for their width.
    for (const float x : {box.upperLeft.x, box.lowerRight.x})
        EXPECT_LT(std::hypot(x - cx, box.upperLeft.y - cy), radius) << "a corner of the label lies outside";
    EXPECT_TRUE(entitiesOf(drawing, "LINE").empty());
    EXPECT_EQ(entitiesOf(drawing, "TEXT").size(), 1u);
}

TEST_F(HatchEntryDrawing, ASandCodeWritesItsLetterInACircleLeftOfTheLabel)
{
    const QJsonObject drawing = draw([](SectionSheet& sheet) {
        HatchEntry entry = loamEntry();
        entry.hatchCode = 25;
        writeColouredHatchEntry(sheet, entry);
    });
    // The circle is sized by the width of "W", not of the letter it holds. Only the width is used,
    // so the point measured at does not matter.
    const TextExtent w = measure(L"W", kEntryCentre);
    const std::vector<QJsonObject> circles = entitiesOf(drawing, "CIRCLE");
    ASSERT_EQ(circles.size(), 1u);
    // Four units left of the label's point (15, 5). The letter is inserted one unit left of this
    // centre and 0.7 below it, at (10, 4.3).
    EXPECT_EQ(circles[0]["center"].toArray(), (QJsonArray{11, 5, 0}));
    EXPECT_NEAR(circles[0]["radius"].toDouble(), (w.lowerRight.x - w.upperLeft.x) / 2, 1e-4);
    const std::vector<QJsonObject> texts = entitiesOf(drawing, "TEXT");
    ASSERT_EQ(texts.size(), 2u);
    // The label is written first, so the letter is the second text.
    EXPECT_EQ(texts[1]["text"].toString(), QStringLiteral("м"));
    EXPECT_NEAR(at(texts[1], "insert", 0), 10, 1e-5);
    EXPECT_NEAR(at(texts[1], "insert", 1), 4.3, 1e-5);
    EXPECT_EQ(texts[1]["layer"].toString(), qs(kTextLayer));
    EXPECT_EQ(entitiesOf(drawing, "LINE").size(), 4u) << "the frame of the label stays";
}

TEST_F(HatchEntryDrawing, EachEntryIsHatchedInItsOwnColourOrThatOfItsBackground)
{
    const RgbColor background = kSoilColors.at(11);
    const struct
    {
        const char* name;
        std::array<int, 3> colour;
        int background;
        QJsonValue rgb;
    } cases[] = {
        {"own colour", {255, 0, 0}, 11, QJsonArray{255, 0, 0}},
        {"background colour", {0, 0, 0}, 11, QJsonArray{background.red, background.green, background.blue}},
        {"background without colour", {0, 0, 0}, 12345, QJsonValue::Null},
    };
    // Reaches each hatch as its pattern scale, whichever of the two writers draws the entry.
    settings.set(kScaleHatchingColumn, 40);
    for (const auto& c : cases) {
        const QJsonObject drawing = draw([&](SectionSheet& sheet) {
            const HatchEntry entry = loamEntry(c.colour, c.background);
            // In these cases 0, 0, 0 means that the entry has no colour of its own, and it selects
            // the writer that goes by the background.
            if (c.colour == std::array<int, 3>{0, 0, 0})
                writeBackgroundHatchEntry(sheet, entry);
            else
                writeColouredHatchEntry(sheet, entry);
        });
        const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
        ASSERT_EQ(hatches.size(), 1u) << c.name;
        EXPECT_EQ(hatches[0]["pattern"].toString(), qs(kCadHatchPatterns.at(31))) << c.name;
        EXPECT_EQ(hatches[0]["rgb"], c.rgb) << c.name;
        EXPECT_EQ(hatches[0]["layer"].toString(), qs(kHatchLayer)) << c.name;
        // The common reader gives neither loops nor scale, so the hatch is found again by its
        // handle. This has to happen before the next draw() changes the path.
        const QJsonObject hatch = details()["hatches"].toObject()[hatches[0]["handle"].toString()].toObject();
        EXPECT_EQ(hatch["scale"].toDouble(), 40) << c.name;
        const QJsonArray loops = hatch["loops"].toArray();
        ASSERT_EQ(loops.size(), 1) << c.name;
        // The ring starts at the origin and goes up the left side first, that is, clockwise.
        EXPECT_EQ(loops[0].toArray(), (QJsonArray{QJsonArray{0, 0, 0, 10}, QJsonArray{0, 10, 30, 10},
                                                  QJsonArray{30, 10, 30, 0}, QJsonArray{30, 0, 0, 0}}))
            << c.name;
        EXPECT_EQ(entitiesOf(drawing, "TEXT").size(), 1u) << c.name;
    }
}

TEST_F(HatchEntryDrawing, ACodeWithoutPatternStillGetsItsFramedLabel)
{
    const QJsonObject drawing = draw([](SectionSheet& sheet) {
        HatchEntry entry = loamEntry();
        // No pattern belongs to 999, so the hatch is left out while the label and the four lines
        // of its frame are still written.
        entry.hatchCode = 999;
        writeColouredHatchEntry(sheet, entry);
    });
    EXPECT_TRUE(entitiesOf(drawing, "HATCH").empty());
    EXPECT_EQ(entitiesOf(drawing, "LINE").size(), 4u);
    EXPECT_EQ(entitiesOf(drawing, "TEXT").size(), 1u);
}

TEST_F(HatchEntryDrawing, ATextCellIsOutlinedAndItsTextCentredUprightOnlyForColumnCodeOne)
{
    for (const int orientation : {1, 2, 0}) {
        const QJsonObject drawing = draw([&](SectionSheet& sheet) {
            // Starting at (10, 20), 8 wide and 40 high, the cell ends at (18, 60) and has its
            // centre at (14, 40).
            const IgkCell cell(PlaneRect(10, 20, 8, 40), L"Наименование грунта", IgkCellKind::Text);
            writeTextCell(sheet, cell, orientation);
        });
        std::vector<QJsonObject> outlines = entitiesOf(drawing, "POLYLINE");
        ASSERT_EQ(outlines.size(), 1u) << orientation;
        // The first corner is repeated as the fifth point to close the outline.
        EXPECT_EQ(outlines[0]["points"].toArray(),
                  (QJsonArray{QJsonArray{10, 60, 0}, QJsonArray{18, 60, 0}, QJsonArray{18, 20, 0},
                              QJsonArray{10, 20, 0}, QJsonArray{10, 60, 0}}));
        EXPECT_EQ(outlines[0]["layer"].toString(), qs(kLinesLayer));
        const std::vector<QJsonObject> texts = entitiesOf(drawing, "MTEXT");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0]["text"].toString(), QStringLiteral("Наименование грунта"));
        EXPECT_EQ(texts[0]["insert"].toArray(), (QJsonArray{14, 40, 0}));
        // The width stays that of the cell, 8, even when the text is turned upright.
        EXPECT_EQ(texts[0]["width"].toDouble(), 8);
        // In DXF, attachment 5 is middle centre, so the insertion point is the centre of the text.
        EXPECT_EQ(texts[0]["attachment"].toInt(), 5);
        EXPECT_EQ(texts[0]["layer"].toString(), qs(kTextLayer));
        const double rotation = details()["mtexts"].toObject()[texts[0]["handle"].toString()].toDouble();
        EXPECT_NEAR(rotation, orientation == 1 ? 90 : 0, 1e-3) << orientation;
    }
}

TEST_F(HatchEntryDrawing, TheLetterCircleOfALayerLeansATenthTowardsItsBoundary)
{
    // The letter point lies a tenth of the way from the label's point to the middle of the two
    // boundary points. From (10, 10) to (30, 0) is (20, −10), which gives (12, 9); to (20, 0) it
    // is (10, −10), which gives (11, 9).
    const struct
    {
        SpacePoint towardsFirst;
        SpacePoint towardsSecond;
        SpacePoint letter;
    } cases[] = {
        {{20, 0, 0}, {40, 0, 0}, {12, 9, 0}}, // towards the middle (30, 0)
        {{20, 0, 0}, {20, 0, 0}, {11, 9, 0}}, // a boundary pinched to one point
    };
    for (const auto& c : cases) {
        // The label cannot be const: buildIndexTextFrame fills in its letterPoint, which is
        // checked below.
        IndexTextLabel label{L"ИГЭ-3", {10, 10, 0}, {10, 10, 0}, 23, c.towardsFirst, c.towardsSecond, {}};
        FrameRecords records;
        // The returned records are checked here, not the saved file; draw() only supplies the
        // sheet.
        draw([&](SectionSheet& sheet) { records = buildIndexTextFrame(sheet, label); });
        EXPECT_NEAR(label.letterPoint.x, c.letter.x, 1e-5);
        EXPECT_NEAR(label.letterPoint.y, c.letter.y, 1e-5);
        ASSERT_EQ(records.size(), 5u) << "four frame lines and the letter's circle";
        // The circle comes last, after the four lines of the frame.
        const auto* circle = dynamic_cast<const GLCircleDB*>(records.back().get());
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->getCentre(), label.letterPoint);
        const TextExtent w = measure(L"W", {10, 10, 0});
        EXPECT_NEAR(circle->getDiameter(), w.lowerRight.x - w.upperLeft.x, 1e-4);
    }
    IndexTextLabel loam{L"ИГЭ-3", {10, 10, 0}, {10, 10, 0}, 31, {20, 0, 0}, {40, 0, 0}, {}};
    FrameRecords records;
    draw([&](SectionSheet& sheet) { records = buildIndexTextFrame(sheet, loam); });
    EXPECT_EQ(records.size(), 4u) << "no letter, no circle";
    // Without a letter the point keeps its initial value.
    EXPECT_EQ(loam.letterPoint, (SpacePoint{}));
}

TEST(HatchLetter, OnlyTheSandCodesHaveALetter)
{
    // 22 and 28 test both ends of the lettered range, 23 to 27.
    const std::map<int, std::wstring> letters{{23, L"г"}, {24, L"к"}, {25, L"м"}, {26, L"п"},
                                              {27, L"с"}, {22, L""},  {28, L""},  {0, L""}};
    for (const auto& [code, letter] : letters)
        EXPECT_EQ(getHatchLetter(code), letter) << code;
}

} // namespace
} // namespace kv::test::bodies
