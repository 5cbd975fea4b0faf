/*
 * Tests reading DXF text into a drawing and writing it back. Inputs are an R12 file spelled out
 * here, drawings made by ezdxf, and the program's own output, which several tests then alter at
 * chosen places. Saved files are read by ezdxf as an independent judge or parsed again. Bad input
 * of any kind must end in an MException with a message, and content that the model does not know
 * must survive a save.
 */
#include "platform/drawing/ezdxf_reader.h"
#include "platform/drawing/sample_drawings.h"

#include "base/mexception.h"
#include "platform/drawing/dxf.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace kv::drawing {
namespace {

using samples::kPi;

/// An R12 file as older programs write it: Windows-1251 texts, no handles, no subclasses.
std::string r12File()
{
    // Lines alternate between a group code and its value, so one line added or lost shifts
    // everything after it. The raw literal leaves \U+2116 as typed, for the reader to decode. Only
    // the TEXT has a handle, and the second layer has both the frozen flag and a negative colour.
    const std::wstring text = LR"(  0
SECTION
  2
HEADER
  9
$ACADVER
  1
AC1009
  9
$DWGCODEPAGE
  3
ANSI_1251
  0
ENDSEC
  0
SECTION
  2
TABLES
  0
TABLE
  2
LAYER
 70
2
  0
LAYER
  2
0
 70
0
 62
7
  6
CONTINUOUS
  0
LAYER
  2
Рельеф
 70
1
 62
-3
  6
CONTINUOUS
  0
ENDTAB
  0
ENDSEC
  0
SECTION
  2
ENTITIES
  0
TEXT
  5
1
  8
Рельеф
 10
1.5
 20
2.5
 30
0.0
 40
2.0
  1
Отметка 12%%d \U+2116 Q^ IV
 50
90.0
  0
POLYLINE
  8
0
 66
1
 70
1
  0
VERTEX
  8
0
 10
0.0
 20
0.0
 40
0.5
  0
VERTEX
  8
0
 10
10.0
 20
0.0
  0
SEQEND
  8
0
  0
TRACE
  8
Рельеф
 10
0.0
 20
0.0
 30
0.0
 11
1.0
 21
0.0
 31
0.0
 12
0.0
 22
1.0
 32
0.0
 13
1.0
 23
1.0
 33
0.0
  0
ENDSEC
  0
EOF
)";
    // The conversion to Windows-1251 makes the bytes agree with the code page named in the header.
    return toNarrowString(text);
}

// Gives each test a temporary folder for the drawings it saves, removed when the test ends.
class DxfReaderTest : public ::testing::Test
{
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    QTemporaryDir folder;
};

