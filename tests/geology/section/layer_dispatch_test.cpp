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
LayerCaseBuilder wholeSpanNamed(const std::wstring& name, int* calls)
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

/// A thin layer at the top of the left column, under a contact that climbs steeply to a right
/// column 190 units higher: the wedge of the thin layer and the host of the key.
struct SteepWedge
{
    ColumnPair pair;
    LayerCases bodies;
};

SteepWedge steepWedge(const wchar_t* wedgeName, const wchar_t* hostName)
{
    SteepWedge w;
    w.pair = pairWith(0, 0);
    w.pair.right.start = {13, 200, 0};
    w.pair.right.end = {13, 190, 0};
    const SpacePoint e{3, 9.8f, 0}, m{8, 105, 0};
    w.pair.left.entries = {entry(L"thin", 1, e)};
    const BodyBuilder bodies(false);
    BodyDraft wedge;
    wedge.text = wedgeName;
    wedge.contour = {
        {w.pair.left.start, CornerFlag::LeftStart}, {m, CornerFlag::Vertex}, {e, CornerFlag::Vertex}};
    bodies.add(w.pair, wedge, w.bodies);
    BodyDraft host;
    host.text = hostName;
    host.contour = {{m, CornerFlag::Vertex},
                    {w.pair.right.start, CornerFlag::RightStart},
                    {w.pair.right.end, CornerFlag::RightEnd},
                    {w.pair.left.end, CornerFlag::LeftEnd},
                    {e, CornerFlag::Vertex}};
    bodies.add(w.pair, host, w.bodies);
    return w;
}

TEST(LayerDispatchTest, EachLoggedLayerIsJudgedOnTheBodyAgainstItsColumnAtItsMiddle)
{
    const LayerCaseContext context;
    // Just inside the gap the contact already lies above the thin layer's middle; on the column the
    // wedge holds it.
    const SteepWedge agreeing = steepWedge(L"thin", L"key");
    const auto checks = checkLoggedLayers(context, agreeing.pair, agreeing.bodies);
    ASSERT_EQ(checks.size(), 3u);
    EXPECT_EQ(checks[0].layer.code, L"key");
    EXPECT_EQ(checks[0].at, (SpacePoint{3, 4.9f, 0}));
    EXPECT_EQ(checks[0].body, &agreeing.bodies[1]);
    EXPECT_EQ(checks[1].layer.code, L"thin");
    EXPECT_EQ(checks[1].body, &agreeing.bodies[0]);
    EXPECT_EQ(checks[2].side, PairSide::Right);
    EXPECT_EQ(checks[2].at, (SpacePoint{13, 195, 0}));
    EXPECT_FALSE(contradictsLogs(context, agreeing.pair, agreeing.bodies));

    // Names swapped: every layer disagrees, the right column's too (it lies against the host).
    const SteepWedge swapped = steepWedge(L"key", L"thin");
    std::vector<bool> agrees;
    for (const LoggedLayerCheck& check : checkLoggedLayers(context, swapped.pair, swapped.bodies))
        agrees.push_back(check.agrees());
    EXPECT_EQ(agrees, (std::vector<bool>{false, false, false}));

    // Without the wedge no body lies against the column at the thin layer.
    LayerCases hostOnly{agreeing.bodies[1]};
    const auto missing = checkLoggedLayers(context, agreeing.pair, hostOnly);
    ASSERT_EQ(missing.size(), 3u);
    EXPECT_EQ(missing[1].body, nullptr);
    EXPECT_TRUE(contradictsLogs(context, agreeing.pair, hostOnly));
}

TEST(LayerDispatchTest, LayersAreJudgedOnTheirPartUnderTheGroundBesideTheColumn)
{
    // The ground falls right beside the left column, to 9.9 (through the thin layer) or to 9 (below
    // it), and runs on level to the right column.
    const RulerMarks marks;
    struct Row
    {
        float groundBeside;
        std::vector<float> judgedAt; // the left column's checks, lowest first
    };
    for (const Row& row : {Row{9.9f, {4.9f, 9.85f}}, Row{9.f, {4.5f}}}) {
        SCOPED_TRACE(row.groundBeside);
        SteepWedge w = steepWedge(L"thin", L"key");
        w.pair.right.start = {13, row.groundBeside, 0};
        w.pair.right.end = {13, 0, 0};
        ProfileReliefTable relief;
        relief.insert({{L"1", 1, L"2", 1}, {{3.0001f, row.groundBeside, 0}}});
        LayerCaseContext context;
        context.marks = &marks;
        context.relief = {KV_Modes::LongitudinalProfile, 1, nullptr, nullptr, &relief};
        std::vector<float> judgedAt;
        for (const LoggedLayerCheck& check : checkLoggedLayers(context, w.pair, w.bodies))
            if (check.side == PairSide::Left)
                judgedAt.push_back(check.at.y);
        ASSERT_EQ(judgedAt.size(), row.judgedAt.size());
        for (std::size_t i = 0; i < judgedAt.size(); ++i)
            EXPECT_NEAR(judgedAt[i], row.judgedAt[i], 1e-3);
    }
}

TEST(LayerDispatchTest, ASideBelowItsBoreholesDepthHoldsNoLoggedLayer)
{
    // 10 drawing units a metre. The left log ends half a metre below the pair's top, the right one
    // at its top: both sides run on down to the pair's bottom at y 0.
    RulerMarks marks;
    for (float e : {0.f, 1.f})
        marks.emplace(rulerLabel(e), RulerMark{e, 10 * e});
    LayerCaseContext context;
    context.marks = &marks;
    ColumnPair pair = pairWith(0, 0);
    pair.left.topDepthText = L"2.00";
    pair.left.bottomDepthText = L"2.50";
    pair.right.topDepthText = pair.right.bottomDepthText = L"2.00";
    const auto checks = checkLoggedLayers(context, pair, {});
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].side, PairSide::Left);
    EXPECT_EQ(checks[0].at, (SpacePoint{3, 7.5f, 0}));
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
