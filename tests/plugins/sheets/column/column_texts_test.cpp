#include "plugins/sheets/column/column_texts.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_codes.h"
#include "constants/settings_keys.h"
#include "geology/columns/column_calc_controller.h"
#include "geology/columns/layer_block.h"
#include "platform/drawing/ezdxf_reader.h"
#include "plugins/sheets/conventions/conventions_drawing.h"

#include <cmath>

namespace kv::test::column {
namespace {

using conventions::ReadDrawing;
using conventions::WrittenText;

// The index and soil cells of a borehole's column at 1:100 (10 units a metre), written through the
// real CAD writer and the program's own CAD host and read back by ezdxf. Two layers 0.1 m thick lie
// between two thick ones, so their texts cannot stand inside their own bands.

constexpr float kScale = 10;
constexpr float kIndexWidth = 20;
constexpr float kSoilLeft = 20;
constexpr float kSoilWidth = 75;

const std::vector<ColumnLayer> kLayers{{L"ИГЭ-1", L"0.0", L"2.5"},
                                       {L"ИГЭ-2", L"2.5", L"2.6"},
                                       {L"ИГЭ-3", L"2.6", L"2.7"},
                                       {L"ИГЭ-4", L"2.7", L"6.0"}};

/// The descriptions of the four layers in a report language; the last layer's ground has no name.
struct Descriptions
{
    const char* language;
    std::array<std::wstring, 4> texts;
};

const Descriptions kDescriptions[] = {
    {"Russian",
     {L"Глина", L"Суглинок тугопластичный, с включением гравия и гальки до 15 %, с прослоями песка мелкого",
      L"Песок мелкий, средней плотности, влажный, с редкими прослоями супеси пластичной", L""}},
    {"Ukrainian",
     {L"Глина",
      L"Суглинок тугопластичний, з включенням гравію та гальки до 15 %, з прошарками піску дрібного",
      L"Пісок дрібний, середньої щільності, вологий, з рідкими прошарками супіску пластичного", L""}},
};

StratigraphicIgeTable indexRecords()
{
    StratigraphicIgeTable records;
    records[L"ИГЭ-1"].index.center = L"aQIV";
    records[L"ИГЭ-2"].index.center = L"eQIII";
    // Cyrillic letters have no place in the index font and are dropped.
    records[L"ИГЭ-2"].index.innerRightTop = L"tб";
    records[L"ИГЭ-3"].index.center = L"gQII";
    records[L"ИГЭ-3"].index.outerLeftTop = L"2";
    return records; // ИГЭ-4 has no index
}

std::vector<ColumnLayerItem> indexItems()
{
    const PlaneRect title(0, 0, kIndexWidth, 50);
    return ColumnCalcController::buildLayerItems(
        ColumnCalcController::layoutLayerTexts(title, kLayers, kScale, kIndexWidth), indexRecords());
}

std::vector<SoilEntry> soilEntries(const Descriptions& descriptions,
                                   const std::vector<ColumnLayer>& layers = kLayers)
{
    const PlaneRect title(kSoilLeft, 0, kSoilWidth, 50);
    std::vector<SoilEntry> entries;
    const auto bands = ColumnCalcController::layoutLayerTexts(title, layers, kScale, kSoilWidth);
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const PlaneRect& band = bands[i].rect;
        SoilEntry entry;
        entry.block.first = {band.getX(), band.getY() + band.getHeight(), 0};
        entry.block.second = {band.getX() + band.getWidth(), band.getY(), 0};
        entry.text = descriptions.texts[i];
        entries.push_back(entry);
    }
    return entries;
}

struct ColumnTexts : testing::Test
{
    QTemporaryDir folder;
    bodies::SheetSettings settings;
    QJsonObject raw;
    int drawings = 0;

    static QString installation() { return QStringLiteral(KV_BIN_DIR); }
    void SetUp() override { registerCadHost((installation() + QStringLiteral("/hatch/CAD")).toStdWString()); }
    void TearDown() override { unregisterCadHost(); }

    /// Runs `step` on a column sheet over a new drawing, moves what was written by `shift` as the
    /// builder moves a sheet into place, and reads the saved drawing back.
    ReadDrawing draw(const std::function<void(ColumnSheet&)>& step, const SpacePoint& shift = {})
    {
        const QString path = folder.filePath(QStringLiteral("Колонка %1.dxf").arg(++drawings));
        ColumnDrawingInput input;
        input.settings = &settings;
        {
            CADWriteColumnController writer(&settings, true, nullptr, installation());
            writer.connect();
            writer.newEmptyDocument(path.toStdWString());
            ColumnSheet sheet{input, Language::Russian, writer, {}, {}};
            step(sheet);
            writer.moveObjects({0, 0, 0}, shift);
            writer.saveAs(path.toStdWString());
            writer.quit();
        }
        conventions::keepToLookAt(path, QStringLiteral("column"), drawings);
        raw = test::readWithEzdxf(path);
        return conventions::readDrawing(path, installation());
    }

