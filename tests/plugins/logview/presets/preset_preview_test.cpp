// The preview of the preset tab: the heads of the current preset, their colours and title lines,
// the view they set, and what the canvas shows of them.

#include "preset_tab_fixture.h"

#include "app/shell_fixture.h"
#include "constants/settings_keys.h"
#include "platform/text.h"
#include "plugins/logview/presets/preset_preview.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QOpenGLWidget>
#include <QTest>

namespace kv::test {
namespace {

// The types run from 1 upwards in this order, so index i of the heads, their views and the column
// rows stands for type i + 1; the indices picked in the tests below depend on it.
const IgkPreset kAllColumns = presetOf({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, true);

const GLIgkPresetCellView& viewOf(const IgkPresetController& presets, std::size_t head)
{
    // The cast is unchecked: the chain has to hold preset cell views, in the order of
    // getPreviewHeads(), because the tests use one index for both. at() throws for an index past
    // the end.
    return static_cast<const GLIgkPresetCellView&>(*presets.chain()->getViews().at(head));
}

float widthOf(const MGLTextView& text)
{
    // Measured at the text's own scale, so that half of it, added to the position where a line
    // starts, gives the middle of the line.
    return computeTextWidth(text.narrowText(), canvasFont().metrics().data(), text.scale());
}

QImage previewImage(const PresetTab& tab)
{
    auto* canvas = tab.window()->findChild<QOpenGLWidget*>(QStringLiteral("presetPreview"));
    canvas->update();
    QApplication::processEvents();
    return canvas->grabFramebuffer();
}

std::size_t countPixels(const QImage& image, const std::function<bool(QColor)>& test)
{
    std::size_t count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += test(image.pixelColor(x, y)) ? 1 : 0;
    return count;
}

TEST(PresetPreview, HeadsOfAllTenColumnsStandInOneRowAndSetTheView)
{
    PresetTab tab(IgkPresets{{L"Новая", kAllColumns}});
    const PresetHeads& heads = tab.presets().getPreviewHeads();
    // The left edges are 10.7 apart, except for 20.7 after the fifth head and 50.7 after the
    // ninth.
    const std::vector<float> lefts = {5, 15.7f, 26.4f, 37.1f, 47.8f, 68.5f, 79.2f, 89.9f, 100.6f, 151.3f};
    ASSERT_EQ(heads.size(), lefts.size());
    for (std::size_t i = 0; i < heads.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(heads[i]->getRect().getX(), lefts[i], 1e-4);
        EXPECT_EQ(heads[i]->getRect().getY(), 95);
        EXPECT_EQ(heads[i]->getRect().getHeight(), 50);
    }
    const auto extent = presetHeadsExtent(heads);
    ASSERT_TRUE(extent);
    // The last head starts at 151.3 and takes 50, so the row ends at 201.3; less the first left
    // edge at 5 that leaves 196.3.
    EXPECT_NEAR(extent->getWidth(), 196.3, 1e-4);
    EXPECT_NEAR(extent->getHeight(), 50, 1e-4);
    // The canvas widens the view to the widget's shape; its height and size stay.
    tab.presets().refreshPreview();
    EXPECT_EQ(tab.presets().getViewRect()->origin, (PlanePoint{0, 0}));
    EXPECT_NEAR(tab.presets().getViewRect()->getHeight(), 150, 1e-3);
    // The view size is three times the extent of the heads: 3 * 196.3 = 588.9 and 3 * 50 = 150.
    EXPECT_NEAR(tab.presets().getViewSize().x, 588.9, 1e-3);
    EXPECT_NEAR(tab.presets().getViewSize().y, 150, 1e-3);
}

TEST(PresetPreview, UnmarkedColumnsAreGreyAndTheSelectedOneRed)
{
    PresetTab tab(IgkPresets{{L"Новая", kAllColumns}});
    IgkPresetController& presets = tab.presets();
    const QImage before = previewImage(tab);
    // Both reds of the steps below pass: 0.38 of 255 is about 97, under the limit of 160. Neither
    // the grey, about 191 in red, nor the white ground does, so the count rises with selected
    // heads alone.
    const auto isRed = [](const QColor& c) { return c.red() > 200 && c.green() < 160 && c.blue() < 160; };
    EXPECT_EQ(countPixels(before, isRed), 0u);
    EXPECT_EQ(before.pixelColor(before.width() - 1, before.height() - 1), QColor(Qt::white));

    struct Step
    {
        const char* name;
        std::function<void()> click;
        SpacePoint first, second;
    };
    // The steps build on each other. The click on the check box unmarks the second column and also
    // selects it, hence the light red; selecting the first row then leaves the second column
    // unmarked but no longer selected, hence the grey.
    const std::vector<Step> steps = {
        {"second unmarked and selected",
         [&] { tab.clickCheckBox(tab.columnList(), 1); },
         {0, 0, 0},
         {1, 0.38f, 0.38f}},
        {"first selected", [&] { tab.clickRow(tab.columnList(), 0); }, {1, 0, 0}, {0.75f, 0.75f, 0.75f}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.click();
        EXPECT_EQ(viewOf(presets, 0).colour(), step.first);
        EXPECT_EQ(viewOf(presets, 1).colour(), step.second);
        for (const auto& text : viewOf(presets, 1).texts())
            EXPECT_EQ(text->colour(), step.second);
    }
    EXPECT_GT(countPixels(previewImage(tab), isRed), 50u);

    QDir().mkpath(QStringLiteral(KV_SCREENSHOT_DIR));
    tab.window()->grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/preset_tab.png"));
}

TEST(PresetPreview, TitleLinesStandAboutTheHeadsCentre)
{
    PresetTab tab(IgkPresets{{L"Новая", kAllColumns}});
    const IgkPresetController& presets = tab.presets();
    // Neighbouring upright lines are size / 1.5, about 2.67, apart. Three lines thus stand at
    // -2.67, 0 and 2.67 from the centre, two at 0 and 2.67.
    const float size = 4;
    struct Case
    {
        std::size_t head;
        std::vector<float> offsetsX; ///< of each line's base line from the centre, upright heads
    };
    // One and two upright lines start at the centre line; three are centred on it.
    for (const Case& c :
         std::vector<Case>{{0, {0}}, {3, {0, size / 1.5f}}, {4, {-size / 1.5f, 0, size / 1.5f}}}) {
        SCOPED_TRACE(c.head);
        const PlanePoint centre = presets.getPreviewHeads()[c.head]->getRect().getCenter();
        const auto& texts = viewOf(presets, c.head).texts();
        ASSERT_EQ(texts.size(), c.offsetsX.size());
        for (std::size_t k = 0; k < texts.size(); ++k) {
            EXPECT_TRUE(texts[k]->isVertical());
            EXPECT_NEAR(texts[k]->position().x, centre.x + c.offsetsX[k], 1e-4);
            EXPECT_NEAR(texts[k]->position().y + widthOf(*texts[k]) / 2, centre.y, 1e-4);
        }
    }
    // Horizontal lines go down from one size above the centre, each centred across the head.
    const PlanePoint centre = presets.getPreviewHeads()[8]->getRect().getCenter();
    const auto& lines = viewOf(presets, 8).texts();
    ASSERT_EQ(lines.size(), 2u);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        EXPECT_FALSE(lines[k]->isVertical());
        EXPECT_NEAR(lines[k]->position().x + widthOf(*lines[k]) / 2, centre.x, 1e-4);
        // With a size of 4 the first line stands 4 above the centre and the second on it.
        EXPECT_NEAR(lines[k]->position().y, centre.y + size - float(k) * size, 1e-4);
        EXPECT_LT(widthOf(*lines[k]), 50);
    }
}

TEST(PresetPreview, UkrainianReportsGiveUkrainianTitlesOfTheSameWidths)
{
    testSettings().set(kReportLanguage, int(Language::Ukrainian));
    PresetTab tab(IgkPresets{{L"Новая", kAllColumns}});
    // The settings object is shared between tests, so the language is put back at once. The checks
    // below still expect Ukrainian, which holds only while the titles are taken when the tab is
    // built.
    testSettings().set(kReportLanguage, int(Language::Russian));
    const PresetHeads& heads = tab.presets().getPreviewHeads();
    ASSERT_EQ(heads.size(), 10u);
    EXPECT_EQ(heads[2]->getLines(), (std::vector<std::wstring>{L"Глибина залягання", L"підошви шару, м"}));
    EXPECT_NEAR(heads[9]->getRect().getX(), 151.3, 1e-4);
    EXPECT_EQ(tab.rows(tab.columnList()).at(2), QStringLiteral("+Глибина залягання підошви шару, м"));
}

} // namespace
} // namespace kv::test
