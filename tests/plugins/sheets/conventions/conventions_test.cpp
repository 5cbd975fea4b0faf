#include "plugins/sheets/conventions/conventions_drawing.h"

#include "constants/backgrounds.h"
#include "constants/cad_vocabulary.h"
#include "constants/igk_columns.h"
#include "constants/rocks.h"

#include <algorithm>
#include <cmath>

namespace kv::test::conventions {
namespace {

// A frame whose top is at 300 and right edge at 600. The column of 175 (with indices) is written at
// (415, 250) and moved by the window's centre (502.5, 246) to the band's (502.5, 130): 116 down.
const SheetBox kFrame{{0, 300, 0}, {600, 0, 0}};
constexpr double kTitlesBottom = 250 - 116;
constexpr double kLeft = 415;
constexpr double kIndexRight = kLeft + 20;
constexpr double kHatchRight = kIndexRight + 35;
constexpr double kSoilRight = kHatchRight + 120;
constexpr double kTolerance = kTextTolerance;

Box rowBox(int row, double left, double right, double rowHeight = 10)
{
    return {left, kTitlesBottom - rowHeight * (row + 1), right, kTitlesBottom - rowHeight * row};
}

Box boundsOf(const QJsonObject& entity)
{
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const QJsonValue value : entity["points"].toArray()) {
        const double x = value.toArray().at(0).toDouble(), y = value.toArray().at(1).toDouble();
        box = {std::min(box.left, x), std::min(box.bottom, y), std::max(box.right, x), std::max(box.top, y)};
    }
    return box;
}

bool sameBox(const Box& a, const Box& b)
{
    return std::fabs(a.left - b.left) < kTolerance && std::fabs(a.right - b.right) < kTolerance &&
           std::fabs(a.bottom - b.bottom) < kTolerance && std::fabs(a.top - b.top) < kTolerance;
}

const WrittenText* findText(const ReadDrawing& drawing, const QString& text, const QString& type)
{
    const auto found = std::ranges::find_if(
        drawing.texts, [&](const WrittenText& t) { return t.text == text && t.type == type; });
    return found == drawing.texts.end() ? nullptr : &*found;
}

const QJsonObject* findHatchIn(const std::vector<QJsonObject>& hatches, const Box& box)
{
    const auto found =
        std::ranges::find_if(hatches, [&](const QJsonObject& h) { return sameBox(boundsOf(h), box); });
    return found == hatches.end() ? nullptr : &*found;
}

QString rockName(int code)
{
    return QString::fromStdWString(kRockNames.at({Language::Russian, code}));
}

QJsonArray rgbOf(int background)
{
    const RgbColor colour = kSoilColors.at(background);
    return {colour.red, colour.green, colour.blue};
}

using ConventionsColumn = ConventionsDrawing;

TEST_F(ConventionsColumn, EveryRowHoldsItsIndexHatchLabelAndSoilTextInTheBandUnderTheFrame)
{
    const ReadDrawing drawing = draw(kFrame);
    ASSERT_TRUE(drawing.errors.isEmpty()) << QJsonDocument(drawing.errors).toJson().constData();

    struct Row
    {
        QString ige;
        QString index; // empty: the IGE has no unit
        int hatchCode;
        QJsonValue rgb;
    };
    const Row rows[] = {
        {"ИГЭ-1", "aQIV", 31, rgbOf(11)},
        {"ИГЭ-2", "eQIII", 8, rgbOf(12)},
        {"ИГЭ-3", "", 27, QJsonValue::Null}, // sand by its soil type, without a colour of its own
        {"ИГЭ-4", "", 8, QJsonValue::Null},
    };
    const std::vector<QJsonObject> hatches = drawing.ofType("HATCH");
    ASSERT_EQ(hatches.size(), std::size(rows));
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE(row.ige.toStdString());
        const Box hatchRow = rowBox(i, kIndexRight, kHatchRight);
        const QJsonObject* hatch = findHatchIn(hatches, hatchRow);
        ASSERT_TRUE(hatch);
        EXPECT_EQ((*hatch)["pattern"].toString(),
                  QString::fromStdWString(kCadHatchPatterns.at(row.hatchCode)));
        EXPECT_EQ((*hatch)["rgb"], row.rgb);
        EXPECT_EQ((*hatch)["layer"].toString(), QString::fromStdWString(kHatches));

        const WrittenText* label = findText(drawing, row.ige, "TEXT");
        ASSERT_TRUE(label);
        EXPECT_TRUE(hatchRow.contains(label->x, label->y));
        EXPECT_NEAR(label->x, (kIndexRight + kHatchRight) / 2, kTolerance)
            << "the label starts at the centre";

        const WrittenText* soil = findText(drawing, rockName(row.hatchCode), "MTEXT");
        ASSERT_TRUE(soil);
        EXPECT_EQ(soil->layer, QString::fromStdWString(kTexts));
        const Box soilRow = rowBox(i, kHatchRight, kSoilRight);
        // Clay names two rows: the text of the first stands in one of them.
        if (row.ige != "ИГЭ-4") {
            EXPECT_TRUE(soilRow.contains(soil->left, soil->top) &&
                        soilRow.contains(soil->right, soil->bottom));
        }

        if (row.index.isEmpty())
            continue;
        const WrittenText* index = findText(drawing, row.index, "MTEXT");
        ASSERT_TRUE(index);
        EXPECT_EQ(index->style, QString::fromStdWString(kCadStyleKVIndexName));
        EXPECT_EQ(index->layer, QString::fromStdWString(kTexts));
        const Box indexRow = rowBox(i, kLeft, kIndexRight);
        EXPECT_TRUE(indexRow.contains(index->left, index->top) &&
                    indexRow.contains(index->right, index->bottom));
    }
    EXPECT_EQ(
        std::ranges::count_if(drawing.texts, [](const WrittenText& t) { return t.style == "StyleKVIndex"; }),
        2)
        << "no index text for the IGEs without a unit";

