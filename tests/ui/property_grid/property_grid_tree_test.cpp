// The tree of a property grid: its searches, its hold on the rows, and the model over it.

#include "ui/property_grid/grid_fixture.h"

#include "ui/property_grid/property_grid_texts.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QSize>

namespace kv::test {
namespace {

/// Five levels, one row each, under a root that has a second child: root > a > b > c > d, root > e.
struct FiveLevels
{
    RecordingGridController controller;
    // The index is the level: chain[0] is the root and chain[4] the deepest row. The references
    // held here keep the rows alive after the controller drops them, so a test can still ask a
    // removed row for its id or its children.
    std::vector<Ref<PropertyGridItem>> chain;
    Ref<PropertyGridItem> sibling;

    FiveLevels()
    {
        PropertyGridItemList roots;
        // The default Id means "no parent", so the first row lands in `roots` itself. Each later
        // row goes under the one before it, and addItem confirms success by returning the id of
        // the added row.
        Id parent;
        for (int level = 0; level < 5; ++level) {
            chain.push_back(gridRow(PropertyEditorKind::Text, L"уровень " + std::to_wstring(level), L""));
            EXPECT_EQ(controller.addItem(roots, chain.back(), parent), chain.back()->getId());
            parent = chain.back()->getId();
        }
        sibling = gridRow(PropertyEditorKind::Text, L"рядом", L"");
        // Added after the chain, so chain[1] is child 0 of the root and the sibling is child 1.
        // The position, removal and model tests rely on that order.
        controller.addItem(roots, sibling, chain[0]->getId());
        // Until here addItem worked on the local list passed to it; the controller shows and
        // searches the tree only once it is set.
        controller.setItems(roots);
    }
};

TEST(PropertyGridTree, FindsAndRemovesRowsOnAllFiveLevels)
{
    FiveLevels tree;
    for (const auto& row : tree.chain)
        EXPECT_EQ(tree.controller.findItem(row->getId()), row.get());
    EXPECT_EQ(tree.controller.findItem(newId()), nullptr);

    // An id that no row has must leave the tree untouched. The deepest parent is checked because
    // its single child is the last one a search would reach.
    tree.controller.removeItem(newId());
    EXPECT_EQ(tree.chain[3]->getChildren().size(), 1u);

    // Removing on the last level needs a search through all the parents above it. The parent loses
    // its child but can still be found, and the root keeps both of its children.
    tree.controller.removeItem(tree.chain[4]->getId());
    EXPECT_TRUE(tree.chain[3]->getChildren().empty());
    EXPECT_EQ(tree.controller.findItem(tree.chain[4]->getId()), nullptr);
    EXPECT_EQ(tree.controller.findItem(tree.chain[3]->getId()), tree.chain[3].get());
    EXPECT_EQ(tree.chain[0]->getChildren().size(), 2u);
}

TEST(PropertyGridTree, RemovingARowReleasesItButLeavesItToOtherHolders)
{
    FiveLevels tree;
    // The bare pointer stays valid after the removal because `tree.chain` still holds a reference
    // to the row.
    PropertyGridItem* removed = tree.chain[1].get();
    // Taken as a baseline, so the test asks for one reference fewer and not for a fixed total.
    const int held = removed->refCount();
    tree.controller.removeItem(removed->getId());
    // Another holder (here the test) keeps the row alive, with the tree's reference dropped.
    EXPECT_EQ(removed->refCount(), held - 1);
    EXPECT_EQ(tree.chain[0]->getChildren().size(), 1u);
    // With chain[1] gone, the sibling moves up from place 1 to place 0.
    EXPECT_EQ(tree.chain[0]->getChildren()[0], tree.sibling);

    // The root still has a child at this point; removing it takes the whole branch out and leaves
    // the top list empty.
    tree.controller.removeItem(tree.chain[0]->getId());
    EXPECT_TRUE(tree.controller.getItems().empty());
}

TEST(PropertyGridTree, AddingUnderAMissingParentInsertsNothing)
{
    RecordingGridController controller;
    PropertyGridItemList roots{gridRow(PropertyEditorKind::Text, L"корень", L"")};
    const auto orphan = gridRow(PropertyEditorKind::Text, L"сирота", L"");
    // A null id is the sign of failure. Neither the top list nor the children of the existing row
    // may change.
    EXPECT_TRUE(controller.addItem(roots, orphan, newId()).isNull());
    EXPECT_EQ(roots.size(), 1u);
    EXPECT_TRUE(roots[0]->getChildren().empty());
    // The one reference is the local variable itself. A higher count would mean that the failed
    // call had kept the row somewhere.
    EXPECT_EQ(orphan->refCount(), 1);
}

TEST(PropertyGridTree, RowsKnowTheirPositionAmongTheirSiblings)
{
    FiveLevels tree;
    const auto second = gridRow(PropertyEditorKind::Text, L"второй", L"");
    // The present list is copied, extended and set again, so the tree now has two top rows:
    // chain[0] at 0 and `second` at 1.
    PropertyGridItemList roots = tree.controller.getItems();
    roots.push_back(second);
    tree.controller.setItems(roots);

    EXPECT_EQ(tree.controller.rowOf(tree.chain[0].get()), 0);
    EXPECT_EQ(tree.controller.rowOf(second.get()), 1);
    // Positions count within the parent: the sibling is at 1 under chain[0] just as `second` is at
    // 1 among the top rows, and chain[4] is at 0 as an only child.
    EXPECT_EQ(tree.controller.rowOf(tree.sibling.get()), 1);
    EXPECT_EQ(tree.controller.rowOf(tree.chain[4].get()), 0);
    EXPECT_EQ(tree.controller.rowOf(nullptr), -1);
    const auto orphan = gridRow(PropertyEditorKind::Text, L"сирота", L"");
    // The owner id belongs to no row in the tree, so there are no siblings to look among and the
    // answer is -1, the same as for null.
    orphan->setOwnerId(newId());
    EXPECT_EQ(tree.controller.rowOf(orphan.get()), -1);

    EXPECT_EQ(tree.controller.childrenOf(tree.chain[0]->getId()).size(), 2u);
    // An unknown parent gives an empty list, not the top rows.
    EXPECT_TRUE(tree.controller.childrenOf(newId()).empty());
}

TEST(PropertyGridTree, TheModelWalksTheTreeBothWays)
{
    FiveLevels tree;
    PropertyGridModel model(&tree.controller, nullptr);
    QModelIndex index;
    for (const auto& row : tree.chain) {
        // An invalid index stands for the invisible root in Qt, so the first step gives the top
        // row and each further step the first child of the row before. ASSERT ends the test on a
        // mismatch because the next step builds on this index.
        index = model.index(0, 0, index);
        ASSERT_EQ(PropertyGridController::itemOf(index), row.get());
    }
    // The walk down ended on level 4, so the first parent is level 3 and the last one level 0.
    for (int level = 3; level >= 0; --level) {
        index = model.parent(index);
        EXPECT_EQ(PropertyGridController::itemOf(index), tree.chain[std::size_t(level)].get());
    }
    EXPECT_FALSE(model.parent(index).isValid());
    EXPECT_EQ(model.rowCount(model.index(0, 0)), 2);
    // An index carries the bare pointer of its row, which is why it must not be used after that
    // row is gone.
    EXPECT_EQ(model.index(1, 0, model.index(0, 0)).internalPointer(), tree.sibling.get());
    // The root has children 0 and 1, so row 2 is out of range and gives an invalid index.
    EXPECT_FALSE(model.index(2, 0, model.index(0, 0)).isValid());
    EXPECT_EQ(model.columnCount(), 2);
}

// A section rebuilds its grid from new rows while a cell is current: the view must not keep an
// index into the rows that are gone (announcing the current cell then read freed rows).
TEST(PropertyGridTree, NewRowsKeepTheCurrentCellInPlaceAndNoIndexIntoTheOldOnes)
{
    // Each call makes new row objects, so an index kept from an earlier set would point at a row
    // that is no longer in the tree.
    const auto rows = [](const std::wstring& value) {
        return PropertyGridItemList{gridRow(PropertyEditorKind::Text, L"первая", value),
                                    gridRow(PropertyEditorKind::Text, L"вторая", value)};
    };
    GridWindow window(rows(L"старое"));
    // The value cell of the second row: row 1, column 1. The same place must be current after the
    // change.
    window.grid->setCurrentIndex(window.cell(1));
    window.controller.setItems(rows(L"новое"));

    const QModelIndex current = window.grid->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.row(), 1);
    EXPECT_EQ(current.column(), 1);
    // The place is kept, but the row behind it has to be the new object.
    EXPECT_EQ(PropertyGridController::itemOf(current), window.controller.getItems()[1].get());
    window.controller.refreshCurrent();
    EXPECT_EQ(window.model->data(window.grid->currentIndex(), Qt::DisplayRole).toString(), "новое");

