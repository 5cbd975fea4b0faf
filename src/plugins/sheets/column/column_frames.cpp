#include "plugins/sheets/column/column_frames.h"

#include "cad/cad_write_column_controller.h"
#include "constants/cad_vocabulary.h"
#include "geology/columns/layer_block.h"
#include "model/project/idb_project.h"
#include "platform/text.h"
#include "plugins/sheets/section/column_layout.h"
#include "ui/views/outline_font.h"
#include "ui/views/text_label.h"

#include <QString>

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
/// A title keeps this far from its cell's edges along its lines and across them.
constexpr float kTitleMargin = 1;
/// Down to this height a title is made smaller to fit its cell; below it, it is too small to read.
constexpr float kLeastTitleHeight = 1.5f;
constexpr float kTitleHeightStep = 0.25f;
/// The distance of a multi-line text's base lines, in text heights.
constexpr float kLineSpacing = 5.f / 3;
constexpr float kValueHeight = 2;
/// Depths and elevations stand this far above their layer's bottom line.
constexpr float kValueLift = 2;
constexpr float kIgeTextWidth = 10;
/// The main stamp's base point stands this far left of the inner frame's lower right corner.
constexpr float kMainStampWidth = 185;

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

/// The width the CAD program gives `text` at the title's height in the style titles are written in.
float measuredTitleWidth(ColumnSheet& sheet, const std::wstring& text)
{
    const TextExtent box =
        sheet.cad.addMeasuredMText(text, {0, 0, 0}, 1000, kTitleHeight, kCadCipherStyleName);
    return box.lowerRight.x - box.upperLeft.x;
}

/// The lines a text of the measured `wordWidths` (at the title's height) and `spaceWidth` wraps
/// into at `length` when written `height` high; a word longer than `length` takes a line alone.
int wrappedLines(const std::vector<float>& wordWidths, float spaceWidth, float length, float height)
{
    const float scale = height / kTitleHeight;
    int lines = 0;
    float line = 0;
    for (const float width : wordWidths) {
        const float grown = line + (line > 0 ? spaceWidth : 0) + width;
        if (line > 0 && grown * scale <= length) {
            line = grown;
            continue;
        }
        ++lines;
        line = width;
    }
    return lines;
}

