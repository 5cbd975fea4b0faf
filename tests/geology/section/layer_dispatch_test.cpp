#include "geology/section/layer_dispatch.h"

#include "body_tiling.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv {
namespace {

LayerEntry entry(const wchar_t* code, int number, SpacePoint bottom)
{
    return {code, number, L"1.00", bottom, bottom};
}

std::vector<LayerEntry> entries(std::size_t n, float x)
{
    std::vector<LayerEntry> result;
    for (std::size_t k = 0; k < n; ++k)
        result.push_back(entry(L"e", 3, {x, 1.f + 2.f * float(k), 0}));
    return result;
}

ColumnPair pairWith(std::size_t nL, std::size_t nR, int kind = 0)
{
    ColumnSide left{L"1", 1, L"0.0", L"9.00", {3, 10, 0}, {3, 0, 0}, entries(nL, 3)};
    ColumnSide right{L"2", 1, L"0.0", L"9.00", {13, 10, 0}, {13, 0, 0}, entries(nR, 13)};
    return {L"key", 2, kind, left, right};
}

TEST(LayerDispatchTest, EntryCountsAndKindChooseTheBuilder)
{
    using K = LayerCaseKind;
    struct Row
    {
        std::size_t nL, nR;
        int kind;
        K expected;
    };
    const Row rows[] = {
        {1, 1, 0, K::OneToOne},
        {1, 3, 0, K::OneToMany},
        {1, 2, 18, K::OneToMany},
        {2, 1, 18, K::ManyToManyLast},
        {2, 1, 0, K::ManyToAny},
        {4, 3, 5, K::ManyToAny},
        {1, 0, 0, K::WedgeLeftOne},
        {2, 0, 0, K::WedgesLeftTwo},
        {5, 0, 0, K::WedgesLeftMany},
        {0, 1, 0, K::WedgeRightOne},
        {0, 2, 0, K::WedgesRightTwo},
        {0, 3, 5, K::WedgesRightMany},
        {0, 0, 0, K::EmptyBothSides},
        {3, 3, 20, K::None},
        // Without a common layer, one side empty or one entry each: the split line.
        {1, 1, 18, K::SplitLine},
        {0, 2, 18, K::SplitLine},
        {3, 0, 18, K::SplitLine},
        {0, 0, 18, K::SplitLine},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.nL << " " << row.nR << " kind " << row.kind);
        EXPECT_EQ(chooseLayerCase(pairWith(row.nL, row.nR, row.kind)), row.expected);
    }

    ColumnPair pinched = pairWith(0, 0);
    pinched.left.end = pinched.left.start;
    EXPECT_EQ(chooseLayerCase(pinched), K::EmptyPinchedLeft);
    pinched.right.end = pinched.right.start;
    EXPECT_EQ(chooseLayerCase(pinched), K::None);
    pinched.kind = 18;
    EXPECT_EQ(chooseLayerCase(pinched), K::None);
    ColumnPair pinchedRight = pairWith(0, 0);
    pinchedRight.right.end = pinchedRight.right.start;
    EXPECT_EQ(chooseLayerCase(pinchedRight), K::EmptyPinchedRight);

    // Columns whose facing edges touch or overlap get no bodies.
    ColumnPair touching = pairWith(1, 1);
    touching.right.start.x = touching.right.end.x = 3;
    EXPECT_EQ(chooseLayerCase(touching), K::None);
}

/// A builder that makes one body over the whole span with a fixed name.
LayerCaseBuilder wholeSpanNamed(std::wstring name, int* calls)
{
    return [name, calls](const LayerCaseContext& context, const ColumnPair& pair) {
        ++*calls;
        BodyDraft draft;
        draft.text = name;
        draft.contour = {{pair.left.start, CornerFlag::LeftStart},
                         {pair.right.start, CornerFlag::RightStart},
                         {pair.right.end, CornerFlag::RightEnd},
                         {pair.left.end, CornerFlag::LeftEnd}};
        LayerCases out;
        BodyBuilder(context.nameNearHole).add(pair, draft, out);
        return out;
    };
}

TEST(LayerDispatchTest, LensesAndMissingBuildersAndTheLogCheck)
{
    LayerCaseDispatcher dispatcher;
    LayerCaseContext context;
    int calls = 0;
    dispatcher.setBuilder(LayerCaseKind::EmptyBothSides, wholeSpanNamed(L"key", &calls));

    const ColumnPair empty = pairWith(0, 0);
    EXPECT_EQ(dispatcher.buildLayerCases(context, empty).size(), 1u);
    context.lensesSection = true;
    EXPECT_TRUE(dispatcher.buildLayerCases(context, empty).empty());
    EXPECT_EQ(calls, 1); // not even called
    context.lensesSection = false;

    EXPECT_THROW(dispatcher.buildLayerCases(context, pairWith(1, 1)), std::logic_error);

    // A body that names another soil than the log shows beside its column goes to the split line.
    context.lithologyAt = [](const std::wstring& borehole, const std::wstring&) {
        return borehole == L"1" ? std::wstring(L"sand") : std::wstring(L"key");
    };
    const LayerCases split = dispatcher.buildLayerCases(context, empty);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].text, L"sand");
    EXPECT_EQ(split[1].text, L"key");
    EXPECT_FALSE(contradictsLogs(context, empty, split));
    EXPECT_TRUE(tiling::tilesPair(empty, split));

    // With the log's own soil on both sides the builder's body stands.
    context.lithologyAt = {};
    EXPECT_EQ(dispatcher.buildLayerCases(context, empty)[0].text, L"key");
}

TEST(LayerDispatchTest, PairsWithoutACommonLayerAreSplitWithEachFootAfterItsBorehole)
{
    LayerCaseDispatcher dispatcher;
    LayerCaseContext context;
    context.lithologyAt = [](const std::wstring& borehole, const std::wstring&) {
        return borehole == L"1" ? std::wstring(L"clay") : std::wstring(L"loam");
    };
    ColumnPair pair = pairWith(1, 1, 18);
    pair.key = L"-1";
    pair.left.entries[0].code = L"top left";
    pair.right.entries[0] = entry(L"top right", 4, {13, 6, 0});
    const LayerCases bodies = dispatcher.buildLayerCases(context, pair);
    ASSERT_EQ(bodies.size(), 4u);
    EXPECT_EQ(bodies[0].text, L"clay");
    EXPECT_EQ(bodies[1].text, L"top left");
    EXPECT_EQ(bodies[2].text, L"loam");
    EXPECT_EQ(bodies[3].text, L"top right");
    for (const LayerCase& body : bodies)
        EXPECT_NE(body.text, L"-1");
    EXPECT_TRUE(tiling::tilesPair(pair, bodies));
    EXPECT_FALSE(contradictsLogs(context, pair, bodies));
}

TEST(LayerDispatchTest, LoggedLayersRunFromTheSidesEndToItsStart)
{
    LayerCaseContext context;
    ColumnPair pair = pairWith(2, 0);
    pair.left.entries[0].code = L"a";
    pair.left.entries[1].code = L"b";
    const auto layers = loggedLayers(context, pair, PairSide::Left);
    ASSERT_EQ(layers.size(), 3u);
    EXPECT_EQ(layers[0].code, L"key"); // no log look-up: the pair's key
    EXPECT_EQ(layers[0].lower, pair.left.end);
    EXPECT_EQ(layers[1].code, L"a");
    EXPECT_EQ(layers[2].code, L"b");
    EXPECT_EQ(layers[2].upper, pair.left.start);
}

} // namespace
} // namespace kv
