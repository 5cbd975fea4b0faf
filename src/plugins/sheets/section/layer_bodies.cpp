#include "plugins/sheets/section/layer_bodies.h"

#include "cad/cad_write_column_controller.h"

#include "base/id.h"
#include "constants/backgrounds.h"
#include "constants/excavations.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "model/entities/gl_arc.h"
#include "model/entities/gl_line.h"
#include "model/host/isettings.h"
#include "model/layer_records.h"
#include "model/project/idb_project.h"
#include "plugins/sheets/section/hatch_entries.h"

#include <QColor>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kv {

namespace {

constexpr float kLabelHeight = 2.5f;
/// Inside a circular frame the label starts this far left of and below its point.
constexpr float kCircleLabelOffsetX = 2.f;
constexpr float kCircleLabelOffsetY = 1.f;
constexpr float kLetterOffset = 1.f;
const SpacePoint kNoColour{0, 0, 0};

/// The soils whose hatch takes a colour of the settings when their IGE has no unit of its own.
struct SettingsColour
{
    int code;
    const Setting<QColor>* colour;
};
const SettingsColour kSettingsColours[] = {
    {33, &kPatternSectionColorSandyLoam},
    {31, &kPatternSectionColorLoam},
    {8, &kPatternSectionColorClay},
    {27, &kPatternSectionColorSand},
};

/// The hatch code of a body and its fill, 0..255 a channel.
struct BodyCodes
{
    int code = kNoGroundCode;
    SpacePoint fill;
};

BodyCodes codesOf(const SectionSheet& sheet, const std::wstring& ige)
{
    const IDBProject& project = *sheet.input.project;
    const ISettings& settings = *sheet.input.settings;
    BodyCodes codes;
    codes.code = project.getIgeGroundCode(ige);
    if (codes.code != kNoGroundCode) {
        // A unit of the IGE column: the colour of its background.
        const auto colour = kSoilColors.find(project.getIgeBackgroundCode(ige));
        if (colour != kSoilColors.end())
            codes.fill = {float(colour->second.red), float(colour->second.green), float(colour->second.blue)};
        return codes;
    }
    if (const auto* names = sheet.input.nameCodeMap) {
        if (const auto found = names->find(ige); found != names->end())
            codes.code = found->second;
    }
    if (!settings.get(kIsPatternSectionActivated))
        return codes;
    for (const SettingsColour& entry : kSettingsColours) {
        if (entry.code == codes.code) {
            const QColor colour = settings.get(*entry.colour);
            codes.fill = {float(colour.red()), float(colour.green()), float(colour.blue())};
        }
    }
    return codes;
}

SpacePoint flat(const SpacePoint& point)
{
    return {point.x, point.y, 0};
}

/// The drawing records of a body's lines: each contact line with its hidden flag, or, for a body
/// without contact lines, the closed outline of its contour.
struct BodyRecords
{
    std::vector<Ref<GLObjectDB>> owned;
    std::vector<std::pair<GLObjectDB*, bool>> contactLines; // (line, hidden)
    std::vector<GLObjectDB*> contour;

    GLObjectDB* add(const SpacePoint& from, const SpacePoint& to)
    {
        owned.push_back(
            makeRef<GLLineDB>(newId(), flat(from), flat(to), 1.0f, kNoColour, LineType::KeepsPattern, Id{}));
        return owned.back().get();
    }
};

BodyRecords recordsOf(const LayerCase& body)
{
    BodyRecords records;
    for (const ContactLine& line : body.lines)
        records.contactLines.emplace_back(records.add(line.from, line.to), line.onColumn);
    if (body.lines.empty()) {
        for (std::size_t i = 0; i < body.contour.size(); ++i)
            records.contour.push_back(
                records.add(body.contour[i], body.contour[(i + 1) % body.contour.size()]));
    }
    return records;
}

/// The extent of a label's frame on the sheet.
struct FrameBox
{
    float left = std::numeric_limits<float>::infinity();
    float bottom = std::numeric_limits<float>::infinity();
    float right = -std::numeric_limits<float>::infinity();
    float top = -std::numeric_limits<float>::infinity();

