#include "app/application.h"
#include "app/main_window.h"
#include "app/plugin_loader.h"
#include "app/session/project_session.h"
#include "app/shell_fixture.h"
#include "app/small_widgets.h"
#include "base/mexception.h"
#include "constants/modules.h"
#include "constants/settings_keys.h"
#include "support/find_controls.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace kv::test {
namespace {

TEST(ModuleLoading, PercentageOfEachOfEighteenLibraries)
{
    const std::vector<int> expected{6, 12, 17, 23, 28, 34, 39, 45, 50, 56, 62, 67, 73, 78, 84, 89, 95, 100};
    ASSERT_EQ(kModeByLibraryName.size(), expected.size());
    for (int i = 1; i <= int(expected.size()); ++i)
        EXPECT_EQ(loadPercentage(i, 18), float(expected[i - 1])) << i;
    EXPECT_EQ(loadMessage(6), QStringLiteral("Загрузка модулей: 6%"));
}

TEST(ModuleLoading, ModulesAreLoadedByTheirPathInTheProgramFolder)
{
    EXPECT_EQ(moduleLibraryPath(QStringLiteral("casefolder19.so"), QStringLiteral("/opt/kelvora")),
              QStringLiteral("/opt/kelvora/casefolder19.so"));
    // Our modules are required; the outside ones never are.
    for (const QString& file :
         {kProjectsLibraryFile, kSetupLibraryFile, kCoordinatesLibraryFile, kLithologyLibraryFile,
          kTestsLibraryFile, kWatersLibraryFile, kConsistencyLibraryFile, kStratigraphicLibraryFile,
          kStratigraphicIgeLibraryFile, kSectionLibraryFile, kIgkLibraryFile})
        EXPECT_TRUE(requiredModuleLibraries().count(file)) << file.toStdString();
    for (const QString& file :
         {kLaboratoryLibraryFile, kIgeLibraryFile, kStaticProbingLibraryFile, kSectionEditorFile,
          kSubsidenceLibraryFile, kChemistryLibraryFile, kConsolidationLibraryFile})
        EXPECT_FALSE(requiredModuleLibraries().count(file)) << file.toStdString();
}

TEST(Startup, ShowsTheProjectListOnceEveryLibraryLoaded)
{
    ModuleFolder modules;
    Workbench workbench(&testSettings(), installedStores());
    workbench.prepare();
    QStringList messages;
    QObject::connect(workbench.splash(), &QSplashScreen::messageChanged,
                     [&messages](const QString& text) { messages << text; });
    ASSERT_TRUE(workbench.loadAndShow(modules.path()));

    ASSERT_EQ(messages.size(), 19); // one a library, then the cleared message
    EXPECT_EQ(messages.front(), QStringLiteral("Загрузка модулей: 6%"));
    EXPECT_EQ(messages.at(17), QStringLiteral("Загрузка модулей: 100%"));
    EXPECT_TRUE(messages.back().isEmpty());
    EXPECT_TRUE(workbench.mainWindow()->isVisible());
    EXPECT_TRUE(workbench.mainWindow()->isMaximized());
    EXPECT_EQ(workbench.mainWindow()->windowTitle(), QStringLiteral("Kelvora 2019 - Инженерная геология"));
    for (const auto& [file, mode] : kModeByLibraryName)
        EXPECT_NE(workbench.controller().getLibrary(mode), nullptr) << file.toStdString();
    QMdiSubWindow* list = workbench.mainController().findModuleWindow(KV_Modes::Projects);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isMaximized());
    EXPECT_TRUE(list->windowFlags() & Qt::FramelessWindowHint);
}

TEST(Startup, MissingRequiredModuleEndsItWithItsName)
{
    ModuleFolder modules({kSetupLibraryFile});
    Workbench workbench(&testSettings(), installedStores());
    workbench.prepare();
    bool loaded = true;
    const QString message = captureNextMessage([&] { loaded = workbench.loadAndShow(modules.path()); });

    EXPECT_FALSE(loaded);
    EXPECT_EQ(
        message,
        QStringLiteral("Invalid load libray: prefsheet19.so\r\nCritical error. Application will be closed!"));
    EXPECT_FALSE(workbench.mainWindow()->isVisible());
    // The libraries before it in the module table stay; those after it were not tried.
    EXPECT_NE(workbench.controller().getLibrary(KV_Modes::Projects), nullptr);
    EXPECT_NE(workbench.controller().getLibrary(KV_Modes::Coordinates), nullptr);
    EXPECT_EQ(workbench.controller().getLibrary(KV_Modes::Consolidation), nullptr);
    EXPECT_EQ(workbench.controller().getLibrary(KV_Modes::Lithology), nullptr);
}

