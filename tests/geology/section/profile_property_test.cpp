#include "geology/section/relief_line.h"
#include "profile_site.h"
#include "random_logs.h"
#include "section_survey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <tuple>

namespace kv {
namespace {

using namespace profile_site;

/// A longitudinal profile of two windows with a break at picket 3, drawn on either side of the
/// drawing's origin and each window's ground line from left to right or the other way. Its
/// boreholes of random logs stand on vertices of the ground lines. The logs reach 360 m, 3600 units
/// at 1:100; much further from the origin single precision no longer resolves the steep edges of
/// such bodies to the survey's tolerance.
class RandomProfile : public ProfileSite
{
public:
    explicit RandomProfile(unsigned seed) : random_(seed)
    {
        logs.orders = {{L"a", 1}, {L"b", 2}, {L"c", 3}, {L"d", 4}, {L"e", 5}};
        const float factor = std::array{10.f, 5.f, 2.f}[std::uniform_int_distribution<int>(0, 2)(random_)];
        const PlanePoint origin{uniform(-2000, 2000), uniform(-500, 500)};
        const PlanePoint next{origin.x + uniform(-200, 200), origin.y + uniform(-100, 100)};
        int name = 1;
        for (const auto& [from, to, at] : {std::tuple{0.0, 3.0, origin}, std::tuple{3.0, 6.0, next}}) {
            TableProfileRecords::Window window{from, to, at, {}, factor};
            const std::vector<std::pair<double, float>> vertices = randomGround(from, to);
            for (auto [picket, elevation] : vertices)
                window.ground.push_back(drawnAt(window, picket, elevation));
            if (std::uniform_int_distribution<int>(0, 1)(random_))
                std::reverse(window.ground.begin(), window.ground.end());
            records.windows.push_back(window);
            placeBoreholes(vertices, int(records.windows.size()) - 1, name);
        }
    }

    std::vector<ProfileBoreholeEntry> entries;

private:
    float uniform(float from, float to) { return std::uniform_real_distribution<float>(from, to)(random_); }

    /// Vertices every 10 to 60 m, the elevations two-decimal as a log's mouth is written. A column
    /// stands 3 units wide right of its vertex, clear of the window's end.
    std::vector<std::pair<double, float>> randomGround(double from, double to)
    {
        std::vector<std::pair<double, float>> vertices;
        float elevation = uniform(95, 105);
        for (double picket = from; picket < to - 0.1; picket += uniform(0.1f, 0.6f)) {
            vertices.emplace_back(picket, std::round(elevation * 100) / 100);
            elevation += uniform(-3, 3);
        }
        vertices.emplace_back(to, std::round(elevation * 100) / 100);
        return vertices;
    }

    SpacePoint drawnAt(const TableProfileRecords::Window& w, double picket, float elevation) const
    {
        return {w.origin.x + float(picket - w.from) * kPerPicket,
                w.origin.y + (elevation - kBaseElevation) * w.verticalFactor, 0};
    }

    /// Two to four boreholes on inner vertices, in picket order, listed as the profile list does: the
    /// first of a later break closes the window before and opens its own as a virtual point.
    void placeBoreholes(const std::vector<std::pair<double, float>>& vertices, int window, int& name)
    {
        std::vector<std::size_t> inner;
        for (std::size_t i = 1; i + 1 < vertices.size(); ++i)
            inner.push_back(i);
        std::shuffle(inner.begin(), inner.end(), random_);
        inner.resize(
            std::min<std::size_t>(inner.size(), std::uniform_int_distribution<std::size_t>(2, 4)(random_)));
        std::sort(inner.begin(), inner.end());
        for (std::size_t k = 0; k < inner.size(); ++k) {
            const std::wstring point = std::to_wstring(name++);
            const auto [picket, elevation] = vertices[inner[k]];
            addBorehole({point, picket, elevation, random_logs::randomLayers(random_)});
            if (k == 0 && window > 0) {
                entries.push_back({window - 1, point, ExcavationKind::Virtual});
                entries.push_back({window, point, ExcavationKind::Virtual});
            }
            entries.push_back({window, point, ExcavationKind::Borehole});
        }
    }

    std::mt19937 random_;
};

// Hundreds of random profiles through the whole calculation with the program's builders: every
// couple of every window tiles, across the break too, and the ground the bodies take between two
// columns runs over every vertex of the drawn ground line there.
TEST(ProfilePropertyTest, RandomProfilesOnEitherSideOfTheOriginTileOnTheirGroundLines)
{
    constexpr int kRounds = 300;
    survey::Survey survey;
    const LayerCaseDispatcher dispatcher = survey::surveyDispatcher(survey);
    std::size_t groundVertices = 0;
    for (int round = 0; round < kRounds; ++round) {
        RandomProfile site(unsigned(round) + 1);
        SectionSource source;
        source.relief.mode = KV_Modes::LongitudinalProfile;
        source.relief.profile = &site.project.getProfileReliefs();
        ProfileCalculation calculation(KV_Modes::LongitudinalProfile, site.logs, site.project, site.records,
                                       source, dispatcher);
        const survey::MessageMark mark = survey::markOf(survey);
        try {
            calculation.calcLongitudinalProfile(site.entries);
            ASSERT_EQ(calculation.results().all().size(), 2u);
            int window = 0;
            for (const auto& [name, result] : calculation.results().all()) {
                const std::vector<ColumnCouple> couples = couplesOf(columnOrder(result));
                survey::surveyResult(survey, calculation.layerCaseContext(), result, couples, site.logs, name,
                                     {L"a", L"b", L"c", L"d", L"e"});
                const PairMap pairs =
                    buildColumnPairs(couples, {site.logs, result.columns, result.positions});
                if (pairs.size() != couples.size())
                    survey.faults.push_back(survey::utf8(name) + ": a couple without pairs");
                for (const auto& [couple, couplePairs] : pairs) {
                    // Every column stands right of its left neighbour, so every couple has bodies.
                    if (result.layerCases.at(couple).empty())
                        survey.faults.push_back(survey::utf8(name) + ": a couple without bodies");
                    const std::vector<SpacePoint> ground =
                        coupleContext(calculation.layerCaseContext(), couplePairs).coupleGround;
                    if (ground.size() < 2)
                        continue;
                    for (const SpacePoint& vertex : site.records.windows[std::size_t(window)].ground) {
                        if (vertex.x <= ground.front().x || vertex.x >= ground.back().x)
                            continue;
                        ++groundVertices;
                        if (std::fabs(groundPointAt(ground, vertex.x).y - vertex.y) > 1e-2f)
                            survey.faults.push_back(survey::utf8(name) +
                                                    ": the bodies' ground leaves the drawn "
                                                    "ground line at x " +
                                                    std::to_string(vertex.x));
                    }
                }
                ++window;
            }
        } catch (const std::exception& error) {
            survey.faults.push_back(std::string("throws: ") + error.what());
        }
        survey::prefixSince(survey, mark, "round " + std::to_string(round) + ": ");
    }
    survey::printSurvey(survey, stdout);
    EXPECT_EQ(survey.sections, 2u * kRounds);
    EXPECT_GT(groundVertices, std::size_t(kRounds));
    EXPECT_TRUE(survey.faults.empty())
        << survey.faults.size() << " faults, the first: " << survey.faults.front();
}

} // namespace
} // namespace kv
