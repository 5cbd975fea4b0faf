#pragma once

#include "platform/fonts/true_type_font.h"

#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Texts of a drawing measured with the outlines of their font, in drawing units. A text's height is
// the height of its capitals; a text's own origin is the left end of its base line.

/// The upright box around `box` turned by `angle` radians about the origin, as a turned text or
/// block reference covers it; an empty box stays empty.
TextBox turnedBox(const TextBox& box, double angle);

/// How far the pen moves over `text` at `height`. Characters the font lacks advance by its
/// "missing" glyph.
double textAdvance(const TrueTypeFont& font, std::wstring_view text, double height);

/// The ink of a single-line text at `height`, relative to its origin.
TextBox textInkBox(const TrueTypeFont& font, std::wstring_view text, double height);

/// The lines of a multi-line text: split at its explicit breaks ("\P" and the line feed), then
/// wrapped where a line would grow wider than `width`. A line breaks only at blanks, never inside a
/// word: a word wider than `width` stands alone on its line. A `width` of 0 or less wraps nothing.
std::vector<std::wstring> wrapTextLines(const TrueTypeFont& font, std::wstring_view text, double height,
                                        double width);

/// The distance between the base lines of two lines of a multi-line text at `height`.
double multiLineSpacing(double height);

/// Where the insertion point of a multi-line text sits on its box, numbered as in DXF: 1 top left,
/// 2 top centre, 3 top right, 4..6 middle, 7..9 bottom.
enum class TextAttachment {
    TopLeft = 1,
    TopCentre,
    TopRight,
    MiddleLeft,
    MiddleCentre,
    MiddleRight,
    BottomLeft,
    BottomCentre,
    BottomRight
};

/// The box of a multi-line text wrapped at `width`, relative to its insertion point: as wide as its
/// widest line, from the capitals of the first line to the base line of the last. An empty text
/// gives an empty box.
TextBox multiLineTextBox(const TrueTypeFont& font, std::wstring_view text, double height, double width,
                         TextAttachment attachment = TextAttachment::MiddleCentre);

} // namespace kv
