#include "plugins/sheets/column/column_symbols.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "constants/settings_keys.h"
#include "model/host/isettings.h"
#include "plugins/sheets/sheet_output.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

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

/// A mark's texts keep this far inside their cell's upper and lower lines.
constexpr float kMarkTextMargin = 0.25f;
/// A mark's texts keep this far from their column's sides.
constexpr float kMarkTextSideMargin = 1;
/// The texts of water levels moved apart keep this much more from each other than from their own.
constexpr float kWaterTextsGap = 1.5f;

/// The heights above the level of a mark's texts, the upper first: as the mark sets them when they
/// stand inside the cell's height range (bottom, top); near the cell's top or bottom moved together
/// as far as their leader stays clear of them, else all stacked above the level, or all below it,
/// whichever fits first; in a column that holds none of these, below its top.
std::vector<float> markTextOffsets(std::vector<float> offsets, float level, float bottom, float top)
{
    const float half = kMarkTextHeight * 0.5f + kMarkTextMargin;
    const auto fits = [&](const std::vector<float>& candidate) {
        return level + candidate.back() - half >= bottom && level + candidate.front() + half <= top;
    };
    if (offsets.empty() || fits(offsets))
        return offsets;
    const float lowest = level + offsets.back() - half;
    const float shift = lowest < bottom ? bottom - lowest : top - (level + offsets.front() + half);
    std::vector<float> moved = offsets;
    for (float& height : moved)
        height += shift;
    const bool clearOfLeader =
        std::all_of(moved.begin(), moved.end(), [&](float height) { return std::abs(height) >= half; });
    if (fits(moved) && clearOfLeader)
        return moved;
    const std::size_t n = offsets.size();
    const float step = kUpperTextY - kLowerTextY;
    std::vector<float> above(n), below(n);
    for (std::size_t i = 0; i < n; ++i) {
        above[i] = kUpperTextY + float(n - 1 - i) * step;
        below[i] = kLowerTextY - float(i) * step;
    }
    for (const std::vector<float>* candidate : {&above, &below})
        if (fits(*candidate))
            return *candidate;
    // A column too short for them: they hang below it, into room the frame makes, never into the
    // titles above.
    return level + offsets.front() + half <= top ? offsets : below;
}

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

/// The height a mark's text is written at: its own, or less where the text would otherwise reach
/// closer than a margin to its column's sides.
float markTextHeight(ColumnSheet& sheet, const std::wstring& text, float columnWidth)
{
    const TextExtent box =
        sheet.cad.addMeasuredMText(text, {0, 0, 0}, 1000, kMarkTextHeight, kCadCipherStyleName);
    const float width = box.lowerRight.x - box.upperLeft.x;
    const float room = columnWidth - 2 * kMarkTextSideMargin;
    return width > room ? kMarkTextHeight * room / width : kMarkTextHeight;
}

void writeMarkText(ColumnSheet& sheet, const std::wstring& text, const SpacePoint& at, float columnWidth,
                   const SpacePoint& colour)
{
    sheet.cad.addMText(text, at, kMarkTextWidth, markTextHeight(sheet, text, columnWidth), false, colour,
                       kCadCipherStyleName, L"");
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

/// The texts of a mark at `p`, the upper first, beside the level as `offsets` set them and kept
/// inside the cell `cell`.
void writeMarkTexts(ColumnSheet& sheet, const PlaneRect& cell, const SpacePoint& p,
                    const std::vector<const std::wstring*>& texts, const std::vector<float>& offsets,
                    const SpacePoint& colour)
{
    const std::vector<float> placed =
        markTextOffsets(offsets, p.y, cell.getY(), cell.getY() + cell.getHeight());
    for (std::size_t i = 0; i < texts.size(); ++i)
        writeMarkText(sheet, *texts[i], offset(p, kMarkTextX, placed[i]), cell.getWidth(), colour);
}

/// Where the texts of each water level stand: beside its level, or, for levels closer to another
/// than their two texts are high, as at small scales, moved apart inside the column.
std::vector<float> waterTextLevels(const std::vector<float>& levels, const PlaneRect& cell)
{
    const float above = kUpperTextY + kMarkTextHeight * 0.5f + kMarkTextMargin;
    const float below = kMarkTextHeight * 0.5f + kMarkTextMargin - kLowerTextY;
    std::vector<float> places = spreadLabels(
        levels, cell.getY() + below, cell.getY() + cell.getHeight() - above, above + below + kWaterTextsGap);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        bool crowded = false;
        for (std::size_t j = 0; j < levels.size(); ++j)
            crowded = crowded || (j != i && std::abs(levels[j] - levels[i]) < above + below + kWaterTextsGap);
        if (!crowded)
            places[i] = levels[i];
    }
    return places;
}