    // The row frames of the hatches and the outlines of the index and soil blocks, on the lines layer.
    std::vector<QJsonObject> polylines = drawing.ofType("POLYLINE");
    for (int i = 0; i < int(std::size(rows)); ++i)
        for (const Box& box : {rowBox(i, kLeft, kIndexRight), rowBox(i, kIndexRight, kHatchRight),
                               rowBox(i, kHatchRight, kSoilRight)}) {
            const auto outline = std::ranges::find_if(polylines, [&](const QJsonObject& p) {
                return sameBox(boundsOf(p), box) && p["layer"].toString() == QString::fromStdWString(kLines);
            });
            EXPECT_NE(outline, polylines.end()) << "row " << i << " at x " << box.left;
        }

    // The heading over the titles, 10 high; the frame on the current layer.
    const WrittenText* heading = findText(drawing, "УСЛОВНЫЕ ОБОЗНАЧЕНИЯ", "MTEXT");
    ASSERT_TRUE(heading);
    EXPECT_NEAR(heading->x, (kLeft + kSoilRight) / 2, kTolerance);
    EXPECT_NEAR(heading->y, kTitlesBottom + 35, kTolerance);
    const auto header = std::ranges::find_if(polylines, [&](const QJsonObject& p) {
        return sameBox(boundsOf(p), {kLeft, kTitlesBottom + 30, kSoilRight, kTitlesBottom + 40});
    });
    ASSERT_NE(header, polylines.end());
    EXPECT_EQ((*header)["layer"].toString(), QStringLiteral("0"));

    // The titles stand over their columns; the narrow index title upright.
    for (const auto& [type, left, right] : {std::tuple{IgkColumnType::GeologicalIndex, kLeft, kIndexRight},
                                            {IgkColumnType::SectionHatch, kIndexRight, kHatchRight},
                                            {IgkColumnType::Ground, kHatchRight, kSoilRight}}) {
        const QString caption = QString::fromStdWString(kIgkColumnTitles.at({Language::Russian, int(type)}));
        const WrittenText* title = findText(drawing, caption, "MTEXT");
        ASSERT_TRUE(title) << caption.toStdString();
        EXPECT_NEAR(title->x, (left + right) / 2, kTolerance);
        EXPECT_NEAR(title->y, kTitlesBottom + 15, kTolerance);
        EXPECT_EQ(title->top - title->bottom > title->right - title->left,
                  type == IgkColumnType::GeologicalIndex)
            << caption.toStdString();
    }
}

