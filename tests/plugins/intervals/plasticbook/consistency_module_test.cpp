#include "consistency_fixture.h"

#include "app/main_window.h"
#include "plugins/intervals/frame/lithology_side.h"

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QLineEdit>

namespace kv::test {
namespace {

std::wstring text(const QString& value)
{
    return value.toStdWString();
}

TEST_F(ConsistencyModule, OpensOnTheFirstPointWithItsLayersBeside)
{
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(rows(), (std::vector<TextRow>{{L"1.0", kStiff}, {L"4.0", kSoft}}));
    EXPECT_EQ(current(), table()->model()->index(0, 0));
    EXPECT_NE(qobject_cast<QLineEdit*>(openEditor()), nullptr) << "the depth cell is open";
    EXPECT_EQ(table()->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Код"));
    QAbstractItemModel* layers = widget()->page()->sideTable()->model();
    ASSERT_EQ(layers->rowCount(), 2);
    EXPECT_EQ(layers->index(1, 0).data().toString(), QStringLiteral("6.0"));
    EXPECT_EQ(layers->index(1, 1).data().toString(), QStringLiteral("2a"));
    EXPECT_EQ(research()->topField()->text(), QStringLiteral("1.0"));
    EXPECT_EQ(research()->bottomField()->text(), QStringLiteral("4.0"));
}

// Enter walks depth, state, next depth; every editor opens on its cell, so walking changes nothing.
TEST_F(ConsistencyModule, EnterWalksTheRowsWithoutChangingThem)
{
    const std::vector<TextRow> before = rows();
    for (int step = 0; step < 3; ++step)
        press(Qt::Key_Return);
    EXPECT_EQ(current(), table()->model()->index(1, 1));
    auto* box = qobject_cast<QComboBox*>(openEditor());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(box->currentText()), kSoft);
    EXPECT_EQ(rows(), before);
    EXPECT_FALSE(main().action(MenuEntry::Undo)->isEnabled()) << "no command was made";

    // From the state of a last row with a depth, Enter appends a row and opens its depth.
    press(Qt::Key_Return);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[2], (TextRow{L"", kFirm}));
    EXPECT_EQ(current(), table()->model()->index(2, 0));
    type(QStringLiteral("5,5"));
    press(Qt::Key_Return);
    EXPECT_EQ(current(), table()->model()->index(2, 1));
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(rows()[2], (TextRow{L"5.5", kStiff}));

    // The appended row has no depth: Enter on its state adds none and reopens its depth.
    ASSERT_EQ(rows().size(), 4u);
    press(Qt::Key_Return);
    pressAnswering(Qt::Key_Return, 1);
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Нельзя добавить <пустую> запись!")});
    EXPECT_EQ(rows().size(), 4u);
    EXPECT_EQ(current(), table()->model()->index(3, 0));

