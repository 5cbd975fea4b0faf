// A day's work on a small site: the coordinates list and the four interval tables of the real main
// window, typed with real key events, saved, closed and reopened.

#include "app/main_window.h"
#include "app/menu_state.h"
#include "app/shell_fixture.h"
#include "app/site_user.h"
#include "constants/consistency_states.h"
#include "constants/water_levels.h"
#include "model/project/file/db_from_file_v104_factory.h"
#include "platform/files.h"
#include "support/modal.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace kv::test {
namespace {

/// A depth as typed and as stored.
struct Depth
{
    QString typed;
    std::wstring stored;
};

struct Layer
{
    Depth depth;
    QString ige;
};

struct Sample
{
    Depth depth;
    SampleKind kind;
};

struct State
{
    Depth depth;
    int code; ///< of the consistency, chosen by its text
};

struct Water
{
    Depth depth;
    WaterLevelKind kind;
    QDate date;
    int horizon;
};

struct SitePoint
{
    QString name;
    Depth x, y, z;
    std::vector<Layer> layers;
    std::vector<Sample> samples;
    std::vector<State> states;
    std::vector<Water> waters;
};

// clang-format off
const std::vector<SitePoint> kSite{
    {"Б1", {"1250,5", L"1250.5"}, {"830", L"830.0"}, {"152,25", L"152.25"},
     {{{"2", L"2.0"}, "1"}, {{"5,5", L"5.5"}, "2а"}, {{"12", L"12.0"}, "3"}},
     {{{"1,5", L"1.5"}, SampleKind::Monolith}, {{"4", L"4.0"}, SampleKind::Disturbed}},
     {{{"1", L"1.0"}, 3}, {{"5,5", L"5.5"}, 5}},
     {{{"3,2", L"3.2"}, WaterLevelKind::Appeared, {2025, 5, 14}, 2}}},
    {"Б2", {"1300", L"1300.0"}, {"845,75", L"845.75"}, {"150", L"150.0"},
     {{{"3", L"3.0"}, "2а"}, {{"8", L"8.0"}, "4"}},
     {{{"2,5", L"2.5"}, SampleKind::Bulk}},
     {{{"2", L"2.0"}, 1}},
     {{{"1,5", L"1.5"}, WaterLevelKind::Appeared, {2024, 9, 30}, 1},
      {{"2,75", L"2.75"}, WaterLevelKind::Steady, {2024, 10, 1}, 1}}},
    {"Ш3", {",5", L"0.5"}, {"900", L"900.0"}, {"148,4", L"148.4"},
     {{{"1,2", L"1.2"}, "1"}},
     {},
     {},
     {}},
};
// clang-format on

const std::wstring& codeText(int code)
{
    return kConsistencyStateTexts.at(code);
}

/// Types the site into the five modules through the main window, point by point in each module.
void typeSite(SiteUser& user)
{
    user.startCoordinates();
    for (const SitePoint& point : kSite)
        user.typePoint({point.name, point.x.typed, point.y.typed, point.z.typed});

    user.choose(MenuEntry::Lithology);
    for (const SitePoint& point : kSite) {
        user.choosePoint(point.name);
        for (const Layer& layer : point.layers) {
            user.typeText(layer.depth.typed);
            user.typeText(layer.ige);
        }
    }
    user.choose(MenuEntry::Samples);
    for (const SitePoint& point : kSite) {
        user.choosePoint(point.name);
        for (const Sample& sample : point.samples) {
            user.chooseSampleKind(sample.kind);
            user.typeText(sample.depth.typed);
        }
    }
    user.choose(MenuEntry::Consistency);
    for (const SitePoint& point : kSite) {
        user.choosePoint(point.name);
        for (const State& state : point.states) {
            user.typeText(state.depth.typed);
            user.pickChoice(QString::fromStdWString(codeText(state.code)));
        }
    }
    user.choose(MenuEntry::WaterLevels);
    for (const SitePoint& point : kSite) {
        user.choosePoint(point.name);
        for (const Water& water : point.waters) {
            user.typeText(water.depth.typed);
            user.pickChoice(QString::fromStdWString(kWaterKindSymbols.at(water.kind)));
            user.typeDate(water.date);
            user.pickChoice(QString::fromStdWString(kWaterHorizonTexts.at(water.horizon)));
        }
    }
}

template <class Table>
auto entriesOf(const Table& table, const QString& point)
{
    std::vector<std::pair<std::wstring, typename Table::mapped_type>> entries;
    const auto [begin, end] = table.equal_range(PointRows{point.toStdWString()});
    for (auto entry = begin; entry != end; ++entry)
        entries.emplace_back(entry->first.second, entry->second);
    return entries;
}

/// Compares every value of the site with the project.
void expectSite(const IDBProject& project)
{
    ASSERT_EQ(project.getPoints().size(), kSite.size());
    for (const SitePoint& point : kSite) {
        SCOPED_TRACE(point.name.toStdString());
        ASSERT_TRUE(project.getPoints().contains(point.name.toStdWString()));
        const PointRecord& record = project.getPoints().at(point.name.toStdWString()).records.at(0);
        EXPECT_EQ((std::vector{record.x, record.y, record.z}),
                  (std::vector{point.x.stored, point.y.stored, point.z.stored}));

        std::vector<std::pair<std::wstring, TextPair>> layers;
        for (const Layer& layer : point.layers)
            layers.push_back({layer.depth.stored, {layer.ige.toStdWString(), L""}});
        EXPECT_EQ(entriesOf(project.getLithology(), point.name), layers);

        std::vector<std::pair<std::wstring, SampleKind>> samples;
        for (const Sample& sample : point.samples)
            samples.push_back({sample.depth.stored, sample.kind});
        EXPECT_EQ(entriesOf(project.getSamples(), point.name), samples);

        std::vector<std::pair<std::wstring, int>> states;
        for (const State& state : point.states)
            states.push_back({state.depth.stored, state.code});
        EXPECT_EQ(entriesOf(project.getConsistency(), point.name), states);

        std::vector<std::pair<std::wstring, WaterLevelValue>> waters;
        for (const Water& water : point.waters)
            waters.push_back(
                {water.depth.stored,
                 {water.date.year(), water.date.month(), water.date.day(), water.kind, water.horizon}});
        EXPECT_EQ(entriesOf(project.getWaterLevels(), point.name), waters);
    }
}

TEST(SiteEntry, ASiteTypedIntoTheFiveModulesIsSavedAndFoundAgainAfterReopening)
{
    const OwnSettings settings;
    ShellFixture shell(settings.store());
    ASSERT_TRUE(shell.started());
    SiteUser user(shell);
    user.choose(MenuEntry::NewProject);
    ASSERT_NE(shell.main().getProject(), nullptr);
    ASSERT_NO_FATAL_FAILURE(typeSite(user));
    EXPECT_EQ(user.messages(), QStringList()) << "typing the site shows no warning";

    user.save();
    const QString file = shell.projectsFolder() + QStringLiteral("/KVRXXXX.KVR");
    ASSERT_TRUE(QFileInfo::exists(file));
    {
        SCOPED_TRACE("the file, read by the project reader");
        expectSite(*makeRef<DBFromFilev104Factory>(file, readFile(file))->create());
    }
    user.closeProject();
    ASSERT_EQ(shell.main().getProject(), nullptr);

    user.openFromList(QStringLiteral("KVRXXXX.KVR"));
    ASSERT_NE(shell.main().getProject(), nullptr);
    SCOPED_TRACE("the reopened project");
    expectSite(*shell.main().getProject());
    user.choose(MenuEntry::Lithology);
    user.choosePoint(QStringLiteral("Б2"));
    EXPECT_EQ(user.intervalRows(), (std::vector<TextRow>{{L"3.0", L"2а"}, {L"8.0", L"4"}}));
}

} // namespace
} // namespace kv::test
