/*
 * Checks which points get a caption under a profile and where it stands, using a section result
 * built by hand instead of a calculated one. The longitudinal and the cross profile writers draw
 * from the same result, so their difference over virtual points shows directly. captionsOf reduces
 * the entities to text and position and checks the common text properties on the way.
 */
#include "plugins/sheets/section/borehole_captions.h"

#include "plugins/sheets/marks/marks_fixture.h"

namespace kv::test {
namespace {

struct Caption
{
    QString text;
    QJsonArray point;
};

// Besides collecting, it checks height, rotation and layer of each text, so the callers compare
// just content and place. Captions keep the order in which they were written.
std::vector<Caption> captionsOf(const QJsonArray& entities)
{
    std::vector<Caption> captions;
    for (const QJsonObject& text : entitiesOf(entities, "TEXT")) {
        EXPECT_DOUBLE_EQ(text["height"].toDouble(), 2);
        EXPECT_NEAR(text["rotation"].toDouble(), 90, 1e-3); // 1.5708 radians
        EXPECT_EQ(text["layer"].toString(), QString::fromStdWString(kTextLayer));
        captions.push_back({text["text"].toString(), text["points"].toArray().at(0).toArray()});
    }
    return captions;
}

// The longitudinal profile leaves its virtual points uncaptioned, the cross profile does not; a point
// without cells stands at x −2. The base of the section lies at −30.
TEST_F(SheetDrawing, ProfileCaptionsStandUprightLeftOfTheirColumns)
{
    SectionCalcResult result;
    result.ruler.bottom = -30;
    result.columns[{L"1", 1}] = {layerCell(100.5f, 100, 50, L"5")};
    // The same borehole again as a virtual edge column further left. Taking this one would put the
    // caption at -1.5 instead of 98.5.
    result.columns[{L"1", 4, true}] = {layerCell(0.5f, 100, 50, L"5")};
    result.columns[{L"В1", 4}] = {layerCell(300.5f, 100, 50, L"5")};
    const QJsonArray longitudinal = draw([&](SectionSheet& sheet) {
        writeProfileCaptions(sheet,
                             {{0, L"В1", ExcavationKind::Virtual},
                              {0, L"1", ExcavationKind::Borehole},
                              {1, L"7", ExcavationKind::Pit}},
                             result);
    });
    const std::vector<Caption> shown = captionsOf(longitudinal);
    // Three points go in and the virtual one is skipped.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, QStringLiteral("Скв.1"));
    // The caption stands 2 left of the column and 2 above the base: 100.5 - 2 = 98.5 and -30 + 2 =
    // -28.
    EXPECT_EQ(shown[0].point, (QJsonArray{98.5, -28})) << "at the borehole, not its virtual edge column";
    EXPECT_EQ(shown[1].text, QStringLiteral("Шурф7"));
    // Pit "7" has no cells in the result, so its x counts from 0: 0 - 2 = -2.
    EXPECT_EQ(shown[1].point, (QJsonArray{-2, -28}));

    const QJsonArray cross = draw([&](SectionSheet& sheet) {
        writeCrossProfileCaptions(sheet, {{L"ПК1+20", L"В1", ExcavationKind::Virtual}}, result);
    });
    const std::vector<Caption> all = captionsOf(cross);
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].text, QStringLiteral("Вирт.В1"));
    // The virtual point has cells at 300.5, and its caption keeps the same offset of 2.
    EXPECT_EQ(all[0].point, (QJsonArray{298.5, -28}));
}

} // namespace
} // namespace kv::test
