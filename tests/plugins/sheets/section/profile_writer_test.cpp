#include "plugins/sheets/section/section_builder.h"

#include "plugins/sheets/sheet/sheet_fixture.h"
#include "support/profile_drawings.h"

#include "platform/files.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>

namespace kv {
namespace {

using sheettest::coordinate;
using sheettest::failureOf;

TEST(ProfileGeologyNames, TheCopyTakesTheSuffixBeforeTheFileNamesLastDot)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/work/Profile.dxf", "/work/Profile_геология.dxf"},
        {"/work/a.b/p.dxf", "/work/a.b/p_геология.dxf"},
        {"/work/p.v2.dxf", "/work/p.v2_геология.dxf"},
        // Without a dot in its name the suffix goes at the end, not into a dotted folder.
        {"/work/a.b/p", "/work/a.b/p_геология"},
    };
    for (const auto& [drawing, copy] : cases)
        EXPECT_EQ(profileGeologyPath(QString::fromUtf8(drawing)), QString::fromUtf8(copy)) << drawing;
}

TEST(ProfileGeologyNames, AWindowIsTheNumberAfterTheColon)
{
    const std::pair<const wchar_t*, int> cases[] = {
        {L"Сброс: 0", 0}, {L"Сброс: 2", 2}, {L"Сброс: 12 a", 12}, {L"12 a", 12},
        {L"Сброс:3", 3},  {L"Сброс: x", 0}, {L"Сброс", 0},        {L"", 0},
    };
    for (const auto& [key, segment] : cases)
        EXPECT_EQ(profileSegmentOfKey(key), segment) << QString::fromStdWString(key).toStdString();
}

/// An entity as the independent reader sees it, without the handle a writer may renumber.
QJsonObject withoutHandle(QJsonObject entity)
{
    entity.remove(QStringLiteral("handle"));
    return entity;
}

/// The entities of `before` that `after` does not hold, each counted as often as it occurs.
std::vector<QJsonObject> entitiesLost(const QJsonObject& before, const QJsonObject& after)
{
    std::vector<QJsonObject> left;
    for (const QJsonValue value : after["entities"].toArray())
        left.push_back(withoutHandle(value.toObject()));
    std::vector<QJsonObject> lost;
    for (const QJsonValue value : before["entities"].toArray()) {
        const auto found = std::find(left.begin(), left.end(), withoutHandle(value.toObject()));
        if (found == left.end())
            lost.push_back(value.toObject());
        else
            left.erase(found);
    }
    return lost;
}

/// The captions (upright texts of height 2) of the drawing by text, with their insertion points.
std::map<QString, std::vector<QJsonObject>> captionsOf(const QJsonObject& drawing)
{
    std::map<QString, std::vector<QJsonObject>> captions;
    for (const QJsonObject& text : sheettest::entitiesOfType(drawing, QStringLiteral("TEXT")))
        if (text["height"].toDouble() == 2 && std::abs(text["rotation"].toDouble() - 90) < 1e-3 &&
            text["layer"].toString() != QStringLiteral("ТЕКСТ"))
            captions[text["text"].toString()].push_back(text);
    return captions;
}

/// The site's section standing for two calculated profiles: the first as calculated, the second
/// 60 units lower, so that what is drawn tells which profile it belongs to.
SectionResults twoProfiles(const sheettest::Site& site, const std::wstring& first, const std::wstring& second)
{
    SectionResults results;
    results.insert(first, site.result());
    SectionCalcResult lowered = site.result();
    lowerResult(lowered, 60);
    results.insert(second, lowered);
    return results;
}

bool hasLayer(const QJsonObject& drawing, const char* name)
{
    for (const QJsonValue layer : drawing["layers"].toArray())
        if (layer.toObject()["name"].toString() == QString::fromUtf8(name))
            return true;
    return false;
}

struct ProfileWrite : sheettest::HostTest
{
    sheettest::Site site;
    sheettest::RecordedProgress progress;
    QString drawings;
    SectionResults results;

    void SetUp() override
    {
        sheettest::HostTest::SetUp();
        drawings = folder.filePath(QStringLiteral("Трасса"));
        test::makeProfileDrawings(drawings);
        // Neither the templates nor the project's folder are needed for a profile.
        site.settings.projectPath = folder.filePath(QStringLiteral("Kelvora")).toStdWString();
    }

    SectionDrawingInput input(KV_Modes mode)
    {
        SectionDrawingInput input = site.input();
        input.mode = mode;
        input.calc = nullptr;
        input.profileResults = &results;
        input.progress = &progress;
        input.templateFolder = folder.filePath(QStringLiteral("no-templates"));
        input.warn = [](const std::wstring& text) {
            ADD_FAILURE() << QString::fromStdWString(text).toStdString();
        };
        return input;
    }

