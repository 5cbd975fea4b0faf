/*
 * Checks the build's drawings and support files from end to end: the writer controller draws
 * through the CAD host into a real DXF file, and the result is read back by the reader controller,
 * by ezdxf, whose view comes as JSON, or by both. A drawing goes through newDocument, the add
 * calls and saveAs before anything reads it. HostDrawing registers the host around each of its
 * tests and gives it a temporary folder. Two tests need no host: they compare the installed
 * pattern files with the table of hatch names and look for letters in the installed fonts.
 */
#include "base/mexception.h"
#include "cad/cad_read_controller.h"
#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/entities/gl_polygon.h"
#include "model/entities/gl_polyline.h"
#include "model/entities/gl_text.h"
#include "platform/drawing/ezdxf_reader.h"
#include "platform/drawing/host/cad_host.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace kv {
namespace {

// The build makes the installed files into bin/ beside the tests' own folder.
QString installation()
{
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin"));
}

// The writers name a pattern file for every ground code that has one; the build must make exactly
// those files, or a hatch of some ground would come out empty.
TEST(InstalledHatchPatterns, OneFileForEveryPatternTheGroundCodesName)
{
    std::set<QString> named;
    for (const auto& [code, name] : kCadHatchPatterns)
        if (!name.empty())
            named.insert(QString::fromStdWString(name) + QStringLiteral(".pat"));
    const QStringList files =
        QDir(installation() + QStringLiteral("/hatch/CAD")).entryList({QStringLiteral("*.pat")}, QDir::Files);
    EXPECT_EQ(std::set<QString>(files.begin(), files.end()), named);
}

// LibreCAD takes a hatch's pattern and a text's font by name from its own folders: the build makes a
// drawing of each pattern the writers name, and a stroke font for each text style of the sheets
// that draws the letters those styles write.
TEST(InstalledViewerFiles, APatternForEveryHatchAndAFontWithTheLettersOfEveryStyle)
{
    const QString viewer = installation() + QString::fromStdWString(kViewerSupportFolder);
    // line.dxf is expected besides the ground patterns. The listing below takes no name filter, so
    // any other file in the folder fails the comparison.
    std::set<QString> named{QStringLiteral("line.dxf")};
    for (const auto& [code, name] : kCadHatchPatterns)
        if (!name.empty())
            named.insert(QString::fromStdWString(name) + QStringLiteral(".dxf"));
    const QStringList patterns = QDir(viewer + QStringLiteral("/patterns")).entryList(QDir::Files);
    EXPECT_EQ(std::set<QString>(patterns.begin(), patterns.end()), named);

    // The loop adds the 64 letters from U+0410 to U+044F, which lie in one run; Ё (U+0401) and ё
    // (U+0451) lie outside it and have to be named here.
    QString cyrillic = QStringLiteral("ЁёАЯая");
    for (char16_t c = u'А'; c <= u'я'; ++c)
        cyrillic += QChar(c);
    const struct
    {
        const char* file;
        QString letters;
    } fonts[] = {
        {"standard.lff", cyrillic + QStringLiteral("AZaz09.,:;()-№°±²³")},
        {"cipherstyle.lff", cyrillic + QStringLiteral("AZaz09.,:;()-№°±²³")},
        {"stylekvindex.lff", QStringLiteral("QJCKNPdaglmptIVX0123456789")},
    };
    for (const auto& font : fonts) {
        SCOPED_TRACE(font.file);
        const QString text = QString::fromStdString(
            readFile(viewer + QStringLiteral("/fonts/") + QString::fromLatin1(font.file)));
        EXPECT_TRUE(text.startsWith(QStringLiteral("# Format:            LibreCAD Font 1\n")));
        for (const QChar letter : font.letters) {
            // A glyph's head is its code in four upper-case hex digits: for A the text looked for
            // is a newline, then [0041] and a blank. The newline ties the match to the start of a
            // line.
            const QString head =
                QStringLiteral("\n[%1] ").arg(letter.unicode(), 4, 16, QLatin1Char('0')).toUpper();
            // Adding head.size() + 2 skips the head, the letter and the line end, so section()
            // yields the first line after them; a semicolon there parts two points. When the head
            // is missing, at is -1 and the && below stops before mid() is reached.
            const qsizetype at = text.indexOf(head);
            // A glyph is its head and at least one polyline of two points.
            EXPECT_TRUE(
                at >= 0 &&
                text.mid(at + head.size() + 2).section(QLatin1Char('\n'), 0, 0).contains(QLatin1Char(';')))
                << QString(letter).toStdString();
        }
    }
}

/// The CAD host of the build, started by the first connection and quit by its end.
struct HostDrawing : testing::Test
{
    QTemporaryDir folder;

