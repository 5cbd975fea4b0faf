#include "chooser_fixture.h"
#include "support/window_input.h"

#include "constants/strata.h"
#include "support/modal.h"

#include <QLabel>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTabBar>

namespace kv::test {
namespace {

using enum GroundChoice;

// The panel as the user first sees it: every code of the three tables has its box with the
// Russian caption, the tab captions are labels beside empty tab texts, and the preview is the size
// of a stored hatch.
TEST_F(GroundChooser, ListsEveryCodeOnItsTab)
{
    EXPECT_EQ(boxesOf(GroundType).size(), 72u);
    EXPECT_EQ(boxesOf(Feature).size(), 22u);
    EXPECT_EQ(boxesOf(Background).size(), 115u);
    const std::tuple<GroundChoice, int, QString> captions[] = {
        {GroundType, 1, "1. Алевролит"},
        {GroundType, 301, "1.1. Лава кислого состава"},
        {Feature, 517, "17. Гравелистость (примесь гравия, гальки, щебня, валунов)"},
        {Background, 11, "Элювиальные"},
        {Background, 638, "Нижний протерозойский"},
    };
    for (const auto& [kind, code, caption] : captions) {
        ASSERT_NE(box(kind, code), nullptr) << code;
        EXPECT_EQ(box(kind, code)->text(), caption);
    }

    QTabWidget* tabs = chooser_->tabs();
    EXPECT_EQ(tabs->currentIndex(), 0);
    const QString tabCaptions[] = {"Таблица №4", "Таблица №5", "Фон"};
    for (int tab = 0; tab < 3; ++tab) {
        EXPECT_EQ(tabs->tabText(tab), "");
        auto* label = qobject_cast<QLabel*>(tabs->tabBar()->tabButton(tab, QTabBar::LeftSide));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), tabCaptions[tab]);
    }
    EXPECT_EQ(preview()->size(), QSize(170, 40));
    EXPECT_EQ(ground_.chosenHatch().frame, QRect(0, 0, 170, 40));
    EXPECT_TRUE(checkedCodes(GroundType).empty() && checkedCodes(Feature).empty() &&
                checkedCodes(Background).empty());
}

// The side panel of the IGE module is narrower; the group boxes are as wide in both.
TEST(GroundChooserModes, RollContentIsNarrowerInTheIgeColumn)
{
    for (const auto& [mode, width] :
         {std::pair{KV_Modes::StratigraphicColumns, 600}, std::pair{KV_Modes::StratigraphicColumn, 500}}) {
        RowsDouble rows;
        StratigraphicGroundController ground(rows);
        StratigraphicGround chooser(mode, &ground, nullptr);
        for (GroundChoice kind : {GroundType, Feature, Background}) {
            EXPECT_EQ(chooser.roll(kind)->getContentWidget()->maximumWidth(), width);
            for (QGroupBox* group : chooser.roll(kind)->getContentWidget()->findChildren<QGroupBox*>()) {
                EXPECT_EQ(group->maximumWidth(), 480);
            }
        }
    }
}

// Every background box chooses its own code, which colours the hatch as the swatch beside the box
// shows it.
TEST_F(GroundChooser, EveryBackgroundBoxChoosesTheColourOfItsSwatch)
{
    int clicked = 0;
    for (int code = 0; code < 1000; ++code) {
        QCheckBox* background = box(Background, code);
        if (!background)
            continue;
        SCOPED_TRACE(code);
        ++clicked;
        click(Background, code);
        EXPECT_EQ(ground_.getChosenBackgroundCode(), code);
        EXPECT_EQ(checkedCodes(Background), std::vector<int>{code});
        EXPECT_EQ(ground_.chosenHatch().color, hatchColorOf(code));
        EXPECT_NE(hatchColorOf(code), QColor(Qt::black)) << "no colour of its own";
        // The swatch is the last widget of the box's row.
        QLabel* swatch = nullptr;
        for (QLayout* layout : background->parentWidget()->findChildren<QLayout*>()) {
            if (layout->indexOf(background) >= 0)
                swatch = qobject_cast<QLabel*>(layout->itemAt(layout->count() - 1)->widget());
        }
        ASSERT_NE(swatch, nullptr);
        EXPECT_EQ(swatch->palette().color(QPalette::Window), hatchColorOf(code));
    }
    EXPECT_EQ(clicked, 115);
}

