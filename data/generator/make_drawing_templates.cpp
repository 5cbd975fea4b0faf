// Makes the drawing templates that the section and column drawings insert or copy: the title blocks,
// the side fields, the title sheet and the consistency legend, each in Russian and in Ukrainian.
// Every form is one table of ruled cells with their captions; the program's own DXF writer writes it,
// in millimetres, with the base point (0, 0).
//
//   kelvora-make-templates TARGET_FOLDER

#include "base/mexception.h"
#include "constants/cad_vocabulary.h"
#include "constants/consistency_states.h"
#include "constants/stamps.h"
#include "platform/drawing/drawing.h"
#include "platform/drawing/dxf.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/text_layout.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace kv {
namespace {

using drawing::Vec3;

struct Caption
{
    std::wstring russian;
    std::wstring ukrainian;
};

enum class Placement {
    Centred,
    /// Left-aligned, 1.5 from the cell's left edge.
    Left,
    /// Turned by 90°, reading upward, centred.
    Upright,
};

/// A rectangle of the form: its outline is ruled unless `ruled` is off; its caption, when it has
/// one, is written as a single-line text.
struct Cell
{
    double x0 = 0;
    double y0 = 0;
    double x1 = 0;
    double y1 = 0;
    Caption caption{};
    double textHeight = 2.5;
    Placement placement = Placement::Centred;
    /// Main lines of the form (its outline and the lines that part its fields) are drawn heavy.
    bool heavy = false;
    bool ruled = true;
};

using Form = std::vector<Cell>;

/// The text that a title block's designation cell holds; the drawing puts the project code there.
const Caption kDesignation{L"???", L"???"};

constexpr double kCaptionHeight = 2.5;
constexpr double kDesignationHeight = 5;
constexpr int kHeavyLine = 50;
constexpr int kThinLine = 18;

/// Cells moved by (dx, dy).
Form shifted(Form form, double dx, double dy)
{
    for (Cell& cell : form) {
        cell.x0 += dx;
        cell.x1 += dx;
        cell.y0 += dy;
        cell.y1 += dy;
    }
    return form;
}

void append(Form& form, const Form& more)
{
    form.insert(form.end(), more.begin(), more.end());
}

/// The columns of the changes (change, count, sheet, document, signature, date) on x 0 to 65: the
/// caption row from `captionY` 5 high, and `blankRows` empty rows of 5 above it.
Form changeColumns(double captionY, int blankRows)
{
    static const double kEdges[] = {0, 10, 20, 30, 40, 55, 65};
    const Caption captions[] = {
        {kStampChangeCaptionRu, kStampChangeCaptionUa},
        {kStampCountCaptionRu, kStampCountCaptionUa},
        {kStampSheetCaptionRu, kStampSheetCaptionUa},
        {kStampDocumentCaptionRu, kStampDocumentCaptionUa},
        {kStampSignatureCaptionRu, kStampSignatureCaptionUa},
        {kStampDateCaption, kStampDateCaption},
    };
    Form form;
    for (int column = 0; column < 6; ++column) {
        const double x0 = kEdges[column];
        const double x1 = kEdges[column + 1];
        form.push_back({x0, captionY, x1, captionY + 5, captions[column]});
        for (int row = 1; row <= blankRows; ++row)
            form.push_back({x0, captionY + 5 * row, x1, captionY + 5 * row + 5});
    }
    return form;
}

/// The main title block, 185 × 55, from (0, 0).
Form mainStampCells(bool withDesignation)
{
    Form form{{0, 0, 185, 55, {}, kCaptionHeight, Placement::Centred, true}};
    append(form, changeColumns(30, 4));

    // The signatures: who developed, performed and verified, in rows of 5 below the changes.
    const Caption roles[] = {{kStampDevelopedCaptionRu, kStampDevelopedCaptionUa},
                             {kStampPerformedCaptionRu, kStampPerformedCaptionUa},
                             {kStampVerifiedCaptionRu, kStampVerifiedCaptionUa}};
    static const double kSignatureEdges[] = {0, 20, 40, 55, 65};
    for (int row = 0; row < 6; ++row) {
        const double y1 = 30 - 5 * row;
        for (int column = 0; column < 4; ++column) {
            const bool isRole = column == 0 && row >= 2 && row <= 4;
            form.push_back({kSignatureEdges[column], y1 - 5, kSignatureEdges[column + 1], y1,
                            isRole ? roles[row - 2] : Caption{}});
        }
    }

    // The right part: the designation above the object's name, the drawing's name beside the stage
    // and sheet fields, the organisation below them.
    form.push_back({65, 45, 185, 55, withDesignation ? kDesignation : Caption{}, kDesignationHeight,
                    Placement::Centred, true});
    form.push_back({65, 30, 185, 45, {}, kCaptionHeight, Placement::Centred, true});
    form.push_back({65, 15, 135, 30, {}, kCaptionHeight, Placement::Centred, true});
    form.push_back({65, 0, 135, 15, {}, kCaptionHeight, Placement::Centred, true});
    const struct
    {
        double x0;
        double x1;
        Caption caption;
    } fields[] = {
        {135, 150, {kStampStageCaptionRu, kStampStageCaptionUa}},
        {150, 165, {kStampSheetNumberCaptionRu, kStampSheetNumberCaptionUa}},
        {165, 185, {kStampSheetsCaptionRu, kStampSheetsCaptionUa}},
    };
    for (const auto& field : fields) {
        form.push_back({field.x0, 25, field.x1, 30, field.caption, kCaptionHeight, Placement::Centred, true});
        form.push_back({field.x0, 15, field.x1, 25, {}, kCaptionHeight, Placement::Centred, true});
    }
    form.push_back({135, 0, 185, 15, {}, kCaptionHeight, Placement::Centred, true});
    return form;
}

/// The main title block where the sheet frame's corner puts it: its base point lies 4.5 left of
/// the block and 0.15 above it.
Form stampForm()
{
    return shifted(mainStampCells(true), 4.5, -0.15);
}

/// The narrow title block of the following sheets, 185 × 15, from (0, 0).
Form narrowStampForm()
{
    Form form{{0, 0, 185, 15, {}, kCaptionHeight, Placement::Centred, true}};
    append(form, changeColumns(0, 2));
    form.push_back({65, 0, 175, 15, kDesignation, kDesignationHeight, Placement::Centred, true});
    form.push_back({175,
                    8,
                    185,
                    15,
                    {kStampSheetCaptionRu, kStampSheetCaptionUa},
                    kCaptionHeight,
                    Placement::Centred,
                    true});
    form.push_back({175, 0, 185, 8, {}, kCaptionHeight, Placement::Centred, true});
    return form;
}

/// The side fields left of the frame: x −12 to 0, from y = 0 upward, each an upright caption 5
/// wide beside its field 7 wide.
Form sideFieldsForm()
{
    const struct
    {
        double y0;
        double y1;
        Caption caption;
    } fields[] = {
        {0, 25, {kStampMasterCopyInventoryCaptionRu, kStampMasterCopyInventoryCaptionUa}},
        {25, 60, {kStampSignatureDateCaptionRu, kStampSignatureDateCaptionUa}},
        {60, 85, {kStampReplacedInventoryCaptionRu, kStampReplacedInventoryCaptionUa}},
    };
    Form form{{-12, 0, 0, 85, {}, kCaptionHeight, Placement::Centred, true}};
    for (const auto& field : fields) {
        form.push_back({-12, field.y0, -7, field.y1, field.caption, kCaptionHeight, Placement::Upright});
        form.push_back({-7, field.y0, 0, field.y1});
    }
    return form;
}

/// The title sheet: an A3 sheet with its frame 20 in from the left edge and 5 from the others, the
/// main title block in the frame's lower right corner and the heading in the middle of the sheet.
Form titleForm()
{
    constexpr double kWidth = 420;
    constexpr double kHeight = 297;
    Form form{
        {0, 0, kWidth, kHeight},
        {20, 5, kWidth - 5, kHeight - 5, {}, kCaptionHeight, Placement::Centred, true},
        {20,
         150,
         kWidth - 5,
         190,
         {L"Инженерно-геологические разрезы", L"Інженерно-геологічні розрізи"},
         10,
         Placement::Centred,
         false,
         false},
    };
    append(form, shifted(mainStampCells(false), kWidth - 5 - 185, 5));
    return form;
}

// The legend's cells for the consistency hatches; the section drawing hatches cell k with the
// pattern of state k.
constexpr double kLegendCellLeft = 65.9305;
constexpr double kLegendCellRight = 68.6797;
constexpr double kLegendCellsTop = 35.035;
constexpr double kLegendTop = 45;

/// The consistency states 1 to 7 in Ukrainian, in code order.
const std::wstring kConsistencyStatesUa[] = {
    L"Тверда (Маловолога)", L"Напівтверда",     L"Тугопластична",           L"Пластична (Волога)",
    L"М'якопластична",      L"Текучопластична", L"Текуча (Насичена водою)",
};

/// The consistency legend: a heading above seven rows, each a state beside its empty cell.
Form legendForm()
{
    Form form{
        {0, kLegendCellsTop - 35, kLegendCellRight, kLegendTop, {}, kCaptionHeight, Placement::Centred, true},
        {0,
         kLegendCellsTop,
         kLegendCellRight,
         kLegendTop,
         {L"Консистенция", L"Консистенція"},
         3.5,
         Placement::Centred,
         true},
    };
    for (int state = 1; state <= 7; ++state) {
        const double top = kLegendCellsTop + 5 - 5 * state;
        form.push_back({0,
                        top - 5,
                        kLegendCellLeft,
                        top,
                        {consistencyStateText(state), kConsistencyStatesUa[state - 1]},
                        kCaptionHeight,
                        Placement::Left});
        form.push_back({kLegendCellLeft, top - 5, kLegendCellRight, top});
    }
    return form;
}

struct Rule
{
    Vec3 start;
    Vec3 end;
    bool heavy;
};

bool near(double a, double b)
{
    return std::abs(a - b) < 1e-9;
}

/// Whether `outer` runs along `inner` and covers it from end to end.
bool covers(const Rule& outer, const Rule& inner)
{
    const bool vertical = near(outer.start.x, outer.end.x);
    if (vertical != near(inner.start.x, inner.end.x))
        return false;
    auto span = [vertical](const Rule& rule) {
        const double a = vertical ? rule.start.y : rule.start.x;
        const double b = vertical ? rule.end.y : rule.end.x;
        return std::pair{std::min(a, b), std::max(a, b)};
    };
    const double level = vertical ? outer.start.x : outer.start.y;
    if (!near(level, vertical ? inner.start.x : inner.start.y))
        return false;
    const auto [outerFrom, outerTo] = span(outer);
    const auto [innerFrom, innerTo] = span(inner);
    return outerFrom <= innerFrom + 1e-9 && innerTo <= outerTo + 1e-9;
}

/// The edges of the ruled cells, each drawn once: an edge that a heavier or equal one already
/// covers is left out. The forms have a few dozen cells, so a plain search serves.
std::vector<Rule> rules(const Form& form)
{
    std::vector<Rule> edges;
    for (const Cell& cell : form) {
        if (!cell.ruled)
            continue;
        const Vec3 corners[] = {
            {cell.x0, cell.y0}, {cell.x1, cell.y0}, {cell.x1, cell.y1}, {cell.x0, cell.y1}};
        for (int i = 0; i < 4; ++i)
            edges.push_back({corners[i], corners[(i + 1) % 4], cell.heavy});
    }
    // Heavy lines first, so that they win over the thin ones beneath them.
    std::stable_partition(edges.begin(), edges.end(), [](const Rule& rule) { return rule.heavy; });
    std::vector<Rule> kept;
    for (const Rule& edge : edges)
        if (std::none_of(kept.begin(), kept.end(), [&](const Rule& rule) { return covers(rule, edge); }))
            kept.push_back(edge);
    return kept;
}

/// A single-line text of the caption in its cell, narrowed when it would not fit the cell.
drawing::Text captionText(const Cell& cell, const std::wstring& caption, const std::wstring& style)
{
    constexpr double kMargin = 1.5;
    drawing::Text text;
    text.text = caption;
    text.height = cell.textHeight;
    text.style = style;
    text.verticalAlignment = 2;
    const double midY = (cell.y0 + cell.y1) / 2;
    double room = 0;
    if (cell.placement == Placement::Left) {
        text.alignPoint = {cell.x0 + kMargin, midY};
        room = cell.x1 - cell.x0 - 2 * kMargin;
    } else {
        text.horizontalAlignment = 1;
        text.alignPoint = {(cell.x0 + cell.x1) / 2, midY};
        room = cell.placement == Placement::Upright ? cell.y1 - cell.y0 - 2 * kMargin : cell.x1 - cell.x0 - 1;
    }
    if (cell.placement == Placement::Upright)
        text.rotation = std::numbers::pi / 2;
    text.position = text.alignPoint;
    const double advance = textAdvance(drawingFont(L"times.ttf"), caption, text.height);
    if (advance > room)
        text.widthFactor = room / advance;
    return text;
}

drawing::Drawing formDrawing(const Form& form, bool russian)
{
    drawing::Drawing result;
    result.setHeaderPoint("$INSBASE", {0, 0, 0});
    result.header.push_back({"$INSUNITS", {{70, "4"}}});
    result.header.push_back({"$MEASUREMENT", {{70, "1"}}});
    drawing::TextStyle& style = result.addTextStyle(kCadCipherStyleName);
    style.font = L"times.ttf";
    drawing::Block& space = result.modelSpace();

    for (const Rule& rule : rules(form)) {
        drawing::EntityCommon common;
        common.lineWeight = rule.heavy ? kHeavyLine : kThinLine;
        result.addEntity(space, drawing::makeEntity(drawing::Line{rule.start, rule.end}, common));
    }
    for (const Cell& cell : form) {
        const std::wstring& caption = russian ? cell.caption.russian : cell.caption.ukrainian;
        if (!caption.empty())
            result.addEntity(space, drawing::makeEntity(captionText(cell, caption, style.name)));
    }
    return result;
}

void writeTemplates(const QString& folder)
{
    const struct
    {
        const char* name;
        Form form;
    } templates[] = {
        {"Stamp", stampForm()}, {"Stamp_Main", narrowStampForm()}, {"Stamp_Corner", sideFieldsForm()},
        {"Title", titleForm()}, {"Legend", legendForm()},
    };
    QDir().mkpath(folder);
    for (const auto& entry : templates)
        for (const bool russian : {true, false}) {
            const QString file = QStringLiteral("%1_%2.dxf").arg(entry.name, russian ? "Rus" : "Ukr");
            drawing::writeDxf(formDrawing(entry.form, russian), QDir(folder).filePath(file));
        }
}

} // namespace
} // namespace kv

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: kelvora-make-templates TARGET_FOLDER\n";
        return 2;
    }
    try {
        kv::writeTemplates(QString::fromLocal8Bit(argv[1]));
    } catch (const kv::MException& e) {
        std::cerr << QString::fromStdWString(e.getMessage()).toStdString() << "\n";
        return 1;
    }
    return 0;
}