    // Only row 0 is left, so the old place no longer exists. The view may have no current cell or
    // one with a row behind it, but not a valid index without a row.
    window.controller.setItems(PropertyGridItemList{gridRow(PropertyEditorKind::Text, L"одна", L"")});
    EXPECT_FALSE(window.grid->currentIndex().isValid() &&
                 PropertyGridController::itemOf(window.grid->currentIndex()) == nullptr);
    // Nothing is checked afterwards: the call has only to cope with the loss of the row that was
    // current.
    window.controller.refreshCurrent();
}

TEST(PropertyGridTree, CellsShowNameOrValueByKind)
{
    // `caption` is the text expected in column 0, which for the kinds Caption, ValueCaption and
    // Slider is the value instead of the name. Column 1 shows the value for every kind listed.
    struct Case
    {
        PropertyEditorKind kind;
        std::wstring caption;
        bool captionBold;
        bool captionEditable;
        bool valueEditable;
    };
    const std::wstring name = L"Имя";
    const std::wstring value = L"Значение";
    const Case cases[] = {
        {PropertyEditorKind::Text, name, false, false, true},
        {PropertyEditorKind::ReadOnly, name, false, false, false},
        {PropertyEditorKind::Checkable, name, false, false, true},
        {PropertyEditorKind::RowChoice, name, true, true, true},
        {PropertyEditorKind::ComboBox, name, false, false, true},
        {PropertyEditorKind::Caption, value, true, true, true},
        {PropertyEditorKind::Date, name, true, true, true},
        {PropertyEditorKind::ValueCaption, value, true, false, true},
        {PropertyEditorKind::Slider, value, true, true, true},
    };
    for (const Case& test : cases) {
        RecordingGridController controller;
        controller.setItems({gridRow(test.kind, name, value)});
        PropertyGridModel model(&controller, nullptr);
        const QModelIndex caption = model.index(0, 0);
        const QModelIndex cell = model.index(0, 1);
        const int kind = int(test.kind);
        EXPECT_EQ(caption.data().toString().toStdWString(), test.caption) << kind;
        EXPECT_EQ(cell.data(Qt::EditRole).toString().toStdWString(), value) << kind;
        // Only a bold caption supplies a font; for the others the role stays empty and the view
        // uses its own. The value cell is bold for every kind listed.
        EXPECT_EQ(caption.data(Qt::FontRole).isValid(), test.captionBold) << kind;
        EXPECT_EQ(cell.data(Qt::FontRole).value<QFont>().weight(), QFont::Bold) << kind;
        EXPECT_EQ(bool(model.flags(caption) & Qt::ItemIsEditable), test.captionEditable) << kind;
        EXPECT_EQ(bool(model.flags(cell) & Qt::ItemIsEditable), test.valueEditable) << kind;
        EXPECT_EQ(bool(model.flags(cell) & Qt::ItemIsUserCheckable),
                  test.kind == PropertyEditorKind::Checkable)
            << kind;
        EXPECT_EQ(cell.data(Qt::SizeHintRole).toSize(), QSize(0, 22)) << kind;
        EXPECT_EQ(cell.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft)) << kind;
    }
}

