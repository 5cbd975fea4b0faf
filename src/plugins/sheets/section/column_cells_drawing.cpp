/*
 * Draws header, soil and hatch cells of a column through the sheet's CAD writer, on layers taken
 * from the sheet. Cells arrive as the base type, and each drawing function casts to the kind it
 * needs, so a soil or hatch call on another kind returns without drawing. Soil blocks are laid out
 * afresh before they are drawn, while hatch entries use the rectangles they carry. Moving cells
 * into place is a separate step that has to come before the drawing.
 */
#include "plugins/sheets/section/column_cells_drawing.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "geology/columns/layer_block.h"
#include "plugins/sheets/section/column_layout.h"
#include "plugins/sheets/section/hatch_entries.h"

namespace kv {

namespace {

const SpacePoint kNoColour{0, 0, 0};
constexpr float kHeaderTitleHeight = 2;
constexpr float kHeaderTextHeight = 2.5f;

/// The width of a single-line text as the CAD program sets it.
float measuredWidth(SectionSheet& sheet, const std::wstring& text, float height)
{
    // An empty text counts as 0 wide without asking the CAD program.
    if (text.empty())
        return 0;
    const TextExtent extent = sheet.cad.addMeasuredText(text, {0, 0, 0}, height);
    return extent.lowerRight.x - extent.upperLeft.x;
}

/// A header text ending at the rectangle's right edge, `drop` below its top.
void writeHeaderText(SectionSheet& sheet, const PlaneRect& rect, const std::wstring& text, float drop,
                     const std::wstring& style, const std::wstring& layer)
{
    // The start is the right edge less the measured width, and the box is twice that width so that
    // the line has room and does not wrap. With a right edge at 100 and a text 30 wide, it starts
    // at 70 in a box 60 wide.
    const float width = measuredWidth(sheet, text, kHeaderTextHeight);
    const SpacePoint at{rect.getX() + rect.getWidth() - width, rect.getY() + rect.getHeight() - drop, 0};
    sheet.cad.addMText(text, at, 2 * width, kHeaderTextHeight, false, kNoColour, style, layer);
}

} // namespace

ColumnMap shiftColumnCells(const ColumnMap& columns, float dx, float dy)
{
    // This copies the map but not the cells behind its pointers. A second call with the negated
    // offsets therefore puts the cells back; null cells are passed over.
    ColumnMap shifted = columns;
    for (auto& [name, cells] : shifted)
        for (auto& [code, cell] : cells)
            if (cell)
                cell->moveBy(dx, dy);
    return shifted;
}

void drawHeaderCell(SectionSheet& sheet, const IgkCell& cell)
{
    const std::wstring& texts = sheet.layers().textLayer();
    sheet.cad.addRectangle(cell.rect, L"");
    sheet.cad.addMText(cell.text, centreOf(cell.rect), cell.rect.getWidth(), kHeaderTitleHeight, false,
                       kNoColour, L"", texts);
    // A header of another type keeps just the frame and title drawn above.
    const auto* header = dynamic_cast<const IgkCommonHeaderCell*>(&cell);
    if (!header)
        return;
    writeHeaderText(sheet, cell.rect, header->collarElevation, 5, L"", texts);
    writeHeaderText(sheet, cell.rect, header->totalDepth, 10, kCadCipherStyleName, L"");
    writeHeaderText(sheet, cell.rect, header->verticalScale, 15, L"", texts);
}

void drawSoilCell(SectionSheet& sheet, const IgkCell& cell)
{
    const auto* ground = dynamic_cast<const IgkGroundCell*>(&cell);
    if (!ground)
        return;
    for (const SoilEntry& entry : layoutSoilEntries(sheet.cad, ground->entries)) {
        sheet.cad.addPolyline(buildOutline(entry.block, kSoilCellWidth, true), kNoColour, 0, false,
                              sheet.layers().linesLayer());
        if (!entry.text.empty())
            sheet.cad.addMText(entry.text, entry.block.textPoint, kSoilTextWriteWidth, kColumnTextHeight,
                               false, kNoColour, L"", sheet.layers().textLayer());
    }
}

void drawHatchCell(SectionSheet& sheet, const IgkCell& cell)
{
    const auto* hatches = dynamic_cast<const IgkHatchCell*>(&cell);
    if (!hatches)
        return;
    for (const HatchEntry& entry : hatches->entries) {
        sheet.cad.addRectangle(entry.rect, sheet.layers().linesLayer());
        // Three zeros stand for "no own colour", so the background code decides the hatch colour.
        if (entry.colour == std::array<int, 3>{0, 0, 0})
            writeBackgroundHatchEntry(sheet, entry);
        else
            writeColouredHatchEntry(sheet, entry);
    }
}

} // namespace kv
