#include "platform/fonts/font_files.h"
#include "platform/fonts/true_type_font.h"

#include "base/mexception.h"
#include "platform/fonts/text_layout.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace kv {
namespace {

using test::fileBytes;

// Qt's font engine reads the same files on its own; its design metrics are the independent measure.
struct QtMeasure
{
    QString fontPath;
    std::wstring text;
};

class AgainstQt : public ::testing::TestWithParam<QtMeasure>
{};

constexpr double kPixelSize = 400;

TEST_P(AgainstQt, AdvanceAndInkMatchQtsFontMetrics)
{
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    const QtMeasure& measure = GetParam();
    const int id = QFontDatabase::addApplicationFont(measure.fontPath);
    ASSERT_GE(id, 0) << measure.fontPath.toStdString();
    QFont qtFont(QFontDatabase::applicationFontFamilies(id).value(0));
    qtFont.setPixelSize(int(kPixelSize));
    qtFont.setKerning(false);
    qtFont.setHintingPreference(QFont::PreferNoHinting);
    qtFont.setStyleStrategy(QFont::NoFontMerging);
    const QFontMetricsF metrics(qtFont);

    const TrueTypeFont font = TrueTypeFont::fromFile(measure.fontPath);
    // Our height is the height of the capitals: the size at which the em square is kPixelSize.
    const double height = kPixelSize * font.capHeight() / font.unitsPerEm();
    const QString text = QString::fromStdWString(measure.text);
    EXPECT_NEAR(textAdvance(font, measure.text, height), metrics.horizontalAdvance(text), 0.5 * text.size());

    // Qt's box of a whole text may move glyphs as its shaping likes; each glyph's own box at the
    // pen position that Qt's advances give is what a drawing shows. Qt's y grows downwards.
    QRectF ink;
    for (int i = 0; i < text.size(); ++i) {
        const QRectF glyph = metrics.tightBoundingRect(text.mid(i, 1));
        if (!glyph.isEmpty())
            ink |= glyph.translated(metrics.horizontalAdvance(text.left(i)), 0);
    }
    const TextBox box = textInkBox(font, measure.text, height);
    ASSERT_FALSE(box.empty);
    // Qt rounds each glyph's box out to whole pixels.
    EXPECT_NEAR(box.minX, ink.left(), 1.5);
    EXPECT_NEAR(box.maxX, ink.right(), 1.5);
    EXPECT_NEAR(box.maxY, -ink.top(), 1.5);
    EXPECT_NEAR(box.minY, -ink.bottom(), 1.5);
}

const QString kLiberationSerif =
    QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf");
// Its character map of all planes (format 12) is the one read.
const QString kDejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

INSTANTIATE_TEST_SUITE_P(
    Texts, AgainstQt,
    ::testing::Values(QtMeasure{kLiberationSerif, L"Times New Roman"},
                      QtMeasure{kLiberationSerif, L"Суглинок тугопластичный, ЙОЁ"},
                      QtMeasure{kLiberationSerif, L"gQ(1.5)"}, QtMeasure{kDejaVuSans, L"Ж€ Ab ✓"},
                      QtMeasure{test::builtIndexFontPath(), L"aQIV3-4"},
                      QtMeasure{test::builtIndexFontPath(), std::wstring{L'J', 0x2026, 0x045E, 0x2122}}),
    [](const ::testing::TestParamInfo<QtMeasure>& info) { return "text" + std::to_string(info.index); });

TEST(TrueTypeFont, CyrillicOHasTwoClosedContoursOneInsideTheOther)
{
    const TrueTypeFont& font = test::timesNewRoman();
    const std::uint16_t glyph = font.glyphIndex(U'О'); // a composite of the Latin "O" in this font
    ASSERT_NE(glyph, 0);
    const std::vector<OutlineContour> contours = font.outline(glyph);
    ASSERT_EQ(contours.size(), 2u);

    struct Bounds
    {
        double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    };
    std::vector<Bounds> bounds;
    for (const OutlineContour& contour : contours) {
        ASSERT_GE(contour.size(), 8u);
        EXPECT_EQ(contour.front(), contour.back());
        Bounds b;
        for (const OutlinePoint& p : contour) {
            b.minX = std::min(b.minX, p.x), b.maxX = std::max(b.maxX, p.x);
            b.minY = std::min(b.minY, p.y), b.maxY = std::max(b.maxY, p.y);
        }
        bounds.push_back(b);
    }
    const auto outer = bounds[0].maxX - bounds[0].minX > bounds[1].maxX - bounds[1].minX ? 0 : 1;
    const Bounds& o = bounds[outer];
    const Bounds& i = bounds[1 - outer];
    EXPECT_TRUE(o.minX < i.minX && i.maxX < o.maxX && o.minY < i.minY && i.maxY < o.maxY);
    // The flattened curves reach the glyph's own box.
    const TextBox box = font.glyphBox(glyph);
    EXPECT_NEAR(o.minX, box.minX, 3);
    EXPECT_NEAR(o.maxX, box.maxX, 3);
    EXPECT_NEAR(o.minY, box.minY, 3);
    EXPECT_NEAR(o.maxY, box.maxY, 3);
}

TEST(TrueTypeFont, IndexFontShowsEachMappedCodeWithTheGlyphOfItsCharacter)
{
    const TrueTypeFont& font = test::indexFont();
    EXPECT_EQ(font.glyphIndex(0x84), font.glyphIndex(0x201E));
    EXPECT_EQ(font.glyphIndex(0x98), font.glyphIndex(0x045E));
    EXPECT_EQ(font.glyphIndex(0x9F), font.glyphIndex(0x045F));
    EXPECT_NE(font.glyphIndex(0x84), 0);
    EXPECT_NE(font.glyphIndex(U'z'), 0);
    EXPECT_EQ(font.glyphIndex(U'{'), 0);
    EXPECT_EQ(font.glyphIndex(U'Г'), 0);
    EXPECT_FALSE(font.outline(font.glyphIndex(0x84)).empty());
}

TEST(DrawingFonts, FontNamesChooseTheIndexFontOrTimesNewRoman)
{
    const TrueTypeFont& index = test::indexFont();
    const TrueTypeFont& times = test::timesNewRoman();
    EXPECT_EQ(&drawingFont(L"kvindex.TTF"), &index);
    EXPECT_EQ(&drawingFont(L" KVINDEX "), &index);
    EXPECT_EQ(&drawingFont(L"Arial"), &times);
    EXPECT_EQ(&drawingFont(L""), &times);
    EXPECT_TRUE(times.hasCharacter(U'Ж'));
    // A bold style is measured in the bold face, which sets the same text wider; the index font
    // has one face.
    const TrueTypeFont& bold = drawingFont(L"Times New Roman", true);
    EXPECT_NE(&bold, &times);
    EXPECT_GT(textAdvance(bold, L"Суглинок тугопластичный", 2),
              textAdvance(times, L"Суглинок тугопластичный", 2));
    EXPECT_EQ(&drawingFont(L"KVIndex", true), &index);
}

// --- Damaged files ---------------------------------------------------------------------------

std::uint32_t readBigEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes.at(at + std::size_t(i)));
    return value;
}

