#include "plugins/sheets/section/sheet_frames.h"

#include "cad/cad_write_column_controller.h"
#include "constants/scales.h"
#include "constants/section_drawing.h"
#include "geology/section/section_calculation.h"
#include "model/project/idb_project.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kv {

namespace {

constexpr SpacePoint kLayerColour{0, 0, 0};
constexpr float kSheetHeights[] = {297, 420, 594, 841, 1189};
/// Above and below the ruler on the smallest sheet that holds it.
constexpr float kRulerClearance = 40;
/// Above and below the ruler when no A sheet holds it.
constexpr float kTallSheetClearance = 100;
/// The outer frame's lower edge below the ruler's bottom.
constexpr float kSheetBottomBelowRuler = 50.5f;
/// The inner frame's lower edge below the ruler's bottom.
constexpr float kInnerBottomBelowRuler = 45.5f;
/// The least room between the inner frame's lower edge and what is drawn above it.
constexpr float kRoomAboveFrame = 10;
/// The least room between the ruler's top and the sheet's top edge. The title (10 high) and the
/// scales line (8 high, 10 below it) stand centred in the room above the highest mouth, so with
/// less they would run into each other's section.
constexpr float kRulerTopRoom = 30;

// The ruler bar, its ticks and labels, in drawing units from the sheet's inner left edge.
constexpr float kBarLeft = 62;
constexpr float kBarRight = 63;
constexpr float kTickLeft = 60;
constexpr float kLabelX = 50;
constexpr float kLabelHeight = 2.5f;

constexpr float kTitleHeight = 10;
constexpr float kScalesHeight = 8;
/// From the title's centre down to the least height that what is drawn below may reach: the scales
/// line's centre 10 lower, its capitals 4 below that, and 2 of room.
constexpr float kTitleBlockDepth = kTitleHeight + kScalesHeight / 2 + 2;

struct FrameTexts
{
    const std::wstring& title;
    const std::wstring& verticalScale;
};

FrameTexts frameTexts(Language language)
{
    if (language == Language::Ukrainian)
        return {kSectionLineTitleUa, kScalesVerticalPrefixUa};
    return {kSectionLineTitleRu, kScalesVerticalPrefixRu};
}

std::optional<std::wstring> sectionScaleText(int code)
{
    const auto found = kScaleChoices100To5000.find(code);
    if (found == kScaleChoices100To5000.end())
        return std::nullopt;
    return found->second.first;
}

SpacePoint at(float x, float y)
{
    return {x, y, 0};
}

} // namespace

void writeRuler(SectionSheet& sheet, const SectionCalcResult& result)
{
    CADWriteColumnController& cad = sheet.cad;
    const std::wstring& lines = sheet.layers().linesLayer();
    const float top = result.ruler.top;
    const float bottom = result.ruler.bottom;
    cad.addLine(at(kBarLeft, top), at(kBarRight, top), lines);
    cad.addLine(at(kBarLeft, top), at(kBarLeft, bottom), lines);
    cad.addLine(at(kBarRight, top), at(kBarRight, bottom), lines);
    cad.addLine(at(kBarLeft, bottom), at(kBarRight, bottom), lines);

    // Each filled segment and each gap below it is one metre; the first segment is always drawn.
    // A scale without a factor would never reach the bottom and gets no segments.
    const float factor = sheet.input.calc->getVerticalScaleFactor();
    if (factor > 0 && std::isfinite(top) && std::isfinite(bottom)) {
        float y = result.ruler.topRaised ? top - 1 : top;
        do {
            cad.addSolid(
                {at(kBarLeft, y), at(kBarLeft, y - factor), at(kBarRight, y), at(kBarRight, y - factor)},
                kLayerColour, lines);
            y -= 2 * factor;
        } while (bottom < y - factor);
    }

    for (const auto& [label, mark] : result.ruler.marks) {
        cad.addColouredText(label, at(kLabelX, mark.y), kLabelHeight, kLayerColour,
                            sheet.layers().textLayer());
        cad.addLine(at(kTickLeft, mark.y), at(kBarLeft, mark.y), lines);
    }
}

float computeSheetHeight(float rulerTop, float rulerBottom)
{
    const float span = std::fabs(rulerTop - rulerBottom);
    const float* const end = std::end(kSheetHeights);
    const float* height =
        std::find_if(std::begin(kSheetHeights), end, [&](float h) { return span + kRulerClearance <= h; });
    if (height == end)
        return span + kTallSheetClearance;
    const float sheetBottom = rulerBottom - kSheetBottomBelowRuler;
    if (rulerTop + kRulerTopRoom > sheetBottom + *height) {
        if (height + 1 == end)
            return span + kTallSheetClearance;
        ++height; // one size up is always room enough
    }
    return *height;
}

float lowestDrawn(const SectionCalcResult& result, float legendBottom)
{
    float lowest = legendBottom;
    for (const auto& [column, graph] : result.staticGraphs)
        lowest = std::min(lowest, graph.frame.getY());
    return lowest;
}

float highestDrawn(const SectionCalcResult& result, float lowest)
{
    float highest = lowest;
    for (const auto& [column, placement] : result.staticGraphs)
        highest = std::max(highest, staticGraphTop(placement.graph));
    return highest;
}

