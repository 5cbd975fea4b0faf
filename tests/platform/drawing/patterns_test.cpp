/*
 * Checks the readers of hatch patterns and linetypes at two levels. Texts written in the tests pin
 * down the accepted syntax, the message and line number of each refusal, and the arithmetic of
 * placing a pattern in a hatch. The installed pattern files then go through the same readers and
 * are held to limits on naming, spacing and line length, and a Python library compiles them a
 * second time for comparison. Those later tests need the installed folder, and the last one also
 * Python with ezdxf.
 */
#include "base/mexception.h"
#include "platform/drawing/patterns.h"
#include "platform/files.h"
#include "platform/paths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kv {
namespace {

// Only MException is turned into text; another exception leaves the helper and fails the test. The
// text returned when nothing was thrown contains none of the expected messages, so a missing
// refusal fails the search and shows up in the output.
std::wstring failureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const MException& e) {
        return e.getMessage();
    }
    return L"(no failure)";
}

TEST(HatchPatternReader, ReadsPatternsWithCommentsBlanksAndBothLineEnds)
{
    // The description of GRID ends at the semicolon, since the comment is cut off before the
    // header is split. The second family mixes blanks around its commas with a trailing comment,
    // and the last one has a plus sign and an exponent: -1.5e-1 is read as -0.15.
    const auto patterns = parseHatchPatterns(";; two patterns\r\n"
                                             "*GRID, Squares of 0.5; with a comment\r\n"
                                             "0, 0,0, 0,0.5\r\n"
                                             " 90 , 0 , 0 , 0 , 0.5 , 0.25 , -0.25 ;half dashed\n"
                                             "\n"
                                             "*DOTS\n"
                                             "+45, -1.5e-1, 2, 0.1, 0.2, 0, -0.1\n");
    ASSERT_EQ(patterns.size(), 2u);
    EXPECT_EQ(patterns[0].name, L"GRID");
    EXPECT_EQ(patterns[0].description, L"Squares of 0.5");
    EXPECT_EQ(patterns[0].lines,
              (std::vector<PatternLine>{{0, 0, 0, 0, 0.5, {}}, {90, 0, 0, 0, 0.5, {0.25, -0.25}}}));
    EXPECT_EQ(patterns[1].name, L"DOTS");
    EXPECT_EQ(patterns[1].description, L"");
    EXPECT_EQ(patterns[1].lines, (std::vector<PatternLine>{{45, -0.15, 2, 0.1, 0.2, {0, -0.1}}}));
}

TEST(HatchPatternReader, ReadsCyrillicNamesInUtf8AndInWindows1251)
{
    const std::string utf8 = "\xEF\xBB\xBF*\xD0\xB8\xD0\xBB, \xD0\x98\xD0\xBB\n0,0,0,0,1\n"; // "*ил, Ил"
    // These bytes cannot be taken for UTF-8: E8 opens a sequence of three bytes, and EB is no
    // continuation byte. When editing, keep digits and the letters a to f from directly following
    // a hex escape, which would absorb them.
    const std::string ansi = "*\xE8\xEB, \xC8\xEB\n0,0,0,0,1\n";
    for (const std::string& text : {utf8, ansi}) {
        const auto patterns = parseHatchPatterns(text);
        ASSERT_EQ(patterns.size(), 1u);
        EXPECT_EQ(patterns[0].name, L"ил");
        EXPECT_EQ(patterns[0].description, L"Ил");
    }
}

TEST(HatchPatternReader, DamagedDefinitionsNameTheirLine)
{
    // The loop runs up to and including the limit, so the line has exactly one dash more than is
    // allowed.
    const std::string manyDashes = [] {
        std::string line = "*MANY\n0,0,0,0,1";
        for (std::size_t i = 0; i <= kMaxPatternDashes; ++i)
            line += ",1";
        return line + "\n";
    }();
    const struct
    {
        const char* what;
        std::string text;
        std::wstring message;
    } cases[] = {
        {"a family before any header", "0,0,0,0,1\n*A\n0,0,0,0,1\n", L"строка 1: линии до заголовка образца"},
        {"a header without a name", "*, nameless\n0,0,0,0,1\n", L"строка 1: нет имени"},
        {"a pattern without lines", "*A\n*B\n0,0,0,0,1\n", L"строка 1: у образца «A» нет линий"},
        {"the last pattern without lines", "*A\n0,0,0,0,1\n\n*B\n", L"строка 4: у образца «B» нет линий"},
        {"four numbers", "*A\n0,0,0,1\n", L"строка 2: нужны угол, начало и шаг линий"},
        {"a word", "*A\n0,0,zero,0,1\n", L"строка 2: не число «zero»"},
        {"a number with a tail", "*A\n0,0,0,0,1mm\n", L"строка 2: не число «1mm»"},
        {"an empty field", "*A\n0,0,,0,1\n", L"строка 2: не число «»"},
        {"infinity", "*A\n0,0,0,0,inf\n", L"строка 2: не число «inf»"},
        {"not a number", "*A\n0,0,0,0,1,nan\n", L"строка 2: не число «nan»"},
        {"a huge number", "*A\n0,0,0,0,1e300\n", L"строка 2: не число «1e300»"},
        {"lines 0 apart", "*A\n0,0,0,1,0\n", L"строка 2: линии совпадают"},
        {"dashes of no length", "*A\n0,0,0,0,1,0,0\n", L"строка 2: штрихи нулевой длины"},
        {"too many dashes", manyDashes, L"строка 2: слишком много штрихов"},
    };
    for (const auto& c : cases) {
        const std::wstring message = failureOf([&] { parseHatchPatterns(c.text); });
        EXPECT_NE(message.find(c.message), std::wstring::npos)
            << c.what << ": " << QString::fromStdWString(message).toStdString();
    }
}

