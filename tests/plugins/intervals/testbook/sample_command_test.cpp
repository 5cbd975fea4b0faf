/*
 * Runs one SampleCommand through a table controller and a real undo service, and checks that a
 * table row and the project change together on execution, undo and redo. Project states are
 * compared by their written bytes, so a leftover in a laboratory record shows as well as one in
 * the samples. Each of the three steps must notify the central controller exactly once.
 */
#include "plugins/intervals/testbook/sample_command.h"

#include "model/host/kv_undo_redo.h"
#include "model/project/file/project_fixture.h"
#include "plugins/intervals/testbook/samples_fixture.h"
#include "ui/central_fixture.h"
#include "ui/change_command.h"
#include "ui/common_table_controller.h"
#include "ui/kv_widget.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

using test::projectBytes;

/// A central controller with a real undo service that counts its notifications.
class NotifyingCentral : public TestCentral
{
public:
    // The command that the controller executes has to end up in this very service: the test calls
    // undo and redo on it directly.
    KVUndoRedo service;
    int notifications = 0;

    IKVUndoRedo* getUndoRedo() override { return &service; }
    void notify() override { ++notifications; }
};

/// A table controller with no point chooser behind it.
class TableController : public CommonTableController
{
public:
    using CommonTableController::CommonTableController;
    void setCurrentName(const QString&) override {}
};

TEST(SampleCommands, ChangeRowsAndProjectTogetherAndTellTheObservers)
{
    Ref<DBProject> project = test::fullProject();
    NotifyingCentral central;
    central.project = project.get();
    central.currentPoint = L"2";
    TableController controller(&central);
    KVWidget owner;
    controller.setOwnerWidget(&owner);
    std::vector<bool> actions;
    QObject::connect(&owner, &KVWidget::signalDeleteRecord, [&](KV_Modes mode, bool value) {
        EXPECT_EQ(mode, KV_Modes::Samples);
        actions.push_back(value);
    });
    controller.getRows() = {{L"1.5", L"Валовая (В)"}, {L"", L"Монолит (М)"}};
    const std::string before = projectBytes(*project);

    // The depth typed into the new row, which the row already shows.
    const TextRow typed{L"2.5", L"Монолит (М)"};
    // The table holds 2.5 before the command runs, so undo can get the empty depth back only from
    // the old row handed to the command.
    controller.getRows()[1] = typed;
    auto rowEdit = makeRef<ChangeCommand>(&controller, &controller.getRows(), nullptr, nullptr,
                                          TextRow{L"", L"Монолит (М)"}, typed, 99, 1);
    controller.executeCommand(makeRef<SampleCommand>(
        &central, &controller, rowEdit, SampleEdit::adding(*project, L"2", L"2.5", SampleKind::Monolith)));

    EXPECT_EQ(project->getSamples().at({L"2", L"2.5"}), SampleKind::Monolith);
    EXPECT_TRUE(project->getLabSamples().contains({L"2", L"2.5"}));
    EXPECT_EQ(central.notifications, 1);
    // Checked before the undo, so it covers the execution alone: one signal, carrying false.
    EXPECT_EQ(actions, std::vector<bool>{false});
    const std::string after = projectBytes(*project);

    central.service.undo(central.getViewState());
    EXPECT_EQ(projectBytes(*project), before);
    EXPECT_EQ(controller.getRows()[1], (TextRow{L"", L"Монолит (М)"}));
    EXPECT_EQ(central.notifications, 2);

    central.service.redo(central.getViewState());
    EXPECT_EQ(projectBytes(*project), after);
    EXPECT_EQ(controller.getRows()[1], typed);
    EXPECT_EQ(central.notifications, 3);
}

} // namespace
} // namespace kv
