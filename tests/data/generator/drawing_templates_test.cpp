#include "platform/drawing/ezdxf_reader.h"

#include "platform/drawing/dxf.h"
#include "platform/fonts/drawing_fonts.h"
#include "platform/fonts/text_layout.h"
#include "platform/paths.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace kv {
namespace {

// The installed templates, read back by the independent reader: where their rules lie, what their
// texts say and where they stand.

constexpr double kTolerance = 1e-6;

struct Box
{
    double x0, y0, x1, y1;
    bool holds(double x, double y) const
    {
        return x0 - kTolerance <= x && x <= x1 + kTolerance && y0 - kTolerance <= y && y <= y1 + kTolerance;
    }
};

struct Segment
{
    double x0, y0, x1, y1;
};

struct PlacedText
{
    QString text;
    double x, y, rotation;
};

struct Template
{
    QJsonObject json;
    std::vector<Segment> lines;
    std::vector<PlacedText> texts;
};

Template readTemplate(const QString& name)
{
    Template result;
    result.json = test::readWithEzdxf(installedDataFolder() + QStringLiteral("/Support/") + name + ".dxf");
    for (const auto& value : result.json[QStringLiteral("entities")].toArray()) {
        const QJsonObject entity = value.toObject();
        const QString type = entity[QStringLiteral("type")].toString();
        if (type == QLatin1String("LINE")) {
            const QJsonArray a = entity[QStringLiteral("start")].toArray();
            const QJsonArray b = entity[QStringLiteral("end")].toArray();
            result.lines.push_back({a[0].toDouble(), a[1].toDouble(), b[0].toDouble(), b[1].toDouble()});
        } else if (type == QLatin1String("TEXT")) {
            const QJsonArray at = entity[QStringLiteral("insert")].toArray();
            result.texts.push_back({entity[QStringLiteral("text")].toString(), at[0].toDouble(),
                                    at[1].toDouble(), entity[QStringLiteral("rotation")].toDouble()});
        } else {
            ADD_FAILURE() << name.toStdString() << " holds a " << type.toStdString();
        }
    }
    return result;
}

Box lineExtents(const Template& form)
{
    Box box{1e9, 1e9, -1e9, -1e9};
    for (const Segment& s : form.lines) {
        box.x0 = std::min({box.x0, s.x0, s.x1});
        box.y0 = std::min({box.y0, s.y0, s.y1});
        box.x1 = std::max({box.x1, s.x0, s.x1});
        box.y1 = std::max({box.y1, s.y0, s.y1});
    }
    return box;
}

/// Whether the template's lines rule the whole of the segment, one line along it or several end to end.
bool isRuled(const Template& form, const Segment& wanted)
{
    const bool vertical = std::abs(wanted.x0 - wanted.x1) < kTolerance;
    const double level = vertical ? wanted.x0 : wanted.y0;
    double from = vertical ? std::min(wanted.y0, wanted.y1) : std::min(wanted.x0, wanted.x1);
    const double to = vertical ? std::max(wanted.y0, wanted.y1) : std::max(wanted.x0, wanted.x1);
    std::vector<std::pair<double, double>> spans;
    for (const Segment& s : form.lines) {
        const bool sameAxis =
            vertical ? std::abs(s.x0 - s.x1) < kTolerance : std::abs(s.y0 - s.y1) < kTolerance;
        if (sameAxis && std::abs((vertical ? s.x0 : s.y0) - level) < kTolerance)
            spans.push_back(vertical ? std::pair{std::min(s.y0, s.y1), std::max(s.y0, s.y1)}
                                     : std::pair{std::min(s.x0, s.x1), std::max(s.x0, s.x1)});
    }
    std::sort(spans.begin(), spans.end());
    for (const auto& [a, b] : spans)
        if (a <= from + kTolerance)
            from = std::max(from, b);
    return from >= to - kTolerance;
}

bool isRuledBox(const Template& form, const Box& box)
{
    return isRuled(form, {box.x0, box.y0, box.x1, box.y0}) &&
           isRuled(form, {box.x1, box.y0, box.x1, box.y1}) &&
           isRuled(form, {box.x0, box.y1, box.x1, box.y1}) && isRuled(form, {box.x0, box.y0, box.x0, box.y1});
}

std::vector<PlacedText> textsReading(const Template& form, const QString& text)
{
    std::vector<PlacedText> found;
    std::copy_if(form.texts.begin(), form.texts.end(), std::back_inserter(found),
                 [&](const PlacedText& placed) { return placed.text == text; });
    return found;
}

struct TemplateCase
{
    const char* name;
    Box outline;
    /// Texts the template must hold.
    std::vector<QString> texts;
};

void PrintTo(const TemplateCase& form, std::ostream* out)
{
    *out << form.name;
}

const TemplateCase kTemplates[] = {
    {"Stamp_Rus",
     {4.5, -0.15, 189.5, 54.85},
     {"???", "Изм.", "Кол.", "Лист", "№ док.", "Подпись", "Дата", "Разработал", "Выполнил", "Проверил",
      "Стадия", "Листов"}},
    {"Stamp_Ukr",
     {4.5, -0.15, 189.5, 54.85},
     {"???", "Ізм.", "Кіл.", "Арк.", "№ док.", "Підпис", "Дата", "Авт.розд.", "Виконав", "Перевірив",
      "Стадія", "Аркуш", "Аркушів"}},
    {"Stamp_Main_Rus", {0, 0, 185, 15}, {"???", "Изм.", "Кол.", "№ док.", "Подпись", "Дата"}},
    {"Stamp_Main_Ukr", {0, 0, 185, 15}, {"???", "Ізм.", "Кіл.", "№ док.", "Підпис", "Дата"}},
    {"Stamp_Corner_Rus", {-12, 0, 0, 85}, {"Инв.№ подл.", "Подп. и дата", "Взам.инв.№"}},
    {"Stamp_Corner_Ukr", {-12, 0, 0, 85}, {"Інв.№ орг.", "Підп. і дата", "Зам.інв.№"}},
    {"Title_Rus", {0, 0, 420, 297}, {"Инженерно-геологические разрезы", "Разработал", "Стадия"}},
    {"Title_Ukr", {0, 0, 420, 297}, {"Інженерно-геологічні розрізи", "Авт.розд.", "Стадія"}},
    {"Legend_Rus",
     {0, 0.035, 68.6797, 45},
     {"Консистенция", "Твердая (Маловлажная)", "Полутвердая", "Тугопластичная", "Пластичная (Влажная)",
      "Мягкопластичная", "Текучепластичная", "Текучая (Насыщеная водой)"}},
    {"Legend_Ukr",
     {0, 0.035, 68.6797, 45},
     {"Консистенція", "Тверда (Маловолога)", "Напівтверда", "Тугопластична", "Пластична (Волога)",
      "М'якопластична", "Текучопластична", "Текуча (Насичена водою)"}},
};

class DrawingTemplateTest : public ::testing::TestWithParam<TemplateCase>
{};

// Every template is a clean flat drawing at its place: lines and single-line texts in the model
// space, no block of its own, base point (0, 0), millimetres, its outline ruled where the drawings
// that insert it expect it, every text inside, and the captions of its own language.
TEST_P(DrawingTemplateTest, IsARuledFormAtItsPlace)
{
    const TemplateCase& expected = GetParam();
    const Template form = readTemplate(QString::fromLatin1(expected.name));
    EXPECT_TRUE(form.json[QStringLiteral("errors")].toArray().isEmpty());
    const QJsonArray blocks = form.json[QStringLiteral("blocks")].toArray();
    EXPECT_EQ(blocks.size(), 2) << "only the model and the paper space";

    const Box extents = lineExtents(form);
    EXPECT_NEAR(extents.x0, expected.outline.x0, kTolerance);
    EXPECT_NEAR(extents.y0, expected.outline.y0, kTolerance);
    EXPECT_NEAR(extents.x1, expected.outline.x1, kTolerance);
    EXPECT_NEAR(extents.y1, expected.outline.y1, kTolerance);
    EXPECT_TRUE(isRuledBox(form, expected.outline));

    for (const PlacedText& text : form.texts)
        EXPECT_TRUE(expected.outline.holds(text.x, text.y)) << text.text.toStdString();
    for (const QString& text : expected.texts)
        EXPECT_FALSE(textsReading(form, text).empty()) << text.toStdString();

    const drawing::Drawing own =
        drawing::readDxf(installedDataFolder() + "/Support/" + expected.name + ".dxf");
    EXPECT_EQ(own.headerPoint("$INSBASE").value_or(drawing::Vec3{1, 1, 1}), (drawing::Vec3{0, 0, 0}));
    const auto* units = own.findHeader("$INSUNITS");
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->tags.at(0).value, "4") << "millimetres";
}

