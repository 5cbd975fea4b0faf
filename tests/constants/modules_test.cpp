/*
 * Pins the file names, registry path, window titles and folder paths that the application's
 * modules are known by, and checks that the maps between them agree. The library map is compared
 * as a whole, while the title and name maps are held by size, by the modes they must lack, and by
 * a rule that derives a title from a name. The tests share only the constants, so they can run in
 * any order.
 */
#include "constants/modules.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

TEST(Modules, FileNamesCarryTheSuffixBeforeThePlatformEnding)
{
    // The suffix 19 sits between the stem and ".so", while the two converter names end in the
    // suffix itself.
    EXPECT_EQ(kProjectsLibraryFile, QStringLiteral("casefolder19.so"));
    EXPECT_EQ(kSectionEditorFile, QStringLiteral("crossedit19.so"));
    EXPECT_EQ(kPlainLibraryFile, QStringLiteral("plainsheet19.so"));
    EXPECT_EQ(kProjectConverterFile, QStringLiteral("migrator19"));
    EXPECT_EQ(kColumnConverterFile, QStringLiteral("layermigrator19"));
    EXPECT_EQ(kLogFileName, L"kelvora19.log");
    EXPECT_EQ(kBuildRegistryKey, QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\Kelvora_19\\CurBuild"));
}

TEST(Modules, LibraryMapHoldsEveryModuleLibraryAndNothingElse)
{
    // Comparing whole maps makes a missing, extra or remapped library fail; lookups of single
    // names would miss an extra one.
    const std::map<QString, KV_Modes> expected{
        {QStringLiteral("casefolder19.so"), KV_Modes::Projects},
        {QStringLiteral("pointsheet19.so"), KV_Modes::Coordinates},
        {QStringLiteral("prefsheet19.so"), KV_Modes::Setup},
        {QStringLiteral("rockbook19.so"), KV_Modes::Lithology},
        {QStringLiteral("testbook19.so"), KV_Modes::Samples},
        {QStringLiteral("aquabook19.so"), KV_Modes::GroundWater},
        {QStringLiteral("plasticbook19.so"), KV_Modes::Consistency},
        {QStringLiteral("labsheet19.so"), KV_Modes::Laboratory},
        {QStringLiteral("unitsheet19.so"), KV_Modes::Ige},
        {QStringLiteral("probesheet19.so"), KV_Modes::StaticProbing},
        {QStringLiteral("crossview19.so"), KV_Modes::Section},
        {QStringLiteral("crossedit19.so"), KV_Modes::SectionEditor},
        {QStringLiteral("logview19.so"), KV_Modes::Igk},
        {QStringLiteral("sagsheet19.so"), KV_Modes::Subsidence},
        {QStringLiteral("chemsheet19.so"), KV_Modes::Chemistry},
        {QStringLiteral("presssheet19.so"), KV_Modes::Consolidation},
        {QStringLiteral("layerchart19.so"), KV_Modes::StratigraphicColumns},
        {QStringLiteral("unitchart19.so"), KV_Modes::StratigraphicColumn},
    };
    EXPECT_EQ(kModeByLibraryName, expected);
    // These files carry the same suffix but open no mode, so a lookup by their names must come
    // back empty.
    for (const auto& notAModule : {kPlainLibraryFile, kProjectConverterFile, kColumnConverterFile})
        EXPECT_EQ(kModeByLibraryName.count(notAModule), 0u) << notAModule.toStdString();
}

TEST(Modules, TitlesAndNamesExistOnlyForTheirModules)
{
    for (auto mode :
         {KV_Modes::Projects, KV_Modes::Setup, KV_Modes::TerrainSection, KV_Modes::LongitudinalProfile,
          KV_Modes::CrossProfile, KV_Modes::IgkSetup, KV_Modes::Granulometry})
        EXPECT_EQ(kModuleWindowTitles.count(mode), 0u) << static_cast<int>(mode);
    for (auto mode : {KV_Modes::Projects, KV_Modes::Setup, KV_Modes::SectionEditor})
        EXPECT_EQ(kModuleNames.count(mode), 0u) << static_cast<int>(mode);
    // The absence checks above would also pass on an empty map; the sizes rule that out.
    EXPECT_EQ(kModuleWindowTitles.size(), 16u);
    EXPECT_EQ(kModuleNames.size(), 20u);
}

TEST(Modules, WindowTitleIsTheBracketedPlainName)
{
    for (const auto& [mode, title] : kModuleWindowTitles) {
        // The section editor has no entry in kModuleNames, so at() would throw for it and its name
        // comes from a separate constant.
        const auto name = mode == KV_Modes::SectionEditor ? kSectionEditorModuleName : kModuleNames.at(mode);
        EXPECT_EQ(title, "[" + QString::fromStdWString(name) + "]") << static_cast<int>(mode);
    }
    EXPECT_EQ(kModuleWindowTitles.at(KV_Modes::Consolidation),
              QStringLiteral("[Генерация отчетной документации]"));
}

TEST(Modules, SwellingAndShrinkageShareATitleAndSetTwoHasNone)
{
    EXPECT_EQ(kLabPropertySetTitles.size(), 6u);
    EXPECT_EQ(kLabPropertySetTitles.at(KV_Lab_Modes::Swelling), QStringLiteral("Набухание/Усадка"));
    // Two modes share one title, so a title alone cannot be turned back into a property set.
    EXPECT_EQ(kLabPropertySetTitles.at(KV_Lab_Modes::Shrinkage),
              kLabPropertySetTitles.at(KV_Lab_Modes::Swelling));
    EXPECT_EQ(kLabPropertySetTitles.count(static_cast<KV_Lab_Modes>(2)), 0u);
}

TEST(Modules, FolderPathsUseSlashes)
{
    EXPECT_EQ(kProjectsFolderPath, QStringLiteral("/Проекты/"));
    EXPECT_EQ(kSupportFolder, QStringLiteral("/Support/"));
    // Seven letters and two slashes make 9, so a file name can be appended directly.
    EXPECT_EQ(kSupportFolder.size(), 9);
    EXPECT_EQ(kLineBreak, L"\r\n");
}

} // namespace
} // namespace kv
