/*
 * Writes sections of a sample site to DXF through `SectionBuilder::writeSection`, then reads the
 * files back with ezdxf, so the checks look at the saved drawing and not at the builder's own
 * state. Two tests without a fixture pin the rules for titles and output folders, on which the
 * paths in `SectionWrite` depend. The fixture keeps the site, the progress and the warnings, and a
 * new builder is made for each write. Files and warnings therefore pile up within one test, and
 * several tests use that: they write once, change the folder, the templates or the settings, write
 * again and compare.
 */
#include "plugins/sheets/section/section_builder.h"
#include "sheet_fixture.h"
#include "support/read_only_folder.h"

#include "base/mexception.h"
#include "platform/files.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>

#include <algorithm>

namespace kv {
namespace {

using sheettest::coordinate;
using sheettest::entitiesOfType;
using sheettest::failureOf;
using sheettest::textReading;

// Pieces are parted by spaces, and a closing apostrophe is dropped before the title adds its own:
// "Разрез: 4 - 4'" ends in the piece "4'", which gives 4 and so "Разрез 4 - 4'". "2-2'" has no
// space, stays one piece and becomes "2-2 - 2-2'".
TEST(SectionDrawingNames, TitleFromTheLastPieceOfTheName)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"1", L"Разрез 1 - 1'"},
        {L"Линия 3", L"Разрез 3 - 3'"},
        {L"2-2'", L"Разрез 2-2 - 2-2'"},
        {L"Разрез: 4 - 4'", L"Разрез 4 - 4'"},
        // A separator would put the drawing into another folder.
        {L"../../etc/x", L"Разрез .._.._etc_x - .._.._etc_x'"},
        {L"a\\b", L"Разрез a_b - a_b'"},
    };
    for (const auto& [name, title] : cases)
        EXPECT_EQ(sectionDrawingTitle(name), title);
}

TEST(SectionDrawingNames, TheOutputFolderStaysBelowTheProjectsFolder)
{
    EXPECT_EQ(sectionOutputFolder(QStringLiteral("/home/g/Kelvora"), L"Объект"),
              QStringLiteral("/home/g/Kelvora/Проекты/Объект"));
    // A backslash in the project's name counts as a folder separator, so this name yields two
    // nested folders, unlike in a title, where it turns into an underscore.
    EXPECT_EQ(sectionOutputFolder(QStringLiteral("/home/g/Kelvora"), L"Север\\2026"),
              QStringLiteral("/home/g/Kelvora/Проекты/Север/2026"));
    EXPECT_EQ(sectionOutputFolder(QStringLiteral("/home/g/Kelvora"), L""),
              QStringLiteral("/home/g/Kelvora/Проекты"));
    // Two steps up from /home/g/Kelvora/Проекты would end at /home/g/x, outside the projects'
    // folder, so the name is refused with an exception.
    EXPECT_THROW(sectionOutputFolder(QStringLiteral("/home/g/Kelvora"), L"../../x"), MException);
}

/// Records what a write shows in the status panel.
struct SectionWrite : sheettest::HostTest
{
    sheettest::Site site;
    sheettest::RecordedProgress progress;
    std::vector<std::wstring> warnings;
    QString projects;
    QString output;

    void SetUp() override
    {
        sheettest::HostTest::SetUp();
        projects = folder.filePath(QStringLiteral("Kelvora"));
        // Only the path is composed here; the folder is not created, since making it belongs to
        // the write. The last part has to match the name of the site's project.
        output = projects + QStringLiteral("/Проекты/Объект");
        site.settings.projectPath = projects.toStdWString();
    }

    // The input points back into the fixture for progress and warnings, so it must not outlive the
    // test. Tests that change the language do so before they call this.
    SectionDrawingInput input()
    {
        SectionDrawingInput input = site.input();
        input.progress = &progress;
        input.warn = [this](const std::wstring& text) { warnings.push_back(text); };
        return input;
    }

    // Takes the input by value, so a test can pass the same one again after the builder has
    // consumed its copy.
    void write(SectionDrawingInput in)
    {
        SectionBuilder builder(std::move(in));
        builder.writeSection();
    }
    void write() { write(input()); }

    QString drawing() const { return output + QStringLiteral("/Разрез 1 - 1'.dxf"); }
};