TEST_F(ConventionsColumn, WithoutUnitsTheColumnHasNoIndexAndIsNarrower)
{
    project.clearStratigraphicIges();
    const ReadDrawing drawing = draw(kFrame);
    // 155 wide: written at 600 - 155 - 10 and moved straight down, as the wider one is.
    const std::vector<QJsonObject> polylines = drawing.ofType("POLYLINE");
    const auto header = std::ranges::find_if(polylines, [&](const QJsonObject& p) {
        return sameBox(boundsOf(p), {435, kTitlesBottom + 30, kSoilRight, kTitlesBottom + 40});
    });
    EXPECT_NE(header, polylines.end());
    EXPECT_TRUE(
        std::ranges::none_of(drawing.texts, [](const WrittenText& t) { return t.style == "StyleKVIndex"; }));
    EXPECT_FALSE(
        findText(drawing, QString::fromStdWString(kIgkColumnTitles.at({Language::Russian, 1})), "MTEXT"));
    EXPECT_TRUE(findHatchIn(drawing.ofType("HATCH"), rowBox(3, 435, kHatchRight)));
}

TEST_F(ConventionsColumn, TheHeaderTextsEndAtItsRightEdgeAndTheDepthKeepsTheCipherStyleOnTheCurrentLayer)
{
    const ReadDrawing drawing = draw(kFrame);
    std::vector<const WrittenText*> empty;
    for (const WrittenText& text : drawing.texts)
        if (text.text.isEmpty() && text.type == "MTEXT")
            empty.push_back(&text);
    ASSERT_EQ(empty.size(), 3u);
    const double headerTop = kTitlesBottom + 40;
    const struct
    {
        double drop;
        QString style;
        QString layer;
    } expected[] = {{5, "Standard", QString::fromStdWString(kTexts)},
                    {10, QString::fromStdWString(kCadCipherStyleName), "0"},
                    {15, "Standard", QString::fromStdWString(kTexts)}};
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(empty[i]->x, kSoilRight, kTolerance);
        EXPECT_NEAR(empty[i]->y, headerTop - expected[i].drop, kTolerance);
        EXPECT_EQ(empty[i]->layer, expected[i].layer);
        if (expected[i].style != "Standard") {
            EXPECT_EQ(empty[i]->style, expected[i].style);
        } else {
            EXPECT_NE(empty[i]->style, QString::fromStdWString(kCadCipherStyleName));
        }
    }
}

TEST_F(ConventionsColumn, OnlyTheColumnsOwnEntitiesMoveAndAllOfThemByTheSameOffset)
{
    // A line of an earlier step inside the column's window, where the title block may stand.
    const ReadDrawing drawing = draw(kFrame, [](CADWriteColumnController& writer) {
        writer.addLine({420, 280, 0}, {580, 280, 0}, kLines);
    });
    const std::vector<QJsonObject> lines = drawing.ofType("LINE");
    const auto earlier = std::ranges::find_if(lines, [](const QJsonObject& line) {
        return sameBox(boundsOf(line), {420, 280, 580, 280});
    });
    EXPECT_NE(earlier, lines.end()) << "the earlier line stays where it was drawn";

    // Everything else lies in the band under the frame's top right, none of it at the drawing place.
    const Box band{405, 0, 600, 260};
    int moved = 0;
    for (const QJsonObject& entity : drawing.entities) {
        if (earlier != lines.end() && entity == *earlier)
            continue;
        const Box bounds = boundsOf(entity);
        EXPECT_TRUE(band.contains(bounds.left, bounds.bottom) && band.contains(bounds.right, bounds.top))
            << entity["type"].toString().toStdString() << " at " << bounds.left << ", " << bounds.top;
        ++moved;
    }
    EXPECT_GT(moved, 30);
}