TEST_F(DxfReaderTest, AnOldFileIsReadInItsCodePageAndSavedInItsOwnVersion)
{
    const Drawing drawing = parseDxf(r12File());
    EXPECT_EQ(drawing.version, DxfVersion::R12);
    ASSERT_EQ(drawing.layers.size(), 2u);
    EXPECT_EQ(drawing.layers[1].name, L"Рельеф");
    EXPECT_FALSE(drawing.layers[1].visible());
    const auto& entities = drawing.modelSpace().entities.entities();
    ASSERT_EQ(entities.size(), 3u);
    const Text* text = entities[0]->as<Text>();
    ASSERT_NE(text, nullptr);
    // Three notations are decoded in one value: %%d is the degree sign, \U+2116 the numero sign,
    // and a caret with a blank is a plain caret.
    EXPECT_EQ(text->text, L"Отметка 12° № Q^IV");
    // The file gives 90 degrees; the model keeps radians.
    EXPECT_NEAR(text->rotation, kPi / 2, 1e-12);
    const Polyline* polyline = entities[1]->as<Polyline>();
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->vertices.size(), 2u);
    EXPECT_TRUE(polyline->closed());
    EXPECT_EQ(polyline->vertices[0].startWidth, 0.5);
    // TRACE must keep its own type name, or the save would turn it into a different entity.
    EXPECT_EQ(entities[2]->dxfType(), L"TRACE");
    // Handles of the file stay; the others get new ones that clash with none.
    EXPECT_EQ(entities[0]->common.handle, 1u);
    // Collects handles that were read and handles that were given out. With 4 tables, 3 entities
    // and 2 layers the set must reach 9, which it does only without a clash.
    std::set<Handle> handles{drawing.layerTable.handle, drawing.lineTypeTable.handle,
                             drawing.styleTable.handle, drawing.blockRecordTable.handle};
    for (const auto& entity : entities)
        handles.insert(entity->common.handle);
    for (const auto& layer : drawing.layers)
        handles.insert(layer.handle);
    EXPECT_EQ(handles.size(), 4 + entities.size() + drawing.layers.size());
    EXPECT_FALSE(handles.contains(0));

    // Nothing in the drawing needs a newer format, so it has to be saved as R12 again.
    writeDxf(drawing, path(QStringLiteral("r12.dxf")));
    const QJsonObject read = kv::test::readWithEzdxf(path(QStringLiteral("r12.dxf")));
    EXPECT_EQ(read[QStringLiteral("version")].toString(), QStringLiteral("AC1009"));
    EXPECT_TRUE(read[QStringLiteral("errors")].toArray().isEmpty());
    const QJsonArray written = read[QStringLiteral("entities")].toArray();
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written[0].toObject()[QStringLiteral("text")].toString(), QStringLiteral("Отметка 12° № Q^IV"));
    EXPECT_EQ(written[0].toObject()[QStringLiteral("layer")].toString(), QStringLiteral("Рельеф"));
    EXPECT_EQ(written[2].toObject()[QStringLiteral("type")].toString(), QStringLiteral("TRACE"));
}

// HATCH does not exist in R12, so adding one makes the writer choose a newer version, here AC1024.
// The older entities must come through this change in their original order.
TEST_F(DxfReaderTest, AnOldFileWithAHatchAddedIsRaisedAndKeepsWhatItHad)
{
    Drawing drawing = parseDxf(r12File());
    Hatch hatch;
    hatch.loops.push_back(samples::polylineLoop({{0, 0}, {1, 0}, {1, 1}}, HatchLoop::External));
    drawing.addEntity(drawing.modelSpace(), makeEntity(hatch));
    writeDxf(drawing, path(QStringLiteral("raised.dxf")));

    const QJsonObject read = kv::test::readWithEzdxf(path(QStringLiteral("raised.dxf")));
    EXPECT_EQ(read[QStringLiteral("version")].toString(), QStringLiteral("AC1024"));
    EXPECT_TRUE(read[QStringLiteral("errors")].toArray().isEmpty())
        << QJsonDocument(read).toJson().toStdString();
    QStringList types;
    for (const auto& entity : read[QStringLiteral("entities")].toArray())
        types << entity.toObject()[QStringLiteral("type")].toString();
    EXPECT_EQ(types, (QStringList{"TEXT", "POLYLINE", "TRACE", "HATCH"}));
}

/// Made by ezdxf: a 2018 drawing with entities, table entries and objects that we do not model.
void makeForeignDrawing(const QString& target)
{
    // The script goes to Python as raw text, so the doubled backslash in the MTEXT line reaches
    // Python as it is and becomes a single one there. Its only argument, sys.argv[1], is the
    // target path.
    static const QString kScript = QStringLiteral(R"py(
import sys, ezdxf
doc = ezdxf.new("R2018", setup=True)
msp = doc.modelspace()
doc.layers.add("Скважины", color=5)
doc.layers.add("Без объектов", color=2)
msp.add_line((0, 0), (5, 5), dxfattribs={"layer": "Скважины"})
msp.add_xline((0, 0), (1, 1))
msp.add_ray((0, 0), (1, 0))
msp.add_linear_dim(base=(0, 3), p1=(0, 0), p2=(5, 0)).render()
msp.add_mtext("Суглинок\\Pтугопластичный", dxfattribs={"char_height": 2.5})
leader = msp.add_leader([(0, 0), (2, 2), (4, 2)])
b = doc.blocks.new("Скважина")
b.add_circle((0, 0), 1)
b.add_attdef("NUM", (0, 0))
msp.add_blockref("Скважина", (10, 10)).add_attrib("NUM", "С-1", (10, 10))
line = msp.add_line((1, 1), (2, 2))
line.set_xdata("ACAD", [(1000, "отметка"), (1040, 12.5)])
xrecord = doc.rootdict.add_xrecord("KELVORA_TEST")
xrecord.reset([(1, "данные"), (40, 3.5)])
doc.saveas(sys.argv[1])
)py");
    QProcess python;
    // Needs the system Python with ezdxf installed. A Python that does not start, runs longer than
    // 60 seconds or exits with an error fails the assertion, and its error output is shown.
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), kScript, target});
    ASSERT_TRUE(python.waitForFinished(60000) && python.exitCode() == 0)
        << python.readAllStandardError().toStdString();
}