/// A filled triangle with its tip on the level, a tick above it, the leader and depth and date,
/// which stand beside `textLevel`.
void writeWaterMark(ColumnSheet& sheet, const PlaneRect& cell, const IgkWaterEntry& entry, float textLevel,
                    const SpacePoint& colour)
{
    const SpacePoint& p = entry.point;
    sheet.cad.addSolid({offset(p, 1.5f, 1.5f), offset(p, 3, 0), offset(p, 4.5f, 1.5f), offset(p, 4.5f, 1.5f)},
                       colour, L"");
    sheet.cad.addColouredLine(offset(p, 3, 1.5f), offset(p, 3, 2.5f), colour, L"");
    sheet.cad.addColouredLine(offset(p, 5.5f, 0), offset(p, 13, 0), colour, L"");
    writeMarkTexts(sheet, cell, {p.x, textLevel, 0}, {&entry.depthText, &entry.dateText},
                   {kUpperTextY, kLowerTextY}, colour);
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

/// The symbol of its kind and a leader with the laboratory number above it and the depth below. A
/// sample without a number has its depth above the leader, which would strike it through.
void writeSampleMark(ColumnSheet& sheet, const PlaneRect& cell, const IgkSampleEntry& entry)
{
    writeSampleSymbol(sheet, entry);
    const SpacePoint& p = entry.point;
    sheet.cad.addPlainLine(offset(p, 5.5f, 0), offset(p, 11, 0));
    if (entry.labNumber == 0) {
        writeMarkTexts(sheet, cell, p, {&entry.depthText}, {kUpperTextY}, kNoColour);
        return;
    }
    const std::wstring number = std::to_wstring(entry.labNumber);
    writeMarkTexts(sheet, cell, p, {&number, &entry.depthText}, {kUpperTextY, kLowerTextY}, kNoColour);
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
    std::vector<float> levels;
    for (const IgkWaterEntry& entry : cell.entries)
        levels.push_back(entry.point.y);
    const std::vector<float> textLevels = waterTextLevels(levels, cell.rect);
    for (std::size_t i = 0; i < cell.entries.size(); ++i)
        writeWaterMark(sheet, cell.rect, cell.entries[i], textLevels[i], colour);
}

void writeTestsCell(ColumnSheet& sheet, const IgkTestsCell& cell)
{
    sheet.cad.addRectangle(cell.rect, L"");
    if (sheet.settings().get(kIsNumberTestsIgk)) {
        for (const IgkSampleEntry& entry : cell.entries)
            writeSampleMark(sheet, cell.rect, entry);
        return;
    }
    // Depths alone stand on their levels, moved apart where samples lie closer than a text.
    std::vector<float> levels;
    for (const IgkSampleEntry& entry : cell.entries)
        levels.push_back(entry.point.y);
    const float half = kMarkTextHeight * 0.5f + kMarkTextMargin;
    const std::vector<float> places =
        spreadLabels(levels, cell.rect.getY() + half, cell.rect.getY() + cell.rect.getHeight() - half,
                     kMarkTextHeight + 2 * kMarkTextMargin);
    for (std::size_t i = 0; i < cell.entries.size(); ++i) {
        const IgkSampleEntry& entry = cell.entries[i];
        writeSampleSymbol(sheet, entry);
        sheet.reach(places[i] - half);
        writeMarkText(sheet, entry.depthText, {entry.point.x + kMarkTextX, places[i], 0},
                      cell.rect.getWidth(), kNoColour);
    }
}

std::vector<float> spreadLabels(const std::vector<float>& levels, float lowest, float highest, float spacing)
{
    std::vector<std::size_t> order(levels.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return levels[a] > levels[b]; });
    std::vector<float> places(levels.size());
    // Up from the bottom, each at least as high as its level and a spacing above the one below;
    // then down from the top, so that none rises above the highest place. Where the column is too
    // short for them all, the lowest fall below it, into room the frame makes, and none climbs into
    // the titles above.
    float floor = lowest;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        places[*it] = std::max(levels[*it], floor);
        floor = places[*it] + spacing;
    }
    float ceiling = highest;
    for (const std::size_t i : order) {
        places[i] = std::min(places[i], ceiling);
        ceiling = places[i] - spacing;
    }
    return places;
}

} // namespace kv
