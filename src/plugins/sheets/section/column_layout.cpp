/*
 * Measures column texts through the CAD program and fits the layer blocks around them, so the
 * result depends on real text sizes. Both layouts work on a copy from top to bottom: measure the
 * text, take the upper line from the block above, and, where needed, reshape the block and centre
 * the text. Each block reads its already finished predecessor, so the order of the loop matters.
 * An index item carries several numbered texts whose anchors and rectangles have to move together
 * with the block's text box, whereas a soil entry has a single text. The outlines are left to the
 * callers to draw.
 */
#include "plugins/sheets/section/column_layout.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_codes.h"
#include "constants/cad_vocabulary.h"
#include "geology/columns/layer_block.h"
#include "model/entities/list_extremes.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <map>

namespace kv {

namespace {

/// A soil text is measured with its middle this far below the block's top.
constexpr float kSoilTextDrop = 2;
/// The least room between two index parts on one line of the grid.
constexpr float kIndexTextGap = 0.3f;

SpacePoint centreOf(const SpacePoint& topLeft, const SpacePoint& bottomRight)
{
    return {(topLeft.x + bottomRight.x) / 2, (topLeft.y + bottomRight.y) / 2, 0};
}

void movePoint(SpacePoint& point, const SpacePoint& d)
{
    point.x += d.x;
    point.y += d.y;
    point.z += d.z;
}

/// The item's texts with their rectangles and anchors, not its block.
void moveTexts(ColumnLayerItem& item, const SpacePoint& d)
{
    for (auto& [number, rect] : item.rects)
        rect.origin.add({d.x, d.y});
    for (auto& [number, anchor] : item.anchors)
        movePoint(anchor, d);
}

/// Moves the block's text box by the offset that centres it; its point goes to the box's centre.
SpacePoint centreText(ColumnLayerBlock& block, float width)
{
    // The offset is returned so that the caller can move an item's separate index texts by the
    // same amount; otherwise box and texts would drift apart.
    const SpacePoint d = textCentringOffset(block, width);
    movePoint(block.textTopLeft, d);
    movePoint(block.textBottomRight, d);
    block.textPoint = centreOf(block.textTopLeft, block.textBottomRight);
    return d;
}

void setTextBox(ColumnLayerBlock& block, const SheetBox& box)
{
    block.textTopLeft = box.upperLeft;
    block.textBottomRight = box.lowerRight;
    block.textPoint = centreOf(box.upperLeft, box.lowerRight);
}

/// The block under `previous` (itself for the first) reshaped for its text.
ColumnLayerBlock insetUnder(const ColumnLayerBlock* previous, const ColumnLayerBlock& block)
{
    // A later block is reshaped against its predecessor, so that the line they share is taken into
    // account; the first has nothing above it.
    return previous ? insetEndsAlt(*previous, block) : insetEnds(block);
}

// Gathers both corners of each box along one axis, chosen by the member pointer, so that the
// extremes hold whichever corner is the greater.
std::list<float> coordinates(const std::vector<SheetBox>& boxes, float SpacePoint::*axis)
{
    std::list<float> values;
    for (const SheetBox& box : boxes) {
        values.push_back(box.upperLeft.*axis);
        values.push_back(box.lowerRight.*axis);
    }
    return values;
}

std::map<int, SheetBox> measureEachIndexText(CADWriteController& cad, const ColumnLayerItem& item,
                                             float height, bool translate)
{
    // Empty texts get no box, so the numbers used to look up a box must come from this map and not
    // from the item's texts.
    std::map<int, SheetBox> boxes;
    for (const auto& [number, text] : item.texts) {
        if (text.empty())
            continue;
        boxes.emplace(number,
                      cad.addMeasuredMText(translate ? translateCharacters(text) : text,
                                           indexTextAnchor(item, number), indexTextWidth(item, number),
                                           height, translate ? kCadStyleKVIndexName : std::wstring{}));
    }
    return boxes;
}

SheetBox unionOf(const std::map<int, SheetBox>& boxes)
{
    std::vector<SheetBox> all;
    all.reserve(boxes.size());
    for (const auto& [number, box] : boxes)
        all.push_back(box);
    return {getTopLeftCorner(all), getBottomRightCorner(all)};
}

/// Moves apart the parts that stand on one line of the index grid where the CAD program sets them
/// wider than their cells, with their anchors and rectangles.
void spreadIndexTexts(ColumnLayerItem& item, std::map<int, SheetBox>& boxes)
{
    // Texts share a line only when their anchor heights are exactly equal; those without an anchor
    // are grouped at height 0. A line comes into being with its first number, so none is empty and
    // a pivot is always found.
    std::map<float, std::vector<int>> lines; // the texts of each line of the grid, by its height
    for (const auto& [number, box] : boxes)
        lines[item.anchors.contains(number) ? item.anchors.at(number).y : 0.f].push_back(number);
    const float middle = (item.block.first.x + item.block.second.x) / 2;
    for (auto& [y, numbers] : lines) {
        // Sorting by left edge makes neighbours in the list neighbours on the sheet, which both
        // passes below rely on.
        std::ranges::sort(numbers, {}, [&](int n) { return boxes.at(n).upperLeft.x; });
        // The text nearest the middle stays; those beside it move out until they clear it.
        const auto pivot = std::ranges::min_element(numbers, {}, [&](int n) {
            const SheetBox& box = boxes.at(n);
            return std::fabs((box.upperLeft.x + box.lowerRight.x) / 2 - middle);
        });
        // Box, anchor and rectangle move as one: the box serves the next comparison, the anchor
        // the writing, and the rectangle stays with its text.
        auto shift = [&](int number, float dx) {
            SheetBox& box = boxes.at(number);
            box.upperLeft.x += dx;
            box.lowerRight.x += dx;
            if (auto anchor = item.anchors.find(number); anchor != item.anchors.end())
                anchor->second.x += dx;
            if (auto rect = item.rects.find(number); rect != item.rects.end())
                rect->second.origin.x += dx;
        };
        // Going outwards, each text is compared with a neighbour that has already been moved, so a
        // push carries on along the line. With the pivot at 0 to 6 and others at 5 to 9 and 9 to
        // 12, the second moves by 1.3 to 6.3 to 10.3, and the third by 1.6 to 10.6 to 13.6.
        for (auto right = pivot + 1; right != numbers.end(); ++right)
            if (const float overlap =
                    boxes.at(*(right - 1)).lowerRight.x + kIndexTextGap - boxes.at(*right).upperLeft.x;
                overlap > 0)
                shift(*right, overlap);
        // The same to the left, with negative shifts. The pivot itself stays put, so both passes
        // start from the same fixed box.
        for (auto left = pivot; left != numbers.begin(); --left)
            if (const float overlap =
                    boxes.at(*(left - 1)).lowerRight.x + kIndexTextGap - boxes.at(*left).upperLeft.x;
                overlap > 0)
                shift(*(left - 1), -overlap);
    }
}

} // namespace

SpacePoint indexTextAnchor(const ColumnLayerItem& item, int number)
{
    const auto anchor = item.anchors.find(number);
    return anchor == item.anchors.end() ? SpacePoint{} : anchor->second;
}

float indexTextWidth(const ColumnLayerItem& item, int number)
{
    const auto rect = item.rects.find(number);
    return rect == item.rects.end() ? 0.f : rect->second.getWidth();
}

SpacePoint getTopLeftCorner(const std::vector<SheetBox>& boxes)
{
    // Y grows upwards on the sheet, so the top is the greatest y and the left the least x.
    return {getListMinimum(coordinates(boxes, &SpacePoint::x)),
            getListMaximum(coordinates(boxes, &SpacePoint::y)), 0};
}

SpacePoint getBottomRightCorner(const std::vector<SheetBox>& boxes)
{
    return {getListMaximum(coordinates(boxes, &SpacePoint::x)),
            getListMinimum(coordinates(boxes, &SpacePoint::y)), 0};
}

std::optional<SpacePoint> firstIndexAnchor(const ColumnLayerItem& item)
{
    // A non-empty text without an anchor still answers, with the zero point; no value means that
    // there was no text to write.
    for (const auto& [number, text] : item.texts)
        if (!text.empty())
            return indexTextAnchor(item, number);
    return std::nullopt;
}

SheetBox measureIndexTexts(CADWriteController& cad, const ColumnLayerItem& item, float height, bool translate)
{
    return unionOf(measureEachIndexText(cad, item, height, translate));
}

void writeIndexTexts(CADWriteController& cad, const ColumnLayerItem& item, const std::wstring& layer)
{
    for (const auto& [number, text] : item.texts) {
        if (text.empty())
            continue;
        // Characters, style, height and width are the same as in the measuring done by
        // layoutIndexBlocks, so the texts take up the room that was laid out for them.
        cad.addMText(translateCharacters(text), indexTextAnchor(item, number), indexTextWidth(item, number),
                     kColumnTextHeight, false, {0, 0, 0}, kCadStyleKVIndexName, layer);
    }
}

SoilEntry copyBlockCentred(const SoilEntry& entry, float width)
{
    SoilEntry centred = entry;
    centreText(centred.block, width);
    return centred;
}

ColumnLayerItem copyItemCentred(const ColumnLayerItem& item)
{
    ColumnLayerItem centred = item;
    // The block is centred first, and the offset that took is then applied to the texts.
    moveTexts(centred, centreText(centred.block, kIndexCellWidth));
    return centred;
}

std::vector<ColumnLayerItem> layoutIndexBlocks(CADWriteController& cad,
                                               const std::vector<ColumnLayerItem>& items,
                                               const IndexPlacement& placed)
{
    // The copy never changes size, so the references and pointers into it stay valid throughout
    // the loop.
    std::vector<ColumnLayerItem> laid = items;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        ColumnLayerItem& item = laid[i];
        std::map<int, SheetBox> boxes = measureEachIndexText(cad, item, kColumnTextHeight, true);
        // Spreading comes before the box is taken, so that both the union and a given placement
        // see the parts where they will finally stand.
        spreadIndexTexts(item, boxes);
        setTextBox(item.block, placed ? placed(item) : unionOf(boxes));
        const ColumnLayerBlock* previous = i == 0 ? nullptr : &laid[i - 1].block;
        const ColumnLayerBlock adopted = adoptNeighbourPoints(previous ? *previous : item.block, item.block);
        // Taking over the neighbour's points can move the text point, and the texts follow by the
        // difference in height. This has to happen before the block is replaced, since the old
        // text point is needed for it.
        moveTexts(item, {0, adopted.textPoint.y - item.block.textPoint.y, 0});
        item.block = adopted;
        // A block that still contains its points is left alone, and its texts keep their place.
        // Any other is first reshaped and then centred, because the centring works on the new
        // outline.
        if (!containsOwnPoints(item.block)) {
            item.block = insetUnder(previous, item.block);
            item = copyItemCentred(item);
        }
    }
    return laid;
}

