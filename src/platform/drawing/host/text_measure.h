#pragma once

#include <memory>
#include <string>

namespace kv::cadhost {

/// The horizontal metrics of texts, as the host needs them for the boxes of texts. The font layer
/// answers them from the real outlines; heights are the drawing's text heights.
class TextMeasure
{
public:
    virtual ~TextMeasure() = default;
    /// The advance width of `text` set in `typeface` at `height`.
    virtual double width(const std::wstring& typeface, const std::wstring& text, double height) const = 0;
    /// The distance between the baselines of two lines of a multi-line text at `height`.
    virtual double lineSpacing(const std::wstring& typeface, double height) const = 0;
};

/// Measures with fixed proportions of the height; used where no font is at hand.
std::shared_ptr<const TextMeasure> proportionalMeasure();

} // namespace kv::cadhost
