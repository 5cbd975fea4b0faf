#pragma once

#include "platform/fonts/true_type_font.h"

#include <QString>

#include <string_view>

namespace kv {

// The two fonts that drawings name: "Times New Roman", measured with its metric twin Liberation
// Serif from the system's font folders, and the geological-index font "KVIndex" installed beside
// the program. Each file is read once, on first use, and kept for the life of the program.

/// The family of the index font, and its file in the installed data folder.
inline constexpr std::wstring_view kIndexFontFamily = L"KVIndex";
QString indexFontPath();
/// Reads the index font from `path` instead, for programs whose installed data lies elsewhere (the
/// tests beside the build's programs). Call it before the first use of the index font.
void setIndexFontPath(const QString& path);

/// The file that stands for "Times New Roman", or for its bold face; empty when none is installed.
QString timesNewRomanPath(bool bold = false);

/// The font for a text style's font name: the index font for "KVIndex" (in any case, with or
/// without ".ttf"), "Times New Roman" for every other name, in its bold face for a bold style (the
/// index font has one face). A font file that is missing or damaged throws MException.
const TrueTypeFont& drawingFont(std::wstring_view fontName, bool bold = false);

/// The width of a one-line text `height` high in the drawings' "Times New Roman".
float drawingTextWidth(std::wstring_view text, float height);

} // namespace kv