void writeBigEndian(std::string& bytes, std::size_t at, int size, std::uint32_t value)
{
    for (int i = size - 1; i >= 0; --i, value >>= 8)
        bytes.at(at + std::size_t(i)) = static_cast<char>(value & 0xFF);
}

/// The position of a table's directory record.
std::size_t tableRecord(const std::string& font, const std::string& tag)
{
    const std::uint32_t count = readBigEndian(font, 4, 2);
    for (std::size_t i = 0; i < count; ++i) {
        if (font.compare(12 + 16 * i, 4, tag) == 0)
            return 12 + 16 * i;
    }
    ADD_FAILURE() << "no table " << tag;
    return 0;
}

std::size_t tableOffset(const std::string& font, const std::string& tag)
{
    return readBigEndian(font, tableRecord(font, tag) + 8, 4);
}

/// The character map of all planes (format 12).
std::size_t groupedCharacterMap(const std::string& font)
{
    const std::size_t cmap = tableOffset(font, "cmap");
    for (std::size_t record = cmap + 4; record < cmap + 4 + std::size_t{8} * readBigEndian(font, cmap + 2, 2);
         record += 8) {
        const std::size_t subtable = cmap + readBigEndian(font, record + 4, 4);
        if (readBigEndian(font, subtable, 2) == 12)
            return subtable;
    }
    ADD_FAILURE() << "no format 12 map";
    return 0;
}

/// Where the data of a glyph begins in the file (the fixture's fonts have short offsets).
std::size_t glyphData(const std::string& font, std::uint16_t glyph)
{
    return tableOffset(font, "glyf") +
           std::size_t{2} * readBigEndian(font, tableOffset(font, "loca") + std::size_t{2} * glyph, 2);
}

struct Damage
{
    const char* what;
    std::function<void(std::string&)> apply;
    QString source = kLiberationSerif;
};

class DamagedFont : public ::testing::TestWithParam<Damage>
{};