    void take(float x, float y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    float width() const { return right - left; }
    float height() const { return top - bottom; }
};

FrameBox boxOf(const FrameRecords& records)
{
    FrameBox box;
    for (const Ref<GLObjectDB>& record : records) {
        if (const auto* line = dynamic_cast<const GLLineDB*>(record.get())) {
            box.take(line->getStart().x, line->getStart().y);
            box.take(line->getEnd().x, line->getEnd().y);
        } else if (const auto* circle = dynamic_cast<const GLCircleDB*>(record.get())) {
            const SpacePoint& c = circle->getCentre();
            const float r = circle->getDiameter() * 0.5f;
            box.take(c.x - r, c.y - r);
            box.take(c.x + r, c.y + r);
        }
    }
    return box;
}

/// A frame keeps this much of the body around it (sheet millimetres), so that its island never
/// touches the hatch's outline.
constexpr float kFrameClearance = 0.2f;
/// The step (sheet millimetres) at which places along a body are tried for a label that does not
/// fit where the calculation puts it.
constexpr float kLabelSearchStep = 0.5f;

bool inside(const std::vector<SpacePoint>& outline, double x, double y)
{
    bool in = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const SpacePoint& a = outline[i];
        const SpacePoint& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < a.x + (double(b.x) - a.x) * (y - a.y) / (double(b.y) - a.y))
            in = !in;
    }
    return in;
}

/// The stretches of height, inside the outline, that no edge of it crosses anywhere between
/// `left` and `right`: where a box of that width can stand.
std::vector<std::pair<float, float>> freeSpans(const std::vector<SpacePoint>& outline, float left,
                                               float right)
{
    std::vector<std::pair<float, float>> blocked;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const SpacePoint& a = outline[i];
        const SpacePoint& b = outline[(i + 1) % outline.size()];
        const float from = std::max(std::min(a.x, b.x), left);
        const float to = std::min(std::max(a.x, b.x), right);
        if (from > to)
            continue;
        auto yAt = [&](float x) {
            return a.x == b.x ? a.y
                              : float(a.y + (double(b.y) - a.y) * (double(x) - a.x) / (double(b.x) - a.x));
        };
        const float y0 = a.x == b.x ? a.y : yAt(from);
        const float y1 = a.x == b.x ? b.y : yAt(to);
        blocked.emplace_back(std::min(y0, y1), std::max(y0, y1));
    }
    std::sort(blocked.begin(), blocked.end());
    std::vector<std::pair<float, float>> spans;
    float reach = -std::numeric_limits<float>::infinity();
    for (const auto& [low, high] : blocked) {
        if (low > reach && reach > -std::numeric_limits<float>::infinity() &&
            inside(outline, (double(left) + right) / 2, (double(reach) + low) / 2))
            spans.emplace_back(reach, low);
        reach = std::max(reach, high);
    }
    return spans;
}

/// Where a label's frame stands in its body: the shift from where the calculation put it, and
/// whether the frame then lies inside the body, so that it can be the hatch's island.
struct LabelPlace
{
    float dx = 0;
    float dy = 0;
    bool inside = false;
};

/// The nearest place inside the outline for the frame. Where the body is too thin for it, the
/// frame keeps its x and is centred on the body's height there, or, when the body does not reach
/// under it, on the middle of the body's thickest part.
LabelPlace placeInside(const std::vector<SpacePoint>& outline, FrameBox frame)
{
    if (outline.size() < 3)
        return {};
    frame.take(frame.left - kFrameClearance, frame.bottom - kFrameClearance);
    frame.take(frame.right + kFrameClearance, frame.top + kFrameClearance);
    const float w = frame.width(), h = frame.height();
    auto fitsAt = [&](float left) {
        std::optional<LabelPlace> nearest;
        for (const auto& [low, high] : freeSpans(outline, left, left + w)) {
            if (high - low < h)
                continue;
            const LabelPlace place{left - frame.left, std::clamp(frame.bottom, low, high - h) - frame.bottom,
                                   true};
            if (!nearest || std::hypot(place.dx, place.dy) < std::hypot(nearest->dx, nearest->dy))
                nearest = place;
        }
        return nearest;
    };
    if (const std::optional<LabelPlace> here = fitsAt(frame.left); here && here->dx == 0 && here->dy == 0)
        return *here;
    float minX = outline.front().x, maxX = minX;
    for (const SpacePoint& p : outline) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
    }
    std::optional<LabelPlace> best;
    LabelPlace thickest;
    float thickness = 0;
    for (float left = minX; left + w <= maxX; left += kLabelSearchStep) {
        if (const std::optional<LabelPlace> place = fitsAt(left);
            place && (!best || std::hypot(place->dx, place->dy) < std::hypot(best->dx, best->dy)))
            best = place;
        for (const auto& [low, high] : freeSpans(outline, left, left + w)) {
            if (high - low > thickness) {
                thickness = high - low;
                thickest = {left - frame.left, (low + high - h) / 2 - frame.bottom, false};
            }
        }
    }
    if (best)
        return *best;
    std::optional<LabelPlace> centred;
    for (const auto& [low, high] : freeSpans(outline, frame.left, frame.right)) {
        const LabelPlace place{0, (low + high - h) / 2 - frame.bottom, false};
        if (!centred || std::fabs(place.dy) < std::fabs(centred->dy))
            centred = place;
    }
    return centred ? *centred : thickest;
}