TEST(PropertyGridTree, StoringGoesThroughTheControllerAndReportsItsFailure)
{
    RecordingGridController controller;
    controller.setItems({gridRow(PropertyEditorKind::Checkable, L"Скважины", L"Скв. 1")});
    PropertyGridModel model(&controller, nullptr);
    const QModelIndex cell = model.index(0, 1);

    // A check state is accepted, yet it neither changes the stored text nor counts as a
    // modification. Only the edit role below stores a value.
    EXPECT_TRUE(model.setData(cell, Qt::Checked, Qt::CheckStateRole));
    EXPECT_EQ(controller.getItems()[0]->getText().second, L"Скв. 1");
    EXPECT_EQ(controller.modifiedCount, 0);

    EXPECT_TRUE(model.setData(cell, QStringLiteral("Скв. 2"), Qt::EditRole));
    EXPECT_EQ(controller.getItems()[0]->getText().second, L"Скв. 2");
    EXPECT_EQ(controller.modifiedCount, 1);
    EXPECT_FALSE(model.setData(QModelIndex(), QStringLiteral("x"), Qt::EditRole));

    // With the controller failing, storing returns false and reading gives an invalid value, while
    // the row keeps the text from the last successful store.
    controller.failing = true;
    EXPECT_FALSE(model.setData(cell, QStringLiteral("Скв. 3"), Qt::EditRole));
    EXPECT_FALSE(cell.data().isValid());
    EXPECT_EQ(controller.getItems()[0]->getText().second, L"Скв. 2");
}

TEST(PropertyGridTree, AGridWithoutControllerShowsNothing)
{
    PropertyGridModel model(nullptr, nullptr);
    PropertyGridDelegate delegate(nullptr, nullptr);
    PropertyGrid grid(nullptr, &model, &delegate, nullptr);
    // Showing the grid makes the view question its model, so the null controller is met in
    // painting and layout as well as in the direct calls below.
    grid.show();
    EXPECT_EQ(grid.model(), &model);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.data({}, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.setData({}, QStringLiteral("x"), Qt::EditRole));
}

TEST(PropertyGridTexts, PromptsAndElision)
{
    EXPECT_EQ(lookupConstantText(3), L"Выберите блок кривых, образующих профиль");
    EXPECT_EQ(lookupConstantText(1), L"Очистить выбранные данные");
    // Numbers without a text, negative ones included, give an empty string.
    EXPECT_EQ(lookupConstantText(10), L"");
    EXPECT_EQ(lookupConstantText(-1), L"");

    const std::wstring path = L"Проекты/Участок северный/Скважины и шурфы/разрез 1-1.KVR";
    // Where the cut falls depends on the font, so the test asks only for a shorter text with both
    // ends kept and an ellipsis in it.
    const std::wstring elided = elideText(path, Qt::ElideMiddle, 120.9f);
    EXPECT_LT(elided.size(), path.size());
    EXPECT_EQ(elided.front(), L'П');
    EXPECT_EQ(elided.back(), L'R');
    EXPECT_NE(elided.find(L'…'), std::wstring::npos);
    // A text that fits the given width comes back unchanged.
    EXPECT_EQ(elideText(L"Скв.", Qt::ElideMiddle, 500), L"Скв.");
}

} // namespace
} // namespace kv::test
