#include "plugins/sheets/section/sample_marks.h"

#include "plugins/sheets/marks/marks_fixture.h"
#include "plugins/sheets/section/borehole_columns.h"

namespace kv::test {
namespace {

SampleMark mark(std::wstring depthText, float x, float y)
{
    return {nullptr, SampleKind::Disturbed, std::move(depthText), {x, y, 0}};
}

std::vector<float> xsOf(const SampleMarks& marks, const BoreholeRef& column)
{
    std::vector<float> xs;
    for (const SampleMark& mark : marks.at(column))
        xs.push_back(mark.point.x);
    return xs;
}

const BoreholeRef kOne{L"1", 1};
const BoreholeRef kTwo{L"2", 1};
const std::vector<SectionPointRef> kBoreholes{{L"1", 1}, {L"2", 2}, {L"3", 3}};

// Squares 1.5 high one unit apart touch their neighbours. Of the touching pairs in the order of the
// texts, the first and third move their second mark; touching is judged before any move.
TEST(SampleMarkSpreading, EverySecondTouchingNeighbourMovesAlongABorehole)
{
    SampleMarks marks;
    marks[kOne] = {mark(L"1.0", 108, 50), mark(L"1.1", 108, 49), mark(L"1.2", 108, 48), mark(L"1.3", 108, 47),
                   mark(L"4.0", 108, 20)};
    // A repeated text counts once: only its first mark moves.
    marks[kTwo] = {mark(L"2.0", 408, 40), mark(L"2.1", 408, 39), mark(L"2.1", 408, 39)};
    // Not on the list: left alone.
    marks[{L"9", 1}] = {mark(L"1.0", 708, 50), mark(L"1.1", 708, 49)};
    const SampleMarks spread = SampleMarkSpreader::spreadAlongBorehole(kBoreholes, marks);
    EXPECT_EQ(xsOf(spread, kOne), (std::vector<float>{108, 118, 108, 118, 108}));
    EXPECT_EQ(xsOf(spread, kTwo), (std::vector<float>{408, 418, 408}));
    EXPECT_EQ(xsOf(spread, {L"9", 1}), (std::vector<float>{708, 708}));
    EXPECT_EQ(xsOf(marks, kOne), (std::vector<float>{108, 108, 108, 108, 108})) << "the marks given stay";
}

TEST(SampleMarkSpreading, EntriesOfTheListedBoreholesAreCopiedInTheListsOrder)
{
    ColumnCells cells;
    cells[kOne] = {layerCell(100.5f, 100, 50, L"5")};
    cells[{L"1", 4, true}] = {layerCell(0.5f, 100, 50, L"5")};
    cells[kTwo] = {layerCell(400.5f, 100, 70, L"3"), layerCell(400.5f, 70, 40, L"6")};
    const std::vector<BoreholeEntry> entries =
        collectBoreholeEntries({{L"2", 1}, {L"7", 2}, {L"1", 3}}, cells);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].column, kTwo);
    EXPECT_EQ(entries[0].cells, cells[kTwo]);
    EXPECT_EQ(entries[1].column, kOne) << "the borehole itself, not its virtual edge column";
    EXPECT_EQ(entries[1].cells, cells[kOne]);
}

// The depth texts stand 6 right of a cell's left edge, 1 above its bottom and 2.5 high, as wide as
// the CAD program measures them.
TEST_F(SheetDrawing, MarksMoveOffEveryLayerTextTheyTouch)
{
    ColumnCells cells;
    cells[kOne] = {layerCell(100.5f, 100, 50, L"5.00"), layerCell(100.5f, 50, 48.5f, L"6.50"),
                   layerCell(100.5f, 48.5f, 20, L"8.00")};
    // The virtual edge column's texts would lie under the third mark; they are not the borehole's.
    cells[{L"1", 4, true}] = {layerCell(100.5f, 100, 79, L"2.00")};
    cells[{L"3", 1}] = {layerCell(600.5f, 100, 50, L"5.00")};
    SampleMarks marks;
    marks[kOne] = {mark(L"5.1", 107, 52.5f), mark(L"7", 107, 23), mark(L"3", 107, 81)};
    marks[kTwo] = {mark(L"1", 407, 52.5f)};
    SampleMarks cleared;
    draw([&](SectionSheet& sheet) {
        cleared = SampleMarkSpreader(sheet.cad).clearOfEntryTexts(kBoreholes, cells, marks);
    });
    EXPECT_EQ(xsOf(cleared, kOne), (std::vector<float>{127, 117, 107}));
    EXPECT_EQ(xsOf(cleared, kTwo), (std::vector<float>{407}));
}

TEST_F(SheetDrawing, SampleMarksAreDrawnSpreadAndThenClearOfTheLayerTexts)
{
    LabSampleData lab;
    lab.number = 12;
    SectionCalcResult result;
    result.columns[kOne] = {layerCell(100.5f, 100, 60, L"4.00")};
    result.sampleMarks[kOne] = {{&lab, SampleKind::Disturbed, L"3.9", {108, 62, 0}},
                                {nullptr, SampleKind::Monolith, L"3.95", {108, 61.5f, 0}}};
    settings.flags[kIsNumberTestsSection.key] = true;
    const QJsonArray entities =
        draw([&](SectionSheet& sheet) { writeSampleMarks(sheet, kBoreholes, result); });

    // "3.95" moved off its neighbour and "3.9" off the depth text, which "3.95" then no longer touches.
    const std::vector<QJsonObject> solids = entitiesOf(entities, "SOLID");
    ASSERT_EQ(solids.size(), 2u);
    EXPECT_EQ(solids[0]["points"].toArray(),
              pointsOf({{118.5, 62}, {120.5, 65.5}, {122.5, 62}, {122.5, 62}}));
    EXPECT_EQ(solids[1]["points"].toArray(), pointsOf({{118.5, 61.5}, {122, 61.5}, {118.5, 65}, {122, 65}}));
    const std::vector<QJsonObject> numbers = entitiesOf(entities, "MTEXT");
    ASSERT_EQ(numbers.size(), 2u);
    EXPECT_EQ(numbers[0]["text"].toString(), QStringLiteral("12"));
    EXPECT_EQ(numbers[1]["text"].toString(), QStringLiteral("0")) << "a sample without laboratory data";
    EXPECT_TRUE(entitiesOf(entities, "TEXT").empty()) << "the measured texts leave nothing behind";
}

} // namespace
} // namespace kv::test
