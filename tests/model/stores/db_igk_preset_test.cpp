/*
 * Exercises the preset store in memory: renaming, adding, removing, activating, and tracking of
 * unsaved changes. The fixture gives each test a new store with three presets, of which В is
 * active. Edits are compared with the presets last marked as saved, so the unsaved state depends
 * on content and not on whether an edit was called. Offering a save is a separate flag that the
 * edits tested here do not raise.
 */
#include "model/stores/db_igk_preset.h"

#include <gtest/gtest.h>

#include <functional>

namespace kv {
namespace {

IgkPreset preset(bool active, IgkPresetKind kind, std::vector<IgkPresetColumn> columns = {})
{
    return {.active = active, .kind = kind, .columns = std::move(columns)};
}

class IgkPresetStore : public testing::Test
{
protected:
    DBIgkPreset store_{IgkPresets{
        {L"Б", preset(false, IgkPresetKind::User, {{IgkColumnType::Depth, false, true}})},
        {L"В", preset(true, IgkPresetKind::User)},
        {L"Стандартная", preset(false, IgkPresetKind::Standard)},
    }};
};

TEST_F(IgkPresetStore, RenamingNeverReplacesAnotherPreset)
{
    const IgkPresets before = store_.getPresets();
    // Both refusals, a taken new name and an unknown old one, must leave the whole table as it
    // was.
    EXPECT_FALSE(store_.renamePreset(L"Б", L"В"));
    EXPECT_FALSE(store_.renamePreset(L"Нет такой", L"Новая"));
    EXPECT_EQ(store_.getPresets(), before);

    EXPECT_TRUE(store_.renamePreset(L"Б", L"Г"));
    EXPECT_FALSE(store_.hasPreset(L"Б"));
    // The preset moves to the new name with its columns, kind and flag unchanged.
    EXPECT_EQ(store_.getPresets().at(L"Г"), before.at(L"Б"));
    EXPECT_EQ(store_.getPresets().size(), before.size());

    // A preset's own name does not count as taken: the call succeeds and the entry must survive
    // it.
    EXPECT_TRUE(store_.renamePreset(L"Г", L"Г"));
    EXPECT_EQ(store_.getPresets().at(L"Г"), before.at(L"Б"));
}

TEST_F(IgkPresetStore, AtMostOnePresetIsActive)
{
    store_.setPresetActive(L"Стандартная", true);
    EXPECT_EQ(store_.getActivePresetName(), L"Стандартная");
    // Activating one preset switches off the one that was active before, here В.
    EXPECT_FALSE(store_.getPresets().at(L"В").active);

    // An unknown name must not clear the current choice on the way to finding nothing.
    store_.setPresetActive(L"Нет такой", true);
    EXPECT_EQ(store_.getActivePresetName(), L"Стандартная");

    // Switching off a preset that is not active leaves the active one alone.
    store_.setPresetActive(L"Б", false);
    EXPECT_EQ(store_.getActivePresetName(), L"Стандартная");

    store_.setPresetActive(L"Стандартная", false);
    EXPECT_FALSE(store_.hasActivePreset());
    EXPECT_EQ(store_.getActivePresetName(), L"");
}

TEST_F(IgkPresetStore, AddKeepsAnExistingPresetAndRemoveErases)
{
    // The offered preset differs in kind, so a kind that is still User shows that the existing
    // entry was not overwritten.
    store_.addPreset(L"Б", preset(true, IgkPresetKind::Standard));
    EXPECT_EQ(store_.getPresets().at(L"Б").kind, IgkPresetKind::User);
    EXPECT_TRUE(store_.isStandardPreset(L"Стандартная"));
    EXPECT_FALSE(store_.isStandardPreset(L"Б"));
    EXPECT_FALSE(store_.isStandardPreset(L"Нет такой"));

    store_.removePreset(L"Б");
    store_.removePreset(L"Нет такой");
    EXPECT_FALSE(store_.hasPreset(L"Б"));
    EXPECT_EQ(store_.getPresets().size(), 2u);

    // В has been active up to here, as neither the refused add nor the removals touched it.
    store_.clearActivePresets();
    EXPECT_FALSE(store_.hasActivePreset());
}

// Whatever changes the presets leaves them unsaved until they are marked written, also an edit
// that is never offered a save; what changes nothing, or changes back, leaves nothing to save.
TEST_F(IgkPresetStore, TheirPresetsAreUnsavedWhileTheyDifferFromTheFile)
{
    // Edits a copy and hands the whole table back, since the store learns of the change through
    // setPresets. The preset Б must have a column, or front() has nothing to refer to.
    const auto markFirstColumn = [](IDBIgkPreset& store) {
        IgkPresets changed = store.getPresets();
        changed.at(L"Б").columns.front().shown = true;
        store.setPresets(changed);
    };
    const struct
    {
        const char* edit;
        std::function<void(IDBIgkPreset&)> apply;
        bool unsaved;
    } cases[] = {
        {"a column marked", markFirstColumn, true},
        {"another preset active", [](IDBIgkPreset& s) { s.setPresetActive(L"Б", true); }, true},
        {"no preset active", [](IDBIgkPreset& s) { s.clearActivePresets(); }, true},
        {"a preset added", [](IDBIgkPreset& s) { s.addPreset(L"Г", {}); }, true},
        {"a preset renamed", [](IDBIgkPreset& s) { s.renamePreset(L"Б", L"Г"); }, true},
        {"a preset removed", [](IDBIgkPreset& s) { s.removePreset(L"Б"); }, true},
        {"an unknown preset active", [](IDBIgkPreset& s) { s.setPresetActive(L"Нет такой", true); }, false},
        {"a taken name added", [](IDBIgkPreset& s) { s.addPreset(L"Б", {}); }, false},
        {"the active preset active again", [](IDBIgkPreset& s) { s.setPresetActive(L"В", true); }, false},
    };
    for (const auto& c : cases) {
        // A new store for each case keeps edits from adding up. A store built from presets starts
        // as saved, with those presets as its reference.
        DBIgkPreset store(store_.getPresets());
        EXPECT_FALSE(store.hasUnsavedChanges()) << c.edit;
        c.apply(store);
        EXPECT_EQ(store.hasUnsavedChanges(), c.unsaved) << c.edit;
        EXPECT_FALSE(store.isSaveOffered()) << c.edit;
        // Marking as saved takes the current presets as the new reference, whichever edit came
        // before.
        store.markSaved();
        EXPECT_FALSE(store.hasUnsavedChanges()) << c.edit;
    }

    // Back to what the file holds: nothing to save; away from what was last written: unsaved.
    store_.setPresetActive(L"Б", true);
    // В was active at the start, so after two edits the content equals the reference again and
    // nothing is unsaved.
    store_.setPresetActive(L"В", true);
    EXPECT_FALSE(store_.hasUnsavedChanges());
    store_.setSaveOffered(true);
    store_.clearActivePresets();
    // This also withdraws the offer made above, and the state with no active preset becomes the
    // reference.
    store_.markSaved();
    EXPECT_FALSE(store_.isSaveOffered());
    // The same state counted as saved a few lines earlier; it is unsaved now because the reference
    // has moved.
    store_.setPresetActive(L"В", true);
    EXPECT_TRUE(store_.hasUnsavedChanges());
}

} // namespace
} // namespace kv