TEST_F(DxfReaderTest, UnknownEntitiesTablesAndObjectsSurviveASave)
{
    makeForeignDrawing(path(QStringLiteral("foreign.dxf")));
    const Drawing drawing = readDxf(path(QStringLiteral("foreign.dxf")));
    EXPECT_EQ(drawing.version, DxfVersion::R2018);
    writeDxf(drawing, path(QStringLiteral("copy.dxf")));

    // Both files go through the same foreign reader, so the comparison does not depend on our own
    // parser understanding the entities.
    const QJsonObject before = kv::test::readWithEzdxf(path(QStringLiteral("foreign.dxf")));
    const QJsonObject after = kv::test::readWithEzdxf(path(QStringLiteral("copy.dxf")));
    EXPECT_TRUE(after[QStringLiteral("errors")].toArray().isEmpty())
        << QJsonDocument(after).toJson().toStdString();
    // Compared key by key, so that a failure prints just the part that differs, before and after.
    for (const char* key : {"version", "layers", "blocks", "block_entities", "entities"})
        EXPECT_EQ(before[QLatin1String(key)], after[QLatin1String(key)])
            << key
            << QJsonDocument(QJsonArray{before[QLatin1String(key)], after[QLatin1String(key)]})
                   .toJson(QJsonDocument::Compact)
                   .toStdString();

    // What ezdxf does not show above: extended data and the object of our own.
    const Drawing again = readDxf(path(QStringLiteral("copy.dxf")));
    // Looks for the value in any tag of any XRECORD, because the file may contain others that
    // ezdxf added itself.
    bool xrecordKept = false;
    for (const auto& object : again.objects)
        for (const auto& tag : object.tags)
            xrecordKept = xrecordKept || (object.type == L"XRECORD" && tag.value == "данные");
    EXPECT_TRUE(xrecordKept);
    bool xdataKept = false;
    // Group code 1000 is a string of extended data; it has to stay attached to its entity.
    for (const auto& entity : again.modelSpace().entities.entities())
        for (const auto& tag : entity->common.extra)
            xdataKept = xdataKept || (tag.code == 1000 && tag.value == "отметка");
    EXPECT_TRUE(xdataKept);
}

TEST_F(DxfReaderTest, UnknownSectionsSurviveASave)
{
    std::string bytes = formatDxf(Drawing());
    const std::string section = "  0\nSECTION\n  2\nTHUMBNAILIMAGE\n 90\n3\n310\nABCDEF\n  0\nENDSEC\n";
    // The section goes just before the end marker. The search runs from the back so that it finds
    // the last such pair.
    bytes.insert(bytes.rfind("  0\nEOF"), section);
    const std::string again = formatDxf(parseDxf(bytes));
    // The whole section is searched as one text, so even its spacing must be unchanged.
    EXPECT_NE(again.find(section), std::string::npos);
    // Parsing the saved file once more shows that the section is neither lost nor doubled by a
    // second pass.
    EXPECT_EQ(parseDxf(again).otherSections.size(), 1u);
}

