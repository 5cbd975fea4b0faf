#include "random_logs.h"
#include "section_survey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

namespace kv {
namespace {

const std::wstring kSection = L"1:I-I";

/// "12.35" for 12.345...: depths and marks as a geologist types them.
std::wstring decimalText(float value, int decimals = 2)
{
    wchar_t text[32];
    std::swprintf(text, 32, L"%.*f", decimals, double(value));
    return text;
}

/// Random couples of boreholes: logs of 1 to 12 layers of five IGEs (two of them, in every seventh
/// couple, without a place in the order), so that layers repeat and cross between the columns and
/// end at different depths; mouths from 60 m below to 40 m above the datum, level, steep (a few
/// metres apart with tens of metres between the mouths) or anything between; a hand-entered ground
/// in two couples of three that rises above the straight line between the mouths, or also dips
/// through the layers; edge columns in every fifth couple; every scale code.
class RandomCouples
{
public:
    explicit RandomCouples(unsigned seed) : random_(seed) {}

    struct Couple
    {
        TableBoreholeLogs logs;
        SectionLineTable lines;
        SectionLineParamsTable params;
        SectionReliefTable relief;
        SectionSource source;
        survey::SectionUnderSurvey section;
    };

    void make(int round, Couple& couple)
    {
        couple = Couple{};
        TableBoreholeLogs& logs = couple.logs;
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}};
        if (round % 7 != 3)
            logs.orders.insert({{L"d", 4}, {L"e", 5}});
        const float distance = round % 4 == 1 ? uniform(0.5f, 5) : uniform(0.5f, 80);
        const float leftZ = uniform(-60, 40);
        const float rightZ = round % 4 == 0   ? leftZ
                             : round % 4 == 1 ? leftZ + uniform(-30, 30)
                                              : uniform(-60, 40);
        logs.add(L"1", leftZ, random_logs::randomLayers(random_), 0);
        logs.add(L"2", rightZ, random_logs::randomLayers(random_), distance);
        couple.lines[kSection] = {{L"1", 1}, {L"2", 2}};
        const bool edges = round % 5 == 0;
        couple.params[kSection] = {L"1", L"2", edges ? 5 : 0, edges ? 10 : 0, 0, 0};
        if (round % 3 != 0)
            couple.relief[{L"1", L"2"}] = randomGround(logs.mouthElevation(L"1"), logs.mouthElevation(L"2"),
                                                       distance, round % 3 == 2 ? 25.f : 0.f);

        SectionSource& source = couple.source;
        source.lines = &couple.lines;
        source.params = &couple.params;
        source.relief.handEntered = &couple.relief;
        source.scales = {code(), code()};
        source.nameNearHole = round % 2 == 0;

        survey::SectionUnderSurvey& section = couple.section;
        section.name = kSection;
        section.boreholes = {{L"1", 1}, {L"2", 1}};
        section.startEdge = section.endEdge = edges;
        for (const auto& [name, borehole] : logs.boreholes)
            for (const LogLayer& layer : borehole.layers)
                section.iges.insert(layer.ige);
    }

private:
    float uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }
    int code() { return std::uniform_int_distribution<int>(0, 5)(random_); }

    /// 1 to 4 steps between the mouths, up to 6 m above the straight line and, with `dip`, down to
    /// `dip` metres below it.
    ReliefSteps randomGround(float leftZ, float rightZ, float distance, float dip)
    {
        ReliefSteps steps;
        const int count = std::uniform_int_distribution<int>(1, 4)(random_);
        float previous = 0;
        for (int k = 1; k <= count; ++k) {
            const float at = distance * float(k) / float(count + 1);
            const float straight = leftZ + (rightZ - leftZ) * at / distance;
            steps.push_back(
                {decimalText(at - previous), decimalText(straight + uniform(0, 6) - uniform(0, dip))});
            previous = at;
        }
        return steps;
    }

    std::mt19937 random_;
};

