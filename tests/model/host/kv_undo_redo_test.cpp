/*
 * Drives the undo service with commands that log their own calls and destruction, so a test can
 * check results, the order of calls and the moment a command is released. Each call names a view
 * state, and the service keeps a separate history for it, with undone edits waiting for redo until
 * a new edit arrives. The tests cover the limit of 1000 edits, renaming and forgetting points,
 * commands that throw, and a command that calls the service while it runs.
 */
#include "model/host/kv_undo_redo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kv {
namespace {

/// Writes what it does into a shared log, and that it was destroyed.
class LoggedCommand : public MUndoRedoCommand
{
public:
    LoggedCommand(std::vector<std::string>& log, std::string name, bool refuses = false)
        : log_(log), name_(std::move(name)), refuses_(refuses)
    {}
    // Runs when the last Ref goes, so the "gone" entry marks the moment the history lets go of the
    // command.
    ~LoggedCommand() override { log_.push_back("gone " + name_); }

    void redo() override
    {
        // Throws before logging, so a refused call leaves no "redo" or "undo" entry behind.
        if (refuses_)
            throw std::runtime_error("refused");
        log_.push_back("redo " + name_);
    }
    void undo() override
    {
        if (refuses_)
            throw std::runtime_error("refused");
        log_.push_back("undo " + name_);
    }

private:
    std::vector<std::string>& log_;
    std::string name_;

public:
    // Public so that a test can make a command already in the history start or stop failing.
    bool refuses_;
};

class UndoService : public ::testing::Test
{
protected:
    // Passed on as a temporary, the returned Ref leaves the history as the only owner once the
    // call is over.
    Ref<LoggedCommand> command(const std::string& name, bool refuses = false)
    {
        return makeRef<LoggedCommand>(log, name, refuses);
    }

    ViewState pointState(const std::wstring& point) const
    {
        ViewState state;
        state.mode = KV_Modes::Lithology;
        state.pointName = point;
        return state;
    }

    // Must stay declared before the service: members are destroyed in reverse order, and commands
    // still held by the service write to the log as they die.
    std::vector<std::string> log;
    KVUndoRedo service;
    const ViewState shared{};
};

// The result of undo() and redo() tells whether another step remains in that direction, not
// whether this call did something. With a and b done, undoing b gives true and undoing a gives
// false, although a was undone.
TEST_F(UndoService, RunsUndoesAndRedoesInTurn)
{
    service.execute(shared, command("a"));
    service.execute(shared, command("b"));
    EXPECT_TRUE(service.undo(shared));  // a is left
    EXPECT_FALSE(service.undo(shared)); // nothing is left
    EXPECT_FALSE(service.undo(shared)); // and nothing happens
    EXPECT_TRUE(service.canRedo(shared));
    EXPECT_TRUE(service.redo(shared)); // b is still undone
    EXPECT_FALSE(service.redo(shared));
    EXPECT_FALSE(service.redo(shared));
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "redo b", "undo b", "undo a", "redo a", "redo b"}));
}

TEST_F(UndoService, ANewEditEndsTheRedoPathAndReleasesIt)
{
    service.execute(shared, command("a"));
    service.execute(shared, command("b"));
    service.undo(shared);
    service.execute(shared, command("c"));
    EXPECT_FALSE(service.canRedo(shared));
    // The order matters: c runs first, and only then is the undone b released. Had c thrown, b
    // would still be there to redo.
    EXPECT_EQ(log[log.size() - 2], "redo c");
    EXPECT_EQ(log.back(), "gone b");
    service.undo(shared);
    service.undo(shared);
    EXPECT_EQ(log.back(), "undo a");
}

TEST_F(UndoService, KeepsTheNewestThousandEdits)
{
    // Fills the history exactly to its limit with edits 0 to 999, so nothing may have been
    // released yet.
    for (int i = 0; i < 1000; ++i)
        service.execute(shared, command(std::to_string(i)));
    EXPECT_EQ(std::count(log.begin(), log.end(), "gone 0"), 0);
    service.execute(shared, command("1000"));
    EXPECT_EQ(log[log.size() - 2], "redo 1000"); // the first edit goes only once the new one is kept
    EXPECT_EQ(log.back(), "gone 0");
    int undone = 0;
    while (service.canUndo(shared)) {
        service.undo(shared);
        ++undone;
    }
    // Of the 1001 edits, 0 was dropped, which leaves 1 to 1000; the last one undone is therefore
    // 1.
    EXPECT_EQ(undone, 1000);
    EXPECT_EQ(log.back(), "undo 1");
}

TEST_F(UndoService, EachViewStateHasItsOwnHistory)
{
    service.execute(pointState(L"СК-1"), command("first point"));
    service.execute(pointState(L"СК-2"), command("second point"));
    // Same module and point, but the sample name alone makes it a different key.
    ViewState sample = pointState(L"СК-2");
    sample.sampleName = L"1";
    EXPECT_FALSE(service.canUndo(sample));
    EXPECT_FALSE(service.canUndo(shared));
    service.undo(pointState(L"СК-2"));
    EXPECT_EQ(log.back(), "undo second point");
    EXPECT_FALSE(service.canUndo(pointState(L"СК-2")));
    EXPECT_TRUE(service.canUndo(pointState(L"СК-1")));
}

