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

/// The file that stands for "Times New Roman"; empty when none is installed.
QString timesNewRomanPath();

/// The font for a text style's font name: the index font for "KVIndex" (in any case, with or
/// without ".ttf"), "Times New Roman" for every other name. A font file that is missing or damaged
/// throws MException.
const TrueTypeFont& drawingFont(std::wstring_view fontName);

} // namespace kv