float frameRulerBottom(float rulerBottom, float lowest)
{
    return std::min(rulerBottom, lowest - kRoomAboveFrame + kInnerBottomBelowRuler);
}

SheetBox computeOuterFrame(const SheetBox& legendBox, float rulerTop, float rulerBottom, float legendMargin)
{
    const float bottom = rulerBottom - kSheetBottomBelowRuler;
    const float top = bottom + computeSheetHeight(rulerTop, rulerBottom);
    return {at(-15, top), at(legendBox.lowerRight.x + legendMargin + 25, bottom)};
}

SheetBox computeInnerFrame(const SheetBox& legendBox, float rulerTop, float rulerBottom, float legendMargin)
{
    const SheetBox outer = computeOuterFrame(legendBox, rulerTop, rulerBottom, legendMargin);
    return {at(outer.upperLeft.x + 15, outer.upperLeft.y - 5),
            at(outer.lowerRight.x - 5, outer.lowerRight.y + 5)};
}

float stampTopOf(const SheetBox& outerFrame)
{
    // The inner frame's lower edge is 5 above the outer one's; the stamp block on it is 55 high.
    return outerFrame.lowerRight.y + 5 + 55;
}

float sheetLegendMargin(const SectionSheet& sheet)
{
    return sheet.input.project->getStratigraphicIges().empty() ? 155.f : 175.f;
}

void writeFrameOutline(SectionSheet& sheet, const SheetBox& frame)
{
    const float x1 = frame.upperLeft.x, y1 = frame.upperLeft.y;
    const float x2 = frame.lowerRight.x, y2 = frame.lowerRight.y;
    sheet.cad.addPolyline({at(x1, y1), at(x2, y1), at(x2, y2), at(x1, y2), at(x1, y1)}, kLayerColour, 0,
                          false, sheet.layers().linesLayer());
}

SheetBox writeSheetFrames(SectionSheet& sheet, const SheetBox& legendBox, float rulerTop, float rulerBottom)
{
    const float margin = sheetLegendMargin(sheet);
    const SheetBox outer = computeOuterFrame(legendBox, rulerTop, rulerBottom, margin);
    const SheetBox inner = computeInnerFrame(legendBox, rulerTop, rulerBottom, margin);
    writeFrameOutline(sheet, outer);
    writeFrameOutline(sheet, inner);
    // The stamp template's block spans x 4.5 to 189.5 from its base point, so its right edge meets
    // the inner frame's and its lower edge stands 0.15 above the base point.
    sheet.cad.insertBlock(at(inner.lowerRight.x - 189.5f, inner.lowerRight.y + 0.15f),
                          sheet.stampTemplate.toStdWString(), sheet.input.project->getCode());
    return outer;
}

void writeTitleAndScales(SectionSheet& sheet, const std::vector<SectionPointRef>& boreholes,
                         const std::wstring& sectionName, const SectionCalcResult& result,
                         const SheetBox& outerFrame, const std::optional<SheetBox>& conventions)
{
    const RulerMarks& marks = result.ruler.marks;
    if (marks.empty())
        return;
    const FrameTexts texts = frameTexts(sheet.language);
    const std::wstring title = texts.title + pickDelimitedPart(sectionName, L':', 1);

    std::optional<float> highestMouth;
    for (const SectionPointRef& point : boreholes) {
        const float y =
            sheet.input.calc->getDrawingYAt(marks, readFloatOr(sheet.pointZText(point.excavation), 0));
        highestMouth = std::max(highestMouth.value_or(y), y);
    }
    std::wstring scales = texts.verticalScale;
    if (const auto vertical = sectionScaleText(sheet.input.calc->getVerticalScale()))
        scales += *vertical + L" ";
    scales +=
        kScalesHorizontalPrefix + sectionScaleText(sheet.input.calc->getHorizontalScale()).value_or(L"");

    const float width = outerFrame.lowerRight.x - outerFrame.upperLeft.x;
    const float cx = outerFrame.upperLeft.x + width / 2;
    // A graph's value axes stand above its mouth and may reach higher than the halfway line allows.
    float cy = std::max((outerFrame.upperLeft.y + highestMouth.value_or(0)) / 2,
                        highestDrawn(result, highestMouth.value_or(0)) + kTitleBlockDepth);
    // On a narrow sheet the conventions column, in the middle of its band, may stand beside the
    // halfway line under the title's ends.
    const float halfWidth =
        std::max(drawingTextWidth(title, kTitleHeight), drawingTextWidth(scales, kScalesHeight)) / 2;
    if (conventions && cx + halfWidth > conventions->upperLeft.x &&
        cx - halfWidth < conventions->lowerRight.x && cy - kTitleBlockDepth < conventions->upperLeft.y)
        cy = std::max(cy, conventions->upperLeft.y + kTitleBlockDepth);

    const std::wstring& layer = sheet.layers().textLayer();
    sheet.cad.addMText(title, at(cx, cy), width, kTitleHeight, false, kLayerColour, L"", layer);
    sheet.cad.addMText(scales, at(cx, cy - kTitleHeight), width, kScalesHeight, false, kLayerColour, L"",
                       layer);
}

} // namespace kv