// Rows 30 high make the column long enough for the band's middle to put its last row into the stamp
// (its upper edge 60 above the frame's lower edge); it goes up instead, as far as the band's top.
TEST_F(ConventionsColumn, ALongColumnStaysAboveTheStampAndBelowTheBandsTop)
{
    settings.set(kConventionsCellHeightSection, 30);
    const ReadDrawing drawing = draw(kFrame);
    ASSERT_TRUE(drawing.errors.isEmpty()) << QJsonDocument(drawing.errors).toJson().constData();
    Box all{1e9, 1e9, -1e9, -1e9};
    for (const QJsonObject& entity : drawing.entities) {
        const Box bounds = boundsOf(entity);
        all = {std::min(all.left, bounds.left), std::min(all.bottom, bounds.bottom),
               std::max(all.right, bounds.right), std::max(all.top, bounds.top)};
    }
    EXPECT_GE(all.bottom, 60 + 11) << "the rows keep the window's margin off the stamp";
    EXPECT_LE(all.top, 260);
    const double height = all.top - all.bottom;
    EXPECT_GT(height, 130) << "four rows of 30 under the titles";

    // A short column still stands in the band's middle.
    settings.set(kConventionsCellHeightSection, 10);
    const ReadDrawing shortColumn = draw(kFrame);
    const WrittenText* header = findText(shortColumn, QStringLiteral("ИГЭ-4"), "TEXT");
    ASSERT_TRUE(header);
    EXPECT_TRUE(rowBox(3, kIndexRight, kHatchRight).contains(header->x, header->y));
}

TEST_F(ConventionsColumn, ASectionWithoutAColumnWritesAndMovesNothing)
{
    const ReadDrawing drawing = draw(
        kFrame,
        [](CADWriteColumnController& writer) {
            writer.addLine({420, 280, 0}, {580, 280, 0}, kLines);
        },
        L"Разрез: 2 - 2'");
    ASSERT_EQ(drawing.entities.size(), 1u);
    EXPECT_TRUE(sameBox(boundsOf(drawing.entities[0]), {420, 280, 580, 280}));
    EXPECT_TRUE(progress.texts.empty());
}

TEST_F(ConventionsColumn, ShowsItsProgressRecordByRecord)
{
    draw(kFrame);
    ASSERT_EQ(progress.texts.size(), 1u);
    EXPECT_EQ(progress.texts[0], L"Запись...Условные обозначения..." + kSection);
    // Three titles, the header and the index, hatch and soil cells.
    ASSERT_EQ(progress.ranges, (std::vector<std::pair<int, int>>{{0, 7}}));
    EXPECT_EQ(progress.values, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
}

/// Rows of the default height and rows too thin for their texts, whose blocks make room: no text of
/// the index and soil cells overlaps another text or crosses a line of the drawing.
void expectClearTexts(const ReadDrawing& drawing, bool withHatchLabels)
{
    std::vector<const WrittenText*> checked;
    for (const WrittenText& text : drawing.texts) {
        const bool inHatchColumn =
            text.left >= kIndexRight - kTolerance && text.right <= kHatchRight + kTolerance;
        if (!text.text.isEmpty() && (withHatchLabels || !inHatchColumn))
            checked.push_back(&text);
    }
    ASSERT_GE(checked.size(), 9u);
    expectNoTextOverlapsOrIsCrossed(checked, drawing.strokes);
}

TEST_F(ConventionsColumn, NoTextOverlapsAnotherOrCrossesALine)
{
    // Rows 3 high: each soil text and index needs 3.4, so every block dips into the next. The hatch
    // labels, 2.5 high from the middle of their rows, need rows of the default height.
    settings.set(kConventionsCellHeightSection, 3);
    {
        SCOPED_TRACE("thin rows");
        expectClearTexts(draw(kFrame), false);
    }

    // Parts of an index on the three lines of its grid, the main one wider than its cell.
    StratigraphicIgeTable units = project.getStratigraphicIges();
    ColumnLayerRecord& index = units.at(L"ИГЭ-1").index;
    index.outerLeftTop = L"t";
    index.outerRightBottom = L"1-2";
    index.innerRightMiddle = L"b";
    project.setStratigraphicIges(units);
    settings.set(kConventionsCellHeightSection, kConventionsCellHeightSection.defaultValue);
    SCOPED_TRACE("default rows");
    expectClearTexts(draw(kFrame), true);
}

} // namespace
} // namespace kv::test::conventions