/// The height a title is written at: its own, or the largest step below it at which each of its
/// words fits the cell's length along the lines and the lines wrapped from them fit across it.
float titleHeight(ColumnSheet& sheet, const std::wstring& text, float along, float across)
{
    std::vector<float> wordWidths;
    for (const QString& word : QString::fromStdWString(text).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        wordWidths.push_back(measuredTitleWidth(sheet, word.toStdWString()));
    if (wordWidths.empty())
        return kTitleHeight;
    const float spaceWidth = measuredTitleWidth(sheet, L"a a") - measuredTitleWidth(sheet, L"aa");
    const float longest = *std::max_element(wordWidths.begin(), wordWidths.end());
    const float length = along - 2 * kTitleMargin;
    for (float height = kTitleHeight; height >= kLeastTitleHeight; height -= kTitleHeightStep) {
        const int lines = wrappedLines(wordWidths, spaceWidth, length, height);
        const float thickness = height * (1 + float(lines - 1) * kLineSpacing);
        if (longest * height / kTitleHeight <= length && thickness <= across - 2 * kTitleMargin)
            return height;
    }
    return kLeastTitleHeight;
}

/// The frame through its upper-left and lower-right corners, as an open polyline back to its start.
void writeFrame(ColumnSheet& sheet, const std::array<SpacePoint, 2>& corners)
{
    const auto& [a, b] = corners;
    sheet.cad.addPolyline({{a.x, a.y, 0}, {b.x, a.y, 0}, {b.x, b.y, 0}, {a.x, b.y, 0}, {a.x, a.y, 0}},
                          kNoColour, 0, false, L"");
}

/// How a column of values sets its texts: how wide, and whether 2 above the layer's bottom line
/// (depths and elevations) or in its middle (thicknesses and IGE numbers).
struct ValueStyle
{
    float textWidth;
    bool lifted;
};

ValueStyle valueStyle(IgkColumnCode type)
{
    switch (IgkColumnType(type)) {
    case IgkColumnType::Depth:
        return {10, true};
    case IgkColumnType::BottomElevation:
        return {20, true};
    case IgkColumnType::IgeNumbers:
        return {kIgeTextWidth, false};
    default:
        return {10, false};
    }
}

/// The layer's block with the box its text takes where the drawing puts it; an empty text has no
/// size, so its block keeps its shape.
SoilEntry valueEntry(const ColumnSheet& sheet, const IgkLayerText& layer, const ValueStyle& style)
{
    const PlaneRect& r = layer.rect;
    SoilEntry entry;
    entry.text = layer.text;
    ColumnLayerBlock& block = entry.block;
    block.first = {r.getX(), r.getY() + r.getHeight(), 0};
    block.second = {r.getX() + r.getWidth(), r.getY(), 0};
    const float halfWidth = layer.text.empty() ? 0 : estimatedWidth(sheet, layer.text, kValueHeight) / 2;
    const float halfHeight = layer.text.empty() ? 0 : kValueHeight / 2;
    block.textPoint = {r.getX() + r.getWidth() / 2,
                       style.lifted ? r.getY() + kValueLift : r.getY() + r.getHeight() / 2, 0};
    block.textTopLeft = {block.textPoint.x - halfWidth, block.textPoint.y + halfHeight, 0};
    block.textBottomRight = {block.textPoint.x + halfWidth, block.textPoint.y - halfHeight, 0};
    return entry;
}

/// The layers laid out from the top as the index and soil columns lay out theirs: each takes its
/// upper line from the layer above; one too thin for its text bends its lower line to hold it and
/// has the text centred in the bent outline.
std::vector<SoilEntry> layoutValues(const ColumnSheet& sheet, IgkColumnCode type,
                                    const std::vector<IgkLayerText>& layers)
{
    const ValueStyle style = valueStyle(type);
    std::vector<SoilEntry> laid;
    laid.reserve(layers.size());
    for (const IgkLayerText& layer : layers) {
        SoilEntry entry = valueEntry(sheet, layer, style);
        const ColumnLayerBlock* previous = laid.empty() ? nullptr : &laid.back().block;
        entry.block = adoptNeighbourPoints(previous ? *previous : entry.block, entry.block);
        if (!holdsText(entry.block)) {
            entry.block = previous ? insetEndsAlt(*previous, entry.block) : insetEnds(entry.block);
            entry = copyBlockCentred(entry, entry.block.second.x - entry.block.first.x);
        }
        laid.push_back(std::move(entry));
    }
    return laid;
}

} // namespace

const GlyphMetrics* ColumnSheet::metrics() const
{
    return input.glyphMetrics ? input.glyphMetrics : canvasFont().metrics().data();
}

void ColumnSheet::reach(const std::vector<SpacePoint>& outline)
{
    for (const SpacePoint& point : outline)
        reach(point.y);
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
    const float along = upright ? r.getHeight() : r.getWidth();
    const float across = upright ? r.getWidth() : r.getHeight();
    writeText(sheet, cell.text, centreOf(r), along, titleHeight(sheet, cell.text, along, across), upright);
}

void writeValueColumn(ColumnSheet& sheet, IgkColumnCode type, const std::vector<IgkLayerText>& layers)
{
    const float textWidth = valueStyle(type).textWidth;
    for (const SoilEntry& entry : layoutValues(sheet, type, layers)) {
        const ColumnLayerBlock& block = entry.block;
        const std::vector<SpacePoint> outline = buildOutline(block, block.second.x - block.first.x, true);
        sheet.reach(outline);
        sheet.cad.addPolyline(outline, kNoColour, 0, false, L"");
        writeText(sheet, entry.text, block.textPoint, textWidth, kValueHeight);
    }
}

void writeIgesCell(ColumnSheet& sheet, const IgkIgesCell& cell)
{
    writeValueColumn(sheet, int(IgkColumnType::IgeNumbers), cell.entries);
}

void writeStampCell(ColumnSheet& sheet, const IgkStampCell& stamp)
{
    const IgkStampCell cell = framesHolding(stamp, sheet.lowest);
    writeFrame(sheet, cell.outerFrame);
    writeFrame(sheet, cell.innerFrame);
    const SpacePoint& innerLowerRight = cell.innerFrame[1];
    sheet.cad.insertBlock({innerLowerRight.x - kMainStampWidth, innerLowerRight.y, 0},
                          sheet.mainStampTemplate.toStdWString(), sheet.input.project->getCode());
    sheet.cad.insertBlock({0, innerLowerRight.y, 0}, sheet.cornerStampTemplate.toStdWString(), L"");
}

} // namespace kv
