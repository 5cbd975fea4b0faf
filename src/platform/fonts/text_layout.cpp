/*
 * Measures and wraps texts by adding up glyph advances in font units and scaling the sum so that
 * the font's capitals get the text's height. Single-line texts give a pen advance or an ink box.
 * Multi-line texts are cut at explicit breaks, wrapped at blanks, and then boxed around the
 * insertion point from the widest line and the number of lines. Nothing is kept between calls.
 */
#include "platform/fonts/text_layout.h"

#include <algorithm>
#include <cmath>

namespace kv {

namespace {

/// CAD programs space the lines of a multi-line text five thirds of its height apart.
constexpr double kLineSpacingFactor = 5.0 / 3.0;

constexpr std::wstring_view kParagraphBreak = L"\\P";

// Drawing units per font unit: capitals 1400 units high in a text of height 3.5 give 0.0025.
double fontScale(const TrueTypeFont& font, double height)
{
    return height / font.capHeight();
}

bool isBlank(wchar_t c)
{
    return c == L' ' || c == L'\t';
}

/// The text's paragraphs, cut at its explicit breaks.
std::vector<std::wstring_view> paragraphs(std::wstring_view text)
{
    std::vector<std::wstring_view> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        // A line feed takes one character and the backslash with P takes two; 0 means no break
        // starts here.
        const std::size_t breakLength = text[i] == L'\n'                              ? 1
                                        : text.substr(i).starts_with(kParagraphBreak) ? 2
                                                                                      : 0;
        if (breakLength == 0) {
            ++i;
            continue;
        }
        parts.push_back(text.substr(start, i - start));
        i += breakLength;
        start = i;
    }
    // The rest is added even when empty, so an empty text gives one empty paragraph and a break at
    // the end gives an empty last one.
    parts.push_back(text.substr(start));
    return parts;
}

/// Wraps one paragraph greedily: each word goes on the current line while the line stays within
/// `width`, and a word that does not fit starts the next line, however wide it is itself.
void wrapParagraph(const TrueTypeFont& font, std::wstring_view paragraph, double height, double width,
                   std::vector<std::wstring>& lines)
{
    std::wstring line;
    double lineWidth = 0;
    std::size_t i = 0;
    while (i < paragraph.size()) {
        const std::size_t wordStart =
            std::find_if_not(paragraph.begin() + i, paragraph.end(), isBlank) - paragraph.begin();
        const std::size_t wordEnd =
            std::find_if(paragraph.begin() + wordStart, paragraph.end(), isBlank) - paragraph.begin();
        const std::wstring_view blanks = paragraph.substr(i, wordStart - i);
        const std::wstring_view word = paragraph.substr(wordStart, wordEnd - wordStart);
        i = wordEnd;
        if (word.empty()) // blanks at the end of the paragraph take no room
            break;
        const double blanksWidth = textAdvance(font, blanks, height);
        const double wordWidth = textAdvance(font, word, height);
        // With width 10, a line of 6, a blank of 1 and a word of 4 make 11, so the word starts a
        // new line and the blank is dropped. The first word skips the test, which keeps the
        // paragraph's leading blanks and stops a too wide word from leaving an empty line before
        // it.
        if (!line.empty() && lineWidth + blanksWidth + wordWidth > width) {
            lines.push_back(std::move(line));
            line.clear();
            lineWidth = 0;
        } else {
            line += blanks;
            lineWidth += blanksWidth;
        }
        line += word;
        lineWidth += wordWidth;
    }
    // Also reached with an empty line, so an empty paragraph still takes up a line of the text.
    lines.push_back(std::move(line));
}

} // namespace

TextBox turnedBox(const TextBox& box, double angle)
{
    if (box.empty)
        return box;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    TextBox turned;
    // Each turned corner is included as a box of a single point. A box 2 wide and 1 high at the
    // origin, turned a quarter, covers x from -1 to 0 and y from 0 to 2.
    for (const double x : {box.minX, box.maxX}) {
        for (const double y : {box.minY, box.maxY})
            turned.include({x * c - y * s, x * s + y * c, x * c - y * s, x * s + y * c, false});
    }
    return turned;
}

double textAdvance(const TrueTypeFont& font, std::wstring_view text, double height)
{
    double units = 0;
    for (const wchar_t c : text)
        units += font.advanceWidth(font.glyphIndex(static_cast<char32_t>(c)));
    return units * fontScale(font, height);
}

TextBox textInkBox(const TrueTypeFont& font, std::wstring_view text, double height)
{
    const double scale = fontScale(font, height);
    TextBox box;
    double pen = 0;
    for (const wchar_t c : text) {
        const std::uint16_t glyph = font.glyphIndex(static_cast<char32_t>(c));
        const TextBox ink = font.glyphBox(glyph);
        // A glyph without an outline, such as the space, adds no ink but still moves the pen
        // below.
        if (!ink.empty)
            box.include({(pen + ink.minX) * scale, ink.minY * scale, (pen + ink.maxX) * scale,
                         ink.maxY * scale, false});
        pen += font.advanceWidth(glyph);
    }
    return box;
}

std::vector<std::wstring> wrapTextLines(const TrueTypeFont& font, std::wstring_view text, double height,
                                        double width)
{
    std::vector<std::wstring> lines;
    for (const std::wstring_view paragraph : paragraphs(text)) {
        // Without a positive width the paragraphs stay whole, with the blanks at their ends, which
        // wrapping would drop.
        if (width > 0)
            wrapParagraph(font, paragraph, height, width, lines);
        else
            lines.emplace_back(paragraph);
    }
    return lines;
}

double multiLineSpacing(double height)
{
    return height * kLineSpacingFactor;
}

TextBox multiLineTextBox(const TrueTypeFont& font, std::wstring_view text, double height, double width,
                         TextAttachment attachment)
{
    const std::vector<std::wstring> lines = wrapTextLines(font, text, height, width);
    // A text of nothing but blanks gives an empty box too, however many lines it has.
    if (std::all_of(lines.begin(), lines.end(),
                    [](const std::wstring& line) { return std::all_of(line.begin(), line.end(), isBlank); }))
        return {};
    double widest = 0;
    for (const std::wstring& line : lines)
        widest = std::max(widest, textAdvance(font, line, height));
    // The first line counts with its capitals, each further one with the spacing: three lines of
    // height 3 make 3 + 2 · 5 = 13. There is at least one line, so the subtraction cannot wrap.
    const double tall = height + multiLineSpacing(height) * double(lines.size() - 1);

    // The attachment's column (left, centre, right) and row (top, middle, bottom) on the box.
    const int number = static_cast<int>(attachment) - 1;
    // MiddleRight is 6, so number 5 gives column 2 and row 1: the box runs from -widest to 0
    // across and half of its height above and below the insertion point.
    const int column = number % 3;
    const int row = number / 3;
    const double left = -widest * column / 2.0;
    const double top = tall * row / 2.0;
    return {left, top - tall, left + widest, top, false};
}

} // namespace kv
