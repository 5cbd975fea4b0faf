// The record lists and the property grid models of the two profile modes over their real mode
// controllers and a project open in the real main window, and the hint that follows the pointer.

#include "model/entities/gl_block.h"
#include "model/entities/gl_text.h"
#include "plugins/crossview/modes/section_mode_fixture.h"
#include "plugins/crossview/profiles/profile_controller.h"
#include "plugins/crossview/profiles/profile_list_models.h"
#include "plugins/crossview/profiles/profile_record_builders.h"
#include "support/window_input.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace kv::test {
namespace {

namespace rec = records;

// Opens a site with a borehole A and a pit D. Tests build the mode controller themselves and fill
// the project before creating the view they examine.
class ProfileListsTest : public testing::Test
{
protected:
    ProfileListsTest() : shell_(*makeSite({{L"A"}, {L"D", ExcavationKind::Pit}})) {}

    IDBProject& project() { return *shell_.fixture().controller().getProject(); }
    IKelvoraController* central() { return &shell_.fixture().controller(); }

    IntervalShell shell_;
};

TEST_F(ProfileListsTest, WindowsListTheirBreaksBelowThem)
{
    SectionProfileController controller(central());
    {
        // Scoped so that the view over the empty project is gone before records are stored.
        ProfileListView emptyList(&controller, nullptr);
        EXPECT_EQ(emptyList.listModel()->rowCount(), 0);
    }
    auto first = rec::window(), second = rec::window();
    rec::fault(*first, {L"A"});
    rec::fault(*first, {});
    auto faultOfSecond = rec::fault(*second, {});
    project().setProfileInforms({first, second});
    // Created after the records are set, so it lists them from the start.
    ProfileListView view(&controller, nullptr);
    const ProfileListModel& model = *view.listModel();

    ASSERT_EQ(model.rowCount(), 2);
    const QModelIndex firstIndex = model.index(0, 0), secondIndex = model.index(1, 0);
    EXPECT_EQ(ProfileListModel::recordOf(secondIndex), second.get());
    EXPECT_EQ(model.rowCount(firstIndex), 2);
    // Breaks are numbered from 0, so the second row reads 1.
    EXPECT_EQ(model.data(model.index(1, 0, firstIndex), Qt::DisplayRole).toString(),
              QStringLiteral("Сброс: 1"));
    EXPECT_FALSE(model.index(2, 0, firstIndex).isValid());
    // The list has a single column; a second one gives an invalid index, as does a row past the
    // last break.
    EXPECT_FALSE(model.index(0, 1).isValid());

    const QModelIndex faultIndex = model.index(0, 0, secondIndex);
    EXPECT_EQ(ProfileListModel::recordOf(faultIndex), faultOfSecond.get());
    EXPECT_EQ(model.rowCount(faultIndex), 0);
    // The tree is two levels deep: a break leads back to its window, and a window has an invalid
    // parent, which is Qt's sign for the top level.
    EXPECT_EQ(model.parent(faultIndex), secondIndex);
    EXPECT_FALSE(model.parent(secondIndex).isValid());

    // A window not yet named, aligned left, without a tick box.
    EXPECT_EQ(model.data(firstIndex, Qt::DisplayRole).toString(), QStringLiteral("Новая запись"));
    EXPECT_EQ(model.data(firstIndex, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
    // The value must be invalid, not Unchecked: a view draws a tick box for any valid check state.
    EXPECT_FALSE(model.data(firstIndex, Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model.flags(firstIndex).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_TRUE(view.isExpanded(firstIndex));
    EXPECT_TRUE(view.isHeaderHidden());
    EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(ProfileListsTest, CrossProfilesAreTickedInTheirList)
{
    SectionProfileCrossController controller(central());
    auto unticked = rec::crossProfile(L"12+00.00", {L"A"}, false);
    auto ticked = rec::crossProfile(L"13+00.00", {L"A"}, true);
    project().setCrossProfileInforms({unticked, ticked});
    ProfileCrossListView view(&controller, nullptr);
    view.resize(300, 200);
    view.show();
    // The list has to be on screen before it can take the key press below.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    ProfileListModel& model = *view.listModel();
    const QModelIndex first = model.index(0, 0), second = model.index(1, 0);
    EXPECT_TRUE(model.flags(first).testFlag(Qt::ItemIsUserCheckable));
    EXPECT_EQ(model.data(first, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    EXPECT_EQ(model.data(second, Qt::CheckStateRole).toInt(), int(Qt::Checked));

    // Counts the notifications, so that one key press is seen to cause exactly one, limited to the
    // ticked row.
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    view.setCurrentIndex(first);
    // Space toggles the tick of the current row through the view, so the row is made current
    // first. The change has to arrive in the record's flag, not just in the model.
    EXPECT_TRUE(test::key(&view, Qt::Key_Space));
    EXPECT_TRUE(unticked->isFlagSet());
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes.front().at(0).toModelIndex(), first);
    EXPECT_EQ(changes.front().at(1).toModelIndex(), first);

    // Only Checked sets the flag: a partial tick is accepted, yet clears it.
    EXPECT_TRUE(model.setData(second, Qt::PartiallyChecked, Qt::CheckStateRole));
    EXPECT_FALSE(ticked->isFlagSet());
    EXPECT_TRUE(model.setData(first, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_FALSE(unticked->isFlagSet());
    saveScreenshot(&view, QStringLiteral("profile_cross_list"));
}

TEST_F(ProfileListsTest, AClickOnACrossProfileMarksItsBlock)
{
    SectionProfileCrossController controller(central());
    auto name = makeRef<GLTextDB>(newId(), L"ПК 12", SpacePoint{}, 2.5f, SpacePoint{}, 0.0f, Id{});
    auto block = makeRef<GLBlockDB>(newId(), GLObjectList{name}, Id{}, L"GLBlockDB");
    project().setCrossProfileEntities({block});
    auto shown = rec::crossProfile(L"12+00.00", {L"A"});
    // Binds the record to its block; the click follows this id to the caption inside.
    shown->getHeader().second = block->getId();
    // The bound record stands second, so the click at row 1 also shows that the row is matched to
    // the right record.
    project().setCrossProfileInforms({rec::crossProfile(L"11+00.00", {}), shown});
    ProfileCrossListView view(&controller, nullptr);
    view.resize(300, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));

    // visualRect is in viewport coordinates, so the click goes to the viewport and not to the view
    // itself.
    EXPECT_TRUE(test::clickAt(view.viewport(), view.visualRect(view.listModel()->index(1, 0)).center()));
    EXPECT_TRUE(name->isSelected());
}

TEST_F(ProfileListsTest, GridShowsTheTickOfAllAndTheChosenExcavations)
{
    SectionProfileCrossController controller(central());
    // Rows 1 and 2 share role and editor kind and differ only in their text: the one equal to
    // kAllBoreholesSelectedText counts as ticked, the other as unticked.
    auto shown = rec::record(
        KV_Modes::CrossProfile,
        {rec::row(ProfileRole::FaultBoreholes, L"Скважины выбранны", {L"A", L"D"}),
         rec::row(ProfileRole::Clear, kAllBoreholesSelectedText, {}, {}, PropertyEditorKind::Checkable),
         rec::row(ProfileRole::Clear, L"Скважины не выбранны", {}, {}, PropertyEditorKind::Checkable),
         rec::row(ProfileRole::StartPicket, L"12+00.00")});
    // Handed to the controller before the model is made, which shows these items below one root
    // index.
    controller.setItems(shown->getRows());
    ProfileCrossPropertyGridModel model(&controller, nullptr);
    const QModelIndex root = model.index(0, 0);
    ASSERT_EQ(model.rowCount(root), 4);
    // Column 1 holds the value and column 0 the name.
    const auto cell = [&](int row, int column) { return model.index(row, column, root); };

    // The tooltip spells out the chosen excavations by kind, while the cell itself keeps the short
    // text of the row.
    EXPECT_EQ(model.data(cell(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("Скв.: A; Шурф: D; "));
    EXPECT_EQ(model.data(cell(0, 1), Qt::DisplayRole).toString(), QStringLiteral("Скважины выбранны"));
    EXPECT_EQ(model.data(cell(1, 1), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(model.data(cell(2, 1), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // A row without a tick editor gives an invalid state, so no box is drawn for it.
    EXPECT_FALSE(model.data(cell(3, 1), Qt::CheckStateRole).isValid());
    EXPECT_FALSE(model.data(cell(3, 1), Qt::ToolTipRole).isValid());
    EXPECT_FALSE(model.data(cell(0, 0), Qt::ToolTipRole).isValid());

    // Without a controller the model is empty and can still be asked for its rows.
    const ProfilePropertyGridModel empty(nullptr, nullptr);
    EXPECT_EQ(empty.rowCount(), 0);
}

TEST(ProfileInformWidget, ShowsWhiteTextOnDarkBlueWithoutAFrame)
{
    QWidget canvas;
    canvas.resize(400, 200);
    // Owned by the canvas as its child, so it is not deleted here.
    auto* hint = new ProfileInformWidget(&canvas);
    hint->setText(L"Выберите две соседние отметки на вертикальной шкале профиля");
    hint->move(20, 20);
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    EXPECT_TRUE(hint->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The frameless flag alone does not make it a window: it stays a child, placed in canvas
    // coordinates by move().
    EXPECT_FALSE(hint->isWindow());

    // Grown to its text: nothing of the label is cut.
    const auto* label = hint->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_GE(label->width(), label->sizeHint().width());
    EXPECT_TRUE(hint->rect().contains(label->geometry()));

    const QImage picture = hint->grab().toImage();
    saveScreenshot(hint, QStringLiteral("profile_hint"));
    // A pixel near the corner, clear of the text, shows the background and would show a frame if
    // there were one.
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(Qt::darkBlue));
    int white = 0;
    // Lightness runs from 0 to 255. Dark blue has about 64, so a threshold of 200 counts only
    // pixels of the white text.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            white += picture.pixelColor(x, y).lightness() > 200;
    EXPECT_GT(white, 20);

    const int wide = hint->width();
    // A shorter text must shrink the hint at once; a size that only grew would leave a blank strip
    // beside the text.
    hint->setText(L"Пикет: 1");
    EXPECT_LT(hint->width(), wide);
    EXPECT_EQ(hint->text(), QStringLiteral("Пикет: 1"));
}

} // namespace
} // namespace kv::test