std::vector<SoilEntry> layoutSoilEntries(CADWriteController& cad, const std::vector<SoilEntry>& entries,
                                         const SoilLayout& layout)
{
    std::vector<SoilEntry> laid = entries;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        SoilEntry& entry = laid[i];
        ColumnLayerBlock& block = entry.block;
        // The measuring point lies in the middle of the upper line's span and 2 below its first
        // point: ends at x 0 and 120 with the first at y 50 give (60, 48).
        const SpacePoint measureAt{(block.first.x + block.second.x) / 2, block.first.y - kSoilTextDrop, 0};
        // An empty text has no size: its box is its measuring point, and its block keeps its shape.
        setTextBox(block, entry.text.empty()
                              ? SheetBox{measureAt, measureAt}
                              : cad.addMeasuredMText(entry.text, measureAt, layout.measureWidth,
                                                     kColumnTextHeight, layout.textStyle));
        // The first block has none above it and is passed as its own neighbour.
        const ColumnLayerBlock* previous = i == 0 ? nullptr : &laid[i - 1].block;
        block = adoptNeighbourPoints(previous ? *previous : block, block);
        // A text that keeps its place must also keep clear of the lines, or it reads as crossed.
        if (layout.centreEvery || !holdsText(block)) {
            // Reshaping comes before centring, which needs the final outline. Assigning the whole
            // entry also updates `block`, which refers to its member, so the next round sees the
            // centred block.
            block = insetUnder(previous, block);
            entry = copyBlockCentred(entry, layout.outlineWidth);
        }
    }
    return laid;
}

} // namespace kv