TEST(HatchPatternReader, AFileIsReadWithinItsBound)
{
    QTemporaryDir home;
    const QString good = home.filePath(QStringLiteral("ok.pat"));
    saveFile(good, "*A, a\n0,0,0,0,1\n");
    EXPECT_EQ(readHatchPatternFile(good).at(0).name, L"A");

    const QString large = home.filePath(QStringLiteral("large.pat"));
    // The 16 bytes of the valid pattern come on top of a full allowance of semicolons. Since these
    // are just a comment, the size alone is left as a reason to refuse the file.
    saveFile(large, "*A, a\n0,0,0,0,1\n" + std::string(std::size_t(kMaxPatternFileBytes), ';'));
    EXPECT_NE(failureOf([&] { readHatchPatternFile(large); }).find(L"слишком велик"), std::wstring::npos);
    EXPECT_NE(failureOf([&] {
                  readHatchPatternFile(home.filePath(QStringLiteral("missing.pat")));
              }).find(L"Не удалось прочитать"),
              std::wstring::npos);
}

TEST(HatchPatternReader, BuiltInPatternsNeedNoFile)
{
    const struct
    {
        const wchar_t* asked;
        const wchar_t* name;
        double angle;
    } lines[] = {
        {L"LINE", L"LINE", 0}, {L"line", L"LINE", 0}, {L"ANSI31", L"ANSI31", 45}, {L"Ansi31", L"ANSI31", 45}};
    // Names are found in any case, but the definition comes back with its capital spelling.
    for (const auto& l : lines) {
        const auto pattern = builtInHatchPattern(l.asked);
        ASSERT_TRUE(pattern.has_value());
        EXPECT_EQ(pattern->name, l.name);
        EXPECT_FALSE(pattern->solid);
        EXPECT_EQ(pattern->lines, (std::vector<PatternLine>{{l.angle, 0, 0, 0, 3.175, {}}}));
    }
    for (const wchar_t* solid : {L"SOLID", L"Solid"}) {
        const auto pattern = builtInHatchPattern(solid);
        ASSERT_TRUE(pattern.has_value());
        EXPECT_TRUE(pattern->solid);
        EXPECT_TRUE(pattern->lines.empty());
    }
    // The whole name has to match: LINES does not find LINE, nor does ANSI32 find ANSI31.
    for (const wchar_t* other : {L"", L"ANSI32", L"LINES", L"глина"})
        EXPECT_FALSE(builtInHatchPattern(other).has_value());
}

TEST(HatchPatternReader, PlacedLinesAreTurnedAndScaledAsAHatchDrawsThem)
{
    const std::vector<PatternLine> lines{{30, 1, 0, 0.5, 2, {1, -0.5, 0}}};
    // A quarter turn takes the angle from 30 to 120 and the origin from (1, 0) to (0, 10) at scale
    // 10. The deltas are only scaled, to 5 and 20, because they are measured along and across the
    // line and so turn with it.
    const PatternLine placed = placePatternLines(lines, 10, std::numbers::pi / 2).at(0);
    EXPECT_DOUBLE_EQ(placed.angle, 120);
    EXPECT_NEAR(placed.originX, 0, 1e-12);
    EXPECT_DOUBLE_EQ(placed.originY, 10);
    EXPECT_DOUBLE_EQ(placed.deltaX, 5);
    EXPECT_DOUBLE_EQ(placed.deltaY, 20);
    EXPECT_EQ(placed.dashes, (std::vector<double>{10, -5, 0}));
    // The step to the next line in the drawing: 5 along the lines at 120 degrees and 20 across them.
    const auto [x, y] = lineOffset(placed);
    EXPECT_NEAR(x, 5 * std::cos(2 * std::numbers::pi / 3) - 20 * std::sin(2 * std::numbers::pi / 3), 1e-12);
    EXPECT_NEAR(y, 5 * std::sin(2 * std::numbers::pi / 3) + 20 * std::cos(2 * std::numbers::pi / 3), 1e-12);
    // NaN needs its own case: every ordering comparison with it is false, so a check for scale <=
    // 0 would let it through.
    for (const double scale : {0.0, -1.0, std::nan("")})
        EXPECT_THROW(placePatternLines(lines, scale, 0), MException);
}

