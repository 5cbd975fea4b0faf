/*
 * Turns the columns of a preset into a row of framed heads and draws them. buildPresetHeads makes
 * the data objects from left to right, presetHeadsExtent gives the box around them, and a
 * GLIgkPresetCellView made from one head draws it. The view works out its colour and text places
 * once, in its constructor, and keeps no link to the head. A changed selection or mark therefore
 * needs new heads and new views.
 */
#include "plugins/logview/presets/preset_preview.h"

#include "constants/columns.h"
#include "constants/igk_columns.h"
#include "platform/text.h"
#include "ui/views/sketch.h"

#include <algorithm>

namespace kv {

namespace {

constexpr float kFirstHeadX = 5;
constexpr float kHeadGap = 0.7f;
constexpr float kHeadBottom = 95;
constexpr float kHeadHeight = 50;
constexpr float kHeadTextSize = 4;
constexpr float kFrameWidth = 2;

/// Where line `k` of `n` starts: upright lines stand side by side about the centre line, a title of
/// three lines centred on it; horizontal lines go down from one size above the centre.
PlanePoint linePosition(const PlanePoint& centre, float size, float width, std::size_t k, std::size_t n,
                        bool upright)
{
    // Upright lines step to the right by size / 1.5. With size 4 the step is about 2.67: three
    // lines start at -2.67, 0 and +2.67 from the centre, while one or two lines start on the
    // centre itself. Half the text's length is taken off y, so that the line is centred along its
    // height.
    if (upright) {
        const float shift = n > 2 ? size / 1.5f : 0;
        return {centre.x - shift + float(k) * size / 1.5f, centre.y - width / 2};
    }
    // With size 4 and a centre at y = 120, three lines get y = 124, 120 and 116, each moved left
    // by half its own width.
    return {centre.x - width / 2, centre.y + size - float(k) * size};
}

} // namespace

GLIgkPresetCellDB::GLIgkPresetCellDB(const PlaneRect& rect, float textSize, bool upright, bool shown,
                                     bool selected, std::vector<std::wstring> lines)
    : GLObjectDB(newId(), L"GLObjectDB", Id{}), rect_(rect), textSize_(textSize), upright_(upright),
      shown_(shown), selected_(selected), lines_(std::move(lines))
{}

PresetHeads buildPresetHeads(const std::vector<IgkPresetColumn>& columns, Language language, int selectedType)
{
    PresetHeads heads;
    float x = kFirstHeadX;
    for (const IgkPresetColumn& column : columns) {
        const auto width = kIgkColumnPreviewWidths.find(column.type);
        const auto title = kIgkColumnTitlesWrapped.find({language, int(column.type)});
        // The skip comes before x is moved, so a left-out column leaves no hole in the row. A type
        // found in both tables also needs an entry in kIgkColumnPreviewFlags, since at() below
        // throws without one.
        if (width == kIgkColumnPreviewWidths.end() || title == kIgkColumnTitlesWrapped.end())
            continue;
        heads.push_back(makeRef<GLIgkPresetCellDB>(PlaneRect(x, kHeadBottom, width->second, kHeadHeight),
                                                   kHeadTextSize, kIgkColumnPreviewFlags.at(column.type),
                                                   column.shown, int(column.type) == selectedType,
                                                   makeSplitVector(title->second, L'\n')));
        // After a first head of width 10 at x = 5, the next one starts at 15.7.
        x += width->second + kHeadGap;
    }
    return heads;
}

std::optional<PlaneRect> presetHeadsExtent(const PresetHeads& heads)
{
    if (heads.empty())
        return std::nullopt;
    const PlaneRect& first = heads.front()->getRect();
    // The box starts from the first head and not from zeros, which would stretch it to the origin:
    // the heads begin at x = 5 and y = 95.
    float minX = first.getX(), minY = first.getY();
    float maxX = minX + first.getWidth(), maxY = minY + first.getHeight();
    for (const auto& head : heads) {
        const PlaneRect& r = head->getRect();
        minX = std::min(minX, r.getX()), minY = std::min(minY, r.getY());
        maxX = std::max(maxX, r.getX() + r.getWidth()), maxY = std::max(maxY, r.getY() + r.getHeight());
    }
    return PlaneRect(minX, minY, maxX - minX, maxY - minY);
}

SpacePoint presetHeadColour(bool shown, bool selected)
{
    if (shown)
        return selected ? SpacePoint{1, 0, 0} : SpacePoint{0, 0, 0};
    return selected ? SpacePoint{1, 0.38f, 0.38f} : SpacePoint{0.75f, 0.75f, 0.75f};
}

GLIgkPresetCellView::GLIgkPresetCellView(const GLIgkPresetCellDB& head, int fontListBase,
                                         const GlyphMetrics* metrics)
    : rect_(head.getRect()), colour_(presetHeadColour(head.isShown(), head.isSelectedColumn()))
{
    const PlanePoint centre = rect_.getCenter();
    const float size = head.getTextSize();
    const auto& lines = head.getLines();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Each line is measured on its own, because its width decides where it must start to be
        // centred. A title's lines of different length so get different starts.
        const float width = computeTextWidth(toNarrowString(lines[k]), metrics, size);
        texts_.push_back(std::make_unique<MGLTextView>(
            lines[k], size, linePosition(centre, size, width, k, lines.size(), head.isUpright()),
            fontListBase, metrics, head.isUpright(), colour_));
    }
}

void GLIgkPresetCellView::draw(Sketch& sketch)
{
    // Colour and line width are set before the edges, as line() takes neither of them.
    sketch.setColour(colour_);
    sketch.setLineWidth(kFrameWidth);
    const float left = rect_.getX(), bottom = rect_.getY();
    const float right = left + rect_.getWidth(), top = bottom + rect_.getHeight();
    const SpacePoint upperLeft{left, top, 0}, upperRight{right, top, 0};
    const SpacePoint lowerRight{right, bottom, 0}, lowerLeft{left, bottom, 0};
    sketch.line(upperLeft, upperRight);
    sketch.line(upperRight, lowerRight);
    sketch.line(lowerRight, lowerLeft);
    sketch.line(lowerLeft, upperLeft);
    for (const auto& text : texts_)
        text->draw(sketch);
}

} // namespace kv