    EXPECT_EQ(saveAndReadBack(L"1"), (StoredStates{{L"1.0", 3}, {L"4.0", 5}, {L"5.5", 3}}));
    EXPECT_EQ(saveAndReadBack(L"3"), (StoredStates{{L"0.5", 7}})) << "other points keep theirs";
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

// Row 1 of point 1 holds 4.0 between 1.0 above and the borehole's bottom at 6.0.
TEST_F(ConsistencyModule, RefusedDepthKeepsTheCellsTextAndReopensIt)
{
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    ASSERT_EQ(current(), table()->model()->index(1, 0));
    const struct
    {
        const char* typed;
        const char* message;
    } refused[] = {
        {"1", "Последующая глубина должна быть БОЛЬШЕ предыдущей!"},
        {"1,0", "Последующая глубина должна быть БОЛЬШЕ предыдущей!"},
        {"6,01", "Последующая глубина не должна быть БОЛЬШЕ глубины скважины!"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        press(Qt::Key_A, Qt::ControlModifier);
        type(QString::fromUtf8(c.typed));
        pressAnswering(Qt::Key_Return, 1);
        EXPECT_EQ(messages, std::vector<QString>{QString::fromUtf8(c.message)});
        EXPECT_EQ(rows()[1][0], L"4.0");
        EXPECT_EQ(current(), table()->model()->index(1, 0));
        EXPECT_NE(qobject_cast<QLineEdit*>(openEditor()), nullptr) << "the depth cell opens again";
    }
    EXPECT_FALSE(main().action(MenuEntry::Undo)->isEnabled());

    // The borehole's bottom itself is accepted, and the edit is undone and redone by the host.
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("6"));
    press(Qt::Key_Return);
    EXPECT_EQ(rows()[1], (TextRow{L"6.0", kSoft}));
    trigger(MenuEntry::Undo);
    EXPECT_EQ(rows()[1], (TextRow{L"4.0", kSoft}));
    trigger(MenuEntry::Redo);
    EXPECT_EQ(rows()[1], (TextRow{L"6.0", kSoft}));
    EXPECT_EQ(saveAndReadBack(L"1"), (StoredStates{{L"1.0", 3}, {L"6.0", 5}}));
}

// The first row has no row above to be measured against, only the row below it: its depth may
// neither repeat that row's, which would lose an entry, nor lie below it, which would swap the two.
TEST_F(ConsistencyModule, FirstRowStaysAboveTheRowBelow)
{
    const QString notDeeper = QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!");
    for (const QString& refused : {QStringLiteral("4"), QStringLiteral("5")}) {
        messages.clear();
        press(Qt::Key_A, Qt::ControlModifier);
        type(refused);
        pressAnswering(Qt::Key_Return, 1);
        EXPECT_EQ(messages, std::vector<QString>{notDeeper}) << refused.toStdString();
        EXPECT_EQ(rows()[0][0], L"1.0");
    }
    press(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral(",5"));
    press(Qt::Key_Return);
    EXPECT_EQ(rows()[0][0], L"0.5");
    EXPECT_EQ(saveAndReadBack(L"1"), (StoredStates{{L"0.5", 3}, {L"4.0", 5}}));
}

// Space marks a row with a depth for the host's record actions; the marked row is painted white on
// blue and its cells are not edited. Every row deleted, the save removes the point's entries.
TEST_F(ConsistencyModule, DeletingEveryRowRemovesThePointsEntriesAtSave)
{
    press(Qt::Key_Escape);
    for (int left = 2; left > 0; --left) {
        SCOPED_TRACE(left);
        click(0, 0);
        press(Qt::Key_Space);
        EXPECT_EQ(current().data(Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::blue));
        EXPECT_FALSE(current().flags() & Qt::ItemIsEditable);
        trigger(MenuEntry::DeleteRecord, QMessageBox::Yes);
        EXPECT_EQ(messages.back(), QStringLiteral("Удалить выбранную запись?"));
        EXPECT_EQ(rows().size(), std::size_t(left - 1));
        EXPECT_FALSE(main().action(MenuEntry::DeleteRecord)->isEnabled()) << "the mark is off";
    }
    EXPECT_EQ(saveAndReadBack(L"1"), StoredStates{});
    EXPECT_EQ(saveAndReadBack(L"3"), (StoredStates{{L"0.5", 7}}));

    // Undo brings both rows back in their places, and the next save stores them again.
    trigger(MenuEntry::Undo);
    trigger(MenuEntry::Undo);
    EXPECT_EQ(rows(), (std::vector<TextRow>{{L"1.0", kStiff}, {L"4.0", kSoft}}));
    EXPECT_EQ(saveAndReadBack(L"1"), (StoredStates{{L"1.0", 3}, {L"4.0", 5}}));
}

TEST_F(ConsistencyModule, MarkingTakesOnlyRowsWithADepthAndADoubleClickGivesTheDefaultState)
{
    press(Qt::Key_Escape);
    click(1, 0);
    press(Qt::Key_Space);
    ASSERT_TRUE(controller()->getSelectionFlag());
    // While a row is marked, a double click on any state gives its row the default state.
    doubleClick(0, 1);
    EXPECT_EQ(rows()[0], (TextRow{L"1.0", kFirm}));
    press(Qt::Key_Space);
    EXPECT_FALSE(controller()->getSelectionFlag());

    // A row without a depth cannot be marked, and a new row goes before the current one.
    click(1, 0);
    press(Qt::Key_Space);
    trigger(MenuEntry::AddRecord);
    ASSERT_EQ(rows().size(), 3u);
    EXPECT_EQ(rows()[1], (TextRow{L"", kFirm}));
    EXPECT_EQ(current().row(), 1);
    pressAnswering(Qt::Key_Space, 1);
    EXPECT_EQ(messages.back(), QStringLiteral("Нельзя выбрать <пустую> запись!"));
    EXPECT_FALSE(controller()->getSelectionFlag());
}

// The new row has no depth above it but the first row's: a depth typed into it is measured against
// that nearest depth.
TEST_F(ConsistencyModule, DepthUnderARowWithoutDepthIsMeasuredAgainstTheNearestAbove)
{
    press(Qt::Key_Escape);
    for (int row : {1, 2}) { // before 4.0 each time
        click(row, 0);
        press(Qt::Key_Space);
        trigger(MenuEntry::AddRecord);
    }
    ASSERT_EQ(rows().size(), 4u);
    click(2, 0);
    press(Qt::Key_Return);
    ASSERT_NE(openEditor(), nullptr);
    type(QStringLiteral("0,5"));
    pressAnswering(Qt::Key_Return, 1);
    EXPECT_EQ(messages.back(), QStringLiteral("Последующая глубина должна быть БОЛЬШЕ предыдущей!"));
    EXPECT_EQ(rows()[2][0], L"");
    type(QStringLiteral("2,5"));
    press(Qt::Key_Return);
    EXPECT_EQ(rows()[2], (TextRow{L"2.5", kFirm}));
    EXPECT_EQ(saveAndReadBack(L"1"), (StoredStates{{L"1.0", 3}, {L"2.5", 1}, {L"4.0", 5}}));
}

// Each point switch stores the rows of the point left; a point without entries shows one new row
// and empty interval fields, and a point without layers is pointed out.
TEST_F(ConsistencyModule, SwitchingPointsStoresTheRowsAndShowsTheNextPoint)
{
    press(Qt::Key_Return);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    choosePoint(QStringLiteral("2"));
    EXPECT_EQ(storedStates(L"1"), (StoredStates{{L"1.0", 4}, {L"4.0", 5}}));
    EXPECT_EQ(rows(), (std::vector<TextRow>{{L"", kFirm}}));
    EXPECT_EQ(research()->topField()->text(), QString());
    EXPECT_EQ(research()->bottomField()->text(), QString());
    EXPECT_EQ(widget()->page()->sideTable()->model()->index(0, 0).data().toString(), QStringLiteral("10.0"));
    EXPECT_TRUE(messages.empty());

    choosePoint(QStringLiteral("3"));
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Нет данных литологии для точки: 3")});
    EXPECT_EQ(rows(), (std::vector<TextRow>{{L"0.5", L"Текучая (Насыщеная водой)"}}));
    EXPECT_EQ(research()->topField()->text(), QStringLiteral("0.5"));
    QAbstractItemModel* layers = widget()->page()->sideTable()->model();
    ASSERT_EQ(layers->rowCount(), 1);
    EXPECT_EQ(layers->index(0, 0).data().toString(), QString());
    EXPECT_EQ(storedStates(L"2"), StoredStates{}) << "the new row alone stores nothing";
}

} // namespace
} // namespace kv::test
