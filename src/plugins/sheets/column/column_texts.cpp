#include "plugins/sheets/column/column_texts.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "constants/settings_keys.h"
#include "geology/columns/layer_block.h"
#include "model/host/isettings.h"
#include "plugins/sheets/section/column_layout.h"

namespace kv {

namespace {

const SpacePoint kNoColour{0, 0, 0};
/// A borehole's descriptions span 75 and are written 70 wide, so that they keep clear of the
/// outline; one that fits its layer hangs below the layer's top.
constexpr float kSoilOutlineWidth = 75;
constexpr float kSoilTextWidth = 70;

const SoilLayout& soilLayout()
{
    static const SoilLayout layout{kSoilOutlineWidth, false, kCadCipherStyleName};
    return layout;
}

bool indexIsUpright(const ColumnSheet& sheet)
{
    return sheet.settings().get(kKvIndexIgk) != int(KVIndexOrientation::Horizontal);
}

/// Collects the index texts written while it lives, also when a step fails on the way.
class IndexCollection
{
public:
    explicit IndexCollection(CADWriteColumnController& cad) : cad_(cad) { cad_.beginIndexCollection(); }
    ~IndexCollection() { cad_.endIndexCollection(); }
    IndexCollection(const IndexCollection&) = delete;
    IndexCollection& operator=(const IndexCollection&) = delete;

private:
    CADWriteColumnController& cad_;
};

/// The box of the item's texts, level and turned about the first part's anchor together; the zero
/// box when the item has no text.
SheetBox measureUprightIndexTexts(CADWriteColumnController& cad, const ColumnLayerItem& item)
{
    const std::optional<SpacePoint> pivot = firstIndexAnchor(item);
    if (!pivot)
        return {};
    IndexCollection collecting(cad);
    const SheetBox level = measureIndexTexts(cad, item, kColumnTextHeight, true);
    const SheetBox turned = cad.measureRotatedIndexBlock(*pivot, kCadStyleKVIndexName);
    return {getTopLeftCorner({level, turned}), getBottomRightCorner({level, turned})};
}

/// An upright index keeps every block as it is: the items only learn the box of their texts.
std::vector<ColumnLayerItem> layoutUprightIndex(CADWriteColumnController& cad,
                                                const std::vector<ColumnLayerItem>& items)
{
    std::vector<ColumnLayerItem> laid = items;
    for (ColumnLayerItem& item : laid) {
        const SheetBox box = measureUprightIndexTexts(cad, item);
        item.block.textTopLeft = box.upperLeft;
        item.block.textBottomRight = box.lowerRight;
        item.block.textPoint = {(box.upperLeft.x + box.lowerRight.x) / 2,
                                (box.upperLeft.y + box.lowerRight.y) / 2, 0};
    }
    return laid;
}

/// The item's texts turned a quarter turn about the anchor of its first part: written level,
/// gathered into a block, turned and taken apart again.
void writeUprightIndexTexts(CADWriteColumnController& cad, const ColumnLayerItem& item)
{
    const std::optional<SpacePoint> pivot = firstIndexAnchor(item);
    if (!pivot)
        return;
    IndexCollection collecting(cad);
    writeIndexTexts(cad, item, L"");
    cad.insertRotatedIndexBlock(*pivot, kCadStyleKVIndexName);
}

} // namespace

void writeIndexCell(ColumnSheet& sheet, const KVIndexCell& cell)
{
    CADWriteColumnController& cad = sheet.cad;
    const bool upright = indexIsUpright(sheet);
    const std::vector<ColumnLayerItem> items =
        upright ? layoutUprightIndex(cad, cell.items) : layoutIndexBlocks(cad, cell.items);
    for (const ColumnLayerItem& item : items) {
        cad.addPolyline(buildOutline(item.block, kIndexCellWidth, true), kNoColour, 0, false, L"");
        if (upright)
            writeUprightIndexTexts(cad, item);
        else
            writeIndexTexts(cad, item, L"");
    }
}

void writeSoilCell(ColumnSheet& sheet, const IgkGroundCell& cell)
{
    CADWriteColumnController& cad = sheet.cad;
    for (const SoilEntry& entry : layoutSoilEntries(cad, cell.entries, soilLayout())) {
        cad.addPolyline(buildOutline(entry.block, kSoilOutlineWidth, true), kNoColour, 0, false, L"");
        cad.addMText(entry.text, entry.block.textPoint, kSoilTextWidth, kColumnTextHeight, false, kNoColour,
                     kCadCipherStyleName, L"");
    }
}

} // namespace kv