TEST_F(UndoService, APointsHistoriesFollowItsNameAndThoseOfAGoneNameAreDropped)
{
    ViewState consistency = pointState(L"2");
    consistency.mode = KV_Modes::Consistency;
    service.execute(pointState(L"1"), command("layer of 1"));
    // Left by a point "2" that was renamed away or deleted; its edits belong to no point now.
    service.execute(consistency, command("stale of 2"));
    service.execute(pointState(L"2"), command("stale layer of 2"));

    // Point 1 has a history in Lithology only, yet the leftover Consistency history of 2 must go
    // as well, not just the one that is replaced.
    service.renamePoint(L"1", L"2");
    EXPECT_FALSE(service.canUndo(pointState(L"1")));
    EXPECT_FALSE(service.canUndo(consistency)) << "a gone point's edits must not reach the renamed one";
    ASSERT_TRUE(service.canUndo(pointState(L"2")));
    service.undo(pointState(L"2"));
    EXPECT_EQ(log.back(), "undo layer of 1");
    EXPECT_NE(std::find(log.begin(), log.end(), "gone stale of 2"), log.end());

    // Undoing the rename brings the history back under the first name.
    service.renamePoint(L"2", L"1");
    // The layer edit was undone under the name 2, and that position travels with the history:
    // after the second rename it is still waiting for redo.
    EXPECT_TRUE(service.canRedo(pointState(L"1")));
    EXPECT_FALSE(service.canRedo(pointState(L"2")));
}

TEST_F(UndoService, ForgettingAPointDropsOnlyItsHistories)
{
    service.execute(pointState(L"1"), command("layer of 1"));
    service.execute(pointState(L"2"), command("layer of 2"));
    service.execute(shared, command("shared"));
    service.forgetPoint(L"1");
    // An empty name must match nothing; otherwise it would drop the shared states, whose point
    // name is empty.
    service.forgetPoint(L"");
    EXPECT_FALSE(service.canUndo(pointState(L"1")));
    EXPECT_TRUE(service.canUndo(pointState(L"2")));
    EXPECT_TRUE(service.canUndo(shared)) << "states without a point are never a point's";
}

TEST_F(UndoService, ARefusedCommandLeavesTheHistoryAsItWas)
{
    service.execute(shared, command("a"));
    service.execute(shared, command("b"));
    service.undo(shared);
    // Undone b must survive the failure: execute() may discard the redo path only after the new
    // command's redo() has succeeded.
    EXPECT_THROW(service.execute(shared, command("refused", true)), std::runtime_error);
    // The service keeps no reference to the refused command, so it is destroyed as soon as the
    // statement ends.
    EXPECT_EQ(log.back(), "gone refused");
    EXPECT_TRUE(service.canRedo(shared));
    service.redo(shared);
    service.undo(shared);
    service.undo(shared);
    EXPECT_FALSE(service.canUndo(shared));
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "redo b", "undo b", "gone refused", "redo b", "undo b",
                                             "undo a"}));
}

TEST_F(UndoService, AFailingUndoOrRedoMovesNothing)
{
    // The test holds its own Ref so that it can switch the refusal on and off while the command
    // sits in the history.
    const Ref<LoggedCommand> edit = command("a");
    service.execute(shared, edit);
    edit->refuses_ = true;
    // The position may move only after the command has succeeded, so the edit remains undoable
    // here and, below, redoable after a failed redo().
    EXPECT_THROW(service.undo(shared), std::runtime_error);
    EXPECT_TRUE(service.canUndo(shared));
    EXPECT_FALSE(service.canRedo(shared));
    edit->refuses_ = false;
    service.undo(shared);
    edit->refuses_ = true;
    EXPECT_THROW(service.redo(shared), std::runtime_error);
    EXPECT_FALSE(service.canUndo(shared));
    EXPECT_TRUE(service.canRedo(shared));
}

TEST_F(UndoService, AddKeepsAChangeAlreadyMade)
{
    service.execute(shared, command("a"));
    service.undo(shared);
    // Unlike execute(), add() does not call redo(), hence no "redo made" in the log. It still ends
    // the redo path, which releases a.
    service.add(shared, command("made"));
    EXPECT_EQ(log, (std::vector<std::string>{"redo a", "undo a", "gone a"}));
    service.undo(shared);
    EXPECT_EQ(log.back(), "undo made");
}

TEST_F(UndoService, ClearDropsEveryHistoryAndItsCommands)
{
    service.execute(shared, command("a"));
    service.execute(pointState(L"1"), command("b"));
    // Leaves one history with a done edit and the other with an undone one; clear() must release
    // both kinds.
    service.undo(pointState(L"1"));
    service.clear();
    EXPECT_EQ(
        std::count_if(log.begin(), log.end(), [](const auto& entry) { return entry.starts_with("gone"); }),
        2);
    for (const ViewState& state : {shared, pointState(L"1")}) {
        EXPECT_FALSE(service.canUndo(state));
        EXPECT_FALSE(service.canRedo(state));
    }
}

/// A command that edits another view state while it runs must not lose its own history.
TEST_F(UndoService, ACommandMayOpenAnotherHistoryWhileItRuns)
{
    struct Opener : MUndoRedoCommand
    {
        Opener(KVUndoRedo& service, std::vector<std::string>& log) : service(service), log(log) {}
        void redo() override
        {
            // Opens 64 further histories while execute() is still inside redo(). Should the
            // container of histories move its elements as it grows, a reference to the history of
            // `shared` taken before the call would dangle.
            for (int i = 0; i < 64; ++i) {
                ViewState other;
                other.pointName = std::to_wstring(i);
                service.canUndo(other);
                service.add(other, makeRef<LoggedCommand>(log, "inner"));
            }
        }
        void undo() override {}
        KVUndoRedo& service;
        std::vector<std::string>& log;
    };
    service.execute(shared, makeRef<Opener>(service, log));
    EXPECT_TRUE(service.canUndo(shared));
}

} // namespace
} // namespace kv