    void writeLongitudinal(SectionDrawingInput in)
    {
        SectionBuilder builder(std::move(in));
        builder.writeLongitudinalProfile();
    }

    void writeCross(SectionDrawingInput in)
    {
        SectionBuilder builder(std::move(in));
        builder.writeCrossProfiles();
    }

    QString longitudinal() const { return test::longitudinalProfileDrawing(drawings); }
    QString cross() const { return test::crossProfileDrawing(drawings); }
    QString longitudinalCopy() const
    {
        return drawings + QStringLiteral("/longitudinal_profile_геология.dxf");
    }
    QString crossCopy() const { return drawings + QStringLiteral("/cross_profiles_геология.dxf"); }

    /// A caption and the profile it stands in, 0 the first of `twoProfiles`, 1 the second.
    struct Caption
    {
        const char* text;
        int profile;
    };

    /// The copy holds all that `drawing` holds, the four layers of the geology and each caption
    /// once, above the base of its profile, on `layer`.
    void expectGeologyCopy(const QString& drawing, const QJsonObject& copy,
                           std::initializer_list<Caption> expected, const char* layer)
    {
        expectKeptWhole(drawing, copy);
        for (const char* name : {"Геология_линии", "Геология_штриховка", "Геология_текст", "Геология_график"})
            EXPECT_TRUE(hasLayer(copy, name)) << name;
        const auto captions = captionsOf(copy);
        ASSERT_EQ(captions.size(), expected.size());
        for (const auto& [text, profile] : expected) {
            const auto& found = captions.at(QString::fromUtf8(text));
            ASSERT_EQ(found.size(), 1u) << text;
            EXPECT_NEAR(coordinate(found.front(), "insert", 1), site.result().ruler.bottom - 60 * profile + 2,
                        1e-4)
                << text;
            EXPECT_EQ(found.front()["layer"].toString(), QString::fromUtf8(layer)) << text;
        }
    }

    void expectKeptWhole(const QString& drawing, const QJsonObject& copy)
    {
        const QJsonObject before = test::readWithEzdxf(drawing);
        EXPECT_TRUE(copy["errors"].toArray().isEmpty());
        const std::vector<QJsonObject> lost = entitiesLost(before, copy);
        EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first "
                                  << (lost.empty() ? "" : QJsonDocument(lost.front()).toJson().toStdString());
        const QJsonObject blocks = before["block_entities"].toObject();
        for (auto block = blocks.begin(); block != blocks.end(); ++block) {
            // The model and paper spaces are the entities above.
            if (!block.key().startsWith(QLatin1Char('*'))) {
                EXPECT_EQ(copy["block_entities"].toObject()[block.key()], block.value())
                    << block.key().toStdString();
            }
        }
    }
};

// Each window shows only the excavations of its own segment; the drawing keeps all it held, nothing
// of it moves, and the chosen drawing stays as it was.
TEST_F(ProfileWrite, TheLongitudinalGeologyGoesIntoACopyThatKeepsTheDrawing)
{
    const std::string original = readFile(longitudinal());
    site.project().setProfileGeologyFile(longitudinal().toStdWString());
    results = twoProfiles(site, L"Сброс: 0", L"Сброс: 1");
    SectionDrawingInput in = input(KV_Modes::LongitudinalProfile);
    in.profileEntries = {{0, L"1", ExcavationKind::Borehole},
                         {0, L"2", ExcavationKind::Borehole},
                         {1, L"2", ExcavationKind::Virtual},
                         {1, L"3", ExcavationKind::Borehole}};
    writeLongitudinal(std::move(in));

    EXPECT_EQ(readFile(longitudinal()), original);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("Kelvora"))));
    const QJsonObject copy = test::readWithEzdxf(longitudinalCopy());
    expectGeologyCopy(longitudinal(), copy, {{"Скв.1", 0}, {"Скв.2", 0}, {"Скв.3", 1}}, "Геология_текст");
    // The columns are where the calculation put them, in each window: nothing was moved.
    const SpacePoint top = site.result().columns.at({L"1", int(ExcavationKind::Borehole)}).front().topEdge[0];
    for (const float dy : {0.f, 60.f}) {
        const auto outlines = sheettest::entitiesWhere(copy, [&](const QJsonObject& entity) {
            const QJsonArray start = entity["points"].toArray().at(0).toArray();
            return entity["type"] == QStringLiteral("POLYLINE") &&
                   std::abs(start.at(0).toDouble() - top.x) < 1e-4 &&
                   std::abs(start.at(1).toDouble() - (top.y - dy)) < 1e-4;
        });
        EXPECT_EQ(outlines.size(), 2u) << dy << ": the first box's outline and the column line";
    }
    // No sheet: neither the stamp nor a ruler's texts.
    EXPECT_TRUE(sheettest::entitiesWhere(copy, [](const QJsonObject& entity) {
                    return entity["type"] == QStringLiteral("INSERT") &&
                           !entity["name"].toString().startsWith(QStringLiteral("ПРОФИЛЬ_"));
                }).empty());

    // Each window under its own name, the bodies of its couples in between.
    ASSERT_FALSE(progress.texts.empty());
    EXPECT_EQ(progress.texts.front(), L"Подключение к CAD...");
    const auto first = std::find(progress.texts.begin(), progress.texts.end(), L"Запись...Сброс: 0...");
    EXPECT_NE(std::find(first, progress.texts.end(), L"Запись...Сброс: 1..."), progress.texts.end());
    EXPECT_FALSE(progress.shown);
}