    // Has to come before any connect(), which finds the host through this registration; the folder
    // is the one with the installed pattern files.
    void SetUp() override { registerCadHost((installation() + "/hatch/CAD").toStdWString()); }
    void TearDown() override { unregisterCadHost(); }

    std::wstring path(const QString& name) const { return folder.filePath(name).toStdWString(); }

    /// Writes one object of every kind that the writers make.
    void writeEveryKind(const std::wstring& target)
    {
        CADWriteColumnController writer(nullptr, true, nullptr, installation());
        writer.connect();
        // A failed ASSERT leaves just this function, not the test that called it; the caller
        // therefore has to check for the file before it goes on.
        ASSERT_EQ(writer.getCadKind(), CadKind::NanoCad);
        writer.newDocument(target);
        for (const wchar_t* layer : {L"Геология_линии", L"Геология_штриховка", L"Геология_текст"})
            writer.addLayer(layer);
        // The objects lie at places of their own, and the checks find some of them by these: the
        // line at y = 1 is the red one, the text at y = 14 the coloured one.
        writer.addLine({0, 0, 0}, {10, 0, 0}, L"Геология_линии");
        writer.addColouredLine({0, 1, 0}, {10, 1, 0}, {1, 0, 0}, L"Геология_линии");
        writer.addStyledLine({0, 2, 0}, {10, 2, 0}, 0, L"Геология_линии");
        writer.addPolyline({{0, 3, 0}, {5, 4, 0}, {10, 3, 0}}, {0, 0, 1}, 0.5f, false, L"Геология_линии");
        writer.addLightweightPolyline({{0, 5, 0}, {5, 6, 0}, {10, 5, 0}}, {0, 0, 0}, 0.0f, true, L"");
        writer.addRectangle(PlaneRect(20, 0, 4, 3), L"Геология_линии");
        // The corners go row by row, (30, 0), (32, 0), then (30, 2), (32, 2), as a DXF SOLID wants
        // them; in order round the edge the fill would cross itself like a bow tie.
        writer.addSolid({{30, 0, 0}, {32, 0, 0}, {30, 2, 0}, {32, 2, 0}}, {0, 1, 0}, L"");
        writer.addTriangle({{34, 0, 0}, {36, 0, 0}, {35, 2, 0}}, {0, 0, 0});
        writer.addCircle({40, 0, 0}, 1.5f, {0, 0, 0}, L"Геология_линии");
        writer.addText(L"Скважина №1", {0, 10, 0}, 2.5f, false, L"Геология_текст");
        writer.addColouredText(L"ИГЭ-2", {0, 14, 0}, 2.5f, {0, 0.5f, 1}, L"Геология_текст");
        // Long enough to be wrapped into two lines, which the reader gives back as two text
        // records.
        writer.addMText(L"суглинок тугопластичный", {20, 10, 0}, 20.0f, 1.8f, false, {0, 0, 0},
                        kCadCipherStyleName, L"Геология_текст");
        writer.addHatchFromPoints({{50, 0, 0}, {60, 0, 0}, {60, 10, 0}, {50, 10, 0}}, 8, 25.0, {0, 0, 0},
                                  L"Геология_штриховка");
        writer.addHatchWithAngle({{70, 0, 0}, {75, 0, 0}, {75, 5, 0}, {70, 5, 0}}, 4, L"Геология_штриховка");
        std::vector<Ref<GLObjectDB>> outer;
        const SpacePoint corners[] = {{80, 0, 0}, {90, 0, 0}, {90, 10, 0}, {80, 10, 0}};
        // The remainder closes the outline: at i = 3 the line runs from (80, 10) back to corner 0
        // at (80, 0). The vector keeps the lines alive, as addHatch below gets bare pointers.
        for (int i = 0; i < 4; ++i)
            outer.push_back(makeRef<GLLineDB>(newId(), corners[i], corners[(i + 1) % 4], 1.0f, SpacePoint{},
                                              LineType::KeepsPattern, Id{}));
        auto island = makeRef<GLCircleDB>(newId(), SpacePoint{85, 5, 0}, std::vector<SpacePoint>{}, 4.0f,
                                          CircleFill::Ring, SpacePoint{}, Id{});
        writer.addHatch({outer[0].get(), outer[1].get(), outer[2].get(), outer[3].get()}, {island.get()}, 31,
                        15.0, {0, 0, 0}, L"Геология_штриховка");
        writer.addFilledCircle({100, 0, 0}, 1.0f, {1, 0, 0}, L"Геология_штриховка");
        // From the origin to the origin is no shift, so the move runs but the coordinates checked
        // later stay as written.
        writer.moveObjects({0, 0, 0}, {0, 0, 0});
        writer.saveAs(target);
        writer.quit();
    }
};

TEST_F(HostDrawing, EveryKindTheWriterMakesIsReadBackByTheReaderAndByAnIndependentOne)
{
    const std::wstring target = path("разрез.dxf");
    writeEveryKind(target);
    ASSERT_TRUE(QFile::exists(QString::fromStdWString(target)));

    const QJsonObject drawing = test::readWithEzdxf(QString::fromStdWString(target));
    EXPECT_TRUE(drawing["errors"].toArray().isEmpty())
        << QJsonDocument(drawing["errors"].toArray()).toJson().constData();
    std::map<QString, int> types;
    std::map<QString, QJsonObject> firstOf;
    std::map<QString, QJsonObject> hatches;
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        // The count is 0 at the first entity of a type and is raised after the test, so firstOf
        // keeps the first and ignores later ones of the same type.
        if (!types[entity["type"].toString()]++)
            firstOf[entity["type"].toString()] = entity;
        if (entity["type"] == QStringLiteral("HATCH"))
            hatches[entity["pattern"].toString()] = entity;
        if (entity["type"] == QStringLiteral("LINE") && entity["start"].toArray().at(1).toDouble() == 1.0) {
            EXPECT_EQ(entity["rgb"].toArray(), (QJsonArray{255, 0, 0}));
        }
    }
    // The temporary boundary lines are gone; the island is a loop of its own, and the patterns
    // carry their lines.
    ASSERT_EQ(hatches.count(QStringLiteral("суглинок")), 1u);
    EXPECT_EQ(hatches[QStringLiteral("суглинок")]["loops"].toArray().size(), 2);
    EXPECT_FALSE(hatches[QStringLiteral("глина")]["pattern_lines"].toArray().isEmpty());
    EXPECT_EQ(hatches[QStringLiteral("глина")]["layer"].toString(), QStringLiteral("Геология_штриховка"));
    ASSERT_EQ(hatches.count(QStringLiteral("SOLID")), 1u);
    EXPECT_EQ(hatches[QStringLiteral("SOLID")]["solid"].toInt(), 1);
    // The plain, the coloured and the styled line. Had the four boundary lines of the hatch stayed
    // in the drawing, this would be 7.
    EXPECT_EQ(types["LINE"], 3);
    EXPECT_EQ(types["SOLID"], 2);
    EXPECT_EQ(types["TEXT"], 2);
    EXPECT_EQ(types["MTEXT"], 1);
    EXPECT_EQ(types["HATCH"], 4);
    EXPECT_EQ(types["CIRCLE"], 2) << "the circle and the filled circle's circle";
    EXPECT_EQ(firstOf["TEXT"]["text"].toString(), QStringLiteral("Скважина №1"));
    EXPECT_EQ(firstOf["TEXT"]["layer"].toString(), QStringLiteral("Геология_текст"));
    // In DXF, attachment 5 is middle centre, so the insertion point is the middle of the text box.
    EXPECT_EQ(firstOf["MTEXT"]["attachment"].toInt(), 5);
    QStringList layers;
    for (const QJsonValue layer : drawing["layers"].toArray())
        layers << layer.toObject()["name"].toString();
    EXPECT_TRUE(layers.contains(QStringLiteral("Геология_штриховка")));

