/*
 * Checks the table of settings keys for unique paths and known groups, then checks that the keys
 * bundled for a view's backgrounds, soil colours and graphs belong together and appear in that
 * table. Table entries point to settings of different value types, so reading a path or a group
 * goes through std::visit.
 */
#include "constants/settings_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace kv {
namespace {

QString pathOf(const AnySetting& setting)
{
    // The generic lambda is instantiated for each pointer type in the variant; an entry must not
    // be null, since it is dereferenced here.
    return std::visit([](const auto* key) { return key->path(); }, setting);
}

// Entries are compared by path, not by address, so a different object with the same path also
// counts as present.
bool inTable(const QString& path)
{
    for (const AnySetting& setting : kSettingsTable)
        if (pathOf(setting) == path)
            return true;
    return false;
}

TEST(SettingsKeys, EveryKeyIsOneEntryOfAKnownGroup)
{
    const std::set<std::string_view> groups{"",
                                            "Section",
                                            "PatternSection",
                                            "CrossSection",
                                            "ScaleHatching",
                                            "DigitalModel",
                                            "Laboratory",
                                            "Static",
                                            "Ige",
                                            "Igk",
                                            "CommonSubsidence"};
    std::set<QString> paths;
    for (const AnySetting& setting : kSettingsTable) {
        const QString path = pathOf(setting);
        SCOPED_TRACE(path.toStdString());
        // insert reports false for a path already seen, so two entries that would read and write
        // the same stored value fail here.
        EXPECT_TRUE(paths.insert(path).second);
        EXPECT_TRUE(std::visit([&](const auto* key) { return groups.count(key->group) == 1; }, setting));
    }
    EXPECT_EQ(paths.size(), 95u);
    // Stored files hold these spellings.
    EXPECT_TRUE(paths.count(QStringLiteral("Section/isSceletonSection")));
    EXPECT_TRUE(paths.count(QStringLiteral("Laboratory/isActiveSameScaleCompressGraphLabotatory")));
    // This path has no group in front, unlike the two above, which read as group, slash and key.
    EXPECT_TRUE(paths.count(QStringLiteral("projectPath")));
}

TEST(SettingsKeys, TwinKeysBelongToTheirView)
{
    for (const BackgroundSettings* background : kBackgroundSettings) {
        EXPECT_EQ(background->mode.group, background->colour.group);
        EXPECT_TRUE(inTable(background->mode.path()));
        EXPECT_TRUE(inTable(background->colour.path()));
    }
    for (const SoilColourSettings* soils : {&kSectionSoilColours, &kIgkSoilColours})
        for (const Setting<QColor>* colour : {&soils->sand, &soils->loam, &soils->sandyLoam, &soils->clay}) {
            // Sand serves as the reference, so a colour moved to another view's group fails
            // against it.
            EXPECT_EQ(colour->group, soils->sand.group);
            EXPECT_TRUE(inTable(colour->path()));
        }
    for (const GraphColourSettings* graph :
         {&kSectionGraphColours, &kProfileGraphColours, &kStaticGraphColours, &kIgkGraphColours}) {
        EXPECT_EQ(graph->forehead.group, graph->side.group);
        // As the group is shared, equal keys would give both colours the same path and they would
        // overwrite each other.
        EXPECT_NE(graph->forehead.key, graph->side.key);
        EXPECT_TRUE(inTable(graph->side.path()));
    }
}

} // namespace
} // namespace kv
