/*
 * Calculates a three-borehole section with the program's own calculation, draws its bodies,
 * consistency zones and legend into one DXF, and compares what is read back with the calculated
 * result. SetUp fills the tables, calculate() reads them through pointers, and the test takes its
 * expected labels and body count from the returned result. The drawing has to be written before
 * details() is called, since that reads the file named by the last draw().
 */
#include "plugins/sheets/bodies/bodies_drawing.h"

#include "constants/cad_vocabulary.h"
#include "geology/section/body_tiling.h"
#include "geology/section/section_builders.h"
#include "geology/section/section_calculation.h"
#include "plugins/sheets/section/consistency_zones.h"
#include "plugins/sheets/section/layer_bodies.h"
#include "plugins/sheets/section/legend.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>

namespace kv::test::bodies {
namespace {

using Label = std::pair<QString, std::pair<qint64, qint64>>;

/// A label with its point to a ten-thousandth.
Label labelAt(const QString& text, double x, double y)
{
    // Whole numbers make labels exactly comparable as multiset entries: 12.34567 becomes 123457.
    return {text, {qRound64(x * 1e4), qRound64(y * 1e4)}};
}

// Three boreholes of four IGEs, calculated by the program's own section calculation at 1:100 and
// 1:500: loam, sand and clay have units, "4" only a soil code.
struct CalculatedSection : BodiesDrawing
{
    TableBoreholeLogs logs;
    SectionLineTable lines;
    SectionLineParamsTable params;
    ConsistencyTable consistency;
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    const std::vector<SectionPointRef> boreholes{{L"1", 1}, {L"2", 2}, {L"3", 3}};

    void SetUp() override
    {
        // The base registers the CAD host that draw() connects to; without this call the override
        // would drop that step.
        BodiesDrawing::SetUp();
        // The test also uses these names to tell body labels from other texts on the same layer.
        logs.orders = {{L"1", 1}, {L"2", 2}, {L"3", 3}, {L"4", 4}};
        logs.add(L"1", 120, {{L"1", 2}, {L"2", 5}, {L"3", 9}}, 0);
        logs.add(L"2", 118, {{L"1", 1.5f}, {L"3", 7}, {L"4", 10}}, 40);
        logs.add(L"3", 121, {{L"1", 3}, {L"2", 4}, {L"3", 8}, {L"4", 12}}, 90);
        lines[L"1:I-I"] = boreholes;
        params[L"1:I-I"] = {L"1", L"3", 0, 0, 0, 0};
        consistency = {{{L"1", L"2"}, 4}, {{L"1", L"5"}, 3}, {{L"3", L"8"}, 7}};
        // The test looks up its expected patterns by these ground codes and by the 33 given to "4"
        // below, so they have to change together.
        for (const auto& [ige, ground, background] :
             {std::tuple{L"1", 31, 11}, std::tuple{L"2", 27, 13}, std::tuple{L"3", 8, 12}}) {
            StratigraphicParam unit;
            unit.groundCode = ground;
            unit.backgroundCode = background;
            project.addStratigraphicIge(ige, unit);
        }
        for (const auto& [name, z] : logs.boreholes) {
            PointEntry point;
            point.records.push_back({});
            point.records.back().z = z.zText;
            project.addPoint(name, point);
        }
        nameCodes = {{L"4", 33}};
        settings.set(kIsPatternSectionActivated, true);
        settings.set(kIsPatternSectionColorCheck, true);
    }