struct ClickCase
{
    const char* name;
    std::vector<std::pair<GroundChoice, int>> clicks;
    std::vector<int> checkedGround, checkedFeature, checkedBackground;
    int ground, feature, background;
};

// Real clicks on the boxes: one box of a kind at most, across all its group boxes; unchecking the
// only one chooses none; the kinds are independent; the preview repaints with each click and the
// row is not touched.
TEST_F(GroundChooser, ClicksKeepOneBoxOfAKindAndRepaintThePreview)
{
    const ClickCase cases[] = {
        {"another ground type", {{GroundType, 1}, {GroundType, 24}}, {24}, {}, {}, 24, 999, 777},
        {"across group boxes", {{GroundType, 5}, {GroundType, 203}}, {203}, {}, {}, 203, 999, 777},
        {"unchecked ground type", {{GroundType, 8}, {GroundType, 8}}, {}, {}, {}, 999, 999, 777},
        {"feature beside ground", {{GroundType, 8}, {Feature, 510}}, {8}, {510}, {}, 8, 510, 777},
        {"another feature", {{Feature, 501}, {Feature, 522}}, {}, {522}, {}, 999, 522, 777},
        {"all three",
         {{GroundType, 24}, {Feature, 519}, {Background, 110}},
         {24},
         {519},
         {110},
         24,
         519,
         110},
        {"unchecked background", {{Background, 55}, {Background, 55}}, {}, {}, {}, 999, 999, 777},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        showRow(kNoGroundCode, kNoFeatureCode, kNoBackgroundCode);
        for (const auto& [kind, code] : c.clicks) {
            const int paintsBefore = previewPaints_;
            click(kind, code);
            EXPECT_GT(previewPaints_, paintsBefore) << "the preview did not repaint";
        }
        EXPECT_EQ(checkedCodes(GroundType), c.checkedGround);
        EXPECT_EQ(checkedCodes(Feature), c.checkedFeature);
        EXPECT_EQ(checkedCodes(Background), c.checkedBackground);
        EXPECT_EQ(ground_.getChosenGroundCode(), c.ground);
        EXPECT_EQ(ground_.getChosenFeatureCode(), c.feature);
        EXPECT_EQ(ground_.getChosenBackgroundCode(), c.background);
        EXPECT_EQ(pictureDifference(previewPicture(),
                                    groundHatchImage({c.ground, c.feature, hatchColorOf(c.background)})),
                  "");
        EXPECT_TRUE(rows_.appliedHatches.empty());
    }
}