/// The box that a text's letters take, from the text's own metrics as the program measures them:
/// along the base line its advance, across it the height above and a descent of 0.3 heights below.
Box inkBox(const drawing::Text& text)
{
    const double width = textAdvance(drawingFont(L"times.ttf"), text.text, text.height) * text.widthFactor;
    const double along = text.horizontalAlignment == 1 ? -width / 2 : 0;
    const double base = text.verticalAlignment == 2 ? -text.height / 2 : 0;
    const double below = base - 0.3 * text.height;
    const double above = base + text.height;
    const drawing::Vec3& at =
        text.horizontalAlignment || text.verticalAlignment ? text.alignPoint : text.position;
    // Turned by 90°, the text reads upward and its letters stand toward −x.
    if (std::abs(text.rotation) > 1e-9)
        return {at.x - above, at.y + along, at.x - below, at.y + along + width};
    return {at.x + along, at.y + below, at.x + along + width, at.y + above};
}

/// Whether a rule (every rule of a form is upright or level) passes through the inside of the box.
bool crosses(const drawing::Line& line, const Box& box)
{
    const double x0 = std::min(line.start.x, line.end.x), x1 = std::max(line.start.x, line.end.x);
    const double y0 = std::min(line.start.y, line.end.y), y1 = std::max(line.start.y, line.end.y);
    if (x0 == x1)
        return box.x0 < x0 && x0 < box.x1 && y0 < box.y1 && box.y0 < y1;
    return box.y0 < y0 && y0 < box.y1 && x0 < box.x1 && box.x0 < x1;
}

