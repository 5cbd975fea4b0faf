/*
 * Exercises the behaviour that table controllers share, through a small subclass built on a
 * TestCentral. Where a test needs state in the central, it sets it before the controller is built.
 * Results are read back from the controller, from signals of the owner KVWidget, or from what the
 * central's undo service recorded.
 */
#include "model/project/db_project.h"
#include "ui/common_table_controller.h"
#include "ui/kv_widget.h"

#include "central_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

namespace kv {
namespace {

// The empty override is enough to create objects of the class here; what the tests call comes from
// the base.
class TableController : public CommonTableController
{
public:
    using CommonTableController::CommonTableController;
    void setCurrentName(const QString&) override {}
};

/// A command that counts its runs.
class CountingCommand : public MUndoRedoCommand
{
public:
    explicit CountingCommand(int* runs) : runs_(runs) {}
    void redo() override { ++*runs_; }
    void undo() override { --*runs_; }

private:
    // Borrowed from the test and dereferenced only by redo and undo. The central's undo service
    // still holds the command when the test's local counter goes out of scope, so a destructor
    // here must not touch it.
    int* runs_;
};

TEST(CommonTableControllerTest, StartsWithNoRowsNoSelectionAndTheCentralProject)
{
    TestCentral central;
    Ref<DBProject> project = makeRef<DBProject>();
    central.project = project.get();
    central.settings.reportLanguage = 1;
    TableController controller(&central);
    EXPECT_EQ(controller.getProject(), project.get());
    EXPECT_TRUE(controller.getRows().empty());
    EXPECT_EQ(controller.getSelectedRow(), -1);
    EXPECT_FALSE(controller.isEditing());
    EXPECT_FALSE(controller.getSelectionFlag());
    EXPECT_EQ(controller.getOwnerWidget(), nullptr);
    EXPECT_EQ(controller.getLocalizedTerm(1), L"Свд.") << "the report language of the settings";
}

TEST(CommonTableControllerTest, RecordActionsGoOutThroughTheOwnerWidget)
{
    TestCentral central;
    TableController controller(&central);
    controller.setRecordActionsEnabled(KV_Modes::Lithology, true); // no owner yet: nothing happens
    KVWidget widget;
    controller.setOwnerWidget(&widget);
    // Both slots append to one list, so the comparison below also fixes the order: the delete
    // signal comes before the add signal.
    std::vector<std::string> received;
    QObject::connect(&widget, &KVWidget::signalDeleteRecord, [&](const KV_Modes& mode, bool value) {
        received.push_back("delete " + std::to_string(int(mode)) + (value ? " on" : " off"));
    });
    QObject::connect(&widget, &KVWidget::signalAddRecord, [&](const KV_Modes& mode, bool value) {
        received.push_back("add " + std::to_string(int(mode)) + (value ? " on" : " off"));
    });
    controller.setRecordActionsEnabled(KV_Modes::Lithology, false);
    EXPECT_EQ(received, (std::vector<std::string>{"delete 3 off", "add 3 off"}));
}

TEST(CommonTableControllerTest, ACommandRunsUnderTheCurrentViewStateThenMenusUpdate)
{
    TestCentral central;
    central.viewState.mode = KV_Modes::Samples;
    central.viewState.pointName = L"10";
    TableController controller(&central);
    KVWidget widget;
    controller.setOwnerWidget(&widget);
    QSignalSpy menus(&widget, &KVWidget::signalUpdateMenus);
    int runs = 0;
    controller.executeCommand(makeRef<CountingCommand>(&runs));
    EXPECT_EQ(runs, 1);
    // Stops the test on a wrong count, since the next lines index element 0.
    ASSERT_EQ(central.undoRedo.states.size(), 1u);
    EXPECT_EQ(central.undoRedo.states[0], central.viewState);
    EXPECT_EQ(central.undoRedo.commands[0]->refCount(), 1) << "the service holds the only reference";
    EXPECT_EQ(menus.count(), 1);
}

TEST(CommonTableControllerTest, TheContextMenuOffersTheHostsActions)
{
    TestCentral central;
    QAction remove("Удалить запись"), add("Добавить запись");
    central.deleteAction = &remove;
    central.addAction = &add;
    TableController controller(&central);
    QWidget table;
    table.show();
    QStringList offered;
    // Must be queued before the menu opens: nothing after showContextMenu processes events, so the
    // actions can be read only while that call runs an event loop. Without an active popup the
    // list stays empty and the comparison fails.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* action : menu->actions())
                offered << action->text();
            menu->close();
        }
    });
    controller.showContextMenu(&table, table.mapToGlobal(QPoint(5, 5)));
    EXPECT_EQ(offered, (QStringList{"Удалить запись", "Добавить запись"})) << "absent actions are left out";
}

} // namespace
} // namespace kv
