#include "model/stores/db_igk_preset.h"

#include <gtest/gtest.h>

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
    EXPECT_FALSE(store_.renamePreset(L"Б", L"В"));
    EXPECT_FALSE(store_.renamePreset(L"Нет такой", L"Новая"));
    EXPECT_EQ(store_.getPresets(), before);

    EXPECT_TRUE(store_.renamePreset(L"Б", L"Г"));
    EXPECT_FALSE(store_.hasPreset(L"Б"));
    EXPECT_EQ(store_.getPresets().at(L"Г"), before.at(L"Б"));
    EXPECT_EQ(store_.getPresets().size(), before.size());

    EXPECT_TRUE(store_.renamePreset(L"Г", L"Г"));
    EXPECT_EQ(store_.getPresets().at(L"Г"), before.at(L"Б"));
}

TEST_F(IgkPresetStore, AtMostOnePresetIsActive)
{
    store_.setPresetActive(L"Стандартная", true);
    EXPECT_EQ(store_.getActivePresetName(), L"Стандартная");
    EXPECT_FALSE(store_.getPresets().at(L"В").active);

    store_.setPresetActive(L"Нет такой", true);
    EXPECT_EQ(store_.getActivePresetName(), L"Стандартная");

    store_.setPresetActive(L"Б", false);
    EXPECT_EQ(store_.getActivePresetName(), L"Стандартная");

    store_.setPresetActive(L"Стандартная", false);
    EXPECT_FALSE(store_.hasActivePreset());
    EXPECT_EQ(store_.getActivePresetName(), L"");
}

TEST_F(IgkPresetStore, AddKeepsAnExistingPresetAndRemoveErases)
{
    store_.addPreset(L"Б", preset(true, IgkPresetKind::Standard));
    EXPECT_EQ(store_.getPresets().at(L"Б").kind, IgkPresetKind::User);
    EXPECT_TRUE(store_.isStandardPreset(L"Стандартная"));
    EXPECT_FALSE(store_.isStandardPreset(L"Б"));
    EXPECT_FALSE(store_.isStandardPreset(L"Нет такой"));

    store_.removePreset(L"Б");
    store_.removePreset(L"Нет такой");
    EXPECT_FALSE(store_.hasPreset(L"Б"));
    EXPECT_EQ(store_.getPresets().size(), 2u);

    store_.clearActivePresets();
    EXPECT_FALSE(store_.hasActivePreset());
}

} // namespace
} // namespace kv
