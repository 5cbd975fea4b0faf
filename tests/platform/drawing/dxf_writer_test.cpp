/*
 * Builds drawings in memory, writes them out and compares what is read back with the expected
 * geometry, texts, layers and versions. The tests that save a file put it in the fixture's
 * temporary folder and have the Python library ezdxf open it, with the findings returned as JSON,
 * so that a mistake made alike in this program's writer and parser does not cancel out. The test
 * of literal texts works the other way: it formats and parses in memory with the program's own
 * code, since the round trip itself is its subject.
 */
#include "platform/drawing/ezdxf_reader.h"
#include "platform/drawing/sample_drawings.h"
#include "support/python_json.h"

#include "base/mexception.h"
#include "platform/drawing/dxf.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace kv::drawing {
namespace {

using samples::everyKind;
using samples::kPi;

// Counts matches down through `skip`: the decrement stands after `&&`, so only entities of the
// wanted type use it up, and 1 gives the second one of that type. The result depends on the order
// of entities in the file.
QJsonObject entityOf(const QJsonArray& entities, const QString& type, int skip = 0)
{
    for (const auto& value : entities)
        if (value.toObject()[QStringLiteral("type")].toString() == type && skip-- == 0)
            return value.toObject();
    // This failure does not stop the test. The caller goes on with an empty object, whose lookups
    // give zeros, empty strings and empty arrays, so further failures after this message may only
    // be its echo.
    ADD_FAILURE() << "no " << type.toStdString();
    return {};
}

// A value that is not an array gives an empty vector, and an item that is not a number becomes 0,
// so a comparison with a whole expected vector also checks the count.
std::vector<double> numbers(const QJsonValue& value)
{
    std::vector<double> result;
    for (const auto& item : value.toArray())
        result.push_back(item.toDouble());
    return result;
}

class DxfWriterTest : public ::testing::Test
{
protected:
    // Calls that keep the default name share one path, so a test that saves several drawings has
    // to read each one back before it saves the next.
    QString save(const Drawing& drawing, const QString& name = QStringLiteral("drawing.dxf"))
    {
        QString path = folder.filePath(name);
        writeDxf(drawing, path);
        return path;
    }
    // GoogleTest makes a new fixture for each test and QTemporaryDir deletes its directory when
    // destroyed, so a saved path is good only within its own test.
    QTemporaryDir folder;
};

TEST_F(DxfWriterTest, EveryKindPassesTheIndependentAuditWithItsGeometry)
{
    const QJsonObject read = kv::test::readWithEzdxf(save(everyKind()));
    EXPECT_TRUE(read[QStringLiteral("errors")].toArray().isEmpty())
        << QJsonDocument(read).toJson().toStdString();
    EXPECT_EQ(read[QStringLiteral("version")].toString(), QStringLiteral("AC1024"));
    const QJsonArray entities = read[QStringLiteral("entities")].toArray();
    ASSERT_EQ(entities.size(), 16);

    const QJsonObject line = entityOf(entities, QStringLiteral("LINE"));
    EXPECT_EQ(line[QStringLiteral("layer")].toString(), QStringLiteral("Геология"));
    EXPECT_EQ(line[QStringLiteral("color")].toInt(), 1);
    EXPECT_EQ(numbers(line[QStringLiteral("end")]), (std::vector<double>{10, 5, 0}));

    const QJsonObject arc = entityOf(entities, QStringLiteral("ARC"));
    // DXF stores arc angles in degrees, while the drawings here hold them in radians; a quarter
    // turn must come out as 90, not 1.57.
    EXPECT_DOUBLE_EQ(arc[QStringLiteral("end_angle")].toDouble(), 90.0);
    EXPECT_DOUBLE_EQ(entityOf(entities, QStringLiteral("CIRCLE"))[QStringLiteral("radius")].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(entityOf(entities, QStringLiteral("ELLIPSE"))[QStringLiteral("ratio")].toDouble(), 0.5);

    const QJsonObject flat = entityOf(entities, QStringLiteral("LWPOLYLINE"));
    EXPECT_TRUE(flat[QStringLiteral("closed")].toBool());
    EXPECT_EQ(numbers(flat[QStringLiteral("points")].toArray()[1]),
              (std::vector<double>{10, 0, 0.5, 0.5, 0}));

    const QJsonObject widths = entityOf(entities, QStringLiteral("POLYLINE"));
    EXPECT_FALSE(widths[QStringLiteral("is3d")].toBool());
    EXPECT_EQ(numbers(widths[QStringLiteral("widths")].toArray()[2]), (std::vector<double>{1, 1}));
    // Both flat and spatial polylines are stored as POLYLINE, so they are told apart by order: the
    // flat one with widths comes first and the spatial one second.
    const QJsonObject spatial = entityOf(entities, QStringLiteral("POLYLINE"), 1);
    EXPECT_TRUE(spatial[QStringLiteral("is3d")].toBool());
    EXPECT_EQ(numbers(spatial[QStringLiteral("points")].toArray()[2]), (std::vector<double>{2, 0, 3}));

    EXPECT_EQ(entityOf(entities, QStringLiteral("SPLINE"))[QStringLiteral("control")].toArray().size(), 4);

    const QJsonObject text = entityOf(entities, QStringLiteral("TEXT"));
    // The sample holds what DXF readers take for codes: `^I` stands for a tab, `%%` opens a
    // special character and `\U+0041` means the letter A. They must arrive as the plain characters
    // typed.
    EXPECT_EQ(text[QStringLiteral("text")].toString(), QStringLiteral("Суглинок Q^IV 50%% \\U+0041"));
    EXPECT_NEAR(text[QStringLiteral("rotation")].toDouble(), 90.0, 1e-9);
    const QJsonObject mtext = entityOf(entities, QStringLiteral("MTEXT"));
    // In MTEXT a backslash opens a formatting code and braces group formatting, so unescaped they
    // would vanish from the text or change it.
    EXPECT_EQ(mtext[QStringLiteral("text")].toString(), QStringLiteral("a\\b{c} ^ Глина"));
    EXPECT_EQ(mtext[QStringLiteral("attachment")].toInt(), 5);

    const QJsonObject island = entityOf(entities, QStringLiteral("HATCH"));
    EXPECT_EQ(island[QStringLiteral("pattern")].toString(), QStringLiteral("ANSI31"));
    // The two loops cover both ways DXF describes a boundary: the first as a polyline with
    // vertices, the second as a list of edges that starts with an arc.
    const QJsonArray loops = island[QStringLiteral("loops")].toArray();
    ASSERT_EQ(loops.size(), 2);
    EXPECT_EQ(loops[0].toObject()[QStringLiteral("vertices")].toArray().size(), 4);
    EXPECT_EQ(loops[1].toObject()[QStringLiteral("edges")].toArray()[0].toString(), QStringLiteral("ARC"));
    const QJsonArray patternLines = island[QStringLiteral("pattern_lines")].toArray();
    ASSERT_EQ(patternLines.size(), 1);
    EXPECT_NEAR(patternLines[0].toObject()[QStringLiteral("angle")].toDouble(), 45.0, 1e-9);
    const QJsonObject solid = entityOf(entities, QStringLiteral("HATCH"), 1);
    EXPECT_EQ(solid[QStringLiteral("solid")].toInt(), 1);
    EXPECT_EQ(numbers(solid[QStringLiteral("rgb")]), (std::vector<double>{255, 128, 0}));

    const QJsonObject insert = entityOf(entities, QStringLiteral("INSERT"));
    EXPECT_EQ(insert[QStringLiteral("name")].toString(), QStringLiteral("Знак"));
    EXPECT_NEAR(insert[QStringLiteral("rotation")].toDouble(), 180.0, 1e-9);
    EXPECT_EQ(numbers(entityOf(entities, QStringLiteral("3DFACE"))[QStringLiteral("vertices")].toArray()[3]),
              (std::vector<double>{0, 1, 4}));
    EXPECT_EQ(entityOf(entities, QStringLiteral("SOLID"))[QStringLiteral("vertices")].toArray().size(), 4);

    const QJsonArray layers = read[QStringLiteral("layers")].toArray();
    ASSERT_GE(layers.size(), 4);
    EXPECT_EQ(layers[1].toObject()[QStringLiteral("name")].toString(), QStringLiteral("Геология"));
    EXPECT_EQ(layers[1].toObject()[QStringLiteral("color")].toInt(), 3);
    EXPECT_EQ(numbers(layers[2].toObject()[QStringLiteral("rgb")]), (std::vector<double>{0x33, 0x66, 0x99}));
    EXPECT_FALSE(layers[3].toObject()[QStringLiteral("on")].toBool());
    EXPECT_EQ(read[QStringLiteral("block_entities")].toObject()[QStringLiteral("Знак")].toArray().size(), 1);
}

TEST_F(DxfWriterTest, AHatchCarriesItsPatternLinesScaledAndTurned)
{
    // ANSI31 at scale 2 turned by 30 degrees: lines at 75 degrees, 6.35 apart; a dashed family
    // keeps its dashes, scaled.
    std::vector<kv::PatternLine> lines = builtInHatchPattern(L"ANSI31")->lines;
    // A family at angle 0 with its base at (1, 0), so that the turn and the scale both show in the
    // base: (1, 0) becomes (2, 0) and then, turned by 30 degrees, about (1.732, 1).
    lines.push_back({0, 1, 0, 0, 5, {2, -1}});
    Drawing drawing;
    Hatch hatch;
    hatch.solid = false;
    hatch.pattern = L"ANSI31";
    hatch.patternScale = 2;
    hatch.patternAngle = kPi / 6;
    // These lines are already scaled and turned, though the hatch also carries the scale and
    // angle. They must not be applied a second time on writing: 45 + 30 gives the 75 expected
    // below, while a second turn would give 105.
    hatch.patternLines = hatchPatternLines(lines, 2, kPi / 6);
    hatch.loops.push_back(samples::polylineLoop({{0, 0}, {10, 0}, {10, 10}}, HatchLoop::External));
    drawing.addEntity(drawing.modelSpace(), makeEntity(hatch));

    const QJsonObject read = kv::test::readWithEzdxf(save(drawing));
    const QJsonArray placed = entityOf(read[QStringLiteral("entities")].toArray(),
                                       QStringLiteral("HATCH"))[QStringLiteral("pattern_lines")]
                                  .toArray();
    ASSERT_EQ(placed.size(), 2);
    const QJsonObject slanted = placed[0].toObject();
    EXPECT_NEAR(slanted[QStringLiteral("angle")].toDouble(), 75, 1e-9);
    const std::vector<double> offset = numbers(slanted[QStringLiteral("offset")]);
    // The length of the offset is compared, not its parts, so this checks the spacing alone,
    // whatever the direction.
    EXPECT_NEAR(std::hypot(offset[0], offset[1]), 2 * 3.175, 1e-9);
    const QJsonObject dashed = placed[1].toObject();
    EXPECT_NEAR(dashed[QStringLiteral("angle")].toDouble(), 30, 1e-9);
    // Dashes are lengths along the line, so the scale doubles them and the turn leaves them alone;
    // the negative one, a gap, keeps its sign.
    EXPECT_EQ(numbers(dashed[QStringLiteral("dashes")]), (std::vector<double>{4, -2}));
    const std::vector<double> base = numbers(dashed[QStringLiteral("base")]);
    EXPECT_NEAR(base[0], 2 * std::cos(kPi / 6), 1e-9);
    EXPECT_NEAR(base[1], 2 * std::sin(kPi / 6), 1e-9);
}

// A full turn of a hatch's boundary goes from 0° to 360° wherever it starts and whichever way it
// runs, so that no reader takes its two ends for one point; a part of a turn keeps its angles.
TEST_F(DxfWriterTest, AFullCircleOfAHatchBoundaryIsWrittenFromNoughtToThreeHundredAndSixtyDegrees)
{
    // The full turns start at 0, 90 and 180 degrees, one runs clockwise, and one falls short by
    // 1e-12 radians, as rounding may leave it, and still counts as full. The last row is a half
    // turn and keeps its negative start.
    const struct
    {
        double start, end;
        bool counterClockwise;
        std::vector<double> written;
    } arcs[] = {{0, 2 * kPi, true, {0, 360}},
                {kPi / 2, 5 * kPi / 2, true, {0, 360}},
                {kPi, -kPi, false, {0, 360}},
                {0.3, 0.3 + 2 * kPi - 1e-12, true, {0, 360}},
                {-kPi / 2, kPi / 2, true, {-90, 90}}};
    Drawing drawing;
    for (const auto& arc : arcs) {
        Hatch hatch;
        HatchLoop loop;
        loop.flags = HatchLoop::External;
        loop.edges.push_back(HatchEdgeArc{{5, 5, 0}, 2, arc.start, arc.end, arc.counterClockwise});
        hatch.loops.push_back(loop);
        drawing.addEntity(drawing.modelSpace(), makeEntity(hatch));
    }
    // Reads the raw angles of the single edge in each hatch's single loop. The hatches come in
    // model-space order, which lets the results be matched with `arcs` by index.
    static const QString kScript = QStringLiteral(R"py(
import sys, json, ezdxf
hatches = ezdxf.readfile(sys.argv[1]).modelspace().query("HATCH")
print(json.dumps({"angles": [[h.paths[0].edges[0].start_angle, h.paths[0].edges[0].end_angle] for h in hatches]}))
)py");
    const QJsonArray read = kv::test::runPythonForJson(kScript, {save(drawing)}, 60000)["angles"].toArray();
    ASSERT_EQ(read.size(), int(std::size(arcs)));
    for (std::size_t i = 0; i < std::size(arcs); ++i)
        EXPECT_EQ(numbers(read[int(i)]), arcs[i].written) << "arc " << i;
}

TEST_F(DxfWriterTest, ExtentsComeFromTheEntitiesWhenTheHeaderHasNone)
{
    Drawing drawing;
    // The minimum lies above the maximum, an inverted box that encloses nothing, so these points
    // cannot serve as extents.
    drawing.setHeaderPoint("$EXTMIN", {1e20, 1e20, 1e20});
    drawing.setHeaderPoint("$EXTMAX", {-1e20, -1e20, -1e20});
    drawing.addEntity(drawing.modelSpace(), makeEntity(Line{{-3, 2, 0}, {7, 9, 0}}));
    Block& block = drawing.addBlock(L"B");
    drawing.addEntity(block, makeEntity(Line{{0, 0, 0}, {1, 0, 0}}));
    Insert insert;
    insert.block = L"B";
    insert.position = {100, 0, 0};
    insert.rotation = kPi / 2;
    drawing.addEntity(drawing.modelSpace(), makeEntity(insert));

    const QJsonObject read = kv::test::readWithEzdxf(save(drawing));
    const std::vector<double> min = numbers(read[QStringLiteral("extmin")]);
    const std::vector<double> max = numbers(read[QStringLiteral("extmax")]);
    // The block's line from (0, 0) to (1, 0), turned by 90 degrees and moved, runs from (100, 0)
    // to (100, 1). Joined with the line from (-3, 2) to (7, 9), that gives (-3, 0) to (100, 9).
    // Without the insert the lowest y would be 2, and without its rotation the highest x would be
    // 101.
    EXPECT_EQ(min, (std::vector<double>{-3, 0, 0}));
    EXPECT_NEAR(max[0], 100, 1e-9);
    EXPECT_NEAR(max[1], 9, 1e-9);
}

TEST_F(DxfWriterTest, OldDrawingsAreRaisedOnlyWhenTheyHoldWhatTheirVersionLacks)
{
    struct Case
    {
        DxfVersion version;
        // Dereferenced without a check in the loop below, so a new row must supply a shape.
        std::optional<Shape> shape;
        bool trueColor;
        DxfVersion saved;
    };
    // A hatch or multi-line text lifts R12 but a hatch leaves R2000 as it is; a true colour lifts
    // both. R14 goes up even with a plain line, and R2018 is never lowered to R2010.
    const std::vector<Case> cases{
        {DxfVersion::R12, Line{}, false, DxfVersion::R12},
        {DxfVersion::R12, Hatch{}, false, DxfVersion::R2010},
        {DxfVersion::R12, MText{}, false, DxfVersion::R2010},
        {DxfVersion::R12, Line{}, true, DxfVersion::R2010},
        {DxfVersion::R2000, Line{}, true, DxfVersion::R2010},
        {DxfVersion::R2000, Hatch{}, false, DxfVersion::R2000},
        {DxfVersion::R14, Line{}, false, DxfVersion::R2010},
        {DxfVersion::R2018, Line{}, false, DxfVersion::R2018},
    };
    for (const auto& item : cases) {
        Drawing drawing;
        drawing.version = item.version;
        EntityCommon common;
        if (item.trueColor)
            common.color.rgb = 0x102030;
        drawing.addEntity(drawing.modelSpace(), makeEntity(*item.shape, common));
        // Checks the choice of version by itself first; the file is then read back to show that
        // the writer really used that version and that its content passes the audit.
        EXPECT_EQ(savedVersion(drawing), item.saved) << versionName(item.version);
        const QJsonObject read = kv::test::readWithEzdxf(save(drawing));
        EXPECT_EQ(read[QStringLiteral("version")].toString().toStdString(), versionName(item.saved));
        EXPECT_TRUE(read[QStringLiteral("errors")].toArray().isEmpty()) << versionName(item.version);
    }
}

TEST_F(DxfWriterTest, LiteralTextsReadBackUnchanged)
{
    // Texts that a reader could mistake for codes: taken as such, `50%%d` would become 50 with a
    // degree sign and `a\U+0041` would become `aA`. Others hold a real tab, Cyrillic letters and
    // symbols that a code page may lack.
    const std::vector<std::wstring> texts{L"Q^IV",      L"50%%d", L"%%%", L"a\\U+0041",
                                          L"\\P",       L"%",     L"^",   L"Пески гравелистые",
                                          L"tab\there", L"€ ∅ ⌀"};
    // DXF text is in a code page before R2007 and in UTF-8 from then on, so the versions chosen
    // cover both ways of encoding.
    for (DxfVersion version : {DxfVersion::R12, DxfVersion::R2000, DxfVersion::R2010}) {
        Drawing drawing;
        drawing.version = version;
        for (const auto& literal : texts) {
            Text text;
            text.text = literal;
            drawing.addEntity(drawing.modelSpace(), makeEntity(text));
        }
        const Drawing read = parseDxf(formatDxf(drawing));
        const auto& entities = read.modelSpace().entities.entities();
        // Stops the test on a wrong count, since the loop below indexes the entities by the
        // position of their source text.
        ASSERT_EQ(entities.size(), texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(entities[i]->as<Text>()->text, texts[i]) << versionName(version) << " " << i;
    }
}

} // namespace
} // namespace kv::drawing