    SectionCalcResult calculate()
    {
        SectionSource source;
        source.lines = &lines;
        source.params = &params;
        source.consistency = &consistency;
        source.scales = {1, 3};
        SectionCalculation calculation(logs, source, dispatcher);
        calculation.calcSection({L"1:I-I"});
        // The name must be the one passed to calcSection. The result is returned by value because
        // the calculation ends with this function.
        return *calculation.results().find(L"1:I-I");
    }
};

TEST_F(CalculatedSection, EveryBodyIsHatchedByItsSoilAndLabelledInsideItWhereTheCalculationPutsIt)
{
    const SectionCalcResult result = calculate();
    std::size_t bodies = 0;
    std::multiset<Label> labels;
    for (const auto& [couple, cases] : result.layerCases) {
        for (const LayerCase& body : cases) {
            ++bodies;
            // A body without lines still counts towards the hatches but is expected to carry no
            // label.
            if (!body.lines.empty())
                labels.insert(labelAt(qs(body.text), body.anchor.x, body.anchor.y));
        }
    }
    // Keeps the comparisons below from passing on a nearly empty section.
    ASSERT_GE(bodies, 8u);
    const QJsonObject drawing = draw([&](SectionSheet& sheet) {
        writeLayerBodies(sheet, result);
        writeConsistencyZones(sheet, result);
        writeLegend(sheet, boreholes, result);
    });
    EXPECT_TRUE(drawing["errors"].toArray().isEmpty());

    std::size_t soilHatches = 0;
    const QStringList soils{qs(kCadHatchPatterns.at(31)), qs(kCadHatchPatterns.at(27)),
                            qs(kCadHatchPatterns.at(8)), qs(kCadHatchPatterns.at(33))};
    for (const QJsonObject& hatch : entitiesOf(drawing, "HATCH")) {
        if (!soils.contains(hatch["pattern"].toString()))
            continue;
        ++soilHatches;
        EXPECT_EQ(hatch["layer"].toString(), qs(kHatchLayer));
        EXPECT_FALSE(hatch["rgb"].isNull()) << "each soil has a colour";
    }
    EXPECT_EQ(soilHatches, bodies);

    std::multiset<Label> written;
    for (const QJsonObject& text : entitiesOf(drawing, "TEXT")) {
        if (text["layer"].toString() == qs(kTextLayer) &&
            logs.orders.contains(text["text"].toString().toStdWString()))
            written.insert(labelAt(text["text"].toString(), at(text, "insert", 0), at(text, "insert", 1)));
    }
    // Every label stands where the calculation puts it, but one: the second sand body leans so
    // that its frame there would leave it.
    auto textsOf = [](const std::multiset<Label>& all) {
        // Drops the points but keeps repeats, so a soil labelled in two bodies must be written
        // twice.
        std::multiset<QString> texts;
        for (const Label& label : all)
            texts.insert(label.first);
        return texts;
    };
    EXPECT_EQ(textsOf(written), textsOf(labels));
    std::vector<Label> moved;
    // Leaves the written labels that have no calculated label at the same rounded point. Both
    // multisets are sorted, as set_difference needs.
    std::set_difference(written.begin(), written.end(), labels.begin(), labels.end(),
                        std::back_inserter(moved));
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_EQ(moved[0].first, QStringLiteral("2"));

    // Each frame is an island inside its body's outline.
    std::size_t islands = 0;
    for (const QJsonValue value : details()["hatches"].toObject()) {
        const QJsonArray loops = value.toObject()["loops"].toArray();
        std::vector<SpacePoint> outline;
        // Only the start of each edge is taken, because the next edge starts where this one ends.
        for (const QJsonValue edge : loops[0].toArray())
            outline.push_back({float(edge[0].toDouble()), float(edge[1].toDouble()), 0});
        for (int loop = 1; loop < loops.size(); ++loop) {
            ++islands;
            // Line edges have four numbers, so k = 0 checks the start and k = 2 the end. A circle
            // has three and counts as an island without a point check.
            for (const QJsonValue edge : loops[loop].toArray())
                for (int k = 0; k + 1 < edge.toArray().size() && edge.toArray().size() == 4; k += 2)
                    EXPECT_TRUE(
                        tiling::tiling_detail::contains(outline, edge[k].toDouble(), edge[k + 1].toDouble()))
                        << "(" << edge[k].toDouble() << ", " << edge[k + 1].toDouble() << ")";
        }
    }
    // The loop visits the hatches of zones and legend too, so this also demands that they add no
    // island.
    EXPECT_EQ(islands, labels.size());

    // Kept beside the screenshots to look at.
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    const QString kept = QStringLiteral(KV_SCREENSHOT_DIR "/section_bodies.dxf");
    // QFile::copy does not overwrite, so an earlier copy has to go first. The original lies in a
    // temporary folder that is removed with the fixture.
    QFile::remove(kept);
    QFile::copy(path, kept);
}

} // namespace
} // namespace kv::test::bodies