// No caption runs over a rule: each stays inside its cell however long its words are.
TEST_P(DrawingTemplateTest, CaptionsCrossNoRule)
{
    const TemplateCase& expected = GetParam();
    const drawing::Drawing own =
        drawing::readDxf(installedDataFolder() + "/Support/" + expected.name + ".dxf");
    std::vector<drawing::Line> lines;
    std::vector<drawing::Text> texts;
    for (const auto& entity : own.modelSpace().entities.entities()) {
        if (const auto* line = entity->template as<drawing::Line>())
            lines.push_back(*line);
        if (const auto* text = entity->template as<drawing::Text>())
            texts.push_back(*text);
    }
    ASSERT_FALSE(texts.empty());
    for (const drawing::Text& text : texts) {
        const Box box = inkBox(text);
        for (const drawing::Line& line : lines)
            EXPECT_FALSE(crosses(line, box))
                << QString::fromStdWString(text.text).toStdString() << " crosses (" << line.start.x << ", "
                << line.start.y << ")-(" << line.end.x << ", " << line.end.y << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, DrawingTemplateTest, ::testing::ValuesIn(kTemplates),
                         [](const auto& info) { return std::string(info.param.name); });

// The designation cell holds "???" as a single-line text of the model space, which the drawings
// replace by the project code; it stands in the right part, above or beside the changes.
TEST(DrawingTemplates, TitleBlocksHoldTheDesignationPlaceholder)
{
    const struct
    {
        const char* name;
        Box cell;
    } cases[] = {
        {"Stamp_Rus", {69.5, 44.85, 189.5, 54.85}},
        {"Stamp_Ukr", {69.5, 44.85, 189.5, 54.85}},
        {"Stamp_Main_Rus", {65, 0, 175, 15}},
        {"Stamp_Main_Ukr", {65, 0, 175, 15}},
    };
    for (const auto& [name, cell] : cases) {
        const Template form = readTemplate(QString::fromLatin1(name));
        const auto placeholders = textsReading(form, QStringLiteral("???"));
        ASSERT_EQ(placeholders.size(), 1u) << name;
        EXPECT_TRUE(cell.holds(placeholders[0].x, placeholders[0].y)) << name;
        EXPECT_TRUE(isRuledBox(form, cell)) << name;
    }
    for (const char* name : {"Title_Rus", "Legend_Rus", "Stamp_Corner_Rus"})
        EXPECT_TRUE(textsReading(readTemplate(QString::fromLatin1(name)), QStringLiteral("???")).empty())
            << name;
}

// The side fields, 25, 35 and 25 high from y = 0, each with its caption turned upright in the
// strip beside the field.
TEST(DrawingTemplates, SideFieldsStandUprightInTheirHeights)
{
    const struct
    {
        const char* name;
        QString captions[3];
    } cases[] = {
        {"Stamp_Corner_Rus", {"Инв.№ подл.", "Подп. и дата", "Взам.инв.№"}},
        {"Stamp_Corner_Ukr", {"Інв.№ орг.", "Підп. і дата", "Зам.інв.№"}},
    };
    const double bounds[] = {0, 25, 60, 85};
    for (const auto& [name, captions] : cases) {
        const Template form = readTemplate(QString::fromLatin1(name));
        for (int field = 0; field < 3; ++field) {
            const Box box{-12, bounds[field], 0, bounds[field + 1]};
            EXPECT_TRUE(isRuledBox(form, box)) << name << " field " << field;
            const auto caption = textsReading(form, captions[field]);
            ASSERT_EQ(caption.size(), 1u) << name << " field " << field;
            EXPECT_NEAR(caption[0].rotation, 90, 1e-6);
            EXPECT_TRUE(box.holds(caption[0].x, caption[0].y)) << name << " field " << field;
        }
    }
}

// The seven empty cells lie exactly on the rectangles that the section drawing hatches, state k
// stands left of cell k, and nothing is written into the cells.
TEST(DrawingTemplates, LegendCellsLieOnTheHatchedRectangles)
{
    const struct
    {
        const char* name;
        QString states[7];
    } cases[] = {
        {"Legend_Rus",
         {"Твердая (Маловлажная)", "Полутвердая", "Тугопластичная", "Пластичная (Влажная)", "Мягкопластичная",
          "Текучепластичная", "Текучая (Насыщеная водой)"}},
        {"Legend_Ukr",
         {"Тверда (Маловолога)", "Напівтверда", "Тугопластична", "Пластична (Волога)", "М'якопластична",
          "Текучопластична", "Текуча (Насичена водою)"}},
    };
    for (const auto& [name, states] : cases) {
        const Template form = readTemplate(QString::fromLatin1(name));
        for (int k = 1; k <= 7; ++k) {
            const Box cell{65.9305, 35.035 - 5 * k, 68.6797, 40.035 - 5 * k};
            EXPECT_TRUE(isRuledBox(form, cell)) << name << " cell " << k;
            const auto state = textsReading(form, states[k - 1]);
            ASSERT_EQ(state.size(), 1u) << name << " state " << k;
            EXPECT_LT(state[0].x, cell.x0);
            EXPECT_GT(state[0].y, cell.y0);
            EXPECT_LT(state[0].y, cell.y1);
            for (const PlacedText& text : form.texts)
                EXPECT_FALSE(cell.holds(text.x, text.y)) << name << ": " << text.text.toStdString();
        }
    }
}

// The title sheet is framed 20 in from the left and 5 from the other edges, with the main title
// block in the frame's lower right corner and the heading above it.
TEST(DrawingTemplates, TitleSheetFramesTheTitleBlockInItsCorner)
{
    for (const auto& [name, heading] :
         {std::pair{"Title_Rus", QStringLiteral("Инженерно-геологические разрезы")},
          std::pair{"Title_Ukr", QStringLiteral("Інженерно-геологічні розрізи")}}) {
        const Template form = readTemplate(QString::fromLatin1(name));
        EXPECT_TRUE(isRuledBox(form, {20, 5, 415, 292})) << name;
        EXPECT_TRUE(isRuledBox(form, {230, 5, 415, 60})) << name;
        const auto title = textsReading(form, heading);
        ASSERT_EQ(title.size(), 1u) << name;
        EXPECT_NEAR(title[0].x, 217.5, kTolerance);
        EXPECT_GT(title[0].y, 60);
    }
}

} // namespace
} // namespace kv