TEST_F(DxfReaderTest, BinaryDrawingsAreRefusedWithARequestForTextDxf)
{
    using namespace std::string_literals;
    // In order: the signature of binary DXF, two DWG version marks, and a text start that runs
    // into zero bytes. The s suffix keeps the zeros in the strings.
    const std::vector<std::string> binaries{"AutoCAD Binary DXF\r\n\x1a\0\0\0\0"s, "AC1032\0\0\0\0\0\x01"s,
                                            "AC1015\x1f\x8b garbage\0"s, "  0\nSECTION\n\0\0\0"s};
    for (const auto& bytes : binaries) {
        try {
            parseDxf(bytes);
            ADD_FAILURE() << "accepted " << bytes.substr(0, 6);
        } catch (const MException& error) {
            // The message must name the text form of DXF, so that the user knows what to export
            // instead.
            EXPECT_NE(error.getMessage().find(L"текстовом формате DXF"), std::wstring::npos);
        }
    }
}

TEST_F(DxfReaderTest, AZeroByteInAValueBeyondTheHeadIsDamage)
{
    // The content check sees only the head; a zero byte further on is found where it is read, so
    // that no drawing is read whose copy written back could not be read again.
    std::string bytes = formatDxf(samples::everyKind());
    // The searched text has 5 characters, so adding 6 lands after the first character of the last
    // layer name.
    const std::size_t value = bytes.rfind("\n  8\n") + 6;
    // Keeps the test meaningful if the samples shrink. It also catches a failed search, where npos
    // + 6 wraps round to 5.
    ASSERT_GT(value, 4096u);
    bytes.insert(value, std::string(1, '\0'));
    try {
        parseDxf(bytes);
        ADD_FAILURE() << "accepted a zero byte in a layer name";
    } catch (const MException& error) {
        EXPECT_NE(error.getMessage().find(L"нулевой байт"), std::wstring::npos);
    }
}

/// Parses `bytes`; true when it gave a drawing, false for MException. Any other failure fails.
bool parsesOrRefuses(const std::string& bytes, const std::string& what)
{
    // MException is caught first, so the handlers below it see only failures of other kinds, which
    // fail the test. An MException with an empty message fails it too.
    try {
        parseDxf(bytes);
        return true;
    } catch (const MException& error) {
        EXPECT_FALSE(error.getMessage().empty()) << what;
        return false;
    } catch (const std::exception& error) {
        ADD_FAILURE() << what << ": " << error.what();
    } catch (...) {
        ADD_FAILURE() << what << ": not an MException";
    }
    return false;
}

TEST_F(DxfReaderTest, CutAndDamagedFilesGiveAMessageNeverACrash)
{
    const std::string whole = formatDxf(samples::everyKind());
    // The undamaged file must parse, otherwise the refusals below would prove nothing.
    ASSERT_TRUE(parsesOrRefuses(whole, "whole"));
    // A cut anywhere before the end marker leaves the file incomplete.
    const std::size_t lastCut = whole.rfind("EOF");
    // The stride grows with the offset: every cut up to 97 is tried, then the steps widen, for
    // example from 970 to 981. This keeps the run short while the dense header is covered fully.
    for (std::size_t cut = 0; cut < lastCut; cut += 1 + cut / 97)
        EXPECT_FALSE(parsesOrRefuses(whole.substr(0, cut), "cut at " + std::to_string(cut)));

    // Damage may leave a readable file or give a message; it must do nothing else.
    const std::vector<char> damages{'\0', '\n', '-', '9', 'x', '\xff'};
    std::size_t step = 0;
    // Strides vary from 1 to 61, so damage falls on codes, values and line ends alike, while step
    // cycles through the six replacement bytes.
    for (std::size_t offset = 0; offset < whole.size(); offset += 1 + (offset * 7) % 61, ++step) {
        std::string damaged = whole;
        damaged[offset] = damages[step % damages.size()];
        // The result is ignored on purpose, since a changed digit may still give a valid drawing;
        // the helper itself reports unexpected exceptions.
        parsesOrRefuses(damaged, "damage at " + std::to_string(offset));
    }
}

