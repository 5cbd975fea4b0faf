#include "plugins/sheets/section/column_layout.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_codes.h"
#include "constants/cad_vocabulary.h"
#include "geology/columns/layer_block.h"
#include "model/entities/list_extremes.h"

#include <list>

namespace kv {

namespace {

/// A soil text is measured with its middle this far below the block's top.
constexpr float kSoilTextDrop = 2;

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
    return previous ? insetEndsAlt(*previous, block) : insetEnds(block);
}

std::list<float> coordinates(const std::vector<SheetBox>& boxes, float SpacePoint::*axis)
{
    std::list<float> values;
    for (const SheetBox& box : boxes) {
        values.push_back(box.upperLeft.*axis);
        values.push_back(box.lowerRight.*axis);
    }
    return values;
}

} // namespace

SpacePoint getTopLeftCorner(const std::vector<SheetBox>& boxes)
{
    return {getListMinimum(coordinates(boxes, &SpacePoint::x)),
            getListMaximum(coordinates(boxes, &SpacePoint::y)), 0};
}

SpacePoint getBottomRightCorner(const std::vector<SheetBox>& boxes)
{
    return {getListMaximum(coordinates(boxes, &SpacePoint::x)),
            getListMinimum(coordinates(boxes, &SpacePoint::y)), 0};
}

SheetBox measureIndexTexts(SectionSheet& sheet, const ColumnLayerItem& item, float height, bool translate)
{
    std::vector<SheetBox> boxes;
    for (const auto& [number, text] : item.texts) {
        if (text.empty())
            continue;
        const auto anchor = item.anchors.find(number);
        const auto rect = item.rects.find(number);
        boxes.push_back(
            sheet.cad.addMeasuredMText(translate ? translateCharacters(text) : text,
                                       anchor == item.anchors.end() ? SpacePoint{} : anchor->second,
                                       rect == item.rects.end() ? 0.f : rect->second.getWidth(), height,
                                       translate ? kCadStyleKVIndexName : std::wstring{}));
    }
    return {getTopLeftCorner(boxes), getBottomRightCorner(boxes)};
}

SoilEntry copyBlockCentred(const SoilEntry& entry)
{
    SoilEntry centred = entry;
    centreText(centred.block, kSoilCellWidth);
    return centred;
}

ColumnLayerItem copyItemCentred(const ColumnLayerItem& item)
{
    ColumnLayerItem centred = item;
    moveTexts(centred, centreText(centred.block, kIndexCellWidth));
    return centred;
}

std::vector<ColumnLayerItem> layoutIndexBlocks(SectionSheet& sheet, const std::vector<ColumnLayerItem>& items)
{
    std::vector<ColumnLayerItem> laid = items;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        ColumnLayerItem& item = laid[i];
        setTextBox(item.block, measureIndexTexts(sheet, item, kColumnTextHeight, true));
        const ColumnLayerBlock* previous = i == 0 ? nullptr : &laid[i - 1].block;
        const ColumnLayerBlock adopted = adoptNeighbourPoints(previous ? *previous : item.block, item.block);
        moveTexts(item, {0, adopted.textPoint.y - item.block.textPoint.y, 0});
        item.block = adopted;
        if (!containsOwnPoints(item.block)) {
            item.block = insetUnder(previous, item.block);
            item = copyItemCentred(item);
        }
    }
    return laid;
}

std::vector<SoilEntry> layoutSoilEntries(SectionSheet& sheet, const std::vector<SoilEntry>& entries)
{
    std::vector<SoilEntry> laid = entries;
    for (std::size_t i = 0; i < laid.size(); ++i) {
        SoilEntry& entry = laid[i];
        ColumnLayerBlock& block = entry.block;
        const SpacePoint measureAt{(block.first.x + block.second.x) / 2, block.first.y - kSoilTextDrop, 0};
        // An empty text has no box, and its block keeps its shape.
        setTextBox(block, entry.text.empty()
                              ? SheetBox{}
                              : sheet.cad.addMeasuredMText(entry.text, measureAt, kSoilTextMeasureWidth,
                                                           kColumnTextHeight));
        const ColumnLayerBlock* previous = i == 0 ? nullptr : &laid[i - 1].block;
        block = insetUnder(previous, adoptNeighbourPoints(previous ? *previous : block, block));
        entry = copyBlockCentred(entry);
    }
    return laid;
}

} // namespace kv
