#pragma once

#include <Qt>

#include <string>

namespace kv {

/// The prompt of a pick in a profile's drawing, the tooltip of a grid row's chooser; empty for a
/// key without prompt.
std::wstring lookupConstantText(int key);

/// `text` elided to `width` pixels (truncated) in the font of a plain label.
std::wstring elideText(const std::wstring& text, const Qt::TextElideMode& mode, float width);

} // namespace kv
