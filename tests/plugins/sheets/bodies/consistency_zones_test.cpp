/*
 * Writes hand-made consistency cells through writeConsistencyZones and checks the entities read
 * back: which codes give a hatch, which a line and which nothing, and in what order. The cells go
 * straight into a SectionCalcResult, so no section calculation runs. Layer settings must be
 * changed before draw(), which copies them into its input.
 */
#include "plugins/sheets/bodies/bodies_drawing.h"

#include "plugins/sheets/section/consistency_zones.h"

namespace kv::test::bodies {
namespace {

// Zone k of a borehole spans x 0 to 2 and y −5k to −5(k + 1); its code is k.
ConsistencyCell zone(int code)
{
    const float top = -5.f * float(code);
    // Both edges run left to right, so a closed outline has to take the lower one backwards.
    return {code, {{{0, top, 0}, {2, top, 0}}}, {{{0, top - 5, 0}, {2, top - 5, 0}}}};
}

using ConsistencyZoneDrawing = BodiesDrawing;

TEST_F(ConsistencyZoneDrawing, EachCodeIsHatchedWithItsLegendHatchAndCodeThreeIsALine)
{
    SectionCalcResult result;
    for (int code = 0; code <= 7; ++code)
        result.consistencyCells[{L"1", 1, false}].push_back(zone(code));
    // Code 4 is hatched for borehole "1", so it is the key, not the code, that keeps this zone
    // out.
    result.consistencyCells[{L"2", 4, false}] = {zone(4)}; // a virtual point: nothing
    const QJsonObject drawing = draw([&](SectionSheet& sheet) { writeConsistencyZones(sheet, result); });

    const std::vector<QJsonObject> lines = entitiesOf(drawing, "LINE");
    ASSERT_EQ(lines.size(), 1u) << "no boundary line is left behind";
    // Zone 3 lies between y −15 and −20, and its line runs down the middle, at x = (0 + 2) / 2 =
    // 1.
    EXPECT_EQ(lines[0]["start"].toArray(), (QJsonArray{1, -15, 0}));
    EXPECT_EQ(lines[0]["end"].toArray(), (QJsonArray{1, -20, 0}));
    EXPECT_EQ(lines[0]["layer"].toString(), qs(kHatchLayer));

    const std::vector<QJsonObject> hatches = entitiesOf(drawing, "HATCH");
    const std::vector<std::pair<int, QString>> expected{{1, "LINE"},   {2, "LINE"},   {4, "ANSI31"},
                                                        {5, "ANSI31"}, {6, "ANSI31"}, {7, "SOLID"}};
    ASSERT_EQ(hatches.size(), expected.size()) << "code 0 and the virtual point draw nothing";
    const QJsonObject hatchDetails = details()["hatches"].toObject();
    // Hatches are matched by position, so they must come in the order of their codes.
    for (std::size_t i = 0; i < hatches.size(); ++i) {
        const auto& [code, pattern] = expected[i];
        EXPECT_EQ(hatches[i]["pattern"].toString(), pattern) << code;
        EXPECT_EQ(hatches[i]["layer"].toString(), qs(kHatchLayer)) << code;
        EXPECT_TRUE(hatches[i]["rgb"].isNull()) << code;
        const QJsonArray loops = hatchDetails[hatches[i]["handle"].toString()].toObject()["loops"].toArray();
        ASSERT_EQ(loops.size(), 1) << code;
        // The ring P0, P1, P3, P2 of the zone, and no edge of zero length.
        const double top = -5. * code;
        EXPECT_EQ(loops[0].toArray(),
                  (QJsonArray{QJsonArray{0, top, 2, top}, QJsonArray{2, top, 2, top - 5},
                              QJsonArray{2, top - 5, 0, top - 5}, QJsonArray{0, top - 5, 0, top}}))
            << code;
    }
}

TEST_F(ConsistencyZoneDrawing, ZonesFollowThePointsInKeyOrderAndTheirOwnOrder)
{
    SectionCalcResult result;
    // "10" is stored first and would also sort first as text, yet the zones of "2" are expected
    // before it. Those have the codes 7, 4, 3, so sorting by code would show as well.
    result.consistencyCells[{L"10", 1, false}] = {zone(3)};
    result.consistencyCells[{L"2", 1, false}] = {zone(7), zone(4), zone(3)};
    layers.oneLayer = true;
    const QJsonObject drawing = draw([&](SectionSheet& sheet) { writeConsistencyZones(sheet, result); });
    QStringList order;
    for (const QJsonValue entity : drawing["entities"].toArray()) {
        order << entity.toObject()["type"].toString() + " " + entity.toObject()["pattern"].toString();
        EXPECT_EQ(entity.toObject()["layer"].toString(), QStringLiteral("0"));
    }
    // A line has no pattern, hence the space at the end of its entry.
    EXPECT_EQ(order, (QStringList{"HATCH SOLID", "HATCH ANSI31", "LINE ", "LINE "}));
}

} // namespace
} // namespace kv::test::bodies