void shiftLabel(IndexTextLabel& label, float dx, float dy)
{
    for (SpacePoint* point : {&label.position, &label.anchor, &label.towardsFirst, &label.towardsSecond}) {
        point->x += dx;
        point->y += dy;
    }
}

/// The label's frame where it fits inside the body, and whether it does.
std::pair<FrameRecords, bool> placeFrame(SectionSheet& sheet, const LayerCase& body, IndexTextLabel& label)
{
    FrameRecords frame = buildIndexTextFrame(sheet, label);
    const LabelPlace place = placeInside(body.contour, boxOf(frame));
    if (place.dx != 0 || place.dy != 0) {
        shiftLabel(label, place.dx, place.dy);
        frame = buildIndexTextFrame(sheet, label);
    }
    return {std::move(frame), place.inside};
}

void writeBody(SectionSheet& sheet, const LayerCase& body)
{
    const ISettings& settings = *sheet.input.settings;
    const SheetLayers& layers = sheet.layers();
    const BodyRecords records = recordsOf(body);
    for (const ContactLine& line : body.lines) {
        if (!line.onColumn)
            sheet.cad.addLine(flat(line.from), flat(line.to), layers.linesLayer());
    }

    const BodyCodes codes = codesOf(sheet, body.text);
    const bool framed = !body.lines.empty();
    // The letter's circle leans from the label towards the body's left boundary.
    IndexTextLabel label{body.text,
                         body.anchor,
                         body.anchor,
                         codes.code,
                         body.leftEdge.first.point,
                         body.leftEdge.second.point,
                         {}};
    if (settings.get(kFormConturIgeSection) != 0)
        label.position = {body.anchor.x - kCircleLabelOffsetX, body.anchor.y - kCircleLabelOffsetY, 0};
    label.position.z = 0;
    // A label stands where its frame fits inside the body; a frame that cannot is no island, since
    // an island crossing the outline would hatch over the label and the neighbouring body.
    const auto [frame, frameInside] =
        framed ? placeFrame(sheet, body, label) : std::pair{FrameRecords{}, false};

    if (settings.get(kIsPatternSectionActivated)) {
        const SpacePoint colour =
            settings.get(kIsPatternSectionColorCheck)
                ? SpacePoint{codes.fill.x / 255.f, codes.fill.y / 255.f, codes.fill.z / 255.f}
                : kNoColour;
        std::vector<GLObjectDB*> islands;
        if (frameInside)
            for (const Ref<GLObjectDB>& record : frame)
                islands.push_back(record.get());
        sheet.cad.addHatch(framed ? firstOfPairs(records.contactLines) : records.contour, islands, codes.code,
                           static_cast<double>(settings.get(kScaleHatchingSection)), colour,
                           layers.hatchLayer());
    }

    writeFrameRecords(sheet, frame);
    if (!framed)
        return;
    sheet.cad.addColouredText(body.text, label.position, kLabelHeight, kNoColour, layers.textLayer());
    const std::wstring letter = getHatchLetter(codes.code);
    if (!letter.empty())
        sheet.cad.addColouredText(
            letter, {label.letterPoint.x - kLetterOffset, label.letterPoint.y - kLetterOffset, 0},
            kLabelHeight, kNoColour, layers.textLayer());
}

} // namespace

std::wstring makePairCaption(const ColumnCouple& couple, Language language)
{
    const auto part = [language](const BoreholeRef& column) {
        return excavationKindLabel(static_cast<ExcavationKind>(column.kind), language) + column.name;
    };
    return part(couple.left) + L"-" + part(couple.right);
}

void writeLayerBodies(SectionSheet& sheet, const SectionCalcResult& result)
{
    for (const auto& [couple, bodies] : result.layerCases) {
        sheet.progress.setText(kWritingText + kSectionFilePrefix + makePairCaption(couple, sheet.language));
        sheet.progress.setRange(0, int(bodies.size()));
        int done = 0;
        for (const LayerCase& body : bodies) {
            sheet.progress.setValue(++done);
            writeBody(sheet, body);
        }
    }
}

} // namespace kv