    // Connects anew after the writer has quit, so what is read comes from the saved file and not
    // from a document still open.
    CADLoadModelController reader(nullptr, installation());
    reader.connect();
    reader.openDocument(target);
    const GLObjectList records = reader.readEntities(reader.readLayers(), nullptr);
    std::map<std::wstring, int> kinds;
    for (const Ref<GLObjectDB>& record : records)
        ++kinds[record->getTypeTag()];
    EXPECT_EQ(kinds[L"GLLineDB"], 3);
    EXPECT_EQ(kinds[L"GLPolygonDB"], 2);
    EXPECT_EQ(kinds[L"GLTextDB"], 4) << "the two texts, and the multi-line text's two lines";
    std::set<std::wstring> texts;
    for (const Ref<GLObjectDB>& record : records)
        if (const auto* text = dynamic_cast<const GLTextDB*>(record.get()))
            texts.insert(text->getText());
    EXPECT_TRUE(texts.count(L"суглинок") && texts.count(L"тугопластичный"))
        << "the wrapped lines, in plain text";
    EXPECT_EQ(kinds[L"GLCircleDB"], 2);
    for (const Ref<GLObjectDB>& record : records) {
        // The width picks out the polyline written with 0.5; the lightweight one was written with
        // 0.
        if (const auto* polyline = dynamic_cast<const GLPolyLineDB*>(record.get());
            polyline && polyline->getWidth() > 0) {
            EXPECT_EQ(polyline->getPoints(), (std::vector<SpacePoint>{{0, 3, 0}, {5, 4, 0}, {10, 3, 0}}));
        }
        if (const auto* text = dynamic_cast<const GLTextDB*>(record.get());
            text && text->getPosition().y == 14) {
            EXPECT_EQ(text->getText(), L"ИГЭ-2");
        }
        if (const auto* line = dynamic_cast<const GLLineDB*>(record.get()); line && line->getStart().y == 1) {
            EXPECT_EQ(line->getColor(), (SpacePoint{1, 0, 0}));
        }
    }
    reader.closeDocument(false, L"");
}

