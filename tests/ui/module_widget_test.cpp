/*
 * Checks two widgets at their Qt boundary: the signals one declares, and how the other opens cell
 * editors. The signal tests read the meta-object or connect slots, so they depend on declaration
 * order and on signatures as moc spells them. The table tests share a fixture that shows a two by
 * two model, then drive it by signal, key and mouse. A line edit among the table's children is
 * what counts as an open editor.
 */
#include "support/window_input.h"
#include "ui/kv_table.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <set>

namespace kv {
namespace {

TEST(KVWidgetTest, DeclaresTheFixedSignalsInOrder)
{
    // methodOffset() skips inherited methods, so index 0 is the first signal the class declares
    // itself.
    const QMetaObject& meta = KVWidget::staticMetaObject;
    std::vector<QByteArray> signatures;
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i)
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            signatures.push_back(meta.method(i).methodSignature());
    // Stops the test here, because the fixed indexes below would run past the end of a shorter
    // list.
    ASSERT_EQ(signatures.size(), 44u);
    EXPECT_EQ(std::set<QByteArray>(signatures.begin(), signatures.end()).size(), 44u);
    EXPECT_EQ(signatures[0], "signalLoadProjects()");
    EXPECT_EQ(signatures[4], "signalUpdateDB()");
    EXPECT_EQ(signatures[10], "signalDeleteRecord(KV_Modes,bool)");
    EXPECT_EQ(signatures[14], "signalSetDefProp(KV_Lab_Modes)");
    EXPECT_EQ(signatures[33], "signalUpdateShowLabel(bool)");
    // The same signal as the entry before it: moc lists a signal with a default argument a second
    // time without that argument.
    EXPECT_EQ(signatures[34], "signalUpdateShowLabel()");
    EXPECT_EQ(signatures[37], "signalShowStatusMessage(std::wstring)");
    EXPECT_EQ(signatures[39], "signalSetSectionCalcController(ISectionAnalysisReliefController*,"
                              "IColumnCalcController*,ISectionCommonController*)");
    EXPECT_EQ(signatures[42], "signalSetCurrentSectionCalc(ISectionAnalysisReliefController*,"
                              "IColumnCalcController*,ISectionCommonController*,std::wstring)");
    EXPECT_EQ(signatures[43], "signalInitializeGL()");
    // A method signature leaves out the return type, so it is checked apart.
    EXPECT_EQ(QByteArray(meta.method(meta.indexOfSignal("signalUpdateDB()")).typeName()), "bool");
}

TEST(KVWidgetTest, UpdateDbReturnsTheAnswerOfTheDirectlyConnectedSlot)
{
    KVWidget widget;
    EXPECT_FALSE(widget.signalUpdateDB()) << "nothing connected";

    bool answer = true;
    int calls = 0;
    // The slot has to run inside the emit for its result to reach the caller; a queued one would
    // answer too late.
    QObject::connect(
        &widget, &KVWidget::signalUpdateDB, &widget,
        [&] {
            ++calls;
            return answer;
        },
        Qt::DirectConnection);
    EXPECT_TRUE(widget.signalUpdateDB());
    answer = false;
    EXPECT_FALSE(widget.signalUpdateDB());
    EXPECT_EQ(calls, 2);
}

TEST(KVWidgetTest, ShowLabelWithoutArgumentIsDeliveredAsFalse)
{
    KVWidget widget;
    std::vector<bool> received;
    QObject::connect(&widget, &KVWidget::signalUpdateShowLabel, &widget,
                     [&](bool value) { received.push_back(value); });
    // Names the form without argument, yet counts both emits, since the two forms belong to one
    // signal.
    QSignalSpy byName(&widget, SIGNAL(signalUpdateShowLabel()));
    emit widget.signalUpdateShowLabel();
    emit widget.signalUpdateShowLabel(true);
    EXPECT_EQ(received, (std::vector<bool>{false, true}));
    EXPECT_EQ(byName.count(), 2);
}

class KVTableTest : public testing::Test
{
protected:
    KVTableTest() : model(2, 2)
    {
        for (int row = 0; row < 2; ++row)
            for (int column = 0; column < 2; ++column)
                model.setItem(row, column, new QStandardItem(QString::number(row * 2 + column)));
        model.item(1, 1)->setEditable(false);
        table.setModel(&model);
        table.resize(400, 200);
        table.show();
        // Clicks need the laid-out cell rectangles of a shown window. EXPECT is used because a
        // fatal assertion cannot return from a constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&table));
    }

    bool editorOpen() const { return table.findChild<QLineEdit*>() != nullptr; }
    QPoint centreOf(int row, int column) const { return table.visualRect(model.index(row, column)).center(); }

    // Declared before the table, so it is destroyed after the view that uses it.
    QStandardItemModel model;
    KVTable table;
};

TEST_F(KVTableTest, EditCellMakesTheCellCurrentAndOpensItsEditor)
{
    emit table.signalEditCell(model.index(1, 0));
    EXPECT_EQ(table.currentIndex(), model.index(1, 0));
    EXPECT_TRUE(editorOpen());
}

TEST_F(KVTableTest, EditCellOnAReadOnlyCellOnlyMovesTheCurrentCell)
{
    emit table.signalEditCell(model.index(1, 1));
    EXPECT_EQ(table.currentIndex(), model.index(1, 1));
    EXPECT_FALSE(editorOpen());
}

TEST_F(KVTableTest, EditsOnDoubleClickAndTheEditKeyOnly)
{
    // Makes the cell current first; otherwise the keys would have no cell to edit and the check
    // would prove nothing.
    EXPECT_TRUE(test::clickAt(table.viewport(), centreOf(0, 1)));
    EXPECT_EQ(table.currentIndex(), model.index(0, 1));
    EXPECT_TRUE(test::key(&table, Qt::Key_A));
    EXPECT_TRUE(test::key(&table, Qt::Key_Return));
    EXPECT_FALSE(editorOpen()) << "a single click, a letter or Return opens no editor";
    EXPECT_EQ(table.selectionMode(), QAbstractItemView::SingleSelection);

    // The same cell does open by the edit key, so it was the kind of input that kept it closed
    // above.
    EXPECT_TRUE(test::key(&table, Qt::Key_F2));
    EXPECT_TRUE(editorOpen());
}

TEST_F(KVTableTest, DoubleClickOpensTheEditor)
{
    // A real double click: the press and release of the first click come before it.
    EXPECT_TRUE(test::clickAt(table.viewport(), centreOf(0, 0)));
    EXPECT_FALSE(editorOpen());
    EXPECT_TRUE(test::doubleClickAt(table.viewport(), centreOf(0, 0)));
    EXPECT_TRUE(editorOpen());
    EXPECT_TRUE(table.viewport()->hasMouseTracking());
    EXPECT_TRUE(table.viewport()->testAttribute(Qt::WA_Hover));
}

} // namespace
} // namespace kv
