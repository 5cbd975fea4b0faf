#include "plugins/sheets/column/column_frames.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "model/project/idb_project.h"
#include "platform/text.h"
#include "ui/views/outline_font.h"
#include "ui/views/text_label.h"

#include <algorithm>
#include <utility>

namespace kv {

namespace {

const SpacePoint kNoColour{0, 0, 0};
constexpr float kHeaderTitleHeight = 4.5f;
constexpr float kHeaderLineHeight = 2.5f;
/// The header's lines stand 5, 10 and 15 below its upper edge.
constexpr float kHeaderLineStep = 5;
constexpr float kTitleHeight = 3;
constexpr float kValueHeight = 2;
/// Depths and elevations stand this far above their layer's bottom line.
constexpr float kValueLift = 2;
constexpr float kIgeTextWidth = 10;
/// A value keeps this far off its layer's lines where the layer is too thin for the full height.
constexpr float kThinLayerMargin = 0.25f;
/// The main stamp's base point stands this far left of the inner frame's lower right corner.
constexpr float kMainStampWidth = 185;

SpacePoint centreOf(const PlaneRect& rect)
{
    return {rect.getX() + rect.getWidth() * 0.5f, rect.getY() + rect.getHeight() * 0.5f, 0};
}

void writeText(ColumnSheet& sheet, const std::wstring& text, const SpacePoint& at, float width, float height,
               bool upright = false)
{
    sheet.cad.addMText(text, at, width, height, upright, kNoColour, kCadCipherStyleName, L"");
}

/// The width the drawing gives `text` at `factor`, from the glyph advances.
float estimatedWidth(const ColumnSheet& sheet, const std::wstring& text, float factor)
{
    return computeTextWidth(toNarrowString(text), sheet.metrics(), factor);
}

/// The frame through its upper-left and lower-right corners, as an open polyline back to its start.
void writeFrame(ColumnSheet& sheet, const std::array<SpacePoint, 2>& corners)
{
    const auto& [a, b] = corners;
    sheet.cad.addPolyline({{a.x, a.y, 0}, {b.x, a.y, 0}, {b.x, b.y, 0}, {a.x, b.y, 0}, {a.x, a.y, 0}},
                          kNoColour, 0, false, L"");
}

/// The height of a layer's value: the full height, or in a layer too thin for it as much as keeps
/// the text off the layer's lines.
float valueHeight(const PlaneRect& layer)
{
    return std::clamp(layer.getHeight() - 2 * kThinLayerMargin, 2 * kThinLayerMargin, kValueHeight);
}

/// Where a depth or elevation stands, and how high: 2 above the layer's bottom line; in a layer too
/// thin for the full height, just below that line when the layer below holds it beside its own
/// value, else in the middle and smaller.
std::pair<float, float> liftedValuePlace(const PlaneRect& layer, const IgkCell* below)
{
    const float fullBand = kValueHeight + 2 * kThinLayerMargin;
    if (layer.getHeight() >= fullBand)
        return {layer.getY() + std::min(kValueLift, layer.getHeight() * 0.5f), kValueHeight};
    if (below && below->rect.getHeight() >= fullBand + kValueLift + kValueHeight * 0.5f + kThinLayerMargin)
        return {layer.getY() - kValueHeight * 0.5f - kThinLayerMargin, kValueHeight};
    return {layer.getY() + layer.getHeight() * 0.5f, valueHeight(layer)};
}

} // namespace

const GlyphMetrics* ColumnSheet::metrics() const
{
    return input.glyphMetrics ? input.glyphMetrics : canvasFont().metrics().data();
}

void writeHeaderCell(ColumnSheet& sheet, const IgkCommonHeaderCell& cell)
{
    const PlaneRect& r = cell.rect;
    sheet.cad.addRectangle(r, L"");
    writeText(sheet, cell.text, centreOf(r), r.getWidth(), kHeaderTitleHeight);
    // Each line ends about half its width before the band's right edge.
    float drop = 0;
    for (const std::wstring* line : {&cell.verticalScale, &cell.collarElevation, &cell.totalDepth}) {
        drop += kHeaderLineStep;
        const float width = estimatedWidth(sheet, *line, kHeaderLineHeight);
        writeText(sheet, *line, {r.getX() + r.getWidth() - width, r.getY() + r.getHeight() - drop, 0},
                  2 * width, kHeaderLineHeight);
    }
}

void writeTitleCell(ColumnSheet& sheet, const IgkCell& cell, IgkColumnCode type)
{
    const PlaneRect& r = cell.rect;
    sheet.cad.addRectangle(r, L"");
    const bool upright =
        type >= int(IgkColumnType::GeologicalIndex) && type <= int(IgkColumnType::IgeNumbers);
    writeText(sheet, cell.text, centreOf(r), upright ? r.getHeight() : r.getWidth(), kTitleHeight, upright);
}

void writeValueCell(ColumnSheet& sheet, const IgkCell& cell, IgkColumnCode type, const IgkCell* below)
{
    const PlaneRect& r = cell.rect;
    sheet.cad.addRectangle(r, L"");
    const SpacePoint centre = centreOf(r);
    const auto [liftedY, liftedHeight] = liftedValuePlace(r, below);
    switch (IgkColumnType(type)) {
    case IgkColumnType::Thickness:
        writeText(sheet, cell.text, centre, 10, valueHeight(r));
        break;
    case IgkColumnType::Depth:
        writeText(sheet, cell.text, {centre.x, liftedY, 0}, 10, liftedHeight);
        break;
    case IgkColumnType::BottomElevation:
        writeText(sheet, cell.text, {centre.x, liftedY, 0}, 20, liftedHeight);
        break;
    default:
        break;
    }
}

void writeIgesCell(ColumnSheet& sheet, const IgkIgesCell& cell)
{
    for (const IgkLayerText& entry : cell.entries) {
        sheet.cad.addRectangle(entry.rect, L"");
        writeText(sheet, entry.text, centreOf(entry.rect), kIgeTextWidth, valueHeight(entry.rect));
    }
}

void writeStampCell(ColumnSheet& sheet, const IgkStampCell& cell)
{
    writeFrame(sheet, cell.outerFrame);
    writeFrame(sheet, cell.innerFrame);
    const SpacePoint& innerLowerRight = cell.innerFrame[1];
    sheet.cad.insertBlock({innerLowerRight.x - kMainStampWidth, innerLowerRight.y, 0},
                          sheet.mainStampTemplate.toStdWString(), sheet.input.project->getCode());
    sheet.cad.insertBlock({0, innerLowerRight.y, 0}, sheet.cornerStampTemplate.toStdWString(), L"");
}

} // namespace kv