TEST_F(DxfReaderTest, WhatFollowsTheEndMarkerIsNotRead)
{
    // Some exporters leave bytes after "0 EOF": lines that are no group codes, even the start of
    // another section.
    const std::string trash = "trash beyond the end\nof the drawing\n\xff\xfe\n  0\nSECTION\n  2\n";
    // Covers both an old file and one of our own. Drawings are compared through their formatted
    // text, and the garbage is attached once directly and once after an extra line end.
    for (const std::string& whole : {r12File(), formatDxf(samples::everyKind())}) {
        const std::string expected = formatDxf(parseDxf(whole));
        EXPECT_EQ(formatDxf(parseDxf(whole + trash)), expected);
        EXPECT_EQ(formatDxf(parseDxf(whole + "\r\n" + trash)), expected);
    }
}

TEST_F(DxfReaderTest, APointFieldBeforeItsXIsDamage)
{
    // Kept as it stands, the field would be written after the last point and read as part of it.
    Drawing drawing;
    // The polyline has no vertices, so in its case no X at all precedes the inserted field.
    drawing.addEntity(drawing.modelSpace(), makeEntity(LwPolyline{}));
    Spline spline;
    spline.controlPoints = {{0, 0, 0}, {1, 1, 0}};
    drawing.addEntity(drawing.modelSpace(), makeEntity(spline));
    const std::string whole = formatDxf(drawing);
    for (const std::string subclass : {"AcDbPolyline\n", "AcDbSpline\n"}) {
        std::string bytes = whole;
        const std::size_t at = bytes.find(subclass);
        ASSERT_NE(at, std::string::npos) << subclass;
        // Group 20 is a Y coordinate. Right after the subclass marker no group 10 has opened a
        // point that it could belong to.
        bytes.insert(at + subclass.size(), " 20\n5.0\n");
        EXPECT_FALSE(parsesOrRefuses(bytes, subclass));
    }
}

TEST_F(DxfReaderTest, CountsBeyondTheFileAreRefused)
{
    // A hatch that claims more loops, vertices or pattern lines than its file holds.
    Drawing drawing;
    Hatch hatch;
    // Only a hatch that is not solid has pattern lines, and the loop below needs their count in
    // the file.
    hatch.solid = false;
    hatch.pattern = L"LINE";
    hatch.patternLines = {{0, {}, {0, 3.175, 0}, {}}};
    hatch.loops.push_back(samples::polylineLoop({{0, 0}, {1, 0}, {1, 1}}, HatchLoop::External));
    drawing.addEntity(drawing.modelSpace(), makeEntity(hatch));
    const std::string whole = formatDxf(drawing);
    // Groups 91, 93 and 78 count loops, vertices of a loop and pattern lines; the values 1, 3 and
    // 1 follow from the hatch above.
    for (const char* count : {"\n 91\n1\n", "\n 93\n3\n", "\n 78\n1\n"}) {
        std::string damaged = whole;
        const std::size_t at = damaged.find(count);
        ASSERT_NE(at, std::string::npos) << count;
        // The first 5 characters are the line end, the code and its line end, so only the value
        // changes. 2000000000 still fits a signed 32-bit integer, so it reads as a valid number
        // and must be refused for its size.
        damaged.replace(at, std::string_view(count).size(), std::string(count).substr(0, 5) + "2000000000\n");
        EXPECT_FALSE(parsesOrRefuses(damaged, count));
    }
}

TEST_F(DxfReaderTest, ABlockThatHoldsItselfHasFiniteExtents)
{
    Drawing drawing;
    Block& block = drawing.addBlock(L"Сам");
    drawing.addEntity(block, makeEntity(Line{{0, 0, 0}, {1, 1, 0}}));
    Insert inner;
    inner.block = L"Сам";
    inner.position = {5, 0, 0};
    // Two inserts of the block in itself would double the work at each level if they were
    // followed.
    drawing.addEntity(block, makeEntity(inner));
    drawing.addEntity(block, makeEntity(inner));
    drawing.addEntity(drawing.modelSpace(), makeEntity(inner));
    const Extents extents = parseDxf(formatDxf(drawing)).extents();
    EXPECT_FALSE(extents.empty);
    // The insert at x = 5 moves the line to 5 through 6. Following the inner insert once more
    // would already give 11, so 6 shows that the block's inserts of itself add nothing.
    EXPECT_EQ(extents.max.x, 6);
}

} // namespace
} // namespace kv::drawing