// Thousands of random couples through the whole calculation with the program's builders: nothing
// throws, every body is simple with finite points, the bodies tile each pair from the ground or the
// top line down to the bottom line, and each names an IGE of the logs. How often the body against a
// column at the middle of a logged layer carries that layer's IGE is printed for each case.
TEST(SectionPropertyTest, RandomCouplesCalculateIntoTilingBodiesOfRealIges)
{
    survey::Survey survey;
    const LayerCaseDispatcher dispatcher = survey::surveyDispatcher(survey);
    RandomCouples couples(20261229);
    RandomCouples::Couple couple;
    for (int round = 0; round < 3000; ++round) {
        couples.make(round, couple);
        SectionCalculation calculation(couple.logs, couple.source, dispatcher);
        const survey::MessageMark mark = survey::markOf(survey);
        try {
            calculation.calcSection({kSection});
            survey::surveySection(survey, calculation, couple.logs, couple.section);
        } catch (const std::exception& error) {
            survey.faults.push_back(std::string("throws: ") + error.what());
        }
        survey::prefixSince(survey, mark, "round " + std::to_string(round) + ": ");
    }
    survey::printSurvey(survey, stdout);
    EXPECT_EQ(survey.sections, 3000u);
    EXPECT_TRUE(survey.faults.empty())
        << survey.faults.size() << " faults, the first: " << survey.faults.front();
}

// A valley between two boreholes that reaches below their first contact: the bodies of the pair
// below the surface are cut off at the ground too, so nothing stands in the air above the valley.
TEST(SectionGroundTest, AValleyCutsTheBodiesOfPairsBelowTheSurface)
{
    TableBoreholeLogs logs;
    logs.add(L"1", 10, {{L"a", 2}, {L"b", 12}}, 0);
    logs.add(L"2", 10, {{L"a", 2}, {L"b", 12}}, 20);
    SectionLineTable lines{{kSection, {{L"1", 1}, {L"2", 2}}}};
    SectionLineParamsTable params{{kSection, {L"1", L"2", 0, 0, 0, 0}}};
    SectionReliefTable relief{{{L"1", L"2"}, {{L"10", L"4"}}}}; // 6 m down at the middle, 4 m into b
    SectionSource source;
    source.lines = &lines;
    source.params = &params;
    source.relief.handEntered = &relief;
    source.scales = {1, 3};
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    SectionCalculation calculation(logs, source, dispatcher);
    calculation.calcSection({kSection});

    survey::Survey survey;
    survey::surveySection(survey, calculation, logs,
                          {kSection, {{L"1", 1}, {L"2", 1}}, false, false, {L"a", L"b"}});
    EXPECT_TRUE(survey.faults.empty()) << survey.faults.front();

    const SectionCalcResult& result = *calculation.getRulerMap().find(kSection);
    const float valley = getDrawingYAt(result.ruler.marks, 4);
    // The layer b reaches up to the valley's floor and no higher.
    float highestB = -1e30f;
    for (const auto& [couple, bodies] : result.layerCases)
        for (const LayerCase& body : bodies)
            for (const SpacePoint& p : body.contour)
                if (body.text == L"b")
                    highestB = std::max(highestB, p.y);
    EXPECT_NEAR(highestB, getDrawingYAt(result.ruler.marks, 8), 1e-3); // at the columns
    bool reachesTheFloor = false;
    for (const auto& [couple, bodies] : result.layerCases)
        for (const LayerCase& body : bodies)
            for (const SpacePoint& p : body.contour)
                reachesTheFloor |= body.text == L"b" && std::fabs(p.y - valley) < 1e-3;
    EXPECT_TRUE(reachesTheFloor);
}

TEST(SectionBuildersTest, EveryCaseHasItsBuilder)
{
    const LayerCaseDispatcher dispatcher = makeSectionDispatcher();
    for (std::size_t kind = 1; kind < std::size_t(LayerCaseKind::Count); ++kind)
        EXPECT_TRUE(dispatcher.hasBuilder(LayerCaseKind(kind))) << survey::kKindNames[kind];
}

} // namespace
} // namespace kv