TEST(LinetypeReader, ReadsLinetypesAndRefusesDamagedOnes)
{
    // Covers numbers without a leading zero and a small letter a at the start of the dash line.
    const auto linetypes =
        parseLinetypes("*DASHED2, Dashed __ __\nA, .5, -.25\n;; next\n*DOTS,. .\na,0,-0.1\n");
    ASSERT_EQ(linetypes.size(), 2u);
    EXPECT_EQ(linetypes[0].name, L"DASHED2");
    EXPECT_EQ(linetypes[0].description, L"Dashed __ __");
    EXPECT_EQ(linetypes[0].dashes, (std::vector<double>{0.5, -0.25}));
    EXPECT_EQ(linetypes[1].dashes, (std::vector<double>{0, -0.1}));

    // A linetype has exactly one dash line, so a second one is refused where the next header
    // should be. Missing dashes are reported at the header, as with hatch patterns.
    const struct
    {
        const char* text;
        std::wstring message;
    } damaged[] = {
        {"A,1,-1\n", L"строка 1: ожидался заголовок"},
        {"*X\nB,1,-1\n", L"строка 2: ожидался заголовок"},
        {"*X\nA,1,-1\nA,1,-1\n", L"строка 3: ожидался заголовок"},
        {"*X\n*Y\nA,1\n", L"строка 1: у типа линии «X» нет штрихов"},
        {"*X, open\n", L"строка 1: у типа линии «X» нет штрихов"},
        {"*X\nA,1,[\"GAS\",STANDARD]\n", L"строка 2: не число"},
        {"*X\nA,0,0\n", L"строка 2: штрихи нулевой длины"},
    };
    for (const auto& d : damaged) {
        const std::wstring message = failureOf([&] { parseLinetypes(d.text); });
        EXPECT_NE(message.find(d.message), std::wstring::npos)
            << d.text << QString::fromStdWString(message).toStdString();
    }
}

// ---- The installed files, made by the build.

QString installedHatchFolder()
{
    // cleanPath resolves the two dots in the text alone, without looking at the disk.
    return QDir::cleanPath(installedDataFolder() + QStringLiteral("/../bin/hatch"));
}

QStringList installedPatternFiles()
{
    // A missing folder gives an empty list, not an error; the tests notice it by the count of 72.
    return QDir(installedHatchFolder() + QStringLiteral("/CAD"))
        .entryList({QStringLiteral("*.pat")}, QDir::Files, QDir::Name);
}

TEST(InstalledHatchPatterns, EachFileHoldsOnePatternOfItsOwnNameSizedForTheDrawings)
{
    const QStringList files = installedPatternFiles();
    EXPECT_EQ(files.size(), 72);
    std::vector<std::vector<PatternLine>> seen;
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString path = installedHatchFolder() + QStringLiteral("/CAD/") + file;
        const auto patterns = readHatchPatternFile(path);
        ASSERT_EQ(patterns.size(), 1u);
        // The text is decoded first, so a Cyrillic letter counts as one character and not as its
        // two bytes.
        for (const QString& line : QString::fromStdString(readFile(path)).split(QLatin1Char('\n')))
            EXPECT_LE(line.size(), 80) << "older CAD programs read no longer lines";
        EXPECT_EQ(QString::fromStdWString(patterns[0].name) + QStringLiteral(".pat"), file);
        EXPECT_FALSE(patterns[0].description.empty());
        // Compares with every file read before, so a pattern copied under a new name fails here.
        EXPECT_EQ(std::find(seen.begin(), seen.end(), patterns[0].lines), seen.end())
            << "the lines of another pattern";
        seen.push_back(patterns[0].lines);
        // At the scales of 10 to 50 the lines lie a few tenths to a few units apart: neither so close
        // that a CAD program refuses the hatch nor so far apart that a layer shows no motif.
        double linesPerUnit = 0;
        for (const PatternLine& line : patterns[0].lines) {
            EXPECT_LE(std::abs(line.deltaY), 0.3);
            // Gaps are negative and count by their length: dashes of 0.25 and -0.25 give a period
            // of 0.5. An unbroken line has no dashes and stays at 0.
            double period = 0;
            for (const double dash : line.dashes)
                period += std::abs(dash);
            EXPECT_LE(period, 2.0);
            // A family 0.1 apart adds 10 lines per unit. The sign of deltaY only tells the side,
            // and the reader refuses a deltaY of 0, so the division is finite.
            linesPerUnit += 1 / std::abs(line.deltaY);
        }
        EXPECT_LE(linesPerUnit, 600) << "lines across one pattern unit, all families together";
    }
}

