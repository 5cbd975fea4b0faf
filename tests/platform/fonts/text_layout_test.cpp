/*
 * Checks how text is measured, wrapped into lines and boxed around its insertion point. Most
 * expected widths are computed from advances in the same font instead of being written as numbers,
 * so the cases hold whatever the exact glyph widths are. The first test ties the text height to
 * the capitals; the wrapping and box tests then build on that height and on the advance helper.
 */
#include "platform/fonts/font_files.h"
#include "platform/fonts/text_layout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kv {
namespace {

using Lines = std::vector<std::wstring>;

constexpr double kHeight = 2.5;

// Must use the same font and height as the calls under test, or the widths derived from it mean
// nothing.
double advance(std::wstring_view text)
{
    return textAdvance(test::timesNewRoman(), text, kHeight);
}

TEST(TextLayout, AdvanceGrowsWithHeightAndCapitalsAreAsTallAsTheHeight)
{
    const TrueTypeFont& font = test::timesNewRoman();
    EXPECT_DOUBLE_EQ(textAdvance(font, L"Глина", 5), 2 * textAdvance(font, L"Глина", 2.5));
    const TextBox capital = textInkBox(font, L"H", kHeight);
    EXPECT_NEAR(capital.maxY, kHeight, 1e-9);
    EXPECT_NEAR(capital.minY, 0, 1e-9);
    // A descender reaches below the base line, a blank has no ink.
    EXPECT_LT(textInkBox(font, L"g", kHeight).minY, 0);
    EXPECT_TRUE(textInkBox(font, L"  ", kHeight).empty);
    EXPECT_TRUE(textInkBox(font, L"", kHeight).empty);
    // Blanks still move the pen, so a width taken from advances differs from the width of the ink.
    EXPECT_GT(advance(L"  "), 0);
}

struct Wrapping
{
    const char* what;
    std::wstring text;
    double width; // in multiples of the advance of `reference`, or absolute when it is empty
    std::wstring reference;
    Lines lines;
};

class WrapLines : public ::testing::TestWithParam<Wrapping>
{};

TEST_P(WrapLines, BreaksAtBlanksAndExplicitBreaksOnly)
{
    const Wrapping& c = GetParam();
    // Scaling by a measured text puts the limit right beside it: a factor of 1.0001 leaves room
    // for rounding and the text fits, while 0.999 forces a break. With no reference the width is
    // used as it stands, so 0 reaches the function as 0 and turns wrapping off.
    const double width = c.reference.empty() ? c.width : c.width * advance(c.reference);
    EXPECT_EQ(wrapTextLines(test::timesNewRoman(), c.text, kHeight, width), c.lines) << c.what;
}

// Two explicit breaks in a row give an empty line, so J3, k and Q come out as four lines. Blanks
// at the end are dropped from the result, but those between words are kept and count towards the
// width.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapLines,
    ::testing::Values(
        Wrapping{"fits on one line", L"Песок мелкий", 1.0001, L"Песок мелкий", {L"Песок мелкий"}},
        Wrapping{"a hair too narrow", L"Песок мелкий", 0.999, L"Песок мелкий", {L"Песок", L"мелкий"}},
        Wrapping{"words fill each line", L"aa bb cc dd", 1.0001, L"aa bb", {L"aa bb", L"cc dd"}},
        Wrapping{"a long word is never cut",
                 L"Суглинок тугопластичный с гравием",
                 2,
                 L"",
                 {L"Суглинок", L"тугопластичный", L"с", L"гравием"}},
        Wrapping{"a long word after a short one", L"с тугопластичный", 1, L"с т", {L"с", L"тугопластичный"}},
        Wrapping{"explicit breaks", L"J3\\Pk\\P\\PQ", 100, L"", {L"J3", L"k", L"", L"Q"}},
        Wrapping{"line feeds break too", L"a\nb", 100, L"", {L"a", L"b"}},
        Wrapping{"breaks and wrapping together", L"aa bb\\Pcc", 1.0001, L"aa", {L"aa", L"bb", L"cc"}},
        Wrapping{"blanks at the end take no room", L"aa   ", 1.0001, L"aa", {L"aa"}},
        Wrapping{"no width wraps nothing", L"aa bb cc", 0, L"", {L"aa bb cc"}},
        Wrapping{"blanks between words are kept", L"a  b", 1.0001, L"a  b", {L"a  b"}}),
    [](const ::testing::TestParamInfo<Wrapping>& info) {
        // GoogleTest allows only letters, digits and underscores in a case name and wants each one
        // unique, so the descriptions must differ and hold nothing but letters, digits and blanks.
        std::string name = info.param.what;
        std::replace(name.begin(), name.end(), ' ', '_');
        return name;
    });

