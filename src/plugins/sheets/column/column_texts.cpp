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
/// A borehole's descriptions span 75. They are measured as wide as they are written, so that the
/// CAD program breaks their lines where the measure did, and that narrower than the outline by more
/// than its bends at 5 % and 95 % take, so that a line as wide as its room stays clear of them.
constexpr float kSoilOutlineWidth = 75;
constexpr float kSoilTextWidth = 66;

/// One that fits its layer hangs below the layer's top.
const SoilLayout& soilLayout()
{
    static const SoilLayout layout{kSoilOutlineWidth, kSoilTextWidth, false, kCadCipherStyleName};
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

/// The box the item's texts take turned a quarter turn about its first part; the zero box when the
/// item has no text.
SheetBox measureUprightIndexTexts(CADWriteColumnController& cad, const ColumnLayerItem& item)
{
    const std::optional<SpacePoint> pivot = firstIndexAnchor(item);
    if (!pivot)
        return {};
    IndexCollection collecting(cad);
    measureIndexTexts(cad, item, kColumnTextHeight, true);
    return cad.measureRotatedIndexBlock(*pivot, kCadStyleKVIndexName);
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
    // Turning moves every part with its anchor, so an upright index is laid out by its turned box.
    IndexPlacement turned;
    if (upright)
        turned = [&cad](const ColumnLayerItem& item) { return measureUprightIndexTexts(cad, item); };
    const std::vector<ColumnLayerItem> items = layoutIndexBlocks(cad, cell.items, turned);
    for (const ColumnLayerItem& item : items) {
        const std::vector<SpacePoint> outline = buildOutline(item.block, kIndexCellWidth, true);
        sheet.reach(outline);
        cad.addPolyline(outline, kNoColour, 0, false, L"");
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
        const std::vector<SpacePoint> outline = buildOutline(entry.block, kSoilOutlineWidth, true);
        sheet.reach(outline);
        cad.addPolyline(outline, kNoColour, 0, false, L"");
        cad.addMText(entry.text, entry.block.textPoint, kSoilTextWidth, kColumnTextHeight, false, kNoColour,
                     kCadCipherStyleName, L"");
    }
}

} // namespace kv
