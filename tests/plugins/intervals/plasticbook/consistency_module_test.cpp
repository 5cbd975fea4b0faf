#include "consistency_fixture.h"

#include "app/main_window.h"
#include "plugins/intervals/frame/lithology_side.h"

#include <QAction>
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
    EXPECT_FALSE(shell.main().action(MenuEntry::Undo)->isEnabled()) << "no command was made";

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