TEST_P(DamagedFont, ThrowsMException)
{
    std::string bytes = fileBytes(GetParam().source);
    GetParam().apply(bytes);
    // Reading may pass when only a glyph is damaged; drawing that glyph then fails.
    EXPECT_THROW(
        {
            const TrueTypeFont font(bytes);
            for (const char32_t c : {U'О', U'H', U'g'})
                font.outline(font.glyphIndex(c));
        },
        MException)
        << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFont,
    ::testing::Values(
        Damage{"empty file", [](std::string& f) { f.clear(); }},
        Damage{"cut in the table directory", [](std::string& f) { f.resize(40); }},
        Damage{"cut in half", [](std::string& f) { f.resize(f.size() / 2); }},
        Damage{"outlines in another format", [](std::string& f) { f.replace(0, 4, "OTTO"); }},
        Damage{"table count beyond the file", [](std::string& f) { writeBigEndian(f, 4, 2, 0xFFFF); }},
        Damage{"table past the end", [](std::string& f) { writeBigEndian(f, tableRecord(f, "hmtx") + 8, 4, std::uint32_t(f.size() - 8)); }},
        Damage{"table length wraps around", [](std::string& f) { writeBigEndian(f, tableRecord(f, "glyf") + 12, 4, 0xFFFFFFF0u); }},
        Damage{"no character map", [](std::string& f) { f.replace(tableRecord(f, "cmap"), 4, "xxxx"); }},
        Damage{"zero units per em", [](std::string& f) { writeBigEndian(f, tableOffset(f, "head") + 18, 2, 0); }},
        Damage{"unknown offset format", [](std::string& f) { writeBigEndian(f, tableOffset(f, "head") + 50, 2, 7); }},
        Damage{"more glyphs than offsets", [](std::string& f) { writeBigEndian(f, tableOffset(f, "maxp") + 4, 2, 0xFFFF); }},
        Damage{"more metrics than glyphs", [](std::string& f) { writeBigEndian(f, tableOffset(f, "hhea") + 34, 2, 0xFFFF); }},
        Damage{"offsets run backwards", [](std::string& f) { writeBigEndian(f, tableOffset(f, "loca") + 20, 2, 0); }},
        Damage{"character map subtable past the end", [](std::string& f) {
                   writeBigEndian(f, tableOffset(f, "cmap") + 8, 4, 0x7FFFFFF0u);
                   writeBigEndian(f, tableOffset(f, "cmap") + 16, 4, 0x7FFFFFF0u);
                   writeBigEndian(f, tableOffset(f, "cmap") + 24, 4, 0x7FFFFFF0u);
               }},
        Damage{"character segments overlap", [](std::string& f) {
                   // Every segment then starts at 0, and a walk over all of them would take ages.
                   const std::size_t map = tableOffset(f, "cmap") + readBigEndian(f, tableOffset(f, "cmap") + 8, 4);
                   const std::size_t segments = readBigEndian(f, map + 6, 2) / 2;
                   for (std::size_t s = 0; s + 1 < segments; ++s)
                       writeBigEndian(f, map + 16 + 2 * segments + 2 * s, 2, 0);
               }},
        Damage{"glyph points past its data", [](std::string& f) {
                   const std::size_t glyph = glyphData(f, TrueTypeFont(f).glyphIndex(U'H'));
                   writeBigEndian(f, glyph + 10, 2, 0xFFFE); // its one contour ends at point 65534
               }},
        Damage{"character groups beyond the map", [](std::string& f) { writeBigEndian(f, groupedCharacterMap(f) + 12, 4, 0x10000000u); }, kDejaVuSans},
        Damage{"character groups out of order", [](std::string& f) {
                   const std::size_t second = groupedCharacterMap(f) + 16 + 12;
                   writeBigEndian(f, second, 4, 0); // starts before the first group
               }, kDejaVuSans},
        Damage{"composite made of itself", [](std::string& f) {
                   const std::uint16_t o = TrueTypeFont(f).glyphIndex(U'О');
                   writeBigEndian(f, glyphData(f, o) + 12, 2, o);
               }}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

// Random damage anywhere in a small font gives MException or a font that reads and draws; never a
// crash, a hang or a read past the end (the sanitizer build checks the last).
TEST(DamagedFont, RandomBytesNeverCrash)
{
    const std::string original = fileBytes(test::builtIndexFontPath());
    ASSERT_FALSE(original.empty()) << "the index font is built before the tests";
    std::mt19937 random(20261228);
    std::uniform_int_distribution<std::size_t> position(0, original.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    int failures = 0;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = original;
        // Mostly in the tables' directories and headers, where one byte moves everything.
        for (int flip = 0; flip < 4; ++flip)
            bytes[round % 2 ? position(random) : position(random) % 1024] = static_cast<char>(byte(random));
        try {
            const TrueTypeFont font(bytes);
            for (char32_t c = 0x20; c <= 0x9F; ++c) {
                textInkBox(font, std::wstring(1, wchar_t(c)), 2.5);
                font.outline(font.glyphIndex(c));
            }
        } catch (const MException&) {
            ++failures;
        }
    }
    EXPECT_GT(failures, 0);
}

} // namespace
} // namespace kv
