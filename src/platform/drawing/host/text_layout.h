#pragma once

#include "platform/drawing/host/text_measure.h"

#include <string>
#include <vector>

namespace kv::cadhost {

/// The lines of a multi-line text wrapped to `width`: a line breaks only between words, so a word
/// wider than the width stands alone on its line; a line feed breaks too. A width of 0 or less
/// wraps nothing.
std::vector<std::wstring> wrapText(const TextMeasure& measure, const std::wstring& typeface,
                                   const std::wstring& text, double height, double width);

} // namespace kv::cadhost