// Showing the current row's codes checks their boxes alone, scrolls each tab to the box's group
// and the box, and keeps a code without a box chosen while no box is checked. The boxes' own toggles
// during it must not reach the handlers, or the unchecked boxes would choose none.
TEST_F(GroundChooser, ShowsTheCurrentRowsChoice)
{
    QCheckBox* lava = box(GroundType, 301);
    ASSERT_FALSE(isInView(GroundType, lava->parentWidget()))
        << "the window must be low enough for group 4.4 to start hidden";
    click(Feature, 501);
    click(GroundType, 24);

    showRow(301, 510, 55);
    EXPECT_EQ(checkedCodes(GroundType), std::vector<int>{301});
    EXPECT_EQ(checkedCodes(Feature), std::vector<int>{510});
    EXPECT_EQ(checkedCodes(Background), std::vector<int>{55});
    EXPECT_TRUE(isInView(GroundType, lava->parentWidget())) << "group 4.4 was not scrolled into view";
    // Group 6.3 is taller than the panel: its checked box is what must be in view, once the tab shows.
    chooser_->tabs()->setCurrentIndex(static_cast<int>(Background));
    QApplication::processEvents();
    EXPECT_TRUE(isInView(Background, box(Background, 55)));
    const GroundHatch shown = ground_.chosenHatch();
    EXPECT_EQ(std::tuple(shown.groundCode, shown.featureCode, ground_.getChosenBackgroundCode()),
              std::tuple(301, 510, 55));
    EXPECT_EQ(shown.color, hatchColorOf(55));
    EXPECT_EQ(pictureDifference(previewPicture(), groundHatchImage(shown)), "");

    struct Row
    {
        const char* name;
        int ground, feature, background;
        QColor color;
    };
    const Row rows[] = {
        {"none of the three", kNoGroundCode, kNoFeatureCode, kNoBackgroundCode, Qt::black},
        {"no current row", 0, 0, 0, Qt::black},
        {"a stored code the chooser does not list", 40, 530, 13, hatchColorOf(13)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        showRow(301, 510, 55);
        showRow(row.ground, row.feature, row.background);
        EXPECT_TRUE(checkedCodes(GroundType).empty());
        EXPECT_TRUE(checkedCodes(Feature).empty());
        EXPECT_EQ(checkedCodes(Background).empty(), row.background != 13);
        EXPECT_EQ(ground_.getChosenGroundCode(), row.ground);
        EXPECT_EQ(ground_.getChosenFeatureCode(), row.feature);
        EXPECT_EQ(ground_.chosenHatch().color, row.color);
    }
    EXPECT_EQ(pictureDifference(previewPicture(), makeBlankHatchImage(170, 40)), "") << "background 13 alone";
}

// "OK" hands the owner the hatch of the choice as an SVG document that renders to the preview's
// picture; the choice stays.
TEST_F(GroundChooser, OkAppliesTheChosenHatchToTheRow)
{
    click(GroundType, 8);
    click(Feature, 510);
    click(Background, 55);
    EXPECT_TRUE(test::click(chooser_->hatch()->okButton()));

    ASSERT_EQ(rows_.appliedHatches.size(), 1u);
    const auto& bytes = rows_.appliedHatches.front();
    QSvgRenderer renderer(QByteArray(reinterpret_cast<const char*>(bytes.data()), int(bytes.size())));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(0, 0, 170, 40));
    QImage rendered = makeBlankHatchImage(170, 40);
    {
        QPainter painter(&rendered);
        renderer.render(&painter);
    }
    EXPECT_EQ(pictureDifference(rendered, previewPicture()), "");
    EXPECT_EQ(pictureDifference(rendered, groundHatchImage({8, 510, hatchColorOf(55)})), "");
    EXPECT_EQ(checkedCodes(GroundType), std::vector<int>{8});
    EXPECT_EQ(ground_.getChosenBackgroundCode(), 55);
}

// A row that cannot take the ground: the warning of the hatch picture, titled as the column
// modules' messages are, over the preview.
TEST_F(GroundChooser, FailedApplyShowsTheHatchWarning)
{
    click(GroundType, 8);
    rows_.failApply = true;
    QString title, text;
    QWidget* parent = nullptr;
    const std::size_t answered =
        whileModal([&] { EXPECT_TRUE(test::click(chooser_->hatch()->okButton())); }, {[&](QWidget* modal) {
                       auto* box = qobject_cast<QMessageBox*>(modal);
                       if (!box)
                           return false;
                       title = box->windowTitle();
                       text = box->text();
                       parent = box->parentWidget();
                       clickLater(box->button(QMessageBox::Ok));
                       return true;
                   }});
    EXPECT_EQ(answered, 1u);
    EXPECT_EQ(text, QString::fromStdWString(kHatchSvgError));
    EXPECT_EQ(text, "Неизвестная ошибка при создании SVG файла штриховки!");
    EXPECT_EQ(title, "Стратиграфическая колонка");
    EXPECT_EQ(parent, preview());
    EXPECT_TRUE(rows_.appliedHatches.empty());
    EXPECT_EQ(ground_.getChosenGroundCode(), 8);
}

// The pattern is laid out in the preview's frame whatever the picture it is painted into.
TEST_F(GroundChooser, LargerPictureKeepsThePatternInTheFrame)
{
    click(GroundType, 20);
    QImage large = makeBlankHatchImage(340, 80);
    {
        QPainter painter(&large);
        ground_.paintGroundHatch(painter, large.rect());
    }
    EXPECT_EQ(pictureDifference(large.copy(0, 0, 170, 40), groundHatchImage({20})), "");
    EXPECT_EQ(pictureDifference(large.copy(0, 42, 340, 38), makeBlankHatchImage(340, 38)), "");
}

} // namespace
} // namespace kv::test
