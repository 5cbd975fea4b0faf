/*
 * Writes hatch entries, framed labels and text cells of a column, and builds label frames as
 * records before anything of them is drawn. A frame is measured from the label by the CAD program
 * and becomes one circle or four lines, depending on a setting; a hatch code with a letter adds a
 * small circle. Building and writing are separate steps, so records can also be built without
 * being written here. Label and letter are written after the frame, at the same centre and height
 * the measuring used, or they would not sit inside it.
 */
#include "plugins/sheets/section/hatch_entries.h"

#include "cad/cad_write_column_controller.h"

#include "base/id.h"
#include "constants/cad_codes.h"
#include "constants/settings_keys.h"
#include "constants/shared_texts.h"
#include "geology/columns/column_cells.h"
#include "geology/section/column_pair.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/host/isettings.h"
#include "plugins/sheets/sheet_output.h"

#include <array>

namespace kv {

namespace {

constexpr float kLabelHeight = 2.5f;
/// The frame stands this far outside the measured label.
constexpr float kFrameMargin = 0.5f;
/// The letter of a column label stands in its circle this far left of the label.
constexpr float kLetterCircleOffset = 4.f;
constexpr float kLetterOffsetX = 5.f;
constexpr float kLetterOffsetY = 0.7f;
/// The letter's circle of a layer body leans this share of the way towards the body.
constexpr float kLetterCircleLean = 0.1f;
/// The column code whose text cells stand upright.
constexpr int kUprightColumn = 1;
const SpacePoint kNoColour{0, 0, 0};

// Decides both whether a letter's circle is built and whether its letter is written, so the two
// appear together.
bool hasLetter(int code)
{
    return kLetterByCode.contains(code);
}

// Any value but 0 selects circles; 0 selects four lines.
bool circularFrames(const SectionSheet& sheet)
{
    return sheet.input.settings->get(kFormConturIgeSection) != 0;
}

Ref<GLObjectDB> frameLine(const SpacePoint& start, const SpacePoint& end)
{
    return makeRef<GLLineDB>(newId(), start, end, 1.0f, kNoColour, LineType::KeepsPattern, Id{});
}

Ref<GLObjectDB> frameCircle(const SpacePoint& centre, float diameter, std::vector<SpacePoint> points)
{
    return makeRef<GLCircleDB>(newId(), centre, std::move(points), diameter, CircleFill::Ring, kNoColour,
                               Id{});
}

/// The four corners of the frame around a measured box, clockwise from the upper left.
std::vector<SpacePoint> framePoints(const TextExtent& box)
{
    // The margin is added outwards on all four sides, with y growing upwards. A box from (10, 5)
    // to (16, 2.5) gives a frame from (9.5, 5.5) to (16.5, 2).
    const float left = box.upperLeft.x - kFrameMargin;
    const float right = box.lowerRight.x + kFrameMargin;
    const float top = box.upperLeft.y + kFrameMargin;
    const float bottom = box.lowerRight.y - kFrameMargin;
    return {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
}

/// The frame of the chosen shape around the label measured at `position`: a circle centred on
/// the measured box, or four lines around it.
FrameRecords frameAround(SectionSheet& sheet, const std::wstring& text, const SpacePoint& position)
{
    // The height here has to match the one the label is written in, or the frame would not fit it.
    const TextExtent box = sheet.cad.addMeasuredText(text, position, kLabelHeight);
    std::vector<SpacePoint> corners = framePoints(box);
    if (circularFrames(sheet)) {
        const SpacePoint centre{(box.upperLeft.x + box.lowerRight.x) * 0.5f,
                                (box.upperLeft.y + box.lowerRight.y) * 0.5f, 0};
        FrameRecords records;
        // The diameter follows the label's width plus 1, half a unit at each side, and takes no
        // account of its height: a label 6 wide gets a circle of 7. The corners go along in the
        // record.
        records.push_back(frameCircle(centre, box.lowerRight.x - box.upperLeft.x + 1, std::move(corners)));
        return records;
    }
    // The fourth line runs from the first corner to the last, so the left side is drawn downwards
    // like the right.
    return {frameLine(corners[0], corners[1]), frameLine(corners[1], corners[2]),
            frameLine(corners[2], corners[3]), frameLine(corners[0], corners[3])};
}

/// The small circle of a hatch letter, as wide as "W" measured at `position`.
Ref<GLObjectDB> letterCircle(SectionSheet& sheet, const SpacePoint& position, const SpacePoint& centre)
{
    // Measuring a fixed letter gives the circles one size whatever letter stands inside.
    // `position` serves the measuring alone; the circle is placed at `centre`.
    const TextExtent box = sheet.cad.addMeasuredText(kSymbolW, position, kLabelHeight);
    return frameCircle(centre, box.lowerRight.x - box.upperLeft.x, {});
}

void writeHatchEntry(SectionSheet& sheet, const HatchEntry& entry, const SpacePoint& colour)
{
    const PlaneRect& r = entry.rect;
    // The corners run from the lower left up and around, and the first is not repeated at the end.
    const std::vector<SpacePoint> outline{{r.getX(), r.getY(), 0},
                                          {r.getX(), r.getY() + r.getHeight(), 0},
                                          {r.getX() + r.getWidth(), r.getY() + r.getHeight(), 0},
                                          {r.getX() + r.getWidth(), r.getY(), 0}};
    // The hatch goes in before the label, so that the label is the later entity and is not covered
    // by it.
    sheet.cad.addHatchFromPoints(outline, entry.hatchCode,
                                 static_cast<double>(sheet.input.settings->get(kScaleHatchingColumn)), colour,
                                 sheet.layers().hatchLayer());
    writeFramedLabel(sheet, entry);
}

} // namespace

std::wstring getHatchLetter(int code)
{
    // A code without a letter gives an empty text, and the lookup adds nothing to the table.
    const auto found = kLetterByCode.find(code);
    return found == kLetterByCode.end() ? std::wstring() : found->second;
}

void writeColouredHatchEntry(SectionSheet& sheet, const HatchEntry& entry)
{
    writeHatchEntry(sheet, entry, sheetColour(entry.colour));
}

void writeBackgroundHatchEntry(SectionSheet& sheet, const HatchEntry& entry)
{
    writeHatchEntry(sheet, entry, backgroundColour(entry.backgroundCode));
}

FrameRecords buildLabelFrame(SectionSheet& sheet, const HatchEntry& entry)
{
    // The label is later written at this same centre, which keeps the measured frame around it.
    const SpacePoint centre = centreOf(entry.rect);
    FrameRecords records = frameAround(sheet, entry.label, centre);
    if (hasLetter(entry.hatchCode))
        records.push_back(letterCircle(sheet, centre, {centre.x - kLetterCircleOffset, centre.y, 0}));
    return records;
}

void writeFrameRecords(SectionSheet& sheet, const FrameRecords& records)
{
    const std::wstring& layer = sheet.layers().linesLayer();
    for (const Ref<GLObjectDB>& record : records) {
        // Records may be of either shape, so each is cast to find out which; other kinds are
        // passed over. Heights are flattened to 0.
        if (const auto* line = dynamic_cast<const GLLineDB*>(record.get())) {
            const SpacePoint& a = line->getStart();
            const SpacePoint& b = line->getEnd();
            sheet.cad.addLine({a.x, a.y, 0}, {b.x, b.y, 0}, layer);
        } else if (const auto* circle = dynamic_cast<const GLCircleDB*>(record.get())) {
            const SpacePoint& c = circle->getCentre();
            // The record holds a diameter and the writer takes a radius, so a circle of 7 is
            // written with 3.5.
            sheet.cad.addCircle({c.x, c.y, 0}, circle->getDiameter() * 0.5f, circle->getColor(), layer);
        }
    }
}

void writeFramedLabel(SectionSheet& sheet, const HatchEntry& entry)
{
    const FrameRecords records = buildLabelFrame(sheet, entry);
    writeFrameRecords(sheet, records);
    if (records.empty())
        return;
    const SpacePoint centre = centreOf(entry.rect);
    const std::wstring& layer = sheet.layers().textLayer();
    sheet.cad.addColouredText(entry.label, centre, kLabelHeight, kNoColour, layer);
    // The letter starts further left and a little lower than its circle's centre, so that its body
    // falls inside. For a label centred at (50, 20) the circle stands at (46, 20) and the letter
    // at (45, 19.3).
    if (hasLetter(entry.hatchCode))
        sheet.cad.addColouredText(getHatchLetter(entry.hatchCode),
                                  {centre.x - kLetterOffsetX, centre.y - kLetterOffsetY, 0}, kLabelHeight,
                                  kNoColour, layer);
}

// Besides returning the records, this fills in the label's letter point, though just for a hatch
// code with a letter; otherwise the point stays as the caller set it.
FrameRecords buildIndexTextFrame(SectionSheet& sheet, IndexTextLabel& label)
{
    FrameRecords records = frameAround(sheet, label.text, label.position);
    if (!hasLetter(label.hatchCode))
        return records;
    const SpacePoint& p = label.anchor;
    // The circle leans towards the midpoint of the two given points, or towards the point itself
    // when they coincide.
    const SpacePoint target = pointsEqual3(label.towardsFirst, label.towardsSecond)
                                  ? label.towardsFirst
                                  : SpacePoint{(label.towardsFirst.x + label.towardsSecond.x) * 0.5f,
                                               (label.towardsFirst.y + label.towardsSecond.y) * 0.5f,
                                               (label.towardsFirst.z + label.towardsSecond.z) * 0.5f};
    // A tenth of the way from the anchor to the target: an anchor at x 10 and a target at x 30 put
    // the circle at x 12.
    label.letterPoint = {p.x - (p.x - target.x) * kLetterCircleLean,
                         p.y - (p.y - target.y) * kLetterCircleLean, 0};
    records.push_back(letterCircle(sheet, p, label.letterPoint));
    return records;
}

// `orientation` is a column code, as the conventions column passes it, and not an angle; one code
// sets the upright flag and the rest leave the text level.
void writeTextCell(SectionSheet& sheet, const IgkCell& cell, int orientation)
{
    sheet.cad.addRectangle(cell.rect, sheet.layers().linesLayer());
    sheet.cad.addMText(cell.text, centreOf(cell.rect), cell.rect.getWidth(), kLabelHeight,
                       orientation == kUprightColumn, kNoColour, L"", sheet.layers().textLayer());
}

} // namespace kv