TEST_F(SectionWrite, ASectionIsDrawnOnItsSheetWithTheCornerAtTheOrigin)
{
    ASSERT_FALSE(QFileInfo::exists(output));
    write();
    EXPECT_TRUE(warnings.empty());
    EXPECT_TRUE(QFile::exists(output + QStringLiteral("/Разрезы_заглавный_лист.dxf")));
    const QJsonObject read = test::readWithEzdxf(drawing());
    EXPECT_TRUE(read["errors"].toArray().isEmpty());

    QStringList layers;
    for (const QJsonValue layer : read["layers"].toArray())
        layers << layer.toObject()["name"].toString();
    for (const char* name : {"Геология_линии", "Геология_штриховка", "Геология_текст", "Геология_график"})
        EXPECT_TRUE(layers.contains(QString::fromUtf8(name))) << name;

    // The outer frame is the polyline whose lower left corner the drawing was moved to.
    const auto polylines = entitiesOfType(read, QStringLiteral("POLYLINE"));
    // The comparison with the origin is exact, so the move has to bring the corner to precisely
    // zero. The corner at index 3 is the lower left one; index 2 then gives the width by its x,
    // and index 0 the height by its y.
    const auto outer = std::find_if(polylines.begin(), polylines.end(), [](const QJsonObject& polyline) {
        return polyline["points"].toArray().at(3) == QJsonArray{0, 0, 0};
    });
    ASSERT_NE(outer, polylines.end());
    const QJsonArray corners = (*outer)["points"].toArray();
    const double width = corners.at(2).toArray().at(0).toDouble();
    const double height = corners.at(0).toArray().at(1).toDouble();
    EXPECT_EQ(height, 297);
    EXPECT_GT(width, 400);

    // Ruler, stamp, title, scales and table where the sheet puts them, 15 right of the origin.
    const auto bar = sheettest::entitiesWhere(read, [](const QJsonObject& entity) {
        const QJsonArray corners = entity["vertices"].toArray();
        return entity["type"] == QStringLiteral("SOLID") && corners.at(0).toArray().at(0).toDouble() == 77 &&
               corners.at(2).toArray().at(0).toDouble() == 78;
    });
    EXPECT_FALSE(bar.empty());
    const QJsonObject code = textReading(read, QStringLiteral("2026-017-ИГИ"));
    // The code has to fall within the stamp, 185 wide and 55 high, in the lower right corner and 5
    // inside the outer frame.
    EXPECT_GT(coordinate(code, "insert", 0), width - 5 - 185);
    EXPECT_LT(coordinate(code, "insert", 1), 5 + 55);
    const QJsonObject title = textReading(read, QStringLiteral("Разрез по линии:  1 - 1'"));
    EXPECT_DOUBLE_EQ(coordinate(title, "insert", 0), width / 2);
    EXPECT_GT(coordinate(title, "insert", 1), height / 2);
    EXPECT_LT(coordinate(title, "insert", 1), height - 5);
    textReading(read, QStringLiteral("Масштабы: верт. 1: 100 гориз. 1: 500"));
    const QJsonObject caption = textReading(read, QStringLiteral("Наименование и"));
    EXPECT_DOUBLE_EQ(coordinate(caption, "insert", 0), 38.25 + 15);
    for (const char* name : {"Скв.1", "Скв.2", "Скв.3"})
        textReading(read, QString::fromUtf8(name));

    // Every text stands on the sheet.
    for (const QJsonValue value : read["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        if (entity["type"] != QStringLiteral("TEXT") && entity["type"] != QStringLiteral("MTEXT"))
            continue;
        // Only the insertion points are compared with the frame; a long text could still run past
        // the edge without failing here.
        EXPECT_GE(coordinate(entity, "insert", 0), 0) << entity["text"].toString().toStdString();
        EXPECT_LE(coordinate(entity, "insert", 0), width) << entity["text"].toString().toStdString();
        EXPECT_GE(coordinate(entity, "insert", 1), 0) << entity["text"].toString().toStdString();
        EXPECT_LE(coordinate(entity, "insert", 1), height) << entity["text"].toString().toStdString();
    }

    // Must be an assertion that stops the test, because the next lines index the first three
    // texts.
    ASSERT_GE(progress.texts.size(), 3u);
    EXPECT_EQ(progress.texts[0], L"Подключение к CAD...");
    EXPECT_EQ(progress.texts[1], L"Запись...Разрез 1 - 1'...Линейка...");
    EXPECT_EQ(progress.texts[2], L"Запись...Скважины...");
    EXPECT_FALSE(progress.shown);
}

// A sounding of the middle borehole puts its graph between it and the next one, inside the sheet.
TEST_F(SectionWrite, ASoundingDrawsItsGraphOnTheSheet)
{
    IDBProject& project = site.project();
    SoundingReadings readings;
    // Fifteen readings at steps of 0.5, from 0 to 7. The second value cycles through 4, 7, 10, 13,
    // 16 and the third climbs from 10 to 66; i = 7 gives 3.5, 10 and 38.
    for (int i = 0; i <= 14; ++i)
        readings.push_back(
            {{QString::number(i * 0.5).toStdWString(), QString::number(4 + i % 5 * 3).toStdWString(),
              QString::number(10 + i * 4).toStdWString(), L"", L""}});
    project.addSounding({L"2", 0, L"", L"01.01.2019"}, readings);
    project.addSample({L"2", L"1.5"}, SampleKind::Monolith);
    project.addWaterLevel({L"2", L"2.5"}, {2024, 6, 1, WaterLevelKind::Appeared, 0});
    // The site comes with a calculation already made, which knows nothing of the sounding just
    // added; without a new one there would be no graph to draw.
    site.calculate();
    ASSERT_EQ(site.result().staticGraphs.size(), 1u);
    write();
    const QJsonObject read = test::readWithEzdxf(drawing());
    EXPECT_TRUE(read["errors"].toArray().isEmpty());
    EXPECT_EQ(entitiesOfType(read, QStringLiteral("LWPOLYLINE")).size(), 2u) << "the cone and the side curve";
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    // `QFile::copy` does not overwrite, so a file kept from an earlier run has to go first.
    QFile::remove(QStringLiteral(KV_SCREENSHOT_DIR "/section_sheet_graph.dxf"));
    QFile::copy(drawing(), QStringLiteral(KV_SCREENSHOT_DIR "/section_sheet_graph.dxf"));
}

TEST_F(SectionWrite, TheReportLanguageChoosesTheStampAndTheTexts)
{
    const struct
    {
        int language;
        const char* title;
        const char* sheets;
        const char* borehole;
    } cases[] = {
        {0, "Разрез по линии:  1 - 1'", "Листов", "Скв.3"},
        {1, "Розріз по лінії:  1 - 1'", "Аркушів", "Свд.3"},
    };
    // Both languages write to the same file name, so the second pass also shows that the Russian
    // drawing was replaced.
    for (const auto& c : cases) {
        site.settings.language = c.language;
        write();
        const QJsonObject read = test::readWithEzdxf(drawing());
        for (const char* text : {c.title, c.sheets, c.borehole})
            textReading(read, QString::fromUtf8(text));
    }
}

TEST_F(SectionWrite, AWriteStartsFromAnEmptyDrawingAndRemovesLockFiles)
{
    write();
    const auto first = test::readWithEzdxf(drawing())["entities"].toArray().size();
    for (const char* extension : {"dwk", "dwl", "dwl2"})
        saveFile(output + QStringLiteral("/Разрез 1 - 1'.") + QLatin1String(extension), "lock");
    write();
    EXPECT_EQ(test::readWithEzdxf(drawing())["entities"].toArray().size(), first);
    // The pattern catches dwk, dwl and dwl2 but not the dxf drawings, which must stay.
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("*.dw*")}, QDir::Files), QStringList());
}

