#include "plugins/sheets/column/column_symbols.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "plugins/sheets/sheet_output.h"

#include <string>

namespace kv {

namespace {

const SpacePoint kNoColour{0, 0, 0};
const SpacePoint kBlue{0, 0, 1};
/// The consistency code drawn as a line down the middle of its strip instead of a hatch.
constexpr int kLineConsistencyCode = 3;
constexpr float kMarkTextWidth = 16.5f;
constexpr float kMarkTextHeight = 2;
/// A mark's texts start this far right of its point; with two texts, one stands above the level
/// and one below it.
constexpr float kMarkTextX = 7.5f;
constexpr float kUpperTextY = 2;
constexpr float kLowerTextY = -2.5f;

/// The corners of a rectangle from its lower left, up, right and down again.
std::vector<SpacePoint> cornersOf(const PlaneRect& r)
{
    const float x = r.getX(), y = r.getY(), w = r.getWidth(), h = r.getHeight();
    return {{x, y, 0}, {x, y + h, 0}, {x + w, y + h, 0}, {x + w, y, 0}};
}

SpacePoint offset(const SpacePoint& p, float dx, float dy)
{
    return {p.x + dx, p.y + dy, 0};
}

void writeMarkText(ColumnSheet& sheet, const std::wstring& text, const SpacePoint& at,
                   const SpacePoint& colour)
{
    sheet.cad.addMText(text, at, kMarkTextWidth, kMarkTextHeight, false, colour, kCadCipherStyleName, L"");
}

void writeConsistencyStrip(ColumnSheet& sheet, const IgkConsistencyStrip& strip)
{
    const PlaneRect& r = strip.rect;
    sheet.cad.addRectangle(r, L"");
    if (strip.code == kLineConsistencyCode) {
        const float middle = r.getX() + r.getWidth() * 0.5f;
        sheet.cad.addLine({middle, r.getY(), 0}, {middle, r.getY() + r.getHeight(), 0}, L"");
    } else {
        sheet.cad.addHatchWithAngle(cornersOf(r), strip.code, L"");
    }
}

/// A hatch strip in its own colour, or in that of its background code when it has none. A ground
/// code without a pattern leaves the strip unhatched.
void writeHatchStrip(ColumnSheet& sheet, const HatchEntry& entry)
{
    sheet.cad.addRectangle(entry.rect, L"");
    const SpacePoint colour = entry.colour == std::array<int, 3>{0, 0, 0}
                                  ? backgroundColour(entry.backgroundCode)
                                  : sheetColour(entry.colour);
    sheet.cad.addHatchFromPoints(cornersOf(entry.rect), entry.hatchCode,
                                 static_cast<double>(sheet.settings().get(kScaleHatchingColumn)), colour,
                                 L"");
}

/// A filled triangle with its tip on the level, a tick above it, the leader and depth and date.
void writeWaterMark(ColumnSheet& sheet, const IgkWaterEntry& entry, const SpacePoint& colour)
{
    const SpacePoint& p = entry.point;
    sheet.cad.addSolid({offset(p, 1.5f, 1.5f), offset(p, 3, 0), offset(p, 4.5f, 1.5f), offset(p, 4.5f, 1.5f)},
                       colour, L"");
    sheet.cad.addColouredLine(offset(p, 3, 1.5f), offset(p, 3, 2.5f), colour, L"");
    sheet.cad.addColouredLine(offset(p, 5.5f, 0), offset(p, 13, 0), colour, L"");
    writeMarkText(sheet, entry.depthText, offset(p, kMarkTextX, kUpperTextY), colour);
    writeMarkText(sheet, entry.dateText, offset(p, kMarkTextX, kLowerTextY), colour);
}

void writeSampleSymbol(ColumnSheet& sheet, const IgkSampleEntry& entry)
{
    const SpacePoint& p = entry.point;
    switch (entry.kind) {
    case SampleKind::Disturbed:
        sheet.cad.addSolid({offset(p, 0.5f, 0), offset(p, 2, 1.5f), offset(p, 3.5f, 0), offset(p, 3.5f, 0)},
                           kNoColour, L"");
        break;
    case SampleKind::Monolith:
        // A solid joins its points 1, 2, 4, 3: the third lies opposite the first.
        sheet.cad.addSolid(
            {offset(p, 0.5f, 0), offset(p, 3.5f, 0), offset(p, 0.5f, 2.5f), offset(p, 3.5f, 2.5f)}, kNoColour,
            L"");
        break;
    case SampleKind::Bulk:
        sheet.cad.addFilledCircle(offset(p, 2.5f, 1.5f), 1.5f, kNoColour, L"");
        break;
    }
}

/// The symbol of its kind and its depth on the level; with numbers on, a leader with the
/// laboratory number above it and the depth below. A sample without a number keeps the leader and
/// has its depth above it, so that the leader never strikes the depth through.
void writeSampleMark(ColumnSheet& sheet, const IgkSampleEntry& entry)
{
    writeSampleSymbol(sheet, entry);
    const SpacePoint& p = entry.point;
    if (!sheet.settings().get(kIsNumberTestsIgk)) {
        writeMarkText(sheet, entry.depthText, offset(p, kMarkTextX, 0), kNoColour);
        return;
    }
    sheet.cad.addPlainLine(offset(p, 5.5f, 0), offset(p, 11, 0));
    if (entry.labNumber == 0) {
        writeMarkText(sheet, entry.depthText, offset(p, kMarkTextX, kUpperTextY), kNoColour);
        return;
    }
    writeMarkText(sheet, std::to_wstring(entry.labNumber), offset(p, kMarkTextX, kUpperTextY), kNoColour);
    writeMarkText(sheet, entry.depthText, offset(p, kMarkTextX, kLowerTextY), kNoColour);
}

} // namespace

void writeSectionCell(ColumnSheet& sheet, const IgkSectionCell& cell)
{
    for (const IgkConsistencyStrip& strip : cell.consistency)
        writeConsistencyStrip(sheet, strip);
    for (const HatchEntry& entry : cell.hatches)
        writeHatchStrip(sheet, entry);
}

void writeWatersCell(ColumnSheet& sheet, const IgkWatersCell& cell)
{
    sheet.cad.addRectangle(cell.rect, L"");
    const SpacePoint colour = sheet.settings().get(kIsBlueLabelIgk) ? kBlue : kNoColour;
    for (const IgkWaterEntry& entry : cell.entries)
        writeWaterMark(sheet, entry, colour);
}

void writeTestsCell(ColumnSheet& sheet, const IgkTestsCell& cell)
{
    sheet.cad.addRectangle(cell.rect, L"");
    for (const IgkSampleEntry& entry : cell.entries)
        writeSampleMark(sheet, entry);
}

} // namespace kv
