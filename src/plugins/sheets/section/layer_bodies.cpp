/*
 * Draws the soil bodies between neighbouring columns: contact lines, hatch, framed label and
 * letter. writeLayerBodies walks the column pairs and hands each body to writeBody, which takes
 * its line records from recordsOf and its hatch code and fill from codesOf. The label's frame is
 * built before the hatch, because its records go into the hatch as islands, and is written to the
 * sheet only afterwards. A body without contact lines is hatched inside its closed contour and
 * gets neither frame nor text.
 */
#include "plugins/sheets/section/layer_bodies.h"

#include "cad/cad_write_column_controller.h"

#include "base/id.h"
#include "constants/backgrounds.h"
#include "constants/excavations.h"
#include "constants/section_drawing.h"
#include "constants/settings_keys.h"
#include "model/entities/gl_line.h"
#include "model/host/isettings.h"
#include "model/layer_records.h"
#include "model/project/idb_project.h"
#include "plugins/sheets/section/hatch_entries.h"

#include <QColor>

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

// A ground code held by the project ends the search, even when its background code is not in
// kSoilColors and the fill keeps its initial value. Otherwise the code comes from the name map and
// the fill from the settings.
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
    // The map is optional and may lack the name; either way the code stays kNoGroundCode.
    if (const auto* names = sheet.input.nameCodeMap) {
        if (const auto found = names->find(ige); found != names->end())
            codes.code = found->second;
    }
    // Without the pattern setting writeBody adds no hatch, so the fill would not be used.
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
    // Keeps the records alive: the raw pointers in the two lists below point to what these
    // references hold, so they must not outlive them.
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
        // The modulo joins the last point to the first: four points give the edges 0-1, 1-2, 2-3
        // and 3-0.
        for (std::size_t i = 0; i < body.contour.size(); ++i)
            records.contour.push_back(
                records.add(body.contour[i], body.contour[(i + 1) % body.contour.size()]));
    }
    return records;
}

void writeBody(SectionSheet& sheet, const LayerCase& body)
{
    const ISettings& settings = *sheet.input.settings;
    const SheetLayers& layers = sheet.layers();
    const BodyRecords records = recordsOf(body);
    // Lines that lie on a column are not drawn here, but they stay in `records`, so the hatch
    // boundary below still includes them.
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
    // The shift must come before buildIndexTextFrame, which measures the label at its position.
    // The anchor itself stays put, since the letter's circle is placed from it: an anchor at (50,
    // 20) starts the text at (48, 19).
    if (settings.get(kFormConturIgeSection) != 0)
        label.position = {body.anchor.x - kCircleLabelOffsetX, body.anchor.y - kCircleLabelOffsetY, 0};
    label.position.z = 0;
    // Besides returning the records, the call fills `letterPoint`, which the letter at the end of
    // this method relies on.
    const FrameRecords frame = framed ? buildIndexTextFrame(sheet, label) : FrameRecords{};

    if (settings.get(kIsPatternSectionActivated)) {
        // The fill holds channels of 0 to 255 and the hatch is given fractions, so 51 becomes 0.2.
        const SpacePoint colour =
            settings.get(kIsPatternSectionColorCheck)
                ? SpacePoint{codes.fill.x / 255.f, codes.fill.y / 255.f, codes.fill.z / 255.f}
                : kNoColour;
        // Borrowed pointers; `frame` holds the references until the hatch has been added.
        std::vector<GLObjectDB*> islands;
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
    // Codes without a letter give an empty string and have no circle. For the others the text
    // starts left of and below the circle's centre: a centre at (40, 20) puts it at (39, 19).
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
        // The range restarts with each pair, so the progress counts bodies within the pair named
        // in the text.
        sheet.progress.setRange(0, int(bodies.size()));
        int done = 0;
        for (const LayerCase& body : bodies) {
            sheet.progress.setValue(++done);
            writeBody(sheet, body);
        }
    }
}

} // namespace kv