TEST_F(SectionWrite, AnUnwritableFolderEndsTheWriteAndLeavesTheEarlierDrawingWhole)
{
    write();
    const std::string earlier = readFile(drawing());
    const QString titleSheet = output + QStringLiteral("/Разрезы_заглавный_лист.dxf");
    // An existing title sheet would be left alone and give no warning; removing it forces a copy
    // attempt in the locked folder.
    ASSERT_TRUE(QFile::remove(titleSheet));
    {
        const test::ReadOnlyFolder locked(output);
        EXPECT_EQ(failureOf([&] { write(); }), L"Ошибка при SaveAs!");
    }
    EXPECT_EQ(readFile(drawing()), earlier);
    // The title sheet could not be copied either: a warning, after which the write went on.
    ASSERT_EQ(warnings.size(), 1u);
    // Compares only the beginning of the warning, as `rfind` from position 0 can match nowhere
    // else; what follows the path is left open.
    EXPECT_EQ(warnings[0].rfind(L"Не удалось скопировать заглавный лист: " + titleSheet.toStdWString(), 0),
              0u);
    EXPECT_FALSE(QFile::exists(titleSheet));
}

TEST_F(SectionWrite, AFolderThatCannotBeMadeIsReported)
{
    // The projects' folder must exist before it can be locked. The failure then comes at a folder
    // below it, yet the message names the whole output path.
    QDir().mkpath(projects);
    const test::ReadOnlyFolder locked(projects);
    EXPECT_EQ(failureOf([&] { write(); }), L"Не удалось создать папку: " + output.toStdWString());
}