TEST(MultiLineTextBox, MiddleCentreIsCentredOnTheInsertionPoint)
{
    const TrueTypeFont& font = test::timesNewRoman();
    // "2" wide, as the remembered index texts: every word stands on its own line.
    const TextBox box = multiLineTextBox(font, L"Песок мелкий влажный", kHeight, 2);
    ASSERT_FALSE(box.empty);
    // Three lines are one text height plus two line spacings, because the spacing runs from one
    // line to the next.
    EXPECT_NEAR(box.height(), kHeight + 2 * multiLineSpacing(kHeight), 1e-9);
    EXPECT_NEAR(box.width(), std::max({advance(L"Песок"), advance(L"мелкий"), advance(L"влажный")}), 1e-9);
    EXPECT_NEAR(box.minX, -box.maxX, 1e-9);
    EXPECT_NEAR(box.minY, -box.maxY, 1e-9);
}

TEST(MultiLineTextBox, AttachmentPlacesTheBoxAroundThePoint)
{
    const TrueTypeFont& font = test::timesNewRoman();
    const double w = advance(L"Глина");
    struct Case
    {
        TextAttachment attachment;
        // Lower left corner relative to the insertion point, with y upwards: a top attachment
        // hangs the box below the point, so minY is -2.5, and a bottom one stands it on the point,
        // so minY is 0.
        double minX, minY;
    } const cases[] = {
        {TextAttachment::TopLeft, 0, -kHeight},
        {TextAttachment::MiddleCentre, -w / 2, -kHeight / 2},
        {TextAttachment::BottomRight, -w, 0},
        {TextAttachment::TopCentre, -w / 2, -kHeight},
    };
    for (const Case& c : cases) {
        // A width of 100 keeps the word on one line, so the box is its full advance wide and one
        // text height tall.
        const TextBox box = multiLineTextBox(font, L"Глина", kHeight, 100, c.attachment);
        EXPECT_NEAR(box.minX, c.minX, 1e-9) << int(c.attachment);
        EXPECT_NEAR(box.minY, c.minY, 1e-9) << int(c.attachment);
        EXPECT_NEAR(box.width(), w, 1e-9);
        EXPECT_NEAR(box.height(), kHeight, 1e-9);
    }
}

TEST(TextLayout, TurnedBoxCoversTheTurnedCorners)
{
    // Spans x from 0 to 4 and y from -1 to 2. The turn is anticlockwise about the origin, not the
    // box's centre: a quarter turn takes (x, y) to (-y, x), giving x from -2 to 1 and y from 0 to
    // 4.
    const TextBox box{0, -1, 4, 2, false};
    const TextBox quarter = turnedBox(box, 1.5708);
    // 1.5708 is only close to a right angle, hence the wider tolerance here.
    EXPECT_NEAR(quarter.minX, -2, 1e-4);
    EXPECT_NEAR(quarter.maxX, 1, 1e-4);
    EXPECT_NEAR(quarter.minY, 0, 1e-4);
    EXPECT_NEAR(quarter.maxY, 4, 1e-4);
    const TextBox eighth = turnedBox(box, M_PI / 4);
    // At 45° both sides add their projection to the width: 4/√2 + 3/√2, about 4.95.
    EXPECT_NEAR(eighth.width(), (4 + 3) / std::sqrt(2.0), 1e-9);
    EXPECT_TRUE(turnedBox(TextBox{}, 1).empty);
}

TEST(MultiLineTextBox, EmptyOrBlankTextHasAnEmptyBox)
{
    // A lone explicit break counts as blank too, even though it separates lines.
    for (const std::wstring text : {L"", L"   ", L"\\P"})
        EXPECT_TRUE(multiLineTextBox(test::timesNewRoman(), text, kHeight, 10).empty);
}

} // namespace
} // namespace kv