// Every ground code's pattern goes into a drawing as a hatch that carries its lines, so that any CAD
// program shows it without our pattern files. The sheet is kept under the screenshots to look at.
TEST_F(HostDrawing, EveryGroundPatternIsWrittenWithItsLines)
{
    const std::wstring target = path("штриховки.dxf");
    // Maps a name to its code for the messages below. Two codes with one name would write the
    // pattern twice and fail the count of 1.
    std::map<QString, int> codeOf;
    {
        CADWriteColumnController writer(nullptr, true, nullptr, installation());
        writer.connect();
        writer.newDocument(target);
        writer.addLayer(L"Геология_штриховка");
        int place = 0;
        for (const auto& [code, name] : kCadHatchPatterns) {
            if (name.empty())
                continue;
            codeOf[QString::fromStdWString(name)] = code;
            // Eight cells a row, 12 apart across and 6 apart down, each 10 by 4. Place 10 falls in
            // column 2 of row 1, at x = 24 and y = -6; its label at y + 4.3 = -1.7 fits in the gap
            // of 2 under the row above.
            const float x = float(place % 8) * 12;
            const int row = place / 8;
            const float y = -float(row) * 6;
            ++place;
            writer.addHatchFromPoints({{x, y, 0}, {x + 10, y, 0}, {x + 10, y + 4, 0}, {x, y + 4, 0}}, code,
                                      25, {0, 0, 0}, L"Геология_штриховка");
            writer.addText(std::to_wstring(code) + L" " + name, {x, y + 4.3f, 0}, 0.8f, false, L"");
        }
        writer.saveAs(target);
        writer.quit();
    }
    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_FOLDER));
    const QString kept = QStringLiteral(KV_SCREENSHOT_FOLDER "/ground_patterns.dxf");
    // QFile::copy refuses to overwrite, so a sheet kept by an earlier run has to go first.
    QFile::remove(kept);
    QFile::copy(QString::fromStdWString(target), kept);

    const QJsonObject drawing = test::readWithEzdxf(QString::fromStdWString(target));
    EXPECT_TRUE(drawing["errors"].toArray().isEmpty());
    std::map<QString, int> found;
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        if (entity["type"] != QStringLiteral("HATCH"))
            continue;
        const QString pattern = entity["pattern"].toString();
        ++found[pattern];
        EXPECT_FALSE(entity["pattern_lines"].toArray().isEmpty()) << pattern.toStdString();
    }
    // Must come before the loop below, where found[name] adds a missing name with count 0 and
    // would so raise the size. The number has to follow the table when a pattern is added or
    // dropped.
    EXPECT_EQ(found.size(), 72u);
    for (const auto& [name, code] : codeOf)
        EXPECT_EQ(found[name], 1) << code;
}