TEST_F(SectionWrite, AMissingSheetTemplateEndsTheWriteBeforeAnythingIsWritten)
{
    write();
    const std::string earlier = readFile(drawing());
    const QString support = folder.filePath(QStringLiteral("Support"));
    QDir().mkpath(support);
    // The folder gets one template of each language, so Russian lacks its stamp and Ukrainian its
    // legend. Language 2 has no templates at all, and its message carries an empty file name.
    saveFile(support + QStringLiteral("/Legend_Rus.dxf"),
             readFile(sheettest::installation() + "/Support/Legend_Rus.dxf"));
    saveFile(support + QStringLiteral("/Stamp_Ukr.dxf"),
             readFile(sheettest::installation() + "/Support/Stamp_Ukr.dxf"));
    const struct
    {
        int language;
        QString missing;
    } cases[] = {
        {0, support + QStringLiteral("/Stamp_Rus.dxf")},
        {1, support + QStringLiteral("/Legend_Ukr.dxf")},
        {2, QString()},
    };
    for (const auto& c : cases) {
        site.settings.language = c.language;
        SectionDrawingInput in = input();
        in.templateFolder = support;
        EXPECT_EQ(failureOf([&] { write(in); }),
                  L"Файл шаблона: " + c.missing.toStdWString() +
                      L" не найден!\nПроверьте правильность установки Kelvora!");
        EXPECT_EQ(readFile(drawing()), earlier);
        // The two files are the drawing and the title sheet of the first write; a failed write
        // adds none.
        EXPECT_EQ(QDir(output).entryList(QDir::Files).size(), 2);
        EXPECT_FALSE(progress.shown);
    }
}

TEST_F(SectionWrite, AMissingTitleSheetIsAWarningAndAnEarlierCopyStays)
{
    const QString support = folder.filePath(QStringLiteral("Support"));
    QDir().mkpath(support);
    for (const char* name : {"/Legend_Rus.dxf", "/Stamp_Rus.dxf"})
        saveFile(support + QLatin1String(name),
                 readFile(sheettest::installation() + "/Support" + QLatin1String(name)));
    SectionDrawingInput in = input();
    in.templateFolder = support;
    write(in);
    EXPECT_EQ(warnings, (std::vector<std::wstring>{
                            L"Файл шаблона: " + support.toStdWString() +
                            L"/Title_Rus.dxf не найден!\nПроверьте правильность установки Kelvora!"}));
    EXPECT_TRUE(QFile::exists(drawing()));

    const QString copy = output + QStringLiteral("/Разрезы_заглавный_лист.dxf");
    saveFile(copy, "filled in by hand");
    warnings.clear();
    // This write uses the installation's templates, where the title sheet does exist, and still
    // must not replace the copy already in the folder.
    write();
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(readFile(copy), "filled in by hand");
}

TEST_F(SectionWrite, WithoutCalculatedSectionsNoDrawingIsMade)
{
    site.calc->results().reset();
    write();
    // The space in the pattern matters: it matches "Разрез 1 - 1'.dxf" but not the title sheet,
    // whose name begins with "Разрезы".
    EXPECT_EQ(QDir(output).entryList({QStringLiteral("Разрез *")}, QDir::Files), QStringList());
}

TEST_F(SectionWrite, OneLayerAddsNoLayers)
{
    SectionDrawingInput in = input();
    // Sections differ here from profiles, whose copy receives the four layers even when `oneLayer`
    // is set.
    in.layers.oneLayer = true;
    write(in);
    const QJsonObject read = test::readWithEzdxf(drawing());
    for (const QJsonValue layer : read["layers"].toArray())
        EXPECT_FALSE(layer.toObject()["name"].toString().startsWith(QStringLiteral("Геология")))
            << layer.toObject()["name"].toString().toStdString();
}

} // namespace
} // namespace kv