TEST(InstalledHatchPatterns, TheLinetypeFileDefinesTheDashedAndDottedLines)
{
    const auto linetypes = readLinetypeFile(installedHatchFolder() + QStringLiteral("/nanoCAD/kelvora.lin"));
    ASSERT_EQ(linetypes.size(), 2u);
    EXPECT_EQ(linetypes[0].name, L"DASHEDX2");
    EXPECT_EQ(linetypes[1].name, L"DOTX2");
    EXPECT_GT(linetypes[0].dashes.at(0), 0);
    EXPECT_LT(linetypes[0].dashes.at(1), 0);
    EXPECT_EQ(linetypes[1].dashes.at(0), 0);
    EXPECT_LT(linetypes[1].dashes.at(1), 0);
}

// The independent reader of DXF compiles each pattern file into the lines a hatch entity stores, with
// the step to the next line in drawing coordinates, as it stands and placed in a hatch of scale 25
// turned by 30 degrees; both must be ours.
TEST(InstalledHatchPatterns, AnIndependentReaderFindsTheSameLines)
{
    // With -c the first argument is the option itself, so the paths start at index 1. For each
    // pattern name the script prints two lists, as defined and as placed; a line is flattened to
    // angle, origin x and y, offset x and y, and dashes, the order expectSameLines relies on.
    const QString script = QStringLiteral(R"py(
import json, sys
from ezdxf.tools import pattern
def lines_of(lines):
    return [[l[0], l[1][0], l[1][1], l[2][0], l[2][1], list(l[3])] for l in lines]
out = {}
for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        for name, lines in pattern.parse(f.read()).items():
            out[name] = [lines_of(lines), lines_of(pattern.scale_pattern(lines, 25, 30))]
print(json.dumps(out))
)py");
    QStringList paths;
    for (const QString& file : installedPatternFiles())
        paths << installedHatchFolder() + QStringLiteral("/CAD/") + file;
    ASSERT_EQ(paths.size(), 72);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), script} + paths);
    // Also false when Python cannot be started.
    ASSERT_TRUE(python.waitForFinished(60000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonObject compiled = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
    // The names are the keys, so two files defining the same name would leave fewer than 72
    // entries.
    EXPECT_EQ(compiled.size(), 72);
    const auto expectSameLines = [](const QJsonArray& theirs, const std::vector<PatternLine>& ours) {
        ASSERT_EQ(std::size_t(theirs.size()), ours.size());
        for (std::size_t i = 0; i < ours.size(); ++i) {
            const QJsonArray line = theirs[int(i)].toArray();
            const PatternLine& mine = ours[i];
            // Our deltas follow the direction of the line while the script gives its offset in
            // drawing axes, so ours are converted before comparing.
            const auto [offsetX, offsetY] = lineOffset(mine);
            // Angles that differ by full turns are equal here: 390 against 30 leaves a remainder
            // of 0.
            EXPECT_NEAR(std::remainder(line[0].toDouble() - mine.angle, 360), 0, 1e-8);
            const double values[] = {mine.originX, mine.originY, offsetX, offsetY};
            for (int k = 0; k < 4; ++k)
                EXPECT_NEAR(line[k + 1].toDouble(), values[k], 1e-7);
            const QJsonArray dashes = line[5].toArray();
            ASSERT_EQ(std::size_t(dashes.size()), mine.dashes.size());
            for (std::size_t k = 0; k < mine.dashes.size(); ++k)
                EXPECT_NEAR(dashes[int(k)].toDouble(), mine.dashes[k], 1e-7);
        }
    };
    for (const QString& path : paths) {
        SCOPED_TRACE(path.toStdString());
        const HatchPatternDefinition ours = readHatchPatternFile(path).at(0);
        const QJsonArray theirs = compiled.value(QString::fromStdWString(ours.name)).toArray();
        // A name the script did not report gives an empty array, which stops the test here before
        // it is indexed.
        ASSERT_EQ(theirs.size(), 2);
        expectSameLines(theirs[0].toArray(), ours.lines);
        // Scale 25 and pi / 6, which is 30 degrees, must stay equal to the arguments of
        // scale_pattern in the script.
        expectSameLines(theirs[1].toArray(), placePatternLines(ours.lines, 25, std::numbers::pi / 6));
    }
}

} // namespace
} // namespace kv