// A cross profile takes the entries of exactly its picket text, virtual points captioned too; the
// four layers are added also when everything goes to the current layer.
TEST_F(ProfileWrite, CrossProfilesMatchTheirPicketTextExactly)
{
    site.project().setCrossProfileGeologyFile(cross().toStdWString());
    results = twoProfiles(site, L"ПК 1+50", L"ПК 4+00");
    SectionDrawingInput in = input(KV_Modes::CrossProfile);
    in.layers.oneLayer = true;
    in.crossEntries = {{L"ПК 1+50", L"1", ExcavationKind::Borehole},
                       {L"ПК 1+50", L"2", ExcavationKind::Virtual},
                       {L"ПК 4+00 ", L"1", ExcavationKind::Borehole},
                       {L"ПК 4+00", L"3", ExcavationKind::Borehole}};
    writeCross(std::move(in));

    const QJsonObject copy = test::readWithEzdxf(crossCopy());
    expectGeologyCopy(cross(), copy, {{"Скв.1", 0}, {"Вирт.2", 0}, {"Скв.3", 1}}, "0");
}

// A second write starts again from the chosen drawing: the geology is not drawn twice.
TEST_F(ProfileWrite, AWriteReplacesAnEarlierCopy)
{
    site.project().setProfileGeologyFile(longitudinal().toStdWString());
    results = twoProfiles(site, L"Сброс: 0", L"Сброс: 1");
    SectionDrawingInput in = input(KV_Modes::LongitudinalProfile);
    in.profileEntries = {{0, L"1", ExcavationKind::Borehole}};
    writeLongitudinal(in);
    const auto first = test::readWithEzdxf(longitudinalCopy())["entities"].toArray().size();
    writeLongitudinal(in);
    EXPECT_EQ(test::readWithEzdxf(longitudinalCopy())["entities"].toArray().size(), first);
}

TEST_F(ProfileWrite, AMissingDrawingIsNamedAndNothingIsWritten)
{
    for (const QString& missing : {QString(), drawings + QStringLiteral("/нет.dxf"), drawings}) {
        site.project().setProfileGeologyFile(missing.toStdWString());
        EXPECT_EQ(failureOf([&] { writeLongitudinal(input(KV_Modes::LongitudinalProfile)); }),
                  L"Нет файла профиля: " + missing.toStdWString());
    }
    EXPECT_EQ(QDir(drawings).entryList(QDir::Files).size(), 2);
    EXPECT_FALSE(progress.shown);
}

// A write that fails half way saves none of its geology: the copy stays the drawing's plain copy.
TEST_F(ProfileWrite, AFailedWriteLeavesThePlainCopy)
{
    site.project().setCrossProfileGeologyFile(cross().toStdWString());
    results = twoProfiles(site, L"ПК 1+50", L"ПК 4+00");
    SectionDrawingInput in = input(KV_Modes::CrossProfile);
    in.crossEntries = {{L"ПК 1+50", L"1", ExcavationKind::Borehole},
                       {L"ПК 4+00", L"3", ExcavationKind::Borehole}};
    progress.failOn = L"Запись...ПК 4+00";
    EXPECT_EQ(failureOf([&] { writeCross(in); }), L"Неизвестная ошибка при записи данных!");
    EXPECT_EQ(readFile(crossCopy()), readFile(cross()));
    EXPECT_FALSE(progress.shown);
}

} // namespace
} // namespace kv