TEST_F(HostDrawing, AProfileBlockIsExplodedWhereItWasInsertedAndItsGroundLineJoined)
{
    const std::wstring blockFile = path("ground.dxf");
    const std::wstring profile = path("profile.dxf");
    {
        CADWriteColumnController writer(nullptr, false, nullptr, installation());
        writer.connect();
        writer.newDocument(blockFile);
        // The pieces of a ground line, shuffled and one of them turned, and a vertical picket.
        writer.addLine({2, 1, 0}, {3, 0, 0}, L"");
        writer.addLine({1, 0, 0}, {0, 0, 0}, L"");
        writer.addLine({1, 0, 0}, {2, 1, 0}, L"");
        writer.addLine({1, 0, 0}, {1, 5, 0}, L"");
        // The block is inserted from the file, so it must be saved before insertBlockAt names it.
        // The profile is then begun over the same connection.
        writer.saveAs(blockFile);
        writer.closeDocument(false, L"");
        writer.newDocument(profile);
        EXPECT_EQ(writer.insertBlockAt({100, 50, 0}, blockFile), (SpacePoint{100, 50, 0}));
        writer.saveAs(profile);
        writer.quit();
    }
    CADLoadModelController reader(nullptr, installation());
    reader.connect();
    reader.openDocument(profile);
    const GLObjectList blocks = reader.readModelSpace(nullptr, nullptr);
    ASSERT_EQ(blocks.size(), 1u);
    const auto& parts = static_cast<const GLBlockDB*>(blocks[0].get())->getEntities();
    // Of the four lines written, the three of the ground line become one part and the picket the
    // other.
    ASSERT_EQ(parts.size(), 2u);
    // The picket's tick stays apart, as a polyline of its two ends.
    const auto* picket = dynamic_cast<const GLPolyLineDB*>(parts[0].get());
    ASSERT_TRUE(picket);
    // The block was inserted at (100, 50), so the picket's foot at (1, 0) is read as (101, 50).
    EXPECT_EQ(picket->getPoints().front(), (SpacePoint{101, 50, 0}));
    const auto* ground = dynamic_cast<const GLPolyLineDB*>(parts[1].get());
    ASSERT_TRUE(ground);
    // In connected order from one end, which one depends on the order of the parts.
    std::vector<SpacePoint> points = ground->getPoints();
    if (!points.empty() && points.front().x > points.back().x)
        std::reverse(points.begin(), points.end());
    // Both ends of each piece are kept, so three pieces give six points, and the joints (101, 50)
    // and (102, 51) stand twice.
    EXPECT_EQ(points,
              (std::vector<SpacePoint>{
                  {100, 50, 0}, {101, 50, 0}, {101, 50, 0}, {102, 51, 0}, {102, 51, 0}, {103, 50, 0}}));
    reader.closeDocument(false, L"");
}

