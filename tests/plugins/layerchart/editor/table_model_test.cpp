// The column table's model over a controller's rows.

#include "plugins/strata/common/rows_double.h"
#include "plugins/strata/common/stratigraphic_table_model.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QPixmap>

namespace kv {
namespace {

// The first row has each shown field filled and the second is default-built, so every column can
// be read once with a value and once without.
TEST(StratigraphicTableModel, ShowsEachRowInFourReadOnlyColumns)
{
    test::RowsDouble controller;
    StratigraphicRow unit;
    unit.marked = true;
    unit.groundDescription = L"4.1. Глина";
    unit.indexPixmap = QPixmap(140, 40);
    unit.hatchPixmap = QPixmap(170, 40);
    *controller.getRows() = {unit, StratigraphicRow{}};
    StratigraphicTableModel model(&controller, nullptr);

    ASSERT_EQ(model.rowCount(), 2);
    ASSERT_EQ(model.columnCount(), 4);
    // Reads through the index, as a view does, so the row, the column and the role all pass
    // through the model's own data().
    const auto cell = [&](int row, int column, int role) { return model.index(row, column).data(role); };
    // The mark is shown as text: a marked row gives the ticked box U+2611, a default row, which is
    // not marked, gives U+2610.
    EXPECT_EQ(cell(0, 0, Qt::DisplayRole).toString(), QStringLiteral("\u2611"));
    EXPECT_EQ(cell(1, 0, Qt::DisplayRole).toString(), QStringLiteral("\u2610"));
    EXPECT_EQ(cell(0, 0, Qt::FontRole).value<QFont>().pointSize(), 12);
    EXPECT_EQ(cell(0, 2, Qt::DisplayRole).toString(), QStringLiteral("4.1. Глина"));
    EXPECT_EQ(cell(0, 1, Qt::DecorationRole).value<QPixmap>().size(), QSize(140, 40));
    EXPECT_EQ(cell(0, 3, Qt::DecorationRole).value<QPixmap>().size(), QSize(170, 40));
    EXPECT_EQ(cell(0, 3, Qt::SizeHintRole).toSize(), QSize(170, 40));
    // An empty row: an empty box, no pictures, an empty description.
    EXPECT_TRUE(cell(1, 1, Qt::DecorationRole).value<QPixmap>().isNull());
    EXPECT_TRUE(cell(1, 2, Qt::DisplayRole).toString().isEmpty());
    // The description is the tooltip of all four columns, so it can also be read over the box and
    // over the two pictures.
    for (int column = 0; column < 4; ++column) {
        EXPECT_EQ(cell(0, column, Qt::ToolTipRole).toString(), QStringLiteral("4.1. Глина")) << column;
        EXPECT_EQ(cell(0, column, Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft)) << column;
        EXPECT_FALSE(model.flags(model.index(0, column)) & Qt::ItemIsEditable) << column;
        EXPECT_TRUE(model.flags(model.index(0, column)) & Qt::ItemIsSelectable) << column;
    }
}

TEST(StratigraphicTableModel, HeadersNameThePicturesAndNumberNoRows)
{
    test::RowsDouble controller;
    controller.getRows()->resize(3);
    StratigraphicTableModel model(&controller, nullptr);
    // Five texts for four columns: section 4 lies one past the last column and must answer with an
    // empty text.
    const QStringList expected{QString(), QStringLiteral("Геоиндекс"), QStringLiteral("Описание грунта"),
                               QStringLiteral("Тип штриховки"), QString()};
    for (int section = 0; section < expected.size(); ++section)
        EXPECT_EQ(model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString(), expected[section]);
    EXPECT_EQ(model.headerData(1, Qt::Vertical, Qt::DisplayRole).toString(), QString());
    EXPECT_FALSE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

TEST(StratigraphicTableModel, ARowThatIsGoneAnswersNothing)
{
    test::RowsDouble controller;
    controller.getRows()->resize(1);
    StratigraphicTableModel model(&controller, nullptr);
    // The index is made while row 0 exists and keeps its row number after the list is emptied. The
    // model gets no notice of the change, so data() has to compare the row with the present size
    // of the list before it reads.
    const QModelIndex cell = model.index(0, 2);
    controller.getRows()->clear(); // as when a list shrinks under a view
    EXPECT_FALSE(model.data(cell, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model.data(cell, Qt::ToolTipRole).isValid());
}

} // namespace
} // namespace kv