TEST(Startup, OutsideModulesMayBeAbsent)
{
    const std::set<QString> outside{
        kLaboratoryLibraryFile, kIgeLibraryFile,       kStaticProbingLibraryFile, kSectionEditorFile,
        kSubsidenceLibraryFile, kChemistryLibraryFile, kConsolidationLibraryFile};
    ShellFixture shell(outside);
    ASSERT_TRUE(shell.started());
    for (KV_Modes mode : {KV_Modes::Laboratory, KV_Modes::SectionEditor, KV_Modes::Consolidation})
        EXPECT_EQ(shell.controller().getLibrary(mode), nullptr);
    // Asking for such a module sets its title and mode but opens no window.
    shell.main().showModule(KV_Modes::Laboratory);
    EXPECT_EQ(shell.main().findModuleWindow(KV_Modes::Laboratory), nullptr);
    EXPECT_EQ(shell.controller().getMode(), KV_Modes::Laboratory);
}

TEST(Startup, HatchLibraryMissingStopsIt)
{
    StoreFiles stores = installedStores();
    stores.hatchFile = QStringLiteral("/nonexistent/hatch.dat");
    EXPECT_THROW(Workbench(&testSettings(), stores), MException);
}

TEST(Startup, FailureTextEndsWithTheNotice)
{
    EXPECT_EQ(startupFailureText(L"Нет файла.\r\n"),
              QStringLiteral("Нет файла.\r\nCritical error. Application will be closed!"));
}

TEST(Startup, VersionLineWithAndWithoutBuildText)
{
    EXPECT_EQ(versionLine(L""), QStringLiteral("Обновление: 19.1"));
    EXPECT_EQ(versionLine(L"5.3"), QStringLiteral("Обновление: 19.5.3"));
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST(Startup, FirstStartMakesTheProjectsFolder)
{
    const QString projects = QString::fromStdWString(testSettings().get(kProjectPath)) + kProjectsFolderPath;
    QDir(projects).removeRecursively();
    ShellFixture shell;
    ASSERT_TRUE(shell.started());
    EXPECT_TRUE(QDir(projects).exists()) << projects.toStdString();
}

TEST(Startup, DamagedPresetsOfTheUserAreReportedAndTheStartGoesOn)
{
    StoreFiles stores = installedStores();
    QTemporaryDir folder;
    stores.userPresetFile = folder.filePath(QStringLiteral("igkPreset.dat"));
    QFile damaged(stores.userPresetFile);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("IgkPresetDB\0\0\0\0\0garbage", 24);
    damaged.close();

    ModuleFolder modules;
    Workbench workbench(&testSettings(), stores);
    bool started = false;
    const QString message = captureNextMessage([&] { started = workbench.start(modules.path()); });
    EXPECT_TRUE(started);
    EXPECT_TRUE(message.contains(stores.userPresetFile)) << message.toStdString();
    EXPECT_EQ(workbench.controller().getIgkPreset(), nullptr);
}

} // namespace
} // namespace kv::test

namespace kv::test {
namespace {

TEST(Startup, ProjectNamedOnTheCommandLineOpensAfterTheProjectList)
{
    QString saved;
    {
        ShellFixture first;
        EXPECT_TRUE(chooseAction(first.main().action(MenuEntry::NewProject)));
        ASSERT_TRUE(first.main().session()->saveProject());
        saved = first.main().session()->saveTarget();
    }
    ASSERT_TRUE(QFile::exists(saved)) << saved.toStdString();

    ShellFixture shell;
    shell.workbench().openProject(saved.toStdWString());
    EXPECT_NE(shell.main().getProject(), nullptr);
    EXPECT_EQ(shell.controller().getMode(), KV_Modes::Coordinates);
    EXPECT_EQ(shell.window()->windowTitle(),
              QStringLiteral("Kelvora 2019 - Инженерная геология - [Ведомость координат]"));
}

} // namespace
} // namespace kv::test