    ReadDrawing drawBoth(const Descriptions& descriptions, const SpacePoint& shift = {})
    {
        KVIndexCell index(PlaneRect(), L"", IgkCellKind::Entries);
        index.items = indexItems();
        IgkGroundCell soil(PlaneRect(), L"", IgkCellKind::Entries);
        soil.entries = soilEntries(descriptions);
        return draw(
            [&](ColumnSheet& sheet) {
                writeIndexCell(sheet, index);
                writeSoilCell(sheet, soil);
            },
            shift);
    }
};

/// The outlines, each as its points, in the order written (index blocks, then soil blocks).
std::vector<std::vector<SpacePoint>> outlinesOf(const ReadDrawing& drawing)
{
    std::vector<std::vector<SpacePoint>> outlines;
    for (const QJsonObject& polyline : drawing.ofType(QStringLiteral("POLYLINE"))) {
        std::vector<SpacePoint> points;
        for (const QJsonValue point : polyline["points"].toArray())
            points.push_back(
                {float(point.toArray().at(0).toDouble()), float(point.toArray().at(1).toDouble()), 0});
        outlines.push_back(points);
    }
    return outlines;
}

float lowest(const std::vector<SpacePoint>& points)
{
    return std::ranges::min(points, {}, &SpacePoint::y).y;
}

std::vector<const WrittenText*> nonEmptyTexts(const ReadDrawing& drawing)
{
    std::vector<const WrittenText*> texts;
    for (const WrittenText& text : drawing.texts)
        if (!text.text.isEmpty())
            texts.push_back(&text);
    return texts;
}

const WrittenText* findText(const ReadDrawing& drawing, const std::wstring& text)
{
    const auto found = std::ranges::find_if(
        drawing.texts, [&](const WrittenText& t) { return t.text == QString::fromStdWString(text); });
    return found == drawing.texts.end() ? nullptr : &*found;
}

TEST_F(ColumnTexts, ThinLayersBendTheirOutlinesSoThatNoTextOverlapsAnotherOrCrossesALine)
{
    for (const Descriptions& descriptions : kDescriptions) {
        SCOPED_TRACE(descriptions.language);
        const ReadDrawing drawing = drawBoth(descriptions);
        ASSERT_TRUE(drawing.errors.isEmpty()) << QJsonDocument(drawing.errors).toJson().constData();

        const std::vector<const WrittenText*> texts = nonEmptyTexts(drawing);
        // Five index parts (the Cyrillic letter dropped) and three descriptions.
        ASSERT_EQ(texts.size(), 8u);
        conventions::expectNoTextOverlapsOrIsCrossed(texts, drawing.strokes);
        EXPECT_TRUE(findText(drawing, L"t")) << "the index part without its Cyrillic letter";

        // Eight closed outlines; the 0.1 m layers dip below their bands, and the layer under each
        // dip takes it as its upper line.
        const auto outlines = outlinesOf(drawing);
        ASSERT_EQ(outlines.size(), 8u);
        for (const std::size_t first : {std::size_t(0), std::size_t(4)}) {
            EXPECT_EQ(outlines[first].size(), 5u) << "the thick top layer keeps its rectangle";
            EXPECT_LT(lowest(outlines[first + 1]), -26 - 1) << "the first thin layer makes room";
            EXPECT_LT(lowest(outlines[first + 2]), lowest(outlines[first + 1]));
            EXPECT_EQ(outlines[first + 3].size(), 7u) << "the last layer's upper line follows the dip";
        }
        for (const auto& outline : outlines)
            EXPECT_EQ(outline.front(), outline.back());

        // A description that fits hangs below its layer's top; all are set 66 wide in 2.
        const WrittenText* clay = findText(drawing, descriptions.texts[0]);
        ASSERT_TRUE(clay);
        EXPECT_NEAR(clay->x, kSoilLeft + kSoilWidth / 2, 1e-3);
        EXPECT_NEAR(clay->y, -2, 1e-3);
        EXPECT_EQ(clay->style, QStringLiteral("CipherStyle"));
        int empty = 0;
        for (const QJsonObject& text : drawing.ofType(QStringLiteral("MTEXT"))) {
            EXPECT_DOUBLE_EQ(text["height"].toDouble(), 2);
            const bool soil = text["points"].toArray().at(0).toArray().at(0).toDouble() > kSoilLeft;
            EXPECT_EQ(text["style"].toString(),
                      soil ? QStringLiteral("CipherStyle") : QStringLiteral("StyleKVIndex"));
            EXPECT_DOUBLE_EQ(text["width"].toDouble(), soil ? 66 : 4) << "an index part as wide as its cell";
            empty += text["text"].toString().isEmpty();
        }
        EXPECT_EQ(empty, 1) << "a ground without a name still gets its text";
    }
}

TEST_F(ColumnTexts, AnUprightIndexIsTurnedAboutItsFirstPartAndThinLayersMakeRoomForIt)
{
    settings.set(kKvIndexIgk, int(KVIndexOrientation::Vertical));
    const SpacePoint shift{100, 50, 0};
    KVIndexCell index(PlaneRect(), L"", IgkCellKind::Entries);
    index.items = indexItems();
    const ReadDrawing drawing = draw([&](ColumnSheet& sheet) { writeIndexCell(sheet, index); }, shift);
    ASSERT_TRUE(drawing.errors.isEmpty());

    // Nothing of the temporary block stays.
    EXPECT_FALSE(raw["blocks"].toArray().contains(QStringLiteral("KVIndex")));
    EXPECT_TRUE(drawing.ofType(QStringLiteral("INSERT")).empty());

    // Each part keeps its place to the item's first part turned a quarter turn: (dx, dy) becomes
    // (-dy, dx). The layout and the move that ends the sheet move an item's parts together.
    const auto written = drawing.ofType(QStringLiteral("MTEXT"));
    std::size_t next = 0;
    for (const ColumnLayerItem& item : index.items) {
        std::optional<SpacePoint> pivot;
        SpacePoint turnedPivot;
        for (const auto& [number, text] : item.texts) {
            if (text.empty())
                continue;
            ASSERT_LT(next, written.size());
            const QJsonObject& part = written[next++];
            SCOPED_TRACE(part["text"].toString().toStdString());
            EXPECT_EQ(part["text"].toString(), QString::fromStdWString(translateCharacters(text)));
            EXPECT_NEAR(part["rotation"].toDouble(), 90, 1e-2);
            const QJsonArray at = part["points"].toArray().at(0).toArray();
            const SpacePoint position{float(at.at(0).toDouble()), float(at.at(1).toDouble()), 0};
            const SpacePoint anchor = item.anchors.at(number);
            if (!pivot) {
                pivot = anchor;
                turnedPivot = position;
                EXPECT_GT(position.x, shift.x);
                EXPECT_LT(position.x, shift.x + kIndexWidth);
            }
            EXPECT_NEAR(position.x - turnedPivot.x, -(anchor.y - pivot->y), 1e-3);
            EXPECT_NEAR(position.y - turnedPivot.y, anchor.x - pivot->x, 1e-3);
        }
    }
    EXPECT_EQ(next, written.size());

    // The turned parts stand taller than a 0.1 m layer: its outline dips to hold them.
    const auto outlines = outlinesOf(drawing);
    ASSERT_EQ(outlines.size(), 4u);
    EXPECT_LT(lowest(outlines[1]), shift.y - 26 - 1);
    conventions::expectNoTextOverlapsOrIsCrossed(nonEmptyTexts(drawing), drawing.strokes);
}

// Many short words fill each line of a description to the last unit of its room: the CAD program
// must break them where the measure did, and the full lines must clear the bends of a thin layer.
TEST_F(ColumnTexts, ADescriptionAsWideAsItsRoomStaysInsideItsOutline)
{
    std::wstring words;
    for (int i = 0; i < 60; ++i)
        words += i % 3 ? L"ил " : L"суп ";
    for (const std::wstring& text : {words, words + L"гравий", L"гравий " + words}) {
        IgkGroundCell soil(PlaneRect(), L"", IgkCellKind::Entries);
        soil.entries = soilEntries({"", {L"Глина", text, L"Песок", L""}});
        const ReadDrawing drawing = draw([&](ColumnSheet& sheet) { writeSoilCell(sheet, soil); });
        const std::vector<const WrittenText*> texts = nonEmptyTexts(drawing);
        ASSERT_EQ(texts.size(), 3u);
        conventions::expectNoTextOverlapsOrIsCrossed(texts, drawing.strokes);
    }
}

TEST_F(ColumnTexts, ADescriptionThatWouldTouchItsLayersLinesGetsRoomBelowIt)
{
    // 0.3 m at 10 units a metre: a line 2 high hung 2 below the top would sit on the bottom line.
    IgkGroundCell soil(PlaneRect(), L"", IgkCellKind::Entries);
    soil.entries = soilEntries({"", {L"Гравий", L"Глина"}}, {{L"1", L"0.0", L"0.3"}, {L"2", L"0.3", L"2.0"}});
    const ReadDrawing drawing = draw([&](ColumnSheet& sheet) { writeSoilCell(sheet, soil); });
    const WrittenText* gravel = findText(drawing, L"Гравий");
    ASSERT_TRUE(gravel);
    const auto outlines = outlinesOf(drawing);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_GT(outlines[0].size(), 5u) << "the thin layer bends";
    EXPECT_GE(gravel->y - 1 - lowest(outlines[0]), kTextMargin - 1e-3) << "room kept below the text";
}

} // namespace
} // namespace kv::test::column
