/*
 * Checks the plain layer and point records: what their comparisons take into account, which values
 * they start with, and which field receives which text. The index texts are reached through the
 * member pointers in kColumnLayerIndexTexts, so filling and altering a record follow that table's
 * order.
 */
#include "model/layer_records.h"
#include "model/records.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

// Numbers the texts part0, part1 and so on in table order, so no two are equal and a swapped pair
// shows.
ColumnLayerRecord indexWithTexts()
{
    ColumnLayerRecord record;
    int n = 0;
    for (auto text : kColumnLayerIndexTexts)
        record.*text = L"part" + std::to_wstring(n++);
    return record;
}

TEST(ColumnLayerRecord, SameIndexComparesTheElevenTextsOnly)
{
    const ColumnLayerRecord a = indexWithTexts();
    ColumnLayerRecord b = a;
    b.pictureIsSvg = 1;
    b.picture = {0x3c, 0x73, 0x76, 0x67};
    EXPECT_TRUE(a.equals(b));
    // compareTextRecords answers the opposite way to equals: true means that the texts differ.
    EXPECT_FALSE(compareTextRecords(a, b));
    EXPECT_FALSE(a == b);
    for (auto text : kColumnLayerIndexTexts) {
        ColumnLayerRecord changed = a;
        // One added space in a single text is enough to make the records differ, so texts are
        // compared untrimmed.
        changed.*text += L" ";
        EXPECT_FALSE(a.equals(changed));
        EXPECT_TRUE(compareTextRecords(a, changed));
    }
}

TEST(ColumnLayerRecord, IndexTextsFollowTheStoredOrder)
{
    const ColumnLayerRecord record = indexWithTexts();
    EXPECT_EQ(record.outerLeftMiddle, L"part0");
    EXPECT_EQ(record.center, L"part5");
    EXPECT_EQ(record.innerRightBottom, L"part10");
}

TEST(StratigraphicParam, StartsWithNoGroundFeatureOrBackground)
{
    // The empty braces leave the parameters at the defaults of their own type, which is what is
    // checked.
    const NamedLayerRecord entry{L"ИГЭ-1", {}};
    EXPECT_EQ(entry.param.groundCode, 999);
    EXPECT_EQ(entry.param.featureCode, 999);
    EXPECT_EQ(entry.param.backgroundCode, 777);
    EXPECT_TRUE(entry.param.hatchPicture.empty());
}

TEST(PointRecord, MadeFromItsSevenTextsAndTwoCodesInRowOrder)
{
    // Seven arguments share one text type, so a swapped pair would still compile; the distinct
    // values reveal it.
    const PointRecord record =
        makePointRecord(L"430000.5", L"5600000.25", L"152.3", BoreholeCategory::Mapping, L"12", L"35.40",
                        L"1.5", L"2.5", ProfileKind::Cross);
    EXPECT_EQ(record.x, L"430000.5");
    EXPECT_EQ(record.y, L"5600000.25");
    EXPECT_EQ(record.z, L"152.3");
    EXPECT_EQ(record.boreholeCategory, BoreholeCategory::Mapping);
    EXPECT_EQ(record.picketNumber, L"12");
    EXPECT_EQ(record.picketPlus, L"35.40");
    EXPECT_EQ(record.rightOffset, L"1.5");
    EXPECT_EQ(record.leftOffset, L"2.5");
    EXPECT_EQ(record.profileKind, ProfileKind::Cross);
}

} // namespace
} // namespace kv
