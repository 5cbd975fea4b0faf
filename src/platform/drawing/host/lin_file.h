#pragma once

#include "platform/drawing/drawing.h"

#include <optional>
#include <string>

namespace kv::cadhost {

/// The line type `name` (any case) of a `.lin` text: "*NAME,description" followed by
/// "A,dash,gap,...". Shapes and texts inside a line type ("[...]") are passed over.
std::optional<drawing::LineType> parseLineType(const std::wstring& text, const std::wstring& name);
/// The same, read from a file; none when the file cannot be read.
std::optional<drawing::LineType> readLineTypeFile(const std::wstring& path, const std::wstring& name);

} // namespace kv::cadhost