// A step moves what it wrote and nothing drawn before it; texts are measured in the style they are
// written in.
TEST_F(HostDrawing, AStepMovesOnlyTheEntitiesWrittenSinceItsMarkAndMeasuresInTheGivenStyle)
{
    const std::wstring target = path("шаг.dxf");
    {
        CADWriteColumnController writer(nullptr, true, nullptr, installation());
        writer.connect();
        writer.newDocument(target);
        writer.addLine({0, 0, 0}, {10, 0, 0}, L"");
        // The count before a step serves as its mark: with one line drawn it is 1, the zero-based
        // index of the next entity.
        const int mark = writer.countEntities();
        EXPECT_EQ(mark, 1);
        writer.addLine({0, 5, 0}, {10, 5, 0}, L"");
        writer.addCircle({5, 8, 0}, 1, {0, 0, 0}, L"");
        // Moves by (100, 50): the second line goes from y = 5 to 55 and the circle from (5, 8) to
        // (105, 58), while the first line, before the mark, stays at y = 0.
        writer.moveEntitiesFrom(mark, {0, 0, 0}, {100, 50, 0});

        const TextExtent plain = writer.addMeasuredMText(L"aQIV", {0, 0, 0}, 20, 2);
        const TextExtent index = writer.addMeasuredMText(L"aQIV", {0, 0, 0}, 20, 2, kCadStyleKVIndexName);
        EXPECT_NE(plain.lowerRight.x - plain.upperLeft.x, index.lowerRight.x - index.upperLeft.x);
        // The number style is bold: the CAD program shows it wider than the plain style.
        const TextExtent bold = writer.addMeasuredMText(L"aQIV", {0, 0, 0}, 20, 2, kCadCipherStyleName);
        EXPECT_GT(bold.lowerRight.x - bold.upperLeft.x, plain.lowerRight.x - plain.upperLeft.x);
        EXPECT_EQ(writer.countEntities(), 3) << "measuring leaves nothing behind";
        writer.saveAs(target);
        writer.quit();
    }
    const QJsonObject drawing = test::readWithEzdxf(QString::fromStdWString(target));
    std::vector<double> lineHeights;
    for (const QJsonValue value : drawing["entities"].toArray()) {
        const QJsonObject entity = value.toObject();
        if (entity["type"] == QStringLiteral("LINE"))
            lineHeights.push_back(entity["start"].toArray().at(1).toDouble());
        if (entity["type"] == QStringLiteral("CIRCLE")) {
            EXPECT_EQ(entity["center"].toArray(), (QJsonArray{105, 58, 0}));
        }
    }
    EXPECT_EQ(lineHeights, (std::vector<double>{0, 55}));
}

TEST_F(HostDrawing, AFileThatIsNoTextDrawingGivesAMessage)
{
    QFile binary(folder.filePath("профиль.dwg"));
    binary.open(QIODevice::WriteOnly);
    // The length is given because the text holds zero bytes: 6 characters and 8 zeros make 14,
    // where a call without it would stop after AC1027.
    binary.write("AC1027\0\0\0\0\0\0\0\0", 14);
    binary.close();
    CADLoadModelController reader(nullptr, installation());
    reader.connect();
    // ADD_FAILURE marks the case in which nothing is thrown, which the catch alone would let pass.
    try {
        reader.openDocument(binary.fileName().toStdWString());
        ADD_FAILURE() << "a binary drawing was opened";
    } catch (const MException& error) {
        // The host's own account follows the status.
        EXPECT_EQ(error.getMessage().rfind(L"Ошибка создания файла документа: ", 0), 0u);
        EXPECT_NE(error.getMessage().find(L"DWG"), std::wstring::npos)
            << std::string(QString::fromStdWString(error.getMessage()).toUtf8());
    }
}

} // namespace
} // namespace kv
