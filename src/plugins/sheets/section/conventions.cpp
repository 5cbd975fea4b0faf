#include "plugins/sheets/section/conventions.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "constants/codes.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "geology/columns/column_calc_controller.h"
#include "geology/columns/layer_block.h"
#include "model/host/isettings.h"
#include "model/project/idb_project.h"
#include "plugins/sheets/section/column_cells_drawing.h"
#include "plugins/sheets/section/column_layout.h"
#include "plugins/sheets/section/hatch_entries.h"
#include "plugins/sheets/section/sheet_frames.h"

#include <algorithm>

namespace kv {

namespace {

const SpacePoint kNoColour{0, 0, 0};

/// The column is written this far left of the frame's right edge and below its top.
constexpr float kDrawRightMargin = 10;
constexpr float kDrawTopDrop = 50;
/// It is moved into the middle of the band below this drop from the frame's top, this far left of
/// the frame's right edge.
constexpr float kBandTopDrop = 40;
constexpr float kBandRightMargin = 20;
/// The column reaches this high above its drawing place (titles and header) and this far below its
/// rows, with the margins the window was always taken with.
constexpr float kWindowTopDrop = 7;
constexpr float kWindowSideMargin = 3;
constexpr float kWindowBelowRows = 11;

/// With a stratigraphic column of IGEs the conventions show their indices and are wider.
float conventionsWidth(const IDBProject& project)
{
    return project.getStratigraphicIges().empty() ? 155.f : 175.f;
}

SpacePoint middleOf(const SpacePoint& a, const SpacePoint& b)
{
    return {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
}

void drawCell(SectionSheet& sheet, IgkColumnCode code, const IgkCell& cell)
{
    switch (cell.kind) {
    case IgkCellKind::Header:
        drawHeaderCell(sheet, cell);
        break;
    case IgkCellKind::Text:
        writeTextCell(sheet, cell, code);
        break;
    case IgkCellKind::Entries:
        if (const auto* index = dynamic_cast<const KVIndexCell*>(&cell))
            writeIndexCell(sheet, *index);
        else if (code == int(IgkColumnType::SectionHatch))
            drawHatchCell(sheet, cell);
        else if (code == int(IgkColumnType::Ground))
            drawSoilCell(sheet, cell);
        break;
    }
}

/// Where the column's window, centred at `from` from `windowTop` down to `windowBottom`, goes: the
/// middle of the band, raised where a long column would reach into the stamp, though its top never
/// beyond the band's.
SpacePoint clearOfStamp(const SpacePoint& from, float windowTop, float windowBottom, SpacePoint to,
                        float bandTop, float stampTop)
{
    const float below = from.y - windowBottom;
    const float above = windowTop - from.y;
    if (to.y - below < stampTop)
        to.y = std::max(to.y, std::min(stampTop + below, bandTop - above));
    return to;
}

} // namespace

void writeIndexCell(SectionSheet& sheet, const KVIndexCell& cell)
{
    for (const ColumnLayerItem& item : layoutIndexBlocks(sheet.cad, cell.items)) {
        sheet.cad.addPolyline(buildOutline(item.block, kIndexCellWidth, true), kNoColour, 0, false,
                              sheet.layers().linesLayer());
        writeIndexTexts(sheet.cad, item, sheet.layers().textLayer());
    }
}

std::optional<SheetBox> writeConventions(SectionSheet& sheet, const std::wstring& sectionName,
                                         const SheetBox& outerFrame)
{
    const ColumnCalcController* columns = sheet.input.columns;
    if (!columns)
        return std::nullopt;
    const float top = outerFrame.upperLeft.y;
    const float right = outerFrame.lowerRight.x;
    const float bottom = outerFrame.lowerRight.y;
    const float width = conventionsWidth(*sheet.input.project);
    const SpacePoint place{right - width - kDrawRightMargin, top - kDrawTopDrop, 0};

    const auto rows = float(columns->calcColumns(columns->getSectionIgeNames(sectionName)).size());
    const float rowHeight = float(sheet.input.settings->get(kConventionsCellHeightSection));
    const SpacePoint windowFirst{place.x - kWindowSideMargin, top - kWindowTopDrop, 0};
    const SpacePoint windowSecond{place.x + width + kWindowSideMargin,
                                  place.y - rowHeight * rows - kWindowBelowRows, 0};
    const SpacePoint bandFirst{right - width - kBandRightMargin, top - kBandTopDrop, 0};
    const SpacePoint bandSecond{right, bottom, 0};

    // The moved map shares the calculation's cells; they go back afterwards, so that the section
    // editor and a later write find them where the calculation put them.
    const ColumnMap moved = shiftColumnCells(columns->findColumnEntries(sectionName), place.x, place.y);
    const struct Restore
    {
        const ColumnMap& cells;
        SpacePoint by;
        ~Restore() { shiftColumnCells(cells, by.x, by.y); }
    } restore{moved, {-place.x, -place.y, 0}};
    const auto column = moved.find(sectionName);
    if (column == moved.end())
        return std::nullopt;

    const ColumnCellList& cells = column->second;
    sheet.progress.setText(kWritingText + kLegendProgressText + column->first);
    sheet.progress.setRange(0, int(cells.size()));
    // Only what the column writes moves, so that nothing drawn before under its window tears away.
    const int firstEntity = sheet.cad.countEntities();
    int done = 0;
    for (const auto& [code, cell] : cells) {
        sheet.progress.setValue(++done);
        if (cell)
            drawCell(sheet, code, *cell);
    }
    sheet.cad.update();
    sheet.cad.zoomAll();
    const SpacePoint from = middleOf(windowFirst, windowSecond);
    const SpacePoint to = clearOfStamp(from, windowFirst.y, windowSecond.y, middleOf(bandFirst, bandSecond),
                                       bandFirst.y, stampTopOf(outerFrame));
    sheet.cad.moveEntitiesFrom(firstEntity, from, to);
    const float dx = to.x - from.x, dy = to.y - from.y;
    return SheetBox{{windowFirst.x + dx, windowFirst.y + dy, 0},
                    {windowSecond.x + dx, windowSecond.y + dy, 0}};
}

} // namespace kv
