#include "platform/drawing/host/text_layout.h"

#include "platform/text.h"

namespace kv::cadhost {

namespace {

/// Fixed proportions of Times-like faces: an average advance of half the height, lines 1.667
/// heights apart, as CAD programs space multi-line texts.
class ProportionalMeasure : public TextMeasure
{
public:
    double width(const std::wstring&, const std::wstring& text, double height) const override
    {
        return 0.5 * height * double(text.size());
    }
    double lineSpacing(const std::wstring&, double height) const override { return 5.0 / 3.0 * height; }
};

} // namespace

std::shared_ptr<const TextMeasure> proportionalMeasure()
{
    static const auto measure = std::make_shared<const ProportionalMeasure>();
    return measure;
}

std::vector<std::wstring> wrapText(const TextMeasure& measure, const std::wstring& typeface,
                                   const std::wstring& text, double height, double width)
{
    std::vector<std::wstring> lines;
    for (const std::wstring& paragraph : makeSplitVector(text, L'\n')) {
        if (width <= 0) {
            lines.push_back(paragraph);
            continue;
        }
        // Words are measured one by one, so a long paragraph costs no more than its length.
        const double blank = measure.width(typeface, L" ", height);
        std::wstring line;
        double lineWidth = 0;
        for (const std::wstring& word : makeSplitVector(paragraph, L' ')) {
            if (word.empty())
                continue;
            const double wordWidth = measure.width(typeface, word, height);
            if (!line.empty() && lineWidth + blank + wordWidth > width) {
                lines.push_back(std::move(line));
                line.clear();
                lineWidth = 0;
            }
            lineWidth += (line.empty() ? 0 : blank) + wordWidth;
            line += (line.empty() ? L"" : L" ") + word;
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace kv::cadhost
